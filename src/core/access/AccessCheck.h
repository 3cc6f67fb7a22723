#pragma once

#include "core/ui/PasswordPrompt.h"
#include "core/ui/Prompter.h"

#include <cstdint>
#include <functional>

namespace rv {

class CRV6200_Document;

// The rights bits H0..H7 of EnableMask and what each guards.
namespace right {
inline constexpr std::uint8_t Process0 = 0x01;  // parameter input mode, unit, process name
inline constexpr std::uint8_t Process1 = 0x02;  // set points, analog ranges, test values
inline constexpr std::uint8_t Process2 = 0x04;  // machine factor, nominal speed, measuring
inline constexpr std::uint8_t Config0 = 0x08;   // configuration name, limit mode and LED
inline constexpr std::uint8_t Config1 = 0x10;   // every other configuration control
inline constexpr std::uint8_t Config2 = 0x20;   // module installation
inline constexpr std::uint8_t Service = 0x40;   // calibration commands
inline constexpr std::uint8_t Commands = 0x80;  // module commands
} // namespace right

// The guards in front of every change: the rights check of an editing control and the level
// check of the enable and password pages. Both work on the record of the document's
// AccessModule and may raise (or lower) AccessLevel: a level that needs no password is taken
// at once, otherwise the user is asked for a password until it suffices or he cancels.
// User-interface thread only.
class CAccessCheck {
public:
    CAccessCheck(CRV6200_Document& document, Prompter& prompter, PasswordPrompt& passwords);

    void SetOwner(WindowRef owner) { m_owner = owner; }

    // Every bit of `bits` granted by EnableMask[AccessLevel]; false when the user cancelled.
    bool CheckRight(std::uint8_t bits);
    // AccessLevel <= maxLevel; false when the user cancelled.
    bool CheckLevel(std::uint8_t maxLevel);

    bool HasRight(std::uint8_t bits) const;

private:
    bool check(const std::function<bool()>& satisfied);

    CRV6200_Document& m_document;
    Prompter& m_prompter;
    PasswordPrompt& m_passwords;
    WindowRef m_owner = nullptr;
};

} // namespace rv
