/*
 * Runs live acquisition end to end against a simulated installation. The test sets module values
 * and status bytes through the simulator, triggers Start and Stop through the main frame's
 * actions, and reads the resulting strings back from the form view by control id. The LiveData
 * fixture's startProgram must come first: it starts the program on simulated modules, commits an
 * installed-module mask to the document and selects the lowest installed module. Waits use
 * PumpUntil with a condition. The simulator's request log lets a test count exchanges by address,
 * code and payload. Also checked: the telegram monitor, the trend plot with its record and CSV
 * export, and the display-interval dialog with its stored setting.
 */
#include "DialogDriver.h"
#include "GuiHarness.h"

#include "core/model/ConfigurationFile.h"
#include "core/model/RV6200_Document.h"
#include "gui/commands/CommandIds.h"
#include "gui/dialogs/CModulesInstalledDlg.h"
#include "gui/live/DisplayIntervalDialog.h"
#include "gui/live/LiveAcquisition.h"
#include "gui/live/LiveStrings.h"
#include "gui/live/LiveWindows.h"
#include "gui/live/TelegramMonitorDock.h"
#include "gui/live/TrendPlotDock.h"
#include "core/entry/DisplayFormat.h"
#include "gui/mainwin/RV6200_FormView.h"
#include "gui/mainwin/RV6200_MainFrame.h"
#include "gui/platform/UiText.h"
#include "sim/ModuleState.h"
#include "sim/Simulator.h"
#include "support/TempDir.h"

#include <QAction>
#include <QListWidget>
#include <QFile>
#include <QLineSeries>
#include <QValueAxis>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>

#include <gtest/gtest.h>

using namespace rv;
using namespace rv::gui;
using rv::test::AppHarness;
using rv::test::DialogDriver;
using rv::test::PumpUntil;

namespace {

// Control ids of the form's live fields as displayText reads them. The stop checks blank the whole
// range 2001 to 2022, and ids between the named ones (2009 to 2012, 2018 to 2021) are used by
// number.
constexpr int kA = 2001, kB = 2002, kC = 2003, kMaxValue = 2004, kFunction = 2005;
constexpr int kDirection = 2006, kRelay1 = 2007, kRelay2 = 2008, kCardRelay4 = 2013;
constexpr int kAnalog1 = 2014, kAnalog3 = 2016, kInput1 = 2017, kInput6 = 2022;

// The program on a simulated installation; every module holds still at values the test sets.
class LiveData : public ::testing::Test {
protected:
    // Each entry in modules is an address and, after @, the software version the simulated module
    // reports; the monitor test sees "0.22" answered to Read Software Version. Bit n of installed
    // marks module n, so 0b101001 installs modules 0, 3 and 5.
    void startProgram(const char* modules, std::uint16_t installed)
    {
        // ASSERT in a void helper returns only from the helper, so a failed start leaves frame,
        // view and live null for the caller.
        ASSERT_TRUE(h.startOnSimulatedModules(modules));
        frame = h.app->MainFrame();
        view = frame->view();
        live = h.app->live();
        // The installation is committed before CurrentModule is chosen so LowestInstalledModule
        // sees the new mask. OnDocumentChanged then lets the frame refresh its caption and command
        // states.
        doc().SetInstalledModules(installed);
        doc().CommitInstallation();
        doc().CurrentModule = doc().LowestInstalledModule();
        frame->OnDocumentChanged();
    }

    rvsim::Simulator* sim() { return h.app->simulator(); }
    CRV6200_Document& doc() { return h.app->Document(); }
    QString text(int id) const { return view->displayText(id); }

    void trigger(int command)
    {
        QAction* act = frame->action(command);
        // Triggering a disabled action would silently do nothing, so the test fails here instead
        // and reports the command id.
        ASSERT_TRUE(act->isEnabled()) << command;
        act->trigger();
    }

    // The A field turning non-empty marks the first shown sample. waitForIdle waits for the
    // acquisition to wind down after a stop or a failure.
    bool waitForValues() { return PumpUntil([this] { return !text(kA).isEmpty(); }); }
    bool waitForIdle() { return PumpUntil([this] { return !live->isRunning(); }); }

    // Each matching request adds the bool result, that is 1. The payload is compared only when one
    // is given: requests(0, '?', "2") counts only module 0's '?' requests whose payload is "2".
    size_t requests(int address, char code, const char* payload = nullptr)
    {
        size_t n = 0;
        for (const auto& r : sim()->requests())
            n += r.address == address && r.code == code && (!payload || r.payload == payload);
        return n;
    }

