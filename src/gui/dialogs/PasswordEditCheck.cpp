#include "gui/dialogs/PasswordEditCheck.h"

#include "core/access/RVPasswordManager.h"
#include "core/entry/InputCheck.h"
#include "core/entry/ModalBoxActive.h"

#include <QApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QLineEdit>

namespace rv::gui {

PasswordEditCheck::PasswordEditCheck(QLineEdit* edit, QDialog* dialog, QWidget* cancel,
                                     Prompter& prompter, FieldName name)
    : QObject(edit)
    , m_edit(edit)
    , m_dialog(dialog)
    , m_cancel(cancel)
    , m_prompter(prompter)
    , m_name(std::move(name))
    , m_boxDepthAtOpen(ModalBoxDepth())
{
    edit->installEventFilter(this);
}

bool PasswordEditCheck::check()
{
    if (m_checking)
        return false;
    m_checking = true;
    CInputCheck check(m_prompter);
    check.SetOwner(m_dialog);
    const bool ok = check.CheckPasswordEntry(m_edit->text().toStdString(), m_name,
                                             static_cast<std::uint8_t>(CRVPasswordManager::kMaxPasswordLength));
    if (!ok) {
        m_edit->backspace();
        m_edit->setFocus();
    }
    m_refused = !ok;
    m_checking = false;
    return ok;
}

bool PasswordEditCheck::eventFilter(QObject* watched, QEvent* event)
{
    // A key in the edit is a new attempt: Enter then checks the text again.
    if (watched == m_edit && event->type() == QEvent::KeyPress)
        m_refused = false;
    if (watched == m_edit && event->type() == QEvent::FocusOut) {
        // A box on the screen took the focus, or the person leaves with Cancel: nothing to
        // check. Closing the dialog or disabling the edit also takes the focus away; the text
        // is then no concern.
        QWidget* next = QApplication::focusWidget();
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (ModalBoxDepth() <= m_boxDepthAtOpen && !m_checking && m_dialog->isVisible()
            && m_edit->isEnabled() && next != m_cancel
            && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            check();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace rv::gui
