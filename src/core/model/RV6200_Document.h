#pragma once

#include <array>
#include <atomic>
#include <cstdint>

#include "core/access/RVPasswordManager.h"
#include "core/model/CalibrationData.h"
#include "core/model/ChangeTracking.h"
#include "core/model/Config.h"
#include "core/model/DeviceInfo.h"
#include "core/model/Process.h"

namespace rv {

class SettingsStore;

inline constexpr int kModuleCount = 16;
inline constexpr std::uint8_t kNoPasswordLevel = 5;

// The one in-memory installation: the records of all sixteen module addresses, the
// installation masks, the password manager, the service unlocks and the change masks
// (inherited from ChangeTracking: ChangedSinceSaved[g], ChangedSinceWritten[g]).
//
// It lives for the whole run and is reset, never recreated, by New and Open. Worker jobs
// read and write the records without a lock; the GUI keeps editing commands disabled while a
// job runs. State that both threads write is atomic.
class CRV6200_Document : public ChangeTracking {
public:
    // Unlock flags stay false.
    CRV6200_Document();
    // Reads the "Service" unlock entries once.
    explicit CRV6200_Document(const SettingsStore& settings);

    CRV6200_Document(const CRV6200_Document&) = delete;
    CRV6200_Document& operator=(const CRV6200_Document&) = delete;

    // File New: standard records and codes, nothing installed, nothing changed.
    // DeviceInfo and CalibrationData keep their contents.
    void OnNewDocument();

    // The records of one module back to standard values, without marking anything changed
    // (the first step of Parameter Initialisation; writing them to the module is the job of
    // the device workflow).
    void ResetModuleToStandardValues(std::uint8_t module);

    // Working installation: sets EditedInstalledModules, moves CurrentModule onto an
    // installed module and renumbers InstalledRank.
    void SetInstalledModules(std::uint16_t mask);
    // EditedInstalledModules becomes the committed InstalledModules.
    void CommitInstallation();

    // Navigation over EditedInstalledModules. Each returns a module address and never
    // changes CurrentModule; with nothing to move to, the current module comes back.
    std::uint8_t NextInstalledModule() const;
    std::uint8_t PreviousInstalledModule() const;
    std::uint8_t LowestInstalledModule() const;  // 0 when none is installed
    std::uint8_t HighestInstalledModule() const; // 0 when none is installed
    bool IsFirstModule() const;
    bool IsLastModule() const;

    static bool IsInstalled(std::uint16_t mask, std::uint8_t module)
    {
        return module < kModuleCount && (mask >> module) & 1u;
    }

    std::array<rv::DeviceInfo, kModuleCount> DeviceInfo;
    std::array<rv::CConfig, kModuleCount> CConfig;
    std::array<rv::CProcess, kModuleCount> CProcess;
    std::array<rv::CalibrationData, kModuleCount> CalibrationData;

    std::uint8_t CurrentModule = 0;
    std::uint16_t EditedInstalledModules = 0;
    std::uint16_t InstalledModules = 0;

    CRVPasswordManager PasswordManager;

    bool ModuleAddressUnlocked = false;
    bool SerialNumberUnlocked = false;
    bool CalibrationUnlocked = false;
    // Nothing unlocks Parameter Initialisation: the command stays disabled unless a caller
    // (a test, a service build) sets this flag itself.
    bool InitialisationUnlocked = false;

    std::atomic<std::uint16_t> LimitRangeError{0};
    std::atomic<bool> NewConfiguration{false};
    std::atomic<std::uint8_t> AccessLevel{kNoPasswordLevel};
    std::uint8_t AccessModule = 0;

private:
    void bindRecords();
    void readServiceUnlocks(const SettingsStore& settings);
};

} // namespace rv
