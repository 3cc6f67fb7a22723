#pragma once

#include "core/ui/Prompter.h"

#include <optional>
#include <string>
#include <string_view>

namespace rv {

// The "Password Entry" dialog as the access checks see it: the caller's first line above the
// fixed explanation, one masked edit, OK and Cancel. Returns the text entered when the user
// pressed OK, nothing when he cancelled. Matching the text against the module's codes is the
// caller's business (PasswordEntry::Accept), so the dialog itself knows no document.
class PasswordPrompt {
public:
    virtual ~PasswordPrompt() = default;
    virtual std::optional<std::string> requestPassword(WindowRef owner,
                                                       std::string_view firstLine) = 0;
};

} // namespace rv
