/*
 * Checks the main window shell. Covered are the menu bar's eight menus with item text and command
 * ids, the toolbar's order, tips and icons, the status panes and their update from a worker
 * thread, module navigation over an installed-module mask with and without acquisition, refusing
 * to close during a transfer or live display, saving and restoring window placement, and the
 * CommandEnabling rules taken on their own. Most tests start an AppHarness and work through
 * RV6200_MainFrame actions looked up by command id. Settings written before start act as a stored
 * configuration.
 */
#include "GuiHarness.h"

#include "core/model/RV6200_Document.h"
#include "gui/commands/CommandEnabling.h"
#include "gui/mainwin/RV6200_FormView.h"
#include "gui/mainwin/RV6200_MainFrame.h"
#include "gui/platform/QtStatusIndicator.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QToolBar>

#include <gtest/gtest.h>

#include <thread>

using namespace rv;
using namespace rv::gui;
using rv::test::AppHarness;

namespace {

// One visible menu entry as its text and command id; a null text stands for a separator.
struct Item {
    const char* text; // nullptr: separator
    int id;
};

std::vector<Item> itemsOf(QMenu* menu)
{
    std::vector<Item> items;
    // The UTF-8 text is kept in static storage so the returned pointers stay usable after the
    // call; the store grows with each call.
    static std::vector<QByteArray> keep;
    // Hidden actions are skipped, so only what a user can see is compared.
    for (QAction* act : menu->actions()) {
        if (!act->isVisible())
            continue;
        if (act->isSeparator()) {
            items.push_back({nullptr, 0});
            continue;
        }
        keep.push_back(act->text().toUtf8());
        items.push_back({keep.back().constData(), act->data().toInt()});
    }
    return items;
}

void expectMenu(QMenu* menu, const char* title, std::vector<Item> expected)
{
    // ASSERT in a void helper ends only this helper, so one bad menu does not stop the other menus
    // being checked.
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), title);
    const auto items = itemsOf(menu);
    ASSERT_EQ(items.size(), expected.size()) << title;
    for (size_t i = 0; i < items.size(); ++i) {
        // The trace names the menu and entry index in any failure inside this iteration.
        SCOPED_TRACE(std::string(title) + " item " + std::to_string(i));
        // For an expected separator only the separator itself is checked, since its id is not
        // meaningful.
        if (!expected[i].text) {
            EXPECT_EQ(items[i].text, nullptr);
            continue;
        }
        ASSERT_NE(items[i].text, nullptr);
        EXPECT_STREQ(items[i].text, expected[i].text);
        EXPECT_EQ(items[i].id, expected[i].id);
    }
}

constexpr Item sep{nullptr, 0};

} // namespace

