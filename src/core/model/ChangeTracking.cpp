/*
 * Keeps a saved mask and a written mask per group. MarkChanged sets the module's bit in both, the
 * Clear calls reset whole masks or one written bit, and IsModified reads only the saved masks.
 */
#include "core/model/ChangeTracking.h"

namespace rv {

void ChangeTracking::MarkChanged(int group, std::uint8_t module)
{
    // Only the low four bits of module pick the bit, so module 17 marks bit 1. fetch_or keeps a
    // bit cleared at the same time on another thread from being lost.
    const auto bit = static_cast<std::uint16_t>(1u << (module & 15u));
    ChangedSinceSaved[group].fetch_or(bit);
    ChangedSinceWritten[group].fetch_or(bit);
}

void ChangeTracking::ClearSaved()
{
    ChangedSinceSaved[0] = 0;
    ChangedSinceSaved[1] = 0;
}

void ChangeTracking::ClearWritten()
{
    ChangedSinceWritten[0] = 0;
    ChangedSinceWritten[1] = 0;
}

void ChangeTracking::ClearWritten(int group, std::uint8_t module)
{
    ChangedSinceWritten[group].fetch_and(static_cast<std::uint16_t>(~(1u << (module & 15u))));
}

bool ChangeTracking::IsModified() const
{
    return ChangedSinceSaved[0] != 0 || ChangedSinceSaved[1] != 0;
}

} // namespace rv
