#include "res/StringTable.h"

namespace rv {

static constexpr StringEntry kEntries[] = {
    {0, ""}, // placeholder until this area's texts are added; id 0 is never looked up
};

const std::span<const StringEntry> strings::print(kEntries);

} // namespace rv
