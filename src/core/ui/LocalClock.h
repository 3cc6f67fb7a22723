#pragma once

#include <cstdint>
#include <string>

namespace rv {

// A day of the local calendar.
struct LocalDate {
    int day = 1;
    int month = 1;
    int year = 2000;

    // "%d%m%Y": day, month and four-digit year, each zero-padded ("05122026").
    std::string ddmmyyyyText() const;
    // The same text read as a number, as the modules keep their calibration dates (5122026).
    std::uint32_t ddmmyyyyNumber() const;
};

// Where the program learns today's date: the calibration dates written to the modules and the
// dates the service dialogs show all come from here, so that tests can fix the day.
class LocalClock {
public:
    virtual ~LocalClock() = default;
    virtual LocalDate today() const = 0;
};

// The computer's own clock in the local time zone.
const LocalClock& SystemLocalClock();

// A clock that always tells the same day.
class FixedLocalClock final : public LocalClock {
public:
    explicit FixedLocalClock(LocalDate date) : m_date(date) {}
    LocalDate today() const override { return m_date; }

private:
    LocalDate m_date;
};

} // namespace rv