    // h owns the running application. frame, view and live are pointers into it that startProgram
    // sets, and they stay null until then.
    AppHarness h;
    RV6200_MainFrame* frame = nullptr;
    RV6200_FormView* view = nullptr;
    LiveAcquisition* live = nullptr;
};

TEST_F(LiveData, StartFillsTheFormAndStopEmptiesIt)
{
    startProgram("0@0.22", 0x0001);
    // The values stay fixed while acquisition runs, so each field's expected string is exact. The
    // status bytes drive direction, relays and inputs.
    sim()->module(0)->edit([](rvsim::ModuleData& d) {
        d.live.speed = {1500.0, 960.5, 0.05}; // C gives analog output 3 = 0.005 %
        d.status[2] = 0x40;                   // forward
        d.status[4] = 0b1000101;              // relays 1, 3 and card relay 4
        d.status[5] = 0b100001;               // inputs 1 and 6
    });
    trigger(cmd::StartAcquisition);
    ASSERT_TRUE(waitForValues());

    EXPECT_EQ(text(kA), "1500.0");
    EXPECT_EQ(text(kB), "960.50");
    EXPECT_EQ(text(kC), "0.050000");
    EXPECT_EQ(text(kAnalog1), "110.00"); // the module clamps its output at 110 %
    EXPECT_EQ(text(kAnalog3), "0");
    EXPECT_EQ(text(kRelay1), "Active");
    EXPECT_EQ(text(kRelay2), "Inactive");
    EXPECT_EQ(text(kCardRelay4), "Active");
    EXPECT_EQ(text(kInput1), "Active");
    EXPECT_EQ(text(kInput6), "Active");
    EXPECT_EQ(text(2018), "Inactive");
    EXPECT_EQ(text(kDirection), "Forward");
    // Function output and max value memory as the module's switches select them.
    EXPECT_EQ(text(RV6200_FormView::kFunctionLabel), "MajorVoteABC");
    EXPECT_FALSE(text(kFunction).isEmpty());
    EXPECT_EQ(text(RV6200_FormView::kMaxValueLabel), "AbsoluteA");
    EXPECT_FALSE(text(kMaxValue).isEmpty());
    EXPECT_EQ(view->groupCaption(), " Compact Module - 0 ");

    // While it runs: no File menu, no drops, no closing.
    EXPECT_FALSE(frame->topMenu(0)->menuAction()->isEnabled());
    // While running, Start is off and Stop is on. A drop of a configuration file is refused, and
    // close is refused with exactly one message.
    EXPECT_FALSE(frame->action(cmd::StartAcquisition)->isEnabled());
    EXPECT_TRUE(frame->action(cmd::StopAcquisition)->isEnabled());
    EXPECT_FALSE(frame->OnDropFiles({QUrl::fromLocalFile(QStringLiteral("/tmp/x.rvc"))}));
    EXPECT_FALSE(frame->close());
    ASSERT_EQ(h.prompter.boxCount(), 1u);
    EXPECT_EQ(h.prompter.boxes()[0].text, "Please turn off DAQ befor closing!");

    // After the stop, every live field and the function label are blank again, the File menu and
    // Start return, and no further box appears.
    trigger(cmd::StopAcquisition);
    ASSERT_TRUE(waitForIdle());
    for (int id = 2001; id <= 2022; ++id)
        EXPECT_TRUE(text(id).isEmpty()) << id;
    EXPECT_TRUE(text(RV6200_FormView::kFunctionLabel).isEmpty());
    EXPECT_TRUE(frame->topMenu(0)->menuAction()->isEnabled());
    EXPECT_TRUE(frame->action(cmd::StartAcquisition)->isEnabled());
    EXPECT_EQ(frame->paneText(0), "Ready");
    EXPECT_TRUE(frame->paneText(1).isEmpty());
    EXPECT_EQ(h.prompter.boxCount(), 1u);
}

TEST(LiveDataFromFile, StartOnAFileOfOneModuleFillsTheFormAndStopEmptiesIt)
{
    rv::test::TempDir dir;
    const auto file = dir.file("one.rvc");
    {
        CRV6200_Document doc;
        doc.SetInstalledModules(0x0004);
        doc.CommitInstallation();
        rv::test::ScriptedPrompter quiet;
        ASSERT_TRUE(ConfigurationFile::Save(doc, file, quiet));
    }
    AppHarness h;
    gui::StartOptions options;
    options.demo = true;
    options.demoModules = "2@0.22";
    options.file = QString::fromStdString(file.string());
    ASSERT_TRUE(h.start(options));
    RV6200_MainFrame* frame = h.app->MainFrame();
    h.app->simulator()->module(2)->edit([](rvsim::ModuleData& d) {
        // moving is turned off so the three speeds are shown unchanged and can be compared
        // exactly.
        d.live.moving = false;
        d.live.speed = {1200.0, 1210.0, 1190.0};
        d.status[2] = 0x40;
    });
    ASSERT_EQ(h.app->Document().CurrentModule, 2);

    frame->action(cmd::StartAcquisition)->trigger();
    RV6200_FormView* view = frame->view();
    ASSERT_TRUE(PumpUntil([view] { return !view->displayText(kA).isEmpty(); }));
    EXPECT_EQ(view->displayText(kA), "1200.0");
    EXPECT_EQ(view->displayText(kB), "1210.0");
    EXPECT_EQ(view->displayText(kC), "1190.0");
    EXPECT_EQ(view->displayText(kRelay1), "Inactive");
    EXPECT_EQ(view->displayText(kInput1), "Inactive");
    EXPECT_EQ(view->displayText(kDirection), "Forward");
    EXPECT_EQ(view->groupCaption(), " Compact Module - 2 ");

    frame->action(cmd::StopAcquisition)->trigger();
    ASSERT_TRUE(PumpUntil([&] { return !h.app->live()->isRunning(); }));
    for (int id = 2001; id <= 2022; ++id)
        EXPECT_TRUE(view->displayText(id).isEmpty()) << id;
    EXPECT_EQ(h.prompter.boxCount(), 0u);
}

TEST_F(LiveData, OlderModuleLeavesRelaysAndInputsAloneButShowsTheDirection)
{
    // With a 0.17 module, every relay and input field stays blank even though status bytes 4 and 5
    // set all their bits; only the direction is decoded.
    startProgram("0@0.17", 0x0001);
    sim()->module(0)->edit([](rvsim::ModuleData& d) {
        d.status[2] = 0x80; // backward
        d.status[4] = 0x7f;
        d.status[5] = 0x3f;
    });
    trigger(cmd::StartAcquisition);
    ASSERT_TRUE(waitForValues());
    EXPECT_EQ(text(kDirection), "Backward");
    for (int id : {2007, 2008, 2009, 2010, 2011, 2012, 2013, 2017, 2018, 2019, 2020, 2021, 2022})
        EXPECT_TRUE(text(id).isEmpty()) << id;
    trigger(cmd::StopAcquisition);
    ASSERT_TRUE(waitForIdle());
}

TEST_F(LiveData, ModuleOutOfNormalOperationIsBlankedAndPolledUntilItIsBack)
{
    startProgram("0@0.22", 0x0001);
    // In mode '2' the module is only polled with ')'. Four such requests show the polling repeats,
    // and zero '?' requests show no value read is attempted.
    sim()->module(0)->setMode('2');
    live->setDisplayInterval(600000); // a pause would stop the polling for ten minutes
    trigger(cmd::StartAcquisition);
    ASSERT_TRUE(PumpUntil([this] { return requests(0, ')') >= 4; }));
    EXPECT_TRUE(text(kA).isEmpty());
    EXPECT_EQ(requests(0, '?'), 0u);

    // Back in mode '0', values appear without a restart, so the polling must have continued.
    sim()->module(0)->setMode('0');
    ASSERT_TRUE(waitForValues());
    trigger(cmd::StopAcquisition);
    ASSERT_TRUE(waitForIdle());
}

TEST_F(LiveData, StepWhileRunningRestartsOnTheNewModuleAndASecondStepIsIgnored)
{
    // Modules 0, 3 and 5 are installed. Module 3 gets an A speed of 333.0 so its values can be
    // told apart from module 0's.
    startProgram("0@0.22,3@0.22,5@0.22", 0b101001);
    sim()->module(3)->edit([](rvsim::ModuleData& d) { d.live.speed = {333.0, 1.0, 1.0}; });
    trigger(cmd::StartAcquisition);
    ASSERT_TRUE(waitForValues());

    // The first step marks a switch as pending and disables Next. The second step is dropped while
    // pending, so the current module stays 3 rather than moving on to 5.
    view->OnNextModule();
    EXPECT_TRUE(view->isSwitchPending());
    EXPECT_FALSE(frame->action(cmd::NextModule)->isEnabled());
    view->OnNextModule(); // before the restart: ignored
    EXPECT_EQ(doc().CurrentModule, 3);

    // "333.00" can only come from module 3, so seeing it shows the restart happened. Module 5 was
    // never polled.
    ASSERT_TRUE(PumpUntil([this] { return text(kA) == "333.00"; }));
    EXPECT_TRUE(live->isRunning());
    EXPECT_FALSE(view->isSwitchPending());
    EXPECT_EQ(view->groupCaption(), " Compact Module - 3 ");
    EXPECT_FALSE(frame->topMenu(0)->menuAction()->isEnabled());
    EXPECT_EQ(requests(5, ')'), 0u);

    trigger(cmd::StopAcquisition);
    ASSERT_TRUE(waitForIdle());
    EXPECT_EQ(doc().CurrentModule, 3);
}

TEST_F(LiveData, StopDuringTheIntervalEndsAtOnce)
{
    startProgram("0@0.22", 0x0001);
    live->setDisplayInterval(600000);
    trigger(cmd::StartAcquisition);
    ASSERT_TRUE(waitForValues());
    trigger(cmd::StopAcquisition);
    // The wait limit lies far below the ten-minute interval.
    ASSERT_TRUE(waitForIdle());
    // The stop also blanks the form.
    EXPECT_TRUE(text(kA).isEmpty());
}

TEST_F(LiveData, FailedExchangeEndsTheAcquisitionWithOneMessage)
{
    startProgram("0@0.22", 0x0001);
    // With no pause between passes, the faulty exchange is reached quickly after the first values.
    live->setDisplayInterval(0);
    trigger(cmd::StartAcquisition);
    ASSERT_TRUE(waitForValues());
    // Module 0 stops answering the '>' exchange. The acquisition must end by itself with a single
    // timeout box owned by the view, and the frame must return to idle.
    rvsim::FaultSpec silent;
    silent.kind = rvsim::FaultKind::Silence;
    silent.address = 0;
    silent.code = '>';
    silent.count = -1;
    sim()->addFault(silent);
    ASSERT_TRUE(waitForIdle());
    ASSERT_EQ(h.prompter.boxCount(), 1u);
    EXPECT_EQ(h.prompter.boxes()[0].text, "RV6200 not responding!\n-> Timeout");
    EXPECT_EQ(h.prompter.boxes()[0].owner, static_cast<WindowRef>(view));
    EXPECT_TRUE(text(kA).isEmpty());
    EXPECT_TRUE(frame->topMenu(0)->menuAction()->isEnabled());
    EXPECT_EQ(frame->paneText(0), "Ready");
}

TEST_F(LiveData, WithoutInstallationTheInstallationDialogComesFirst)
{
    // Mask 0 means nothing is installed. Start then opens the module-installation dialog first.
    // DialogDriver runs the callback on that dialog, and rejecting it leaves acquisition off and
    // the File menu enabled.
    startProgram("0@0.22", 0x0000);
    DialogDriver driver;
    driver.then([](QDialog* d) {
        ASSERT_NE(qobject_cast<CModulesInstalledDlg*>(d), nullptr);
        d->reject();
    });
    trigger(cmd::StartAcquisition);
    EXPECT_EQ(driver.shown(), 1);
    EXPECT_FALSE(live->isRunning());
    EXPECT_TRUE(frame->topMenu(0)->menuAction()->isEnabled());
}

TEST_F(LiveData, MonitorListsARepeatedExchangeWhileShownAndNotPaused)
{
    startProgram("0@0.22", 0x0001);
    // The monitor starts hidden and does not listen. The View command both shows it and starts
    // listening.
    TelegramMonitorDock* monitor = live->windows().monitor();
    EXPECT_TRUE(monitor->isHidden());
    EXPECT_FALSE(monitor->isListening());
    trigger(cmd::ViewTelegramMonitor);
    EXPECT_TRUE(frame->action(cmd::ViewTelegramMonitor)->isChecked());
    ASSERT_TRUE(monitor->isListening());

    // A bad checksum on module 0's '=' exchange forces one repeat. The monitor must list that
    // exchange as a single line recording the bad echo, the good one and the repeat count.
    rvsim::FaultSpec garbled;
    garbled.kind = rvsim::FaultKind::BadChecksum;
    garbled.address = 0;
    garbled.code = '=';
    sim()->addFault(garbled);
    trigger(cmd::StartAcquisition);
    auto listed = [monitor](const char* text) {
        return monitor->list()->toPlainText().contains(QLatin1String(text));
    };
    ASSERT_TRUE(PumpUntil([&] { return listed("Read Measured Values"); }));
    trigger(cmd::StopAcquisition);
    ASSERT_TRUE(waitForIdle());

    const QStringList lines = monitor->list()->toPlainText().split(QLatin1Char('\n'));
    const auto version = lines.filter(QStringLiteral("Read Software Version"));
    ASSERT_EQ(version.size(), 1) << monitor->list()->toPlainText().toStdString();
    EXPECT_TRUE(version[0].contains(QStringLiteral("Module 0  =  Read Software Version  > \"0\"  < \"0.22\"")))
        << version[0].toStdString();
    EXPECT_TRUE(version[0].endsWith(QStringLiteral("echo bad checksum echo ok  repeated 1 times  OK")))
        << version[0].toStdString();

    // The saved text equals the list's content plus one trailing newline.
    rv::test::TempDir dir;
    const QString path = QString::fromStdString(dir.file("monitor.txt").string());
    ASSERT_TRUE(monitor->saveAsText(path));
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(saved.readAll()), monitor->list()->toPlainText() + '\n');

