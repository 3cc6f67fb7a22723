#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

namespace rv {
class Prompter;
}

namespace rv::gui {

class PasswordEditCheck;

// "Password Entry": the caller's first line, the fixed explanation below it and one masked
// edit. Leaving the edit checks the text as a password entry; a refused text loses its last
// character and keeps the focus. Whether the password suffices is the caller's business.
class PasswordEntryDialog final : public QDialog {
    Q_OBJECT
public:
    PasswordEntryDialog(QWidget* parent, const QString& firstLine, Prompter& prompter);

    QString password() const;
    QLineEdit* edit() const { return m_edit; }
    QLabel* firstLine() const { return m_firstLine; }
    QLabel* secondLine() const { return m_secondLine; }

    // The leave-focus check of the edit; true when the text passes.
    bool checkEntry();

    void accept() override;

private:
    QLabel* m_firstLine = nullptr;
    QLabel* m_secondLine = nullptr;
    QLineEdit* m_edit = nullptr;
    PasswordEditCheck* m_check = nullptr;
};

} // namespace rv::gui
