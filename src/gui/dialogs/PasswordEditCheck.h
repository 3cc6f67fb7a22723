#pragma once

#include "core/entry/FieldName.h"

#include <QObject>

class QDialog;
class QLineEdit;
class QWidget;

namespace rv {
class Prompter;
}

namespace rv::gui {

// The leave-focus check of a masked password edit: its text must be a password of at most
// six characters. A refused text loses its last character and the edit keeps the focus.
class PasswordEditCheck final : public QObject {
    Q_OBJECT
public:
    // `cancel`: leaving towards it is giving up, not an entry to check.
    PasswordEditCheck(QLineEdit* edit, QDialog* dialog, QWidget* cancel, Prompter& prompter,
                      FieldName name);

    // Checks now; true when the text passes.
    bool check();
    // The last check refused the text and nothing was typed since: a click on OK that took
    // the focus away has shown its box already.
    bool refused() const { return m_refused; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* m_edit;
    QDialog* m_dialog;
    QWidget* m_cancel;
    Prompter& m_prompter;
    FieldName m_name;
    // A rights check opens the dialog as its own box; boxes beyond that one are on top of it.
    int m_boxDepthAtOpen = 0;
    bool m_checking = false;
    bool m_refused = false;
};

} // namespace rv::gui
