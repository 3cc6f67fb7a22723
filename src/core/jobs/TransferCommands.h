#pragma once

#include "core/ui/Prompter.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace rv {

class CRV6200_Document;
class ModuleSelectionPrompt;
class PasswordPrompt;

// What the person confirmed for a read or write job.
struct TransferChoice {
    bool WithConfiguration = false;
    bool WithProcess = false;
    std::uint16_t ModuleMask = 0;
};

// The steps of "Read Parameters..." and "Write Parameters..." before their job starts. Each
// answers nothing when the command stops on the way (cancelled, refused).
class TransferCommands {
public:
    TransferCommands(CRV6200_Document& doc, Prompter& prompter, ModuleSelectionPrompt& selection,
                     WindowRef owner)
        : m_doc(doc), m_prompter(prompter), m_selection(selection), m_owner(owner)
    {
    }

    // saveModified: the document's save-modified step; false keeps the configuration as it
    // is and stops the read.
    std::optional<TransferChoice> PrepareRead(const std::function<bool()>& saveModified);

    std::optional<TransferChoice> PrepareWrite(PasswordPrompt& passwords);

    // The password for writing the selected modules. One prompt normally covers them all;
    // false (after its message) when the person cancelled, with the earlier level restored.
    bool RequestWritePassword(PasswordPrompt& passwords, std::uint16_t modules);

private:
    CRV6200_Document& m_doc;
    Prompter& m_prompter;
    ModuleSelectionPrompt& m_selection;
    WindowRef m_owner;
};

} // namespace rv
