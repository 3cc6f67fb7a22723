/*
 * Answers the password request by running PasswordEntryDialog modally over the owner window,
 * giving back the typed text or nothing when the dialog is not accepted.
 */
#include "gui/dialogs/PasswordEntryPrompt.h"

#include "gui/dialogs/PasswordEntryDialog.h"

namespace rv::gui {

std::optional<std::string> PasswordEntryPrompt::requestPassword(WindowRef owner,
                                                                std::string_view firstLine)
{
    auto* parent = static_cast<QWidget*>(const_cast<void*>(owner));
    PasswordEntryDialog dialog(
        parent, QString::fromUtf8(firstLine.data(), qsizetype(firstLine.size())), m_prompter);
    // Cancel and closing the window both end in nullopt, so the caller can tell them apart from an
    // empty password.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.password().toStdString();
}

} // namespace rv::gui
