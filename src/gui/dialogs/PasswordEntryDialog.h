#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace rv {
class Prompter;
}

namespace rv::gui {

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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Prompter& m_prompter;
    // A rights check opens this dialog as its own box; boxes beyond that one are on top of it.
    int m_boxDepthAtOpen = 0;
    QLabel* m_firstLine = nullptr;
    QLabel* m_secondLine = nullptr;
    QLineEdit* m_edit = nullptr;
    QPushButton* m_cancel = nullptr;
    bool m_checking = false;
    bool m_refused = false; // the last check refused the text, and nothing was typed since
};

} // namespace rv::gui
