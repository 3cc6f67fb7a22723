/*
 * Prints a configuration file's stored records for each installed module, as text or as one JSON
 * object. load first validates the file through the program's own open. It then reads the bytes
 * again and decodes them with ConfigFileCodec, so what is printed is the file's content. RunDump
 * walks the installed-module mask and turns each module's CConfig and CProcess records into
 * fields. Any load failure gives kUsageOrFile.
 */
#include "cli/Commands.h"
#include "cli/ExitCode.h"
#include "cli/JsonText.h"
#include "cli/RecordFields.h"
#include "cli/StderrPrompter.h"
#include "core/model/ConfigFileCodec.h"
#include "core/model/ConfigurationFile.h"
#include "core/model/RV6200_Document.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>

namespace rv::cli {

namespace {

// The format version text and the decoded contents from the second read of the file.
struct LoadedFile {
    std::string Version;
    ConfigFileCodec::Contents Data;
};

// The file as it stands. The program's own open runs first so that a bad file gets the
// program's message; the records then come from the file's bytes, untouched by what opening
// does to a document.
std::unique_ptr<LoadedFile> load(const std::string& path, StderrPrompter& prompter)
{
    auto doc = std::make_unique<CRV6200_Document>();
    if (!ConfigurationFile::Open(*doc, path, prompter))
        return nullptr;
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    auto read = ConfigFileCodec::Read(bytes);
    // The open has already accepted the file, so a refusal of this second read is taken to mean
    // the file changed between the two reads.
    if (read.Status != ConfigFileCodec::ReadStatus::Ok) {
        Complain(path + " changed while it was read");
        return nullptr;
    }
    auto file = std::make_unique<LoadedFile>();
    file->Version = read.VersionText;
    file->Data = std::move(read.Data);
    return file;
}

// The values are already JSON, so only the names are quoted: fields A=1 and B="x" give {"A": 1,
// "B": "x"}.
std::string fieldsJson(const std::vector<RecordField>& fields)
{
    std::string out = "{";
    for (std::size_t i = 0; i < fields.size(); ++i)
        out += (i ? ", " : "") + JsonString(fields[i].Name) + ": " + fields[i].Json;
    return out + "}";
}

bool installed(std::uint16_t mask, int m)
{
    // Whether bit m of the mask is set, counting from 0.
    return (mask >> m) & 1u;
}

} // namespace

int RunDump(const CliArguments& args, StderrPrompter& prompter)
{
    const auto file = load(args.Files[0], prompter);
    if (!file)
        return kUsageOrFile;
    const auto& d = file->Data;
    if (args.Json) {
        // Two strings are built in one pass: the list of installed numbers, and the Modules object
        // keyed by the module number as a string. For example, mask 0x0005 gives [0, 2] and {"0":
        // {...}, "2": {...}}.
        std::string out = "{\"FormatVersion\": " + JsonString(file->Version) +
                          ", \"InstalledModules\": [";
        std::string modules;
        bool first = true;
        for (int m = 0; m < 16; ++m) {
            if (!installed(d.InstalledModules, m))
                continue;
            out += (first ? "" : ", ") + std::to_string(m);
            modules += std::string(first ? "" : ", ") + "\"" + std::to_string(m) +
                       "\": {\"CConfig\": " + fieldsJson(ConfigFieldsOf(d.Config[m])) +
                       ", \"CProcess\": " + fieldsJson(ProcessFieldsOf(d.Process[m])) + "}";
            first = false;
        }
        out += "], \"Modules\": {" + modules + "}}";
        std::printf("%s\n", out.c_str());
        return kSuccess;
    }
    // The text form escapes the version and prints each field's Text, where array elements missing
    // from the file show as "-".
    std::printf("File %s, format version %s\n", args.Files[0].c_str(),
                EscapedLine(file->Version).c_str());
    for (int m = 0; m < 16; ++m) {
        if (!installed(d.InstalledModules, m))
            continue;
        std::printf("Module %d\n", m);
        for (const auto& f : ConfigFieldsOf(d.Config[m]))
            std::printf("  CConfig.%s = %s\n", f.Name.c_str(), f.Text.c_str());
        for (const auto& f : ProcessFieldsOf(d.Process[m]))
            std::printf("  CProcess.%s = %s\n", f.Name.c_str(), f.Text.c_str());
    }
    return kSuccess;
}

} // namespace rv::cli
