#include "gui/help/HelpWindow.h"

#include "gui/help/HelpTopics.h"
#include "gui/platform/UiText.h"
#include "gui/help/HelpStrings.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QStyle>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

// Resources of a static library are not registered on their own.
static void initHelpResources()
{
    static bool done = false;
    if (!done) {
        Q_INIT_RESOURCE(help);
        done = true;
    }
}

namespace rv::gui {

QUrl HelpWindow::ManualRoot()
{
    return QUrl(QStringLiteral("qrc:/help/"));
}

QUrl HelpWindow::TopicUrl(const QString& topic)
{
    return ManualRoot().resolved(QUrl(topic));
}

bool HelpWindow::IsInstalled(const QString& topic)
{
    initHelpResources();
    const QUrl url = TopicUrl(topic);
    return url.scheme() == QLatin1String("qrc") && QFile::exists(QLatin1Char(':') + url.path());
}

HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    initHelpResources();
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(uiText(help_text::WindowTitle));
    setWindowIcon(QIcon(QStringLiteral(":/icons/rv6200.svg")));

    m_browser = new QTextBrowser;
    m_browser->setObjectName(QStringLiteral("helpBrowser"));
    // The manual has no links out of itself; nothing here starts another program.
    m_browser->setOpenExternalLinks(false);
    m_browser->setSearchPaths({QStringLiteral(":/help")});

    auto* bar = new QToolBar;
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_back = bar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), uiText(help_text::Back));
    m_back->setShortcut(QKeySequence::Back);
    m_forward = bar->addAction(style()->standardIcon(QStyle::SP_ArrowForward), uiText(help_text::Forward));
    m_forward->setShortcut(QKeySequence::Forward);
    m_home = bar->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), uiText(help_text::Home));
    m_back->setEnabled(false);
    m_forward->setEnabled(false);

    connect(m_back, &QAction::triggered, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QAction::triggered, m_browser, &QTextBrowser::forward);
    connect(m_home, &QAction::triggered, this,
            [this] { m_browser->setSource(TopicUrl(QLatin1String(help::Contents))); });
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QAction::setEnabled);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(m_browser, 1);
    resize(640, 560);
}

void HelpWindow::showTopic(const QString& topic)
{
    const QUrl url = TopicUrl(topic);
    if (m_browser->source() != url)
        m_browser->setSource(url);
    present();
}

void HelpWindow::present()
{
    // Help asked for from a modal dialog must be readable while the dialog waits for its
    // answer. A modal dialog blocks every window shown before it; a window-modal window
    // without a parent blocks nothing itself, and shown after the dialog it is let through.
    // Outside a dialog the window stays an ordinary one.
    QWidget* modal = QApplication::activeModalWidget();
    const bool underDialog = modal && modal != this;
    if (underDialog && (!isVisible() || m_blocked)) {
        hide();
        setWindowModality(Qt::WindowModal);
    } else if (!isVisible()) {
        setWindowModality(Qt::NonModal);
    }
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
}

bool HelpWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowBlocked)
        m_blocked = true;
    else if (event->type() == QEvent::WindowUnblocked)
        m_blocked = false;
    return QWidget::event(event);
}

} // namespace rv::gui
