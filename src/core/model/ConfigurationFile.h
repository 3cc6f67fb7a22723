#pragma once

#include <filesystem>

#include "core/model/ConfigFileCodec.h"
#include "core/ui/Prompter.h"

namespace rv {

class CRV6200_Document;

// File Open and Save of the document, as the GUI and the command-line tool call them: the
// checks and message boxes, and the document-side effects of a successful open or save.
class ConfigurationFile {
public:
    // A real configuration file is well under a megabyte; anything far larger is not one,
    // and is refused before it is read into memory.
    static constexpr std::size_t kMaxFileSize = 16u * 1024u * 1024u;

    // Reads the whole file first; the document changes only when it was read completely.
    static bool Open(CRV6200_Document& doc, const std::filesystem::path& path, Prompter& prompter,
                     WindowRef owner = nullptr);
    // Refused while limit values are inconsistent; the old file survives every failure.
    static bool Save(CRV6200_Document& doc, const std::filesystem::path& path, Prompter& prompter,
                     WindowRef owner = nullptr);

    // The effects of a successful open: the file's records, standard values for the modules
    // it does not hold, the password codes of the highest installed module, the installation,
    // and nothing left marked as changed.
    static void Apply(CRV6200_Document& doc, const ConfigFileCodec::Contents& contents);
};

} // namespace rv