    // Paused and cleared, it stays empty and the link goes untapped.
    monitor->pauseButton()->toggle();
    // While paused and cleared, a whole acquisition adds nothing. processEvents flushes any queued
    // entries before the emptiness check.
    EXPECT_FALSE(monitor->isListening());
    monitor->clearButton()->click();
    trigger(cmd::StartAcquisition);
    ASSERT_TRUE(waitForValues());
    trigger(cmd::StopAcquisition);
    ASSERT_TRUE(waitForIdle());
    QCoreApplication::processEvents();
    EXPECT_TRUE(monitor->list()->toPlainText().isEmpty());

    monitor->pauseButton()->toggle();
    EXPECT_TRUE(monitor->isListening());
    // Hiding through the View command stops listening even though the monitor is no longer paused.
    trigger(cmd::ViewTelegramMonitor);
    EXPECT_TRUE(monitor->isHidden());
    EXPECT_FALSE(monitor->isListening());
}

TEST_F(LiveData, PlotDrawsTheValuesTheFormShowsAndRestsWhileHidden)
{
    startProgram("0@0.22", 0x0001);
    sim()->module(0)->edit([](rvsim::ModuleData& d) { d.live.moving = true; });
    // Speed unit 2 of the current process is expected to show as "RPM" in the plot.
    doc().CProcess[0].SpeedUnit[0] = 2;
    live->setDisplayInterval(0);
    TrendPlotDock* plot = live->windows().plot();
    ASSERT_TRUE(plot->isVisible());
    EXPECT_TRUE(frame->action(cmd::ViewTrendPlot)->isChecked());

    // passes counts every shown sample, including those while the plot is hidden. For visible
    // passes, the last point of each series, formatted with FormatG5, must equal the form's text,
    // so plot and form show the same values.
    int passes = 0;
    QObject::connect(live, &LiveAcquisition::sampleShown, plot, [&](const MeasuredSample&) {
        ++passes;
        if (plot->isHidden())
            return;
        const auto y = [plot](int series) {
            const auto points = plot->series(series)->points();
            return points.isEmpty() ? QString() : QString::fromStdString(FormatG5(points.last().y()));
        };
        EXPECT_EQ(y(TrendPlotDock::A), text(kA));
        EXPECT_EQ(y(TrendPlotDock::B), text(kB));
        EXPECT_EQ(y(TrendPlotDock::C), text(kC));
        EXPECT_EQ(y(TrendPlotDock::Function), text(kFunction));
    });
    trigger(cmd::StartAcquisition);
    ASSERT_TRUE(PumpUntil([&] { return passes >= 3; }));
    EXPECT_TRUE(plot->series(TrendPlotDock::Function)->isVisible());
    EXPECT_EQ(plot->unitText(), "RPM");

    // Hidden, the plot takes no points; the record goes on.
    trigger(cmd::ViewTrendPlot);
    ASSERT_TRUE(plot->isHidden());
    // While hidden, the series count stays fixed. Three more passes make the record grow by at
    // least 3.
    const auto drawn = plot->series(TrendPlotDock::A)->count();
    const auto recorded = live->windows().record().size();
    ASSERT_TRUE(PumpUntil([&] { return passes >= 6; }));
    trigger(cmd::StopAcquisition);
    ASSERT_TRUE(waitForIdle());
    EXPECT_EQ(plot->series(TrendPlotDock::A)->count(), drawn);
    EXPECT_GE(live->windows().record().size(), recorded + 3);

    // Shown again, it catches up from the record.
    trigger(cmd::ViewTrendPlot);
    ASSERT_TRUE(plot->isVisible());
    // Shown again, the series is rebuilt from the whole record: one point per recorded sample, the
    // last equal to the latest measured A.
    EXPECT_EQ(std::size_t(plot->series(TrendPlotDock::A)->count()),
              live->windows().record().size());
    EXPECT_EQ(plot->series(TrendPlotDock::A)->points().last().y(),
              live->windows().record().latest().measured[0]);

    rv::test::TempDir dir;
    const QString path = QString::fromStdString(dir.file("data.csv").string());
    ASSERT_TRUE(plot->saveMeasuredData(path));
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The export writes exactly the record's CSV form without any box. A path in a missing
    // directory returns false and shows one box.
    EXPECT_EQ(saved.readAll(), live->windows().record().toCsv());
    EXPECT_EQ(h.prompter.boxCount(), 0u);

    EXPECT_FALSE(plot->saveMeasuredData(QString::fromStdString(dir.file("no/such/dir.csv").string())));
    EXPECT_EQ(h.prompter.boxCount(), 1u);
}

