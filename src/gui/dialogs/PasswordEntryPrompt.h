#pragma once

#include "core/ui/PasswordPrompt.h"

namespace rv {
class Prompter;
}

namespace rv::gui {

// The access checks' password request as the "Password Entry" dialog, modal to the window
// the check names. User-interface thread only.
class PasswordEntryPrompt final : public PasswordPrompt {
public:
    explicit PasswordEntryPrompt(Prompter& prompter) : m_prompter(prompter) {}

    std::optional<std::string> requestPassword(WindowRef owner,
                                               std::string_view firstLine) override;

private:
    Prompter& m_prompter;
};

} // namespace rv::gui
