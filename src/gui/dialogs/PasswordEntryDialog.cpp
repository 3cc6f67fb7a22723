/*
 * Builds the modal password dialog from the caller's first line, a fixed explanation, a masked
 * edit and the shared button box, with a PasswordEditCheck watching the edit. Closing with OK goes
 * through accept(), which asks that check first, so a refused text is never left behind for
 * password() to return.
 */
#include "gui/dialogs/PasswordEntryDialog.h"

#include "core/access/AccessStrings.h"
#include "gui/dialogs/DialogButtons.h"
#include "gui/dialogs/PasswordEditCheck.h"
#include "gui/help/HelpTopics.h"
#include "gui/platform/UiText.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace rv::gui {

PasswordEntryDialog::PasswordEntryDialog(QWidget* parent, const QString& firstLine,
                                         Prompter& prompter)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("PasswordEntryDialog"));
    setModal(true);
    setWindowTitle(uiText(access_text::PasswordEntryCaption));

    m_firstLine = new QLabel(firstLine);
    m_firstLine->setObjectName(QStringLiteral("firstLine"));
    m_secondLine = new QLabel(uiText(access_text::PasswordEntrySecondLine));
    m_secondLine->setObjectName(QStringLiteral("secondLine"));
    m_secondLine->setWordWrap(true);
    m_edit = new QLineEdit;
    m_edit->setObjectName(QStringLiteral("password"));
    m_edit->setEchoMode(QLineEdit::Password);
    m_edit->setAccessibleName(uiText(access_text::PasswordFieldName));

    const DialogButtons buttons(this, QLatin1String(help::PasswordEntry));
    // The Cancel button is handed to the check so that moving the focus onto it does not run the
    // entry check.
    m_check = new PasswordEditCheck(m_edit, this, buttons.cancel, prompter,
                                    FieldName(access_text::PasswordFieldName));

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
    return m_check->check();
}

void PasswordEntryDialog::accept()
{
    // A refused check has shown its box already, for instance when a click on OK took the focus
    // from the edit; returning here keeps the dialog open without a second box.
    if (m_check->refused())
        return;
    // Enter in the edit leaves no focus behind to check on the way out.
    if (m_edit->hasFocus() && !m_check->check())
        return;
    QDialog::accept();
}

} // namespace rv::gui