TEST(MainFrame, MenusItemsOrderAndIds)
{
    AppHarness h;
    ASSERT_TRUE(h.start());
    RV6200_MainFrame* f = h.app->MainFrame();
    // Eight top-level menus, reached by position through topMenu(0) to topMenu(7).
    ASSERT_EQ(f->menuBar()->actions().size(), 8);

    // The text with its & mnemonic and the id kept in each action's data must both match. Ids are
    // shared with the toolbar and enabling tests.
    expectMenu(f->topMenu(0), "&File",
               {{"&New", 57600}, {"&Open...", 57601}, sep, {"&Save", 57603},
                {"Save &As...", 57604}, sep, {"Co&mpare with File...", 7960}, sep,
                {"&Print...", 57607}, {"Print Pre&view", 57609},
                {"Printer S&etup...", 57606}, {"Export P&DF...", 7598}, sep, {"Recent File", 57616}, sep,
                {"E&xit", 57665}});
    expectMenu(f->topMenu(1), "R&V6200",
               {{"&Previous Module", 32768}, {"&Next Module", 32769}, sep,
                {"St&art - Read Process Data", 32770}, {"St&op - Read Process Data", 32771}, sep,
                {"&Command...", 32772}, {"&Status...", 32800}, sep,
                {"&Read Parameters...", 32773}, {"&Write Parameters...", 32774},
                {"Co&mpare with RV6200...", 7961}, sep, {"About R&V6200...", 32775}});
    expectMenu(f->topMenu(2), "&Configuration",
               {{"&System Settings...", 32776}, {"System &Definitions...", 32777},
                {"&Analog Outputs...", 32778}, {"&Limit Control...", 32779},
                {"Limit &Time Control...", 32780}, {"R&elay Control...", 32781},
                {"&Binary Inputs...", 32782}, {"S&witches...", 32784},
                {"&Rotation Direction...", 32783}, sep, {"&Module Installation...", 32785}});
    expectMenu(f->topMenu(3), "&Process",
               {{"&System Settings...", 32786}, {"Sensor &Monitor...", 32787},
                {"&Analog Outputs...", 32788}, {"&Limit Values...", 32789},
                {"&Test Values...", 32790}, sep, {"Parameter &Enable...", 32792},
                {"&Password...", 32791}});
    expectMenu(f->topMenu(4), "&Service",
               {{"&Reference Frequency Calibration...", 32793},
                {"&Analog Output Calibration...", 32794}, {"Serial &Number...", 32795}, sep,
                {"&Module Address...", 32796}, sep, {"Parameter &Initialisation", 32797}});
    expectMenu(f->topMenu(5), "&View", {{"&Toolbar", 59392}, {"&Status Bar", 59393},
                                         {"T&rend Plot", 7390}, {"Telegram &Monitor", 7391}});
    expectMenu(f->topMenu(6), "&Settings",
               {{"&Interface...", 32798}, {"&Display Interval...", 32799}});
    expectMenu(f->topMenu(7), "&Help", {{"&Help Topics", 57667}, sep, {"&About...", 57664}});
}

TEST(MainFrame, ToolbarOrderPromptsAndPanes)
{
    AppHarness h;
    ASSERT_TRUE(h.start());
    RV6200_MainFrame* f = h.app->MainFrame();
    auto* bar = f->findChild<QToolBar*>();
    ASSERT_NE(bar, nullptr);
    std::vector<int> ids;
    // Separators are recorded as 0 so their positions are compared along with the ids.
    for (QAction* act : bar->actions())
        ids.push_back(act->isSeparator() ? 0 : act->data().toInt());
    const std::vector<int> expected = {57600, 57601, 57603, 0,     57607, 57609, 0,
                                       32768, 32769, 0,     32770, 32771, 0,     32772,
                                       0,     32773, 32774, 0,     32786, 32787, 32788,
                                       32789, 32790, 32792, 0,     32775, 0,     57664};
    EXPECT_EQ(ids, expected);
    EXPECT_EQ(f->action(32773)->statusTip(), "Reads RV6200 Configuration and Process Parameters.");
    EXPECT_EQ(f->action(32773)->toolTip(), f->action(32773)->statusTip());
    // Every toolbar button must have an icon.
    for (int id : expected) {
        if (id) {
            EXPECT_FALSE(f->action(id)->icon().isNull()) << id;
        }
    }

    // Pane 0 shows "Ready", panes 1 to 3 start empty, and panes 4 to 6 hold the key indicators.
    EXPECT_EQ(f->paneText(0), "Ready");
    for (int pane = 1; pane <= 3; ++pane)
        EXPECT_EQ(f->paneText(pane), "");
    EXPECT_EQ(f->paneText(4), "CAP");
    EXPECT_EQ(f->paneText(5), "NUM");
    EXPECT_EQ(f->paneText(6), "SCRL");

    // With these arguments, panes 1, 2 and 3 are expected to read "Module 15", "TXD" and "RXD".
    // OnClearPane empties just the given pane.
    f->OnShowPane(1, 5119);
    f->OnShowPane(2, 0);
    f->OnShowPane(3, 0);
    EXPECT_EQ(f->paneText(1), "Module 15");
    EXPECT_EQ(f->paneText(2), "TXD");
    EXPECT_EQ(f->paneText(3), "RXD");
    f->OnClearPane(2);
    EXPECT_EQ(f->paneText(2), "");
}

