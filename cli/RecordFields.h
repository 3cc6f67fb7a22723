#pragma once

#include <string>
#include <vector>

namespace rv {
class CConfig;
class CProcess;
} // namespace rv

namespace rv::cli {

// One stored parameter of a record: its name, its value as JSON (exact; the basis of every
// comparison) and as a line of text for people.
struct RecordField {
    std::string Name;
    std::string Json;
    std::string Text;
};

// The fields a configuration file stores, in the file's order. Of the password codes and the
// rights only the levels the file holds are given; the others are null, so no code that the
// file does not carry (the factory level's) is ever printed.
std::vector<RecordField> ConfigFieldsOf(const CConfig& record);
std::vector<RecordField> ProcessFieldsOf(const CProcess& record);

} // namespace rv::cli