// An initial interval in milliseconds and the list row the dialog should select for it.
struct IntervalCase {
    std::uint32_t initial;
    int selectedRow; // -1: none
};

TEST(DisplayIntervalDialog, OpensOnTheMatchingItem)
{
    // No AppHarness here, so the Qt application has to be ensured before building a dialog.
    rv::test::EnsureQtApp();
    const IntervalCase cases[] = {{10000, 0}, {5000, 1}, {2500, 2}, {1000, 3}, {500, 4},
                                  {250, 5},   {0, -1},   {1234, -1}};
    for (const auto& c : cases) {
        // The six entries run from 10000 down to 250 ms as rows 0 to 5. An interval not in the
        // list, such as 0 or 1234, selects nothing and reads back as 0.
        DisplayIntervalDialog dialog(nullptr, c.initial);
        const auto selected = dialog.list()->selectedItems();
        if (c.selectedRow < 0) {
            EXPECT_TRUE(selected.isEmpty()) << c.initial;
            EXPECT_EQ(dialog.interval(), 0u);
        } else {
            ASSERT_EQ(selected.size(), 1) << c.initial;
            EXPECT_EQ(dialog.list()->row(selected.front()), c.selectedRow);
            EXPECT_EQ(dialog.interval(), c.initial);
        }
    }
    DisplayIntervalDialog dialog(nullptr, 2500);
    EXPECT_EQ(dialog.windowTitle(), "Setting  < Display Interval >");
    EXPECT_EQ(dialog.list()->count(), 6);
    EXPECT_EQ(dialog.list()->item(2)->text(), QString::fromUtf8("2\u00bd Seconds (Standard)"));
}

