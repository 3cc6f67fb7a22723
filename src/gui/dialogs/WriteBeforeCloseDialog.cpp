/*
 * Shows a progress window without buttons and runs the caller's starter once exec() has begun.
 * Close requests, Enter and Escape are swallowed and reject() does nothing, so the work can end
 * the dialog only by calling finish().
 */
#include "gui/dialogs/WriteBeforeCloseDialog.h"

#include "gui/commands/CommandIds.h"
#include "gui/platform/UiText.h"
#include "gui/dialogs/DialogStrings.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace rv::gui {

WriteBeforeCloseDialog::WriteBeforeCloseDialog(QWidget* parent, Starter starter)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_starter(std::move(starter))
{
    setWindowTitle(uiText(dialog_text::WriteBeforeCloseTitle));
    setModal(true);
    auto* group = new QGroupBox(uiText(dialog_text::WriteBeforeCloseGroup));
    auto* inner = new QVBoxLayout(group);
    inner->addWidget(new QLabel(uiText(dialog_text::WriteBeforeCloseText)));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
}

int WriteBeforeCloseDialog::exec()
{
    // The work starts once the window is up, so that it can own the boxes the work shows.
    if (m_starter)
        QTimer::singleShot(0, this, [this] { m_starter(*this); });
    return QDialog::exec();
}

void WriteBeforeCloseDialog::finish(bool mayClose)
{
    QDialog::done(mayClose ? QDialog::Accepted : QDialog::Rejected);
}

void WriteBeforeCloseDialog::closeEvent(QCloseEvent* event)
{
    // Every close request is ignored. finish() ends the dialog through done(), which hides the
    // window without sending a close event.
    event->ignore();
}

void WriteBeforeCloseDialog::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    // Enter would trigger a default button and Escape would call reject(); accepting these keys
    // here keeps both from reaching QDialog.
    case Qt::Key_Escape:
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

} // namespace rv::gui
