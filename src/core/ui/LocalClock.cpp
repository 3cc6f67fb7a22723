/*
 * Formats a LocalDate as zero-padded day, month and year digits, as text or as the number that
 * text reads as, and supplies the computer's clock through the LocalClock interface as one shared
 * instance.
 */
#include "core/ui/LocalClock.h"

#include <cstdio>
#include <ctime>

namespace rv {

std::string LocalDate::ddmmyyyyText() const
{
    char text[32];
    std::snprintf(text, sizeof text, "%02d%02d%04d", day, month, year);
    return text;
}

std::uint32_t LocalDate::ddmmyyyyNumber() const
{
    return static_cast<std::uint32_t>(day) * 1000000u + static_cast<std::uint32_t>(month) * 10000u
           + static_cast<std::uint32_t>(year);
}

namespace {

class SystemClock final : public LocalClock {
public:
    LocalDate today() const override
    {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        ::localtime_r(&now, &local);
        // tm_mon counts months from 0 and tm_year counts years from 1900, hence the corrections.
        return LocalDate{local.tm_mday, local.tm_mon + 1, local.tm_year + 1900};
    }
};

} // namespace

const LocalClock& SystemLocalClock()
{
    // A function-local static is built on the first call, with thread-safe initialisation, and
    // every caller gets the same object.
    static const SystemClock clock;
    return clock;
}

} // namespace rv
