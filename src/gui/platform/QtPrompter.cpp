/*
 * Maps the core's box icons, button sets and answers onto QMessageBox. ask converts caption and
 * text from UTF-8. On the prompter's own thread it shows the box directly; from any other thread
 * it hands the box to that thread with a blocking queued call, so the worker resumes only after
 * the answer. Boxes with no named owner are parented to the fallback owner. beep queues the bell
 * from other threads and does not wait.
 */
#include "gui/platform/QtPrompter.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QThread>

namespace rv::gui {

namespace {

// BoxIcon::None, and any value outside the enum, fall through to NoIcon.
QMessageBox::Icon toQt(BoxIcon icon)
{
    switch (icon) {
    case BoxIcon::Stop: return QMessageBox::Critical;
    case BoxIcon::Information: return QMessageBox::Information;
    case BoxIcon::Question: return QMessageBox::Question;
    case BoxIcon::Exclamation: return QMessageBox::Warning;
    case BoxIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons toQt(BoxButtons buttons)
{
    switch (buttons) {
    case BoxButtons::Ok: return QMessageBox::Ok;
    case BoxButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case BoxButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case BoxButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

// button is the result of exec(). Any button outside the four mapped ones falls through to the
// close-box rule below.
BoxAnswer fromQt(int button, BoxButtons buttons)
{
    switch (button) {
    case QMessageBox::Yes: return BoxAnswer::Yes;
    case QMessageBox::No: return BoxAnswer::No;
    case QMessageBox::Cancel: return BoxAnswer::Cancel;
    case QMessageBox::Ok: return BoxAnswer::Ok;
    default: break;
    }
    // Closed by the window manager: the answer that changes least.
    return buttons == BoxButtons::YesNo ? BoxAnswer::No
           : buttons == BoxButtons::Ok  ? BoxAnswer::Ok
                                        : BoxAnswer::Cancel;
}

} // namespace

QtPrompter::QtPrompter(QObject* parent)
    : QObject(parent)
{
}

BoxAnswer QtPrompter::ask(WindowRef owner, BoxIcon icon, std::string_view caption,
                          std::string_view text, BoxButtons buttons)
{
    const QString qCaption = QString::fromUtf8(caption.data(), qsizetype(caption.size()));
    const QString qText = QString::fromUtf8(text.data(), qsizetype(text.size()));
    // thread() is the thread this object lives in. A blocking queued call to the caller's own
    // thread would never return, so the box is shown directly.
    if (QThread::currentThread() == thread())
        return askOnGuiThread(owner, icon, qCaption, qText, buttons);

    // Capturing by reference is fine here because the blocking call returns only after the lambda
    // has run. Cancel stays as the answer if the queued call never runs.
    BoxAnswer answer = BoxAnswer::Cancel;
    QMetaObject::invokeMethod(
        this, [&] { answer = askOnGuiThread(owner, icon, qCaption, qText, buttons); },
        Qt::BlockingQueuedConnection);
    return answer;
}

BoxAnswer QtPrompter::askOnGuiThread(WindowRef owner, BoxIcon icon, const QString& caption,
                                     const QString& text, BoxButtons buttons)
{
    // WindowRef is a const void* holding a QWidget, as ref() makes it, and the cast restores that.
    // A null owner takes m_fallbackOwner. That may also be null, and then the box has no parent.
    auto* parent = static_cast<QWidget*>(const_cast<void*>(owner));
    if (!parent)
        parent = m_fallbackOwner;
    QMessageBox box(toQt(icon), caption, text, toQt(buttons), parent);
    // Escape on a Yes/No/Cancel box answers Cancel. For the other button sets, Qt's own escape
    // choice applies.
    if (buttons == BoxButtons::YesNoCancel)
        box.setEscapeButton(QMessageBox::Cancel);
    return fromQt(box.exec(), buttons);
}

void QtPrompter::beep(BeepKind)
{
    // A desktop has one bell; the kinds differ only where the platform has distinct sounds.
    if (QThread::currentThread() == thread())
        QApplication::beep();
    else
        QMetaObject::invokeMethod(this, [] { QApplication::beep(); }, Qt::QueuedConnection);
}

} // namespace rv::gui