TEST_F(LiveData, IntervalWithoutSelectionIsZeroRunsWithoutPauseAndIsKept)
{
    startProgram("0@0.22", 0x0001);
    // 2500 ms is the starting interval.
    EXPECT_EQ(live->displayInterval(), 2500u);
    DialogDriver driver;
    driver.then([](QDialog* d) {
        auto* dialog = qobject_cast<DisplayIntervalDialog*>(d);
        ASSERT_NE(dialog, nullptr);
        dialog->list()->clearSelection();
        // Clicking the button named ctl1 with no selection accepts the dialog, and the interval
        // becomes 0.
        dialog->findChild<QPushButton*>(QStringLiteral("ctl1"))->click();
    });
    trigger(cmd::DisplayInterval);
    EXPECT_EQ(live->displayInterval(), 0u);

    trigger(cmd::StartAcquisition);
    // Thirty passes take 75 s at the standard interval, beyond the wait's limit; without a
    // pause they come at the line's pace.
    ASSERT_TRUE(PumpUntil([this] { return requests(0, '?', "2") >= 30; }));
    // Thirty '?' requests with payload "2" show that passes run back to back at interval 0.
    trigger(cmd::StopAcquisition);
    ASSERT_TRUE(waitForIdle());

    // Destroying the application stores the interval, which is then read back as 0 instead of the
    // -1 default.
    h.app.reset();
    EXPECT_EQ(h.settings.readInt("Settings", "DisplayInterval", -1), 0);
}

} // namespace
