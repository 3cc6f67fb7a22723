/*
 * Starts the whole application in demo mode against one simulated module and exercises the service
 * dialogs and menu commands over the simulated link. ServiceFixture writes the service unlock
 * settings, starts the app, pins the link's clock, installs and selects the module, and refreshes
 * the command states. Tests then open a dialog or trigger a menu action and inspect three things:
 * the simulator's request log through wireCodes() and payloadsOf(), the data the module received
 * or stored, and the boxes recorded by the prompter. DialogDriver answers modal dialogs opened by
 * menu commands. PumpUntil waits for exchanges that run while the event loop keeps turning.
 */
#include "DialogDriver.h"
#include "GuiHarness.h"

#include "core/link/CommLink.h"
#include "core/model/RV6200_Document.h"
#include "gui/commands/ServiceCommands.h"
#include "gui/mainwin/RV6200_MainFrame.h"
#include "gui/service/CConverterCalibrationDlg.h"
#include "gui/service/CModuleAddressDlg.h"
#include "gui/service/CRefFrequencyCalibrationDlg.h"
#include "gui/service/CSerialNumberDlg.h"
#include "sim/ModuleState.h"
#include "sim/Simulator.h"

#include <QAction>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace rv;
using namespace rv::gui;
using rv::test::AppHarness;
using rv::test::DialogDriver;

namespace {

// Command identifiers of the four service menu entries, as looked up through
// MainFrame()->action().
constexpr int kReferenceCalibration = 32793;
constexpr int kAnalogOutputCalibration = 32794;
constexpr int kSerialNumber = 32795;
constexpr int kModuleAddress = 32796;
// Indices into a calibration output-type combo box. The read test shows index 1 as "Current 5mA".
constexpr int kVoltage10V = 2;
constexpr int kCurrent20mA = 0;

// One simulated module, installed and current, on a clock fixed at 5 December 2026.
struct ServiceFixture {
    // The service settings are written before start() so that the unlocks are read at startup. If
    // start fails, started stays false and the module setup is skipped, which every test asserts
    // first.
    explicit ServiceFixture(const std::string& modules = "3@0.22", int module = 3,
                            std::vector<std::pair<std::string, std::string>> service = {})
    {
        for (const auto& [key, value] : service)
            h.settings.writeString("Service", key, value);
        gui::StartOptions options;
        options.demo = true;
        options.demoModules = modules;
        started = h.start(options);
        if (!started)
            return;
        h.app->Link().SetClock(&clock);
        // One bit per module number, so module 3 is installed as mask 8.
        doc().SetInstalledModules(std::uint16_t(1u << module));
        doc().CommitInstallation();
        doc().CurrentModule = std::uint8_t(module);
        m = module;
        // Command states depend on the installed and current module, so they are refreshed after
        // those change.
        h.app->MainFrame()->updateCommandStates();
    }

    CRV6200_Document& doc() { return h.app->Document(); }
    rvsim::Simulator& sim() { return *h.app->simulator(); }
    rvsim::Simulator::ModuleState& simModule() { return *sim().module(m); }

    template <class Dialog>
    std::unique_ptr<Dialog> open()
    {
        // Each dialog is built against the live document and link, and shown without a modal loop
        // so the test can drive it directly.
        auto dialog = std::make_unique<Dialog>(h.app->MainFrame(), doc(), h.app->Link());
        dialog->show();
        return dialog;
    }

    // The codes of the requests since the log was last cleared, mode reads left out (how
    // often the mode is polled depends on the module's switching time).
    std::string wireCodes()
    {
        std::string codes;
        for (const auto& r : sim().requests())
            if (r.code != ')')
                codes += r.code;
        return codes;
    }
    std::vector<std::string> payloadsOf(char code)
    {
        std::vector<std::string> payloads;
        for (const auto& r : sim().requests())
            if (r.code == code)
                payloads.push_back(r.payload);
        return payloads;
    }