TEST(MainFrame, StatusIndicatorFromAWorkerWaitsForThePane)
{
    AppHarness h;
    ASSERT_TRUE(h.start());
    RV6200_MainFrame* f = h.app->MainFrame();
    QtStatusIndicator indicator(f);
    std::atomic<bool> done{false};
    QString seenByWorker;
    // The worker reads the pane right after showPane and must already see "TXD".
    std::thread worker([&] {
        indicator.showPane(2, 0);
        // Sent, not posted: the pane shows the text before the worker goes on.
        seenByWorker = f->paneText(2);
        indicator.clearPane(2);
        done = true;
    });
    // The main thread has to keep processing events, waiting at most 50 ms each time, or the
    // worker would stay blocked in showPane.
    while (!done)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    worker.join();
    EXPECT_EQ(seenByWorker, "TXD");
    EXPECT_EQ(f->paneText(2), "");
}

TEST(MainFrame, NavigationOverInstalledModules)
{
    AppHarness h;
    ASSERT_TRUE(h.start());
    RV6200_MainFrame* f = h.app->MainFrame();
    CRV6200_Document& doc = h.app->Document();
    QAction* previous = f->action(32768);
    QAction* next = f->action(32769);

    // With nothing installed, neither step is possible and the caption carries no module number.
    f->updateCommandStates();
    EXPECT_FALSE(previous->isEnabled());
    EXPECT_FALSE(next->isEnabled());
    EXPECT_EQ(f->view()->groupCaption(), " Compact Module ");

    // Modules 2 and 5 are installed. At 2, Previous is off and Next is on.
    doc.SetInstalledModules(0b0000'0000'0010'0100);
    doc.CurrentModule = 2;
    f->OnDocumentChanged();
    EXPECT_EQ(f->view()->groupCaption(), " Compact Module - 2 ");
    EXPECT_FALSE(previous->isEnabled());
    EXPECT_TRUE(next->isEnabled());

    // A value on the form is cleared by the step to module 5. At the last module Next is off, and
    // OnNextModule leaves the module unchanged.
    f->view()->setDisplayText(2001, "1234.5");
    next->trigger();
    EXPECT_EQ(doc.CurrentModule, 5);
    EXPECT_EQ(f->view()->groupCaption(), " Compact Module - 5 ");
    EXPECT_EQ(f->view()->displayText(2001), "");
    EXPECT_FALSE(next->isEnabled());
    EXPECT_TRUE(previous->isEnabled());
    f->view()->OnNextModule();
    EXPECT_EQ(doc.CurrentModule, 5);

    previous->trigger();
    EXPECT_EQ(doc.CurrentModule, 2);
    EXPECT_FALSE(previous->isEnabled());
}

TEST(MainFrame, NavigationWhileAcquiringStopsAndWaitsForTheRestart)
{
    AppHarness h;
    ASSERT_TRUE(h.start());
    RV6200_MainFrame* f = h.app->MainFrame();
    CRV6200_Document& doc = h.app->Document();
    // Modules 0, 5 and 7 are installed, so Next from 0 goes to 5.
    doc.SetInstalledModules(0b1010'0001);
    doc.CurrentModule = 0;
    f->OnDocumentChanged();
    int stops = 0;
    // The stop request is counted instead of stopping anything real. A step during acquisition
    // calls it once, marks the switch as pending and disables Next.
    f->view()->setStopRequest([&] { ++stops; });
    f->view()->setAcquisitionRunning(true);
    f->view()->setDisplayText(2001, "100");

    f->action(32769)->trigger();
    EXPECT_EQ(doc.CurrentModule, 5);
    EXPECT_EQ(stops, 1);
    EXPECT_TRUE(f->view()->isSwitchPending());
    EXPECT_EQ(f->view()->displayText(2001), "100"); // cleared by the restart, not here
    EXPECT_FALSE(f->action(32769)->isEnabled());
    f->view()->OnNextModule(); // ignored until the restart
    EXPECT_EQ(doc.CurrentModule, 5);
    EXPECT_EQ(stops, 1);
    // Both flags are reset so the harness closes on an idle view.
    f->view()->setAcquisitionRunning(false);
    f->view()->setSwitchPending(false);
}

TEST(MainFrame, CloseIsRefusedDuringTransferAndLiveDisplay)
{
    AppHarness h;
    ASSERT_TRUE(h.start());
    RV6200_MainFrame* f = h.app->MainFrame();

    // During a transfer, the File and RV6200 menus, New and file drops are off. Close is refused
    // with one message, and the placement is not saved.
    f->BeginTransfer();
    EXPECT_FALSE(f->topMenu(0)->menuAction()->isEnabled());
    EXPECT_FALSE(f->topMenu(1)->menuAction()->isEnabled());
    EXPECT_FALSE(f->action(57600)->isEnabled());
    EXPECT_FALSE(f->acceptDrops());
    EXPECT_FALSE(f->close());
    ASSERT_EQ(h.prompter.boxCount(), 1u);
    EXPECT_EQ(h.prompter.boxes()[0].text,
              "PC <=> RV6200 is Up or Downloading Parameters. Please wait!");
    EXPECT_FALSE(h.settings.readString("Main Window Placement", "wp.left").has_value());

    // Ending the transfer brings the menus and drops back.
    f->OnTransferEnded();
    EXPECT_TRUE(f->topMenu(0)->menuAction()->isEnabled());
    EXPECT_TRUE(f->topMenu(1)->menuAction()->isEnabled());
    EXPECT_TRUE(f->acceptDrops());

    // A running acquisition also refuses close, with a second, different message.
    f->view()->setAcquisitionRunning(true);
    EXPECT_FALSE(f->close());
    ASSERT_EQ(h.prompter.boxCount(), 2u);
    EXPECT_EQ(h.prompter.boxes()[1].text, "Please turn off DAQ befor closing!");
    f->view()->setAcquisitionRunning(false);

    // Once idle, close goes ahead without a box and saves the placement.
    EXPECT_TRUE(f->close());
    EXPECT_EQ(h.prompter.boxCount(), 2u);
    EXPECT_TRUE(h.settings.readString("Main Window Placement", "wp.left").has_value());
}

TEST(MainFrame, PlacementRestoredAndClamped)
{
    AppHarness h;
    const char* section = "Main Window Placement";
    // The stored rectangle lies off screen to the right, at left 9000.
    h.settings.writeInt(section, "wp.flags", 0);
    h.settings.writeInt(section, "wp.showCmd", 1);
    h.settings.writeInt(section, "wp.left", 9000);
    h.settings.writeInt(section, "wp.top", 40);
    h.settings.writeInt(section, "wp.right", 9600);
    h.settings.writeInt(section, "wp.bottom", 660);
    ASSERT_TRUE(h.start());
    RV6200_MainFrame* f = h.app->MainFrame();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const int icon = f->style()->pixelMetric(QStyle::PM_LargeIconSize);
    // The left edge is clamped so that one large-icon width stays on the screen.
    EXPECT_EQ(f->geometry().left(), screen.width() - icon);
    EXPECT_EQ(f->geometry().top(), 40);
    // The size comes from the stored rectangle: 9600 - 9000 = 600 wide and 660 - 40 = 620 high.
    EXPECT_EQ(f->geometry().width(), 600);
    EXPECT_EQ(f->geometry().height(), 620);

    // Saved on a close that goes ahead, read back on the next start.
    f->setGeometry(30, 50, 640, 580);
    // Saving writes the new geometry as a rectangle: left 30, bottom 50 + 580 = 630, with showCmd
    // 1 and the max-position keys too.
    ASSERT_TRUE(f->close());
    EXPECT_EQ(h.settings.readInt(section, "wp.left", -1), 30);
    EXPECT_EQ(h.settings.readInt(section, "wp.bottom", -1), 630);
    EXPECT_EQ(h.settings.readInt(section, "wp.showCmd", -1), 1);
    EXPECT_TRUE(h.settings.readString(section, "wp.ptMaxPosition.y").has_value());
}

TEST(MainFrame, MissingPlacementKeyKeepsTheDefault)
{
    AppHarness h;
    const char* section = "Main Window Placement";
    h.settings.writeInt(section, "wp.flags", 0);
    h.settings.writeInt(section, "wp.left", 200);
    h.settings.writeInt(section, "wp.top", 100);
    h.settings.writeInt(section, "wp.right", 300);
    // Without showCmd, the stored rectangle is ignored: the window is visible at its default 820 x
    // 600.
    h.settings.writeInt(section, "wp.bottom", 200); // wp.showCmd missing
    ASSERT_TRUE(h.start());
    RV6200_MainFrame* f = h.app->MainFrame();
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->size(), QSize(820, 600));
}

TEST(CommandEnabling, RulesOfTheDocumentCommands)
{
    // The ids are the menu commands checked above. In a fresh state, New, Module Installation and
    // Display Interval are on, while Save, Print, the configuration and process dialogs and Read
    // Parameters are off.
    CommandState fresh; // new configuration, no interface, nothing installed
    EXPECT_TRUE(IsCommandEnabled(57600, fresh));
    EXPECT_TRUE(IsCommandEnabled(32785, fresh));
    EXPECT_FALSE(IsCommandEnabled(57603, fresh));
    EXPECT_FALSE(IsCommandEnabled(57607, fresh));
    EXPECT_FALSE(IsCommandEnabled(32776, fresh));
    EXPECT_FALSE(IsCommandEnabled(32792, fresh));
    EXPECT_FALSE(IsCommandEnabled(32773, fresh));
    EXPECT_TRUE(IsCommandEnabled(32799, fresh));

    // Selecting an interface enables Read Parameters and Start. Write Parameters and Parameter
    // Initialisation still need an installation.
    CommandState online = fresh;
    online.interfaceSelected = true;
    EXPECT_TRUE(IsCommandEnabled(32773, online)); // reading works without an installation
    EXPECT_TRUE(IsCommandEnabled(32770, online));
    EXPECT_FALSE(IsCommandEnabled(32774, online));
    EXPECT_FALSE(IsCommandEnabled(32797, online));

    // Mask 0x21 installs modules 0 and 5. While acquisition runs, Start, Limit Values and Open are
    // off, and Stop and Command are on.
    CommandState live = online;
    live.installedModules = 0x21;
    live.acquisitionRunning = true;
    EXPECT_FALSE(IsCommandEnabled(32770, live));
    EXPECT_TRUE(IsCommandEnabled(32771, live));
    EXPECT_FALSE(IsCommandEnabled(32789, live));
    EXPECT_FALSE(IsCommandEnabled(57601, live));
    EXPECT_TRUE(IsCommandEnabled(32772, live));

    // An active transfer turns off every listed command, including Interface, even with a module
    // installed.
    CommandState transfer = online;
    transfer.installedModules = 1;
    transfer.transferActive = true;
    for (int id : {32770, 32771, 32772, 32773, 32774, 32776, 32798})
        EXPECT_FALSE(IsCommandEnabled(id, transfer)) << id;

    // Unlocking enables Module Address and Reference Frequency Calibration, yet Serial Number
    // stays off.
    CommandState service = online;
    service.moduleAddressUnlocked = true;
    service.calibrationUnlocked = true;
    EXPECT_TRUE(IsCommandEnabled(32796, service));
    EXPECT_TRUE(IsCommandEnabled(32793, service));
    EXPECT_FALSE(IsCommandEnabled(32795, service));
}
