#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace rv {

class CRV6200_Document;

// The fourteen sections of a module's print-out, in print order.
enum class PrintSectionId : int {
    ProcessSystem,
    SensorMonitor,
    ProcessAnalog,
    LimitValues,
    TestValues,
    ParameterEnable,
    ConfigSystem,
    SystemDefinitions,
    ConfigAnalog,
    LimitControl,
    RelayControl,
    BinaryInputs,
    Switches,
    InputCard,
};
inline constexpr int kPrintSectionCount = 14;

// One printed row: a label at the left margin and up to four values in the value columns.
// A row marked spaced sits a title height below the line before it instead of a row pitch,
// so that tables inside a section stand apart.
struct PrintRow {
    std::string label;
    std::array<std::string, 4> values;
    bool spaced = false;

    bool operator==(const PrintRow&) const = default;
};

// A section's height is titles x T + rows x G + L; the room it reserves does not depend on
// how much of it the rows fill. Limit Control keeps one more line of room below it.
struct PrintSection {
    PrintSectionId id;
    std::string title;
    int titleHeights = 1;
    int rowPitches = 0;
    int extraLinesAfter = 0;
    std::vector<PrintRow> rows;
};

// Every section of the module's print-out with the values of its records, formatted for paper.
std::vector<PrintSection> BuildPrintSections(const CRV6200_Document& document, std::uint8_t module);

} // namespace rv
