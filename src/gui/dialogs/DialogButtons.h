#pragma once

#include <QDialogButtonBox>
#include <QPushButton>
#include <QString>

class QDialog;

namespace rv::gui {

// The OK / Cancel / Help row that every dialog of the program carries, with the control ids
// of the original dialogs as object names (OK 1, Cancel 2, Help 57670) so that tests and
// later code find them, and Help opening the dialog's topic of the manual.
struct DialogButtons {
    static constexpr int kHelpId = 57670;

    DialogButtons(QDialog* dialog, const QString& helpTopic);

    QDialogButtonBox* box = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
};

} // namespace rv::gui
