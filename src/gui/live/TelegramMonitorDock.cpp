/*
 * Builds a dock that lists the link's telegram exchanges in a read-only text list, with Pause,
 * Clear and Save buttons. The dock registers its Tap with the link only while it is not hidden and
 * not paused. updateListening re-checks this on show, hide and each pause toggle. The Tap runs on
 * the exchange's thread, formats the line there and queues the append to the dock's thread. Save
 * writes the list's text through QSaveFile and reports a failure through the prompter.
 */
#include "gui/live/TelegramMonitorDock.h"

#include "core/link/CommLink.h"
#include "core/ui/Prompter.h"
#include "gui/live/LiveStrings.h"
#include "gui/platform/UiText.h"

#include <QFileDialog>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

namespace rv::gui {

namespace t = live_text;

TelegramMonitorDock::TelegramMonitorDock(CCommLink& link, Prompter& prompter, QWidget* parent)
    : QDockWidget(uiText(t::MonitorTitle), parent)
    , m_link(link)
    , m_prompter(prompter)
{
    setObjectName(QStringLiteral("telegramMonitor"));
    auto* body = new QWidget(this);
    m_list = new QPlainTextEdit(body);
    m_list->setObjectName(QStringLiteral("telegramList"));
    m_list->setAccessibleName(uiText(t::MonitorListName));
    m_list->setReadOnly(true);
    m_list->setLineWrapMode(QPlainTextEdit::NoWrap);
    // QPlainTextEdit drops the oldest lines beyond kMaxLines, so memory stays bounded.
    m_list->setMaximumBlockCount(kMaxLines);
    m_list->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    m_pause = new QPushButton(uiText(t::MonitorPause), body);
    m_pause->setCheckable(true);
    // The accessible names drop the '&' mnemonic marker that the button labels carry.
    m_pause->setAccessibleName(uiText(t::MonitorPause).remove(QLatin1Char('&')));
    m_clear = new QPushButton(uiText(t::MonitorClear), body);
    m_clear->setAccessibleName(uiText(t::MonitorClear).remove(QLatin1Char('&')));
    m_save = new QPushButton(uiText(t::MonitorSaveAs), body);
    m_save->setAccessibleName(uiText(t::MonitorSaveAs).remove(QLatin1Char('&')));
    // toggled, not clicked: a toggle through the accessibility action pauses too.
    connect(m_pause, &QPushButton::toggled, this, [this] { updateListening(); });
    // Clear empties only the list and leaves listening as it was.
    connect(m_clear, &QPushButton::clicked, m_list, &QPlainTextEdit::clear);
    connect(m_save, &QPushButton::clicked, this, [this] { onSaveAs(); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_pause);
    buttons->addWidget(m_clear);
    buttons->addWidget(m_save);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(body);
    layout->addLayout(buttons);
    layout->addWidget(m_list);
    setWidget(body);
    setTabOrder(m_pause, m_clear);
    setTabOrder(m_clear, m_save);
    setTabOrder(m_save, m_list);
}

TelegramMonitorDock::~TelegramMonitorDock()
{
    // m_tap is a member that dies with the dock, so the link must not keep a pointer to it.
    if (m_listening)
        m_link.SetTelegramTap(nullptr);
}

void TelegramMonitorDock::Tap::telegramExchanged(const TelegramExchange& exchange)
{
    // The line is formatted on the calling thread, so only a QString crosses to the dock.
    const QString line = QString::fromStdString(TelegramTraceLine(exchange));
    // The queued call with the dock as context runs on the dock's thread, which is where the
    // widget may be changed, and the link thread does not wait for it.
    QMetaObject::invokeMethod(
        &m_dock, [dock = &m_dock, line] { dock->m_list->appendPlainText(line); },
        Qt::QueuedConnection);
}

void TelegramMonitorDock::showEvent(QShowEvent* event)
{
    QDockWidget::showEvent(event);
    updateListening();
}

void TelegramMonitorDock::hideEvent(QHideEvent* event)
{
    QDockWidget::hideEvent(event);
    updateListening();
}

void TelegramMonitorDock::updateListening()
{
    // Shown means not hidden by the person: a minimised window goes on listing.
    const bool listen = !isHidden() && !m_pause->isChecked();
    // The tap changes only on a real change, so repeated show or hide events do not call
    // SetTelegramTap again.
    if (listen == m_listening)
        return;
    m_listening = listen;
    m_link.SetTelegramTap(listen ? &m_tap : nullptr);
}

bool TelegramMonitorDock::saveAsText(const QString& path)
{
    QSaveFile file(path);
    // toPlainText has no newline after the last line, so one is added unless the list is empty. In
    // Text mode, '\n' becomes the platform line end.
    QByteArray text = m_list->toPlainText().toUtf8();
    if (!text.isEmpty())
        text += '\n';
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed or
    // short write leaves an existing file as it was.
    if (file.open(QIODevice::WriteOnly | QIODevice::Text) && file.write(text) == text.size()
        && file.commit())
        return true;
    // The message names the path and the file's error text, e.g. "log.txt (Permission denied)".
    m_prompter.beepAndAsk(this, BeepKind::Stop, BoxIcon::Stop, LoadString(t::MonitorSaveCaption),
                          FormatString(t::SaveFailed, {path.toStdString() + " (" +
                                                     file.errorString().toStdString() + ")"}));
    return false;
}

void TelegramMonitorDock::onSaveAs()
{
    const QString path = QFileDialog::getSaveFileName(this, uiText(t::MonitorSaveCaption), QString(),
                                                      uiText(t::MonitorTextFilter));
    // An empty path means the dialog was cancelled.
    if (!path.isEmpty())
        saveAsText(path);
}

} // namespace rv::gui
