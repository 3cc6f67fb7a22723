/*
 * Tests the help system: one shared top-level help window opened by Help Topics, the Help buttons
 * of modal dialogs, the manual's internal links, and the report for a missing page. Topics are
 * compared as URL strings built by HelpWindow::TopicUrl, so a failure names the page. The dialog
 * test answers each dialog with a DialogDriver step that presses Help. It then clicks the help
 * window's Home button through its QWindow, where Qt applies modal blocking, to show that the
 * window takes input while the dialog waits. readManual loads every HTML page of the help
 * resources into a QTextBrowser and collects its anchors and resolved links for the link check.
 */
#include "DialogDriver.h"
#include "GuiHarness.h"

#include "gui/dialogs/PasswordEntryDialog.h"
#include "gui/help/HelpLauncher.h"
#include "gui/help/HelpTopics.h"
#include "gui/help/HelpWindow.h"
#include "gui/commands/CommandIds.h"
#include "gui/mainwin/RV6200_MainFrame.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolBar>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

using namespace rv;
using namespace rv::gui;
using rv::test::AppHarness;
using rv::test::DialogDriver;
using rv::test::PumpUntil;

namespace {

QUrl topicUrl(const char* topic)
{
    // Builds a topic's address the same way the help window does.
    return HelpWindow::TopicUrl(QLatin1String(topic));
}

// Addresses as text, so that a failure names the page.
std::string address(const char* topic)
{
    return topicUrl(topic).toString().toStdString();
}

std::string shownAddress(HelpWindow* help)
{
    // The browser's current source, that is, the page actually shown.
    return help->browser()->source().toString().toStdString();
}

// A click as the window system delivers it: through the window, where Qt drops input to a
// window that a modal dialog blocks.
void clickThroughWindow(QWidget* widget)
{
    // Events go to the top-level window's QWindow, so the widget's centre is mapped into that
    // window's coordinates and then to screen coordinates.
    QWidget* top = widget->window();
    ASSERT_NE(top->windowHandle(), nullptr);
    const QPointF local = widget->mapTo(top, widget->rect().center());
    const QPointF global = top->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // A press followed by a release with the left button make one click; the release carries no
    // held buttons.
    QCoreApplication::sendEvent(top->windowHandle(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(top->windowHandle(), &release);
}

QWidget* homeButton(HelpWindow* help)
{
    // Null when the help window has no toolbar, which the caller asserts against.
    auto* bar = help->findChild<QToolBar*>();
    return bar ? bar->widgetForAction(help->homeAction()) : nullptr;
}

TEST(Help, HelpTopicsOpensOneReusedWindowOnTheContentsWithBackForwardAndHome)
{
    AppHarness h;
    ASSERT_TRUE(h.start());
    RV6200_MainFrame* frame = h.app->MainFrame();
    // No help window exists before the first Help Topics.
    ASSERT_EQ(SharedHelpWindow(), nullptr);

    frame->action(cmd::HelpTopics)->trigger();
    HelpWindow* help = SharedHelpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_TRUE(help->isWindow());
    // With no parent widget, the window is top-level and not owned by the main frame.
    EXPECT_EQ(help->parentWidget(), nullptr);
    EXPECT_EQ(help->windowTitle(), "RV6200 Help");
    EXPECT_EQ(shownAddress(help), address(help::Contents));
    EXPECT_FALSE(help->browser()->toPlainText().isEmpty());
    EXPECT_FALSE(help->backAction()->isEnabled());

    // Loading two pages builds a history: Back returns to the first and enables Forward.
    help->browser()->setSource(topicUrl("files.html"));
    help->browser()->setSource(topicUrl("cli.html"));
    help->backAction()->trigger();
    EXPECT_EQ(shownAddress(help), address("files.html"));
    EXPECT_TRUE(help->forwardAction()->isEnabled());
    help->forwardAction()->trigger();
    EXPECT_EQ(shownAddress(help), address("cli.html"));
    help->homeAction()->trigger();
    EXPECT_EQ(shownAddress(help), address(help::Contents));

    // Closed by the person and asked for again: the same window comes back.
    help->close();
    // Closing only hides the window, and the next Help Topics shows the same object with its
    // history.
    EXPECT_FALSE(help->isVisible());
    frame->action(cmd::HelpTopics)->trigger();
    EXPECT_EQ(SharedHelpWindow(), help);
    EXPECT_TRUE(help->isVisible());
    EXPECT_TRUE(help->backAction()->isEnabled()); // the reader's history is kept
    EXPECT_TRUE(h.prompter.boxes().empty());
}

// Each dialog's Help button, pressed while the dialog runs modally: the shared window shows the
// dialog's topic, takes input while the dialog waits, and the dialog stays open. The help
// window is already open from Help Topics, so every dialog starts by blocking it.
TEST(Help, DialogHelpButtonsOpenTheirTopicUsableWhileTheDialogStaysModal)
{
    AppHarness h;
    gui::StartOptions options;
    options.demo = true;
    options.demoModules = "0@0.22,3@0.18";
    ASSERT_TRUE(h.start(options));
    RV6200_MainFrame* frame = h.app->MainFrame();
    frame->action(cmd::HelpTopics)->trigger();
    HelpWindow* help = SharedHelpWindow();
    ASSERT_NE(help, nullptr);

    // Each case names a dialog, how to open it modally, and the topic its Help button must show.
    struct Case {
        const char* name;
        std::function<void()> open;
        const char* topic;
    };
    // The returned function asserts that the command is enabled before triggering it and puts the
    // id in the failure message.
    auto command = [frame](int id) {
        return [frame, id] {
            ASSERT_TRUE(frame->action(id)->isEnabled()) << id;
            frame->action(id)->trigger();
        };
    };
    const Case cases[] = {
        {"Select  < Modules >", command(cmd::ReadParameters), help::SelectModules},
        {"Configuration  < Modules Installed >", command(cmd::ModuleInstallation),
         help::ModulesInstalled},
        {"Settings < Interface >", command(cmd::SettingsInterface), help::SettingsInterface},
        {"Password Entry",
         [&] {
             // Built directly and run with exec, because no menu command opens it.
             PasswordEntryDialog dialog(frame, QStringLiteral("first line"), h.prompter);
             dialog.exec();
         },
         help::PasswordEntry},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh driver per case, so a step left unused in one case cannot answer the next case's
        // dialog.
        DialogDriver driver;
        bool stepRan = false;
        driver.then([&](QDialog* dialog) {
            stepRan = true;
            // The help window, older than the dialog, must be blocked before Help is pressed.
            EXPECT_TRUE(help->isBlockedByModal()) << "the dialog should block the older window";
            auto* box = dialog->findChild<QDialogButtonBox*>();
            ASSERT_NE(box, nullptr);
            QPushButton* helpButton = box->button(QDialogButtonBox::Help);
            ASSERT_NE(helpButton, nullptr);
            helpButton->click();

            EXPECT_EQ(SharedHelpWindow(), help);
            EXPECT_TRUE(help->isVisible());
            EXPECT_EQ(shownAddress(help), address(c.topic));
            // After Help, the modal dialog no longer blocks the window.
            EXPECT_FALSE(help->isBlockedByModal());
            EXPECT_TRUE(dialog->isVisible());

            // Input reaches the help window while the dialog is still open.
            QWidget* home = homeButton(help);
            ASSERT_NE(home, nullptr);
            // Sent by the window-system path, this click changes the page only if the modal dialog
            // leaves the help window unblocked.
            clickThroughWindow(home);
            EXPECT_EQ(shownAddress(help), address(help::Contents));
            EXPECT_TRUE(dialog->isVisible());
            // Rejecting ends the dialog's exec, so c.open returns and the next case can run.
            dialog->reject();
        });
        c.open();
        EXPECT_TRUE(stepRan);
        EXPECT_TRUE(driver.finished());
    }
    EXPECT_TRUE(help->isVisible());
    // No case may produce a message box captioned Help, the caption the missing-page report uses.
    for (const auto& box : h.prompter.boxes())
        EXPECT_NE(box.caption, "Help") << box.text;
}

// Every page of the manual, as the help browser reads it: its links and its anchors.
struct ManualPage {
    std::set<QString> anchors;
    std::vector<QUrl> links;
};

std::map<QString, ManualPage> readManual()
{
    std::map<QString, ManualPage> pages;
    // Every HTML file directly under the :/help resource directory.
    QDirIterator it(QStringLiteral(":/help"), {QStringLiteral("*.html")}, QDir::Files);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = path.section(QLatin1Char('/'), -1);
        QTextBrowser browser;
        // Loaded through the same topic URL as the help window, so relative links resolve as the
        // reader sees them.
        browser.setSource(HelpWindow::TopicUrl(name));
        ManualPage& page = pages[name];
        for (QTextBlock block = browser.document()->begin(); block.isValid();
             block = block.next()) {
            // Each fragment's format carries the anchor names it defines and the href it links to.
            for (auto frag = block.begin(); !frag.atEnd(); ++frag) {
                const QTextCharFormat format = frag.fragment().charFormat();
                for (const QString& anchor : format.anchorNames())
                    page.anchors.insert(anchor);
                // Hrefs are resolved against the page's URL, so "#x" becomes this page with
                // fragment x.
                if (!format.anchorHref().isEmpty())
                    page.links.push_back(
                        HelpWindow::TopicUrl(name).resolved(QUrl(format.anchorHref())));
            }
        }
    }
    return pages;
}

TEST(Help, EveryLinkAndTopicOfTheManualLeadsToAnExistingPageAndAnchor)
{
    rv::test::EnsureQtApp();
    ASSERT_TRUE(HelpWindow::IsInstalled(QLatin1String(help::Contents)));
    const std::map<QString, ManualPage> pages = readManual();
    ASSERT_GE(pages.size(), 5u);

    // A link passes only if it stays in the qrc scheme, names a page read from the manual, and,
    // when it has a fragment, names an anchor on that page.
    auto resolves = [&](const QUrl& url) -> testing::AssertionResult {
        if (url.scheme() != QLatin1String("qrc"))
            return testing::AssertionFailure() << "leaves the manual: " << url.toString().toStdString();
        const QString name = url.path().section(QLatin1Char('/'), -1);
        auto page = pages.find(name);
        if (page == pages.end())
            return testing::AssertionFailure() << "no page " << name.toStdString();
        if (url.hasFragment() && !page->second.anchors.count(url.fragment()))
            return testing::AssertionFailure() << "no anchor " << url.toString().toStdString();
        return testing::AssertionSuccess();
    };

    std::set<QString> linkedTo;
    for (const auto& [name, page] : pages) {
        SCOPED_TRACE(name.toStdString());
        // Every page must link somewhere.
        EXPECT_FALSE(page.links.empty());
        for (const QUrl& link : page.links) {
            EXPECT_TRUE(resolves(link));
            linkedTo.insert(link.path().section(QLatin1Char('/'), -1));
        }
    }
    // Each page other than the contents page must be the target of at least one link.
    for (const auto& [name, page] : pages)
        EXPECT_TRUE(name == QLatin1String(help::Contents) || linkedTo.count(name))
            << name.toStdString() << " cannot be reached from the other pages";
    // Every topic id in help::AllTopics must resolve to an existing page and anchor.
    for (const char* topic : help::AllTopics)
        EXPECT_TRUE(resolves(topicUrl(topic))) << topic;
}

TEST(Help, AMissingPageIsReportedAndOpensNoWindow)
{
    rv::test::EnsureQtApp();
    rv::test::ScriptedPrompter prompter;
    // Message boxes from the help launcher go to this stack prompter, which is unset again at the
    // end.
    SetHelpPrompter(&prompter);
    QWidget owner;
    // ShowHelp returns null for a missing page and creates no window.
    EXPECT_EQ(ShowHelp(QStringLiteral("nosuch.html#anchor"), &owner), nullptr);
    EXPECT_EQ(SharedHelpWindow(), nullptr);
    ASSERT_EQ(prompter.boxes().size(), 1u);
    EXPECT_EQ(prompter.boxes()[0].caption, "Help");
    // The message names the page file without its anchor, and the box is owned by the widget
    // passed in.
    EXPECT_EQ(prompter.boxes()[0].text, "The help file nosuch.html is not installed.");
    EXPECT_EQ(prompter.boxes()[0].owner, &owner);
    SetHelpPrompter(nullptr);
}

} // namespace
