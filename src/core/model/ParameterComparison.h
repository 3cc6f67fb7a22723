#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace rv {

class CRV6200_Document;
struct RecordField;

// One parameter element that differs between two sets of parameters (A and B).
struct ParameterDifference {
    std::uint8_t Module = 0;
    int Group = 0;                         // kConfigGroup or kProcessGroup
    // The catalogue field; nullptr for a module that only one side has installed.
    const RecordField* Field = nullptr;
    std::size_t Index = 0;                 // element of an array field
    std::string GroupCaption;              // "Configuration Parameters"
    std::string Caption;                   // "Nominal speed 2"
    std::string ValueA;                    // in the program's display formats
    std::string ValueB;

    // The field's name as files and the command line know it, e.g. "NominalSpeed[1]".
    std::string Key() const;
    bool Takeable() const { return Field != nullptr; }
};

// Every element that a configuration file keeps and that differs between `a` and `b`, over
// the modules of `modules`: module by module, configuration before process, in catalogue
// order. A module installed on one side only gives one "Module installed" row instead of
// its fields. Password codes are compared but never shown.
std::vector<ParameterDifference> CompareParameters(const CRV6200_Document& a,
                                                   const CRV6200_Document& b,
                                                   std::uint16_t modules);

// Copies B's value of every takeable row into `a` through the records' setters, so the
// change masks follow. Returns the modules whose records changed.
std::uint16_t TakeParameters(CRV6200_Document& a, const CRV6200_Document& b,
                             std::span<const ParameterDifference> rows);

} // namespace rv