    AppHarness h;
    FixedLocalClock clock{LocalDate{5, 12, 2026}};
    bool started = false;
    int m = 0;
};

// Looks up a dialog control by its "ctl<id>" object name. A missing control is recorded as a test
// failure and a null pointer is returned.
template <class T = QLineEdit>
T* control(QWidget* dialog, int id)
{
    auto* widget = dialog->findChild<T*>(QStringLiteral("ctl%1").arg(id));
    EXPECT_NE(widget, nullptr) << "control " << id;
    return widget;
}

QString text(QWidget* dialog, int id)
{
    return control(dialog, id)->text();
}

// The tab reason is what separates a user's move into a field from focus that returns with the
// window.
void focusByTab(QWidget* widget)
{
    QFocusEvent event(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(widget, &event);
}

TEST(ConverterCalibration, ReadShowsTheModulesTypesAndValuesForEachOutputType)
{
    ServiceFixture f;
    ASSERT_TRUE(f.started);
    // In calibrationSelector, output 1 is type 2 (voltage), output 2 is type 1 (5 mA) and output 3
    // is type 0 (20 mA), two bits per output from bit 2. In calibrationValue, index 0 is the
    // reference frequency. Full-scale current values for outputs 1-3 sit at 1-3 and full-scale
    // voltage values at 4-6. Mid-scale values sit at 7-9 for current and 10-12 for voltage.
    f.simModule().edit([](rvsim::ModuleData& d) {
        // output 1 voltage, output 2 current 5 mA, output 3 current 20 mA
        d.calibration.calibrationSelector = (2 << 2) | (1 << 4);
        d.calibration.calibrationValue = {2.5e6, 1.01, 1.02, 1.03, 1.04, 1.05, 1.06,
                                          0.51, 0.52, 0.53, 0.54, 0.55, 0.56};
        d.calibration.calibrationDate[1] = 3122025;
    });
    auto dlg = f.open<CConverterCalibrationDlg>();
    EXPECT_EQ(dlg->windowTitle(), "Converter Calibration");
    EXPECT_FALSE(control<QPushButton>(dlg.get(), 1)->isEnabled());
    EXPECT_EQ(control<QPushButton>(dlg.get(), 1)->text(), "Write Calibration Data");
    EXPECT_TRUE(text(dlg.get(), 1957).isEmpty());

    control<QPushButton>(dlg.get(), 1958)->click();

    EXPECT_EQ(control<QComboBox>(dlg.get(), 1007)->currentText(), "RVA7730");
    EXPECT_EQ(control<QComboBox>(dlg.get(), 10047)->currentText(), "Voltage 10V");
    EXPECT_EQ(control<QComboBox>(dlg.get(), 10048)->currentText(), "Current 5mA");
    EXPECT_EQ(control<QComboBox>(dlg.get(), 10049)->currentText(), "Current 20mA");
    // full scale: voltage 1 from [4], currents 2 and 3 from [2], [3]; mid scale [10], [8], [9]
    EXPECT_EQ(text(dlg.get(), 10001), "1.04000");
    EXPECT_EQ(text(dlg.get(), 10002), "1.02000");
    EXPECT_EQ(text(dlg.get(), 10003), "1.03000");
    EXPECT_EQ(text(dlg.get(), 10004), "0.540000");
    EXPECT_EQ(text(dlg.get(), 10005), "0.520000");
    EXPECT_EQ(text(dlg.get(), 10006), "0.530000");
    EXPECT_EQ(text(dlg.get(), 1957), "03.12.2025");
    EXPECT_FALSE(control<QPushButton>(dlg.get(), 1)->isEnabled()) << "reading enables nothing";
    // Reading leaves the module in mode '2'.
    EXPECT_EQ(f.simModule().mode(), '2');
    EXPECT_EQ(f.h.prompter.boxCount(), 0u);
}

// Meter fields 10007 to 10009 take full-scale readings for outputs 1 to 3, and 10010 to 10012 take
// mid-scale readings. Each reading is divided by its nominal value: 10.02 V / 10 gives 1.002, and
// 10.1 mA / 20 gives 0.505.
TEST(ConverterCalibration, MeterReadingsBecomeCalibrationValuesOfTheOutputsType)
{
    ServiceFixture f;
    ASSERT_TRUE(f.started);
    auto dlg = f.open<CConverterCalibrationDlg>();
    CalibrationData& record = f.doc().CalibrationData[3];

    control<QComboBox>(dlg.get(), 10047)->setCurrentIndex(kVoltage10V);
    control(dlg.get(), 10007)->setText("10.02");
    EXPECT_DOUBLE_EQ(record.CalibrationValue[4], 1.002);
    EXPECT_EQ(text(dlg.get(), 10001), "1.00200");
    EXPECT_EQ(text(dlg.get(), 1957), "05.12.2026");
    EXPECT_TRUE(control<QPushButton>(dlg.get(), 1)->isEnabled());

    control<QComboBox>(dlg.get(), 10048)->setCurrentIndex(kCurrent20mA);
    control(dlg.get(), 10011)->setText("10.1");
    EXPECT_NEAR(record.CalibrationValue[8], 0.505, 1e-12);
    EXPECT_EQ(text(dlg.get(), 10005), "0.505000");

    // Parsing stops at the comma, so "20,0" is read as 20, and 20 / 20 = 1.0. A lone "." reads as
    // 0.
    control(dlg.get(), 10008)->setText("20,0"); // no number: the comma is not taken
    EXPECT_DOUBLE_EQ(record.CalibrationValue[2], 1.0);
    control(dlg.get(), 10008)->setText(".");
    EXPECT_DOUBLE_EQ(record.CalibrationValue[2], 0.0);
}

// Switching output 3 from current to voltage clears both of its meter fields. It then shows the
// stored voltage values 1.16 and 0.62, leaves the current values untouched, and enables writing.
TEST(ConverterCalibration, SwitchingAnOutputToVoltageShowsItsVoltageValuesAndClearsTheMeter)
{
    ServiceFixture f;
    ASSERT_TRUE(f.started);
    CalibrationData& record = f.doc().CalibrationData[3];
    record.CalibrationValue[3] = 1.13;  // full scale, output 3, current
    record.CalibrationValue[6] = 1.16;  // full scale, output 3, voltage
    record.CalibrationValue[12] = 0.62; // mid scale, output 3, voltage
    auto dlg = f.open<CConverterCalibrationDlg>();
    control(dlg.get(), 10009)->setText("22");
    control(dlg.get(), 10012)->setText("11");
    const double currentFullScale = record.CalibrationValue[3];

    control<QComboBox>(dlg.get(), 10049)->setCurrentIndex(kVoltage10V);

    EXPECT_TRUE(text(dlg.get(), 10009).isEmpty());
    EXPECT_TRUE(text(dlg.get(), 10012).isEmpty());
    EXPECT_EQ(text(dlg.get(), 10003), "1.16000");
    EXPECT_EQ(text(dlg.get(), 10006), "0.620000");
    EXPECT_DOUBLE_EQ(record.CalibrationValue[6], 1.16) << "clearing the meter stores nothing";
    EXPECT_DOUBLE_EQ(record.CalibrationValue[3], currentFullScale);
    EXPECT_TRUE(control<QPushButton>(dlg.get(), 1)->isEnabled());
}

TEST(ConverterCalibration, MovingIntoAMeterFieldDrivesAllOutputsToItsScale)
{
    ServiceFixture f;
    ASSERT_TRUE(f.started);
    auto dlg = f.open<CConverterCalibrationDlg>();
    struct Case {
        int field;
        std::string payload;
        std::uint16_t word;
    };
    // The full-scale field drives all three outputs to 4095 and the mid-scale field to 2048. The
    // '3' payload is "0" followed by 0FFF or 0800 once per output, and the request comes with one
    // mode change.
    for (const Case& c : {Case{10008, "00FFF0FFF0FFF", 4095}, Case{10010, "0080008000800", 2048}}) {
        SCOPED_TRACE(c.field);
        f.sim().clearRequests();
        focusByTab(control(dlg.get(), c.field));
        ASSERT_TRUE(rv::test::PumpUntil([&] { return !f.payloadsOf('3').empty(); }));
        ASSERT_TRUE(rv::test::PumpUntil([&] { return !dlg->isExchanging(); }));
        EXPECT_EQ(f.payloadsOf('3'), std::vector<std::string>{c.payload});
        EXPECT_EQ(f.payloadsOf('(').size(), 1u);
        EXPECT_EQ(f.simModule().mode(), '2');
        EXPECT_EQ(f.simModule().data().calibration.calibrationWord,
                  (std::array<std::uint16_t, 3>{c.word, c.word, c.word}));
    }
    // Focus that returns with the window is no move of the user's.
    f.sim().clearRequests();
    // Focus returning with the activated window must not start an exchange, so the request log
    // stays empty.
    QFocusEvent back(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(control(dlg.get(), 10007), &back);
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.sim().requests().empty());
}

// Output 1 is set to voltage (type 2 at bit 2) and output 3 to 5 mA (type 1 at bit 6), giving the
// stored selector. The serial number set in the document is written along with the values.
// Afterwards the module is back in mode '0' and the dialog has closed as accepted.
TEST(ConverterCalibration, WriteStoresValuesTypesAndTodayInTheModule)
{
    ServiceFixture f;
    ASSERT_TRUE(f.started);
    f.doc().CalibrationData[3].SerialNumber[1] = 9608777;
    auto dlg = f.open<CConverterCalibrationDlg>();
    control<QComboBox>(dlg.get(), 10047)->setCurrentIndex(kVoltage10V);
    control<QComboBox>(dlg.get(), 10049)->setCurrentIndex(1);
    control(dlg.get(), 10007)->setText("10.02");

    control<QPushButton>(dlg.get(), 1)->click();

    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_FALSE(dlg->isVisible());
    const rvsim::CalibrationFields stored = f.simModule().stored().calibration;
    EXPECT_DOUBLE_EQ(stored.calibrationValue[4], 1.002);
    EXPECT_EQ(stored.calibrationSelector, (2 << 2) | (1 << 6));
    EXPECT_EQ(stored.calibrationDate[1], 5122026u);
    EXPECT_EQ(stored.serialNumber[1], 9608777u);
    EXPECT_EQ(f.simModule().mode(), '0');
}

TEST(RefFrequencyCalibration, ReadShowsFrequencyAndDateTypingDatesTheEntryAndWriteStoresIt)
{
    ServiceFixture f;
    ASSERT_TRUE(f.started);
    auto dlg = f.open<CRefFrequencyCalibrationDlg>();
    EXPECT_EQ(dlg->windowTitle(), "Service  < Reference Frequency Calibration >");
    // The date to write comes from the fixture's fixed clock.
    EXPECT_EQ(dlg->DateToWrite(), 5122026u);
    EXPECT_FALSE(control<QPushButton>(dlg.get(), 1)->isEnabled());

    control<QPushButton>(dlg.get(), 1958)->click();
    EXPECT_EQ(text(dlg.get(), 1024), "2.50000E+06");
    EXPECT_EQ(text(dlg.get(), 1955), "05.12.2006");
    EXPECT_FALSE(control<QPushButton>(dlg.get(), 1)->isEnabled());

    const std::uint32_t serialNumber = f.simModule().data().calibration.serialNumber[0];
    // Typing a frequency dates the entry by the fixed clock and enables writing.
    control(dlg.get(), 1024)->setText("2500120");
    EXPECT_EQ(text(dlg.get(), 1955), "05.12.2026");
    ASSERT_TRUE(control<QPushButton>(dlg.get(), 1)->isEnabled());
    control<QPushButton>(dlg.get(), 1)->click();

    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    const rvsim::CalibrationFields stored = f.simModule().stored().calibration;
    EXPECT_DOUBLE_EQ(stored.calibrationValue[0], 2500120.0);
    EXPECT_EQ(stored.calibrationDate[0], 5122026u);
    EXPECT_EQ(stored.serialNumber[0], serialNumber) << "the read serial number goes back unchanged";
}

TEST(RefFrequencyCalibration, AFailedWriteKeepsTheDialogOpenForAnotherTry)
{
    ServiceFixture f;
    ASSERT_TRUE(f.started);
    auto dlg = f.open<CRefFrequencyCalibrationDlg>();
    control(dlg.get(), 1024)->setText("2499000");
    // A count of -1 makes the fault apply to every '7' request until clearFaults.
    rvsim::FaultSpec fault;
    fault.kind = rvsim::FaultKind::NoEcho;
    fault.code = '7';
    fault.count = -1;
    f.sim().addFault(fault);

    control<QPushButton>(dlg.get(), 1)->click();

    // The failed write leaves the dialog open, shows one box owned by the dialog, and keeps the
    // typed value in the document, so a second click can succeed.
    EXPECT_TRUE(dlg->isVisible());
    ASSERT_EQ(f.h.prompter.boxCount(), 1u);
    EXPECT_EQ(f.h.prompter.boxes()[0].owner, static_cast<const QWidget*>(dlg.get()));
    EXPECT_DOUBLE_EQ(f.doc().CalibrationData[3].CalibrationValue[0], 2499000.0);
    EXPECT_TRUE(control<QPushButton>(dlg.get(), 1)->isEnabled());
    EXPECT_TRUE(control(dlg.get(), 1024)->isEnabled());

    f.sim().clearFaults();
    control<QPushButton>(dlg.get(), 1)->click();
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(f.simModule().stored().calibration.calibrationValue[0], 2499000.0);
}

TEST(RefFrequencyCalibration, AnOldModuleIsDatedByTheClockAndGetsNoSerialNumber)
{
    ServiceFixture f("5@0.16", 5);
    ASSERT_TRUE(f.started);
    auto dlg = f.open<CRefFrequencyCalibrationDlg>();
    control(dlg.get(), 1024)->setText("2500000");
    f.sim().clearRequests();

    control<QPushButton>(dlg.get(), 1)->click();

    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    // The date payload is taken from the clock, and the serial number is sent as all zeros.
    EXPECT_EQ(f.payloadsOf('9'), std::vector<std::string>{"005122026"});
    EXPECT_EQ(f.payloadsOf(';'), std::vector<std::string>{"000000000"});
    EXPECT_EQ(f.h.prompter.boxCount(), 0u);
}

TEST(SerialNumber, WriteSendsTheSequenceInOrderAndStoresTheNumbers)
{
    ServiceFixture f;
    ASSERT_TRUE(f.started);
    auto dlg = f.open<CSerialNumberDlg>();
    EXPECT_EQ(dlg->windowTitle(), "Service  < Serial Number >");
    EXPECT_FALSE(control<QPushButton>(dlg.get(), 1)->isEnabled());
    control(dlg.get(), 1954)->setText("12345678");
    EXPECT_TRUE(control<QPushButton>(dlg.get(), 1)->isEnabled());
    control(dlg.get(), 1956)->setText("87654321");
    f.sim().clearRequests();

    control<QPushButton>(dlg.get(), 1)->click();

    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    // mode "2", version, serial numbers 0 and 1, store "2", mode "0"
    EXPECT_EQ(f.wireCodes(), "(=;;*(");
    const auto modes = f.payloadsOf('(');
    ASSERT_EQ(modes.size(), 2u);
    EXPECT_EQ(modes[0].substr(0, 1), "2");
    EXPECT_EQ(modes[1], "0");
    // 12345678 is BC614E in hex, so each payload is the number's index followed by the number as
    // eight hex digits.
    EXPECT_EQ(f.payloadsOf(';'), (std::vector<std::string>{"000BC614E", "105397FB1"}));
    EXPECT_EQ(f.payloadsOf('*'), std::vector<std::string>{"2"});
    EXPECT_EQ(f.simModule().stored().calibration.serialNumber,
              (std::array<std::uint32_t, 2>{12345678u, 87654321u}));
}

// The three dialogs stay open together. Each cancel is checked against a freshly cleared log, and
// each must send exactly one mode "0".
TEST(ServiceDialogs, CancelSendsOneModeZeroEvenWhenNothingWasRead)
{
    ServiceFixture f;
    ASSERT_TRUE(f.started);
    std::vector<std::unique_ptr<ServiceDialog>> dialogs;
    dialogs.push_back(f.open<CRefFrequencyCalibrationDlg>());
    dialogs.push_back(f.open<CConverterCalibrationDlg>());
    dialogs.push_back(f.open<CSerialNumberDlg>());
    for (auto& dlg : dialogs) {
        SCOPED_TRACE(dlg->objectName().toStdString());
        f.sim().clearRequests();
        control<QPushButton>(dlg.get(), 2)->click();
        EXPECT_FALSE(dlg->isVisible());
        EXPECT_EQ(dlg->result(), QDialog::Rejected);
        EXPECT_EQ(f.payloadsOf('('), std::vector<std::string>{"0"});
    }
}

// With every mode request refused, cancel still closes the dialog and reports the failure in one
// box.
TEST(ServiceDialogs, CancelClosesEvenWhenTheModuleDoesNotAnswer)
{
    ServiceFixture f;
    ASSERT_TRUE(f.started);
    rvsim::FaultSpec fault;
    fault.kind = rvsim::FaultKind::Nak;
    fault.code = '(';
    fault.count = -1;
    f.sim().addFault(fault);
    auto dlg = f.open<CSerialNumberDlg>();
    dlg->reject();
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(f.h.prompter.boxCount(), 1u);
}

TEST(ServiceDialogs, TheWindowKeepsTurningWhileATelegramIsUnderWay)
{
    ServiceFixture f;
    ASSERT_TRUE(f.started);
    auto dlg = f.open<CSerialNumberDlg>();
    bool sawExchange = false;
    bool controlsDisabled = false;
    // The zero-delay timer fires inside the event loop that the read started by clicking 10072
    // keeps running. At that point the dialog is exchanging, its fields and cancel button are
    // disabled, and reject() is refused.
    QTimer::singleShot(0, dlg.get(), [&] {
        sawExchange = dlg->isExchanging();
        controlsDisabled = !control(dlg.get(), 1954)->isEnabled()
                           && !control<QPushButton>(dlg.get(), 2)->isEnabled();
        dlg->reject(); // refused while the module is being asked
    });
    control<QPushButton>(dlg.get(), 10072)->click();

    EXPECT_TRUE(sawExchange);
    EXPECT_TRUE(controlsDisabled);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_TRUE(control(dlg.get(), 1954)->isEnabled());
    EXPECT_EQ(text(dlg.get(), 1954), "9608104");
    EXPECT_EQ(text(dlg.get(), 1956), "9608204");
    // Values shown by a read do not count as typed input, so OK stays disabled.
    EXPECT_FALSE(control<QPushButton>(dlg.get(), 1)->isEnabled()) << "showing is no typing";
}

TEST(ServiceCommands, MenuEntriesFollowTheServiceUnlocks)
{
    struct Case {
        const char* key;
        const char* code;
        std::vector<int> enabled;
    };
    // The empty key unlocks nothing. Each other key enables exactly the commands listed with it.
    const Case cases[] = {
        {"", "", {}},
        {"PW-Calibration", "9026471385524", {kReferenceCalibration, kAnalogOutputCalibration}},
        {"PW-SerialNumber", "3149962507718", {kSerialNumber}},
        {"PW-ModuleAdress", "5704239918263", {kModuleAddress}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        ServiceFixture f("3@0.22", 3, {{c.key, c.code}});
        ASSERT_TRUE(f.started);
        for (int id : {kReferenceCalibration, kAnalogOutputCalibration, kSerialNumber,
                       kModuleAddress}) {
            const bool expected = std::find(c.enabled.begin(), c.enabled.end(), id)
                                  != c.enabled.end();
            EXPECT_EQ(f.h.app->MainFrame()->action(id)->isEnabled(), expected) << id;
        }
    }
}

// With the no-password level's mask at 0, the command first opens the password dialog; cancelling
// it opens nothing more. With bit 0x40 set, the calibration dialog opens straight away.
TEST(ServiceCommands, CalibrationAsksForTheServiceRightFirst)
{
    ServiceFixture f("3@0.22", 3, {{"PW-Calibration", "9026471385524"}});
    ASSERT_TRUE(f.started);
    CProcess& access = f.doc().CProcess[f.doc().AccessModule];
    access.EnableMask[kNoPasswordLevel] = 0;
    RV6200_MainFrame* frame = f.h.app->MainFrame();

    DialogDriver driver;
    QString firstDialog;
    driver.then([&](QDialog* dialog) {
        firstDialog = dialog->objectName();
        dialog->reject();
    });
    frame->action(kAnalogOutputCalibration)->trigger();
    EXPECT_EQ(firstDialog, "PasswordEntryDialog");
    EXPECT_EQ(driver.shown(), 1) << "no calibration without the right";

    access.EnableMask[kNoPasswordLevel] = 0x40;
    QString opened;
    driver.then([&](QDialog* dialog) {
        opened = dialog->windowTitle();
        dialog->reject();
    });
    frame->action(kReferenceCalibration)->trigger();
    EXPECT_EQ(opened, "Service  < Reference Frequency Calibration >");
    EXPECT_EQ(driver.shown(), 2);
}

TEST(ServiceCommands, SerialNumbersThroughTheMenuWithKeyboardAndScreenReaderNames)
{
    ServiceFixture f("3@0.22", 3, {{"PW-SerialNumber", "3149962507718"}});
    ASSERT_TRUE(f.started);
    RV6200_MainFrame* frame = f.h.app->MainFrame();
    ASSERT_TRUE(frame->action(kSerialNumber)->isEnabled());

    DialogDriver driver;
    QString read[2];
    driver.then([&](QDialog* dialog) {
        QLineEdit* motherboard = control(dialog, 1954);
        QLineEdit* converter = control(dialog, 1956);
        EXPECT_EQ(motherboard->accessibleName(), "RVMB7710 Serial Number");
        EXPECT_EQ(converter->accessibleName(), "RVA7730 Serial Number");
        control<QPushButton>(dialog, 10072)->click();
        read[0] = motherboard->text();
        read[1] = converter->text();
        motherboard->setFocus();
        motherboard->selectAll();
        // A single key event carries all of "4711" and replaces the selected text. Return then
        // activates the default OK button, which writes both numbers.
        QKeyEvent keys(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, "4711");
        QApplication::sendEvent(motherboard, &keys);
        converter->setText("4712");
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(converter, &enter);
    });
    frame->action(kSerialNumber)->trigger();

    EXPECT_TRUE(driver.finished());
    EXPECT_EQ(read[0], "9608104");
    EXPECT_EQ(read[1], "9608204");
    EXPECT_EQ(f.simModule().stored().calibration.serialNumber,
              (std::array<std::uint32_t, 2>{4711u, 4712u}));
}

// The mode starts at 1, with radio 9002 checked. Choosing 9001 and cancelling keeps 1, while OK
// stores 0, which the third opening shows as checked. The choice is never sent to the module.
TEST(ServiceCommands, ModuleAddressModeStartsIndividualAndKeepsTheChoiceOnOkOnly)
{
    ServiceFixture f("3@0.22", 3, {{"PW-ModuleAdress", "5704239918263"}});
    ASSERT_TRUE(f.started);
    ServiceCommands* service = f.h.app->serviceCommands();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->ModuleAddressMode(), 1);

    DialogDriver driver;
    driver.then([](QDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Module Address");
        EXPECT_TRUE(control<QRadioButton>(dialog, 9002)->isChecked());
        control<QRadioButton>(dialog, 9001)->setChecked(true);
        dialog->reject();
    });
    driver.then([](QDialog* dialog) {
        control<QRadioButton>(dialog, 9001)->setChecked(true);
        control<QPushButton>(dialog, 1)->click();
    });
    driver.then([](QDialog* dialog) {
        EXPECT_TRUE(control<QRadioButton>(dialog, 9001)->isChecked());
        dialog->reject();
    });
    QAction* command = f.h.app->MainFrame()->action(kModuleAddress);
    command->trigger();
    EXPECT_EQ(service->ModuleAddressMode(), 1);
    command->trigger();
    EXPECT_EQ(service->ModuleAddressMode(), 0);
    command->trigger();
    EXPECT_EQ(driver.shown(), 3);
    EXPECT_TRUE(f.sim().requests().empty()) << "the mode is the program's own";
}

} // namespace
