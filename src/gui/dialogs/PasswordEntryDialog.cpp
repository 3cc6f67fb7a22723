#include "gui/dialogs/PasswordEntryDialog.h"

#include "core/entry/InputCheck.h"
#include "core/entry/ModalBoxActive.h"
#include "gui/dialogs/DialogButtons.h"
#include "gui/help/HelpTopics.h"
#include "gui/commands/CommandIds.h"
#include "gui/platform/UiText.h"
#include "gui/dialogs/DialogStrings.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace rv::gui {

namespace {
constexpr std::uint8_t kPasswordLength = 6;
} // namespace

PasswordEntryDialog::PasswordEntryDialog(QWidget* parent, const QString& firstLine,
                                         Prompter& prompter)
    : QDialog(parent)
    , m_prompter(prompter)
    , m_boxDepthAtOpen(ModalBoxDepth())
{
    setObjectName(QStringLiteral("PasswordEntryDialog"));
    setModal(true);
    setWindowTitle(uiText(dialog_text::PasswordEntryTitle));

    m_firstLine = new QLabel(firstLine);
    m_firstLine->setObjectName(QStringLiteral("firstLine"));
    m_secondLine = new QLabel(uiText(dialog_text::PasswordEntrySecondLine));
    m_secondLine->setObjectName(QStringLiteral("secondLine"));
    m_secondLine->setWordWrap(true);
    m_edit = new QLineEdit;
    m_edit->setObjectName(QStringLiteral("password"));
    m_edit->setEchoMode(QLineEdit::Password);
    m_edit->setAccessibleName(uiText(dialog_text::PasswordFieldName));
    m_edit->installEventFilter(this);

    const DialogButtons buttons(this, QLatin1String(help::PasswordEntry));
    m_cancel = buttons.cancel;

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_firstLine);
    layout->addWidget(m_secondLine);
    layout->addWidget(m_edit);
    layout->addWidget(buttons.box);
    m_edit->setFocus();
}

QString PasswordEntryDialog::password() const
{
    return m_edit->text();
}

bool PasswordEntryDialog::checkEntry()
{
    if (m_checking)
        return false;
    m_checking = true;
    CInputCheck check(m_prompter);
    check.SetOwner(this);
    const std::string text = m_edit->text().toStdString();
    const bool ok = check.CheckPasswordEntry(text, FieldName(dialog_text::PasswordFieldName),
                                             kPasswordLength);
    if (!ok) {
        m_edit->backspace();
        m_edit->setFocus();
    }
    m_refused = !ok;
    m_checking = false;
    return ok;
}

bool PasswordEntryDialog::eventFilter(QObject* watched, QEvent* event)
{
    // A key in the edit is a new attempt: Enter then checks the text again.
    if (watched == m_edit && event->type() == QEvent::KeyPress)
        m_refused = false;
    if (watched == m_edit && event->type() == QEvent::FocusOut) {
        // A box on the screen took the focus, or the person leaves with Cancel: nothing to
        // check. Closing the dialog also takes the focus away; the text is then no concern.
        QWidget* next = QApplication::focusWidget();
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (ModalBoxDepth() <= m_boxDepthAtOpen && !m_checking && isVisible() && next != m_cancel
            && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            checkEntry();
    }
    return QDialog::eventFilter(watched, event);
}

void PasswordEntryDialog::accept()
{
    // A click on OK whose leave-focus check refused the text has shown its box already.
    if (m_refused)
        return;
    // Enter in the edit leaves no focus behind to check on the way out.
    if (m_edit->hasFocus() && !checkEntry())
        return;
    QDialog::accept();
}

} // namespace rv::gui
