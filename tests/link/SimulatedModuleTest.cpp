/*
 * Drives a CCommLink against a simulator of four modules reached through a device path, and judges
 * each exchange by two things: the requests the simulator logged and the values left in the
 * document's records. The fixture starts the simulator, opens the link's port on the simulator's
 * device at 2400 baud, attaches the document and sets every module to not moving, in that order,
 * before each test. The payloads and count helpers filter the simulator's request log by address
 * and code. The tests cover round trips across software layouts, payload encodings, change
 * marking, password codes, calibration, mode switching, probing, status reads and failure
 * handling.
 */
#include "core/link/CommLink.h"
#include "core/model/RV6200_Document.h"
#include "link/RecordingIndicator.h"
#include "sim/ModuleState.h"
#include "sim/Simulator.h"
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>

using rv::CCommLink;
using rv::CRV6200_Document;

namespace {

// Four modules, one per software layout: 0.22, 0.18, 0.17 and 0.16 at addresses 0 to 3.
struct LinkWithSimulator : ::testing::Test {
    static rvsim::SimulatorOptions options()
    {
        rvsim::SimulatorOptions o;
        o.modules = *rvsim::ParseModuleList("0@0.22,1@0.18,2@0.17,3@0.16");
        o.turnaroundMs = 15;
        return o;
    }

    // Members are built in declaration order and destroyed in reverse, so link, which holds
    // pointers to prompter and indicator, is destroyed before either of them.
    rvsim::Simulator sim{options()};
    rv::test::ScriptedPrompter prompter;
    rv::test::RecordingIndicator indicator;
    CRV6200_Document doc;
    CCommLink link{&prompter, &indicator};

    void SetUp() override
    {
        ASSERT_TRUE(sim.start()) << sim.errorText();
        ASSERT_EQ(link.Port().OpenDevice(sim.devicePath(), false, 2400), 1);
        link.AttachDocument(&doc);
        for (int m = 0; m < 4; ++m)
            sim.module(m)->edit([](rvsim::ModuleData& d) { d.live.moving = false; });
    }

    // Collects the payloads of logged requests matching both address and code, in the order they
    // were sent, so at(0) in the tests means the first such request.
    std::vector<std::string> payloads(int address, char code) const
    {
        std::vector<std::string> found;
        for (const auto& r : sim.requests())
            if (r.address == address && r.code == code)
                found.push_back(r.payload);
        return found;
    }
    size_t count(int address, char code) const { return payloads(address, code).size(); }

    // Values away from the standard ones in every field that travels.
    void fillRecords(uint8_t m)
    {
        // Password codes live in the document's PasswordManager, not in a per-module record, so
        // every call writes the same three codes whatever the module.
        rv::CConfig& c = doc.CConfig[m];
        c.SetModuleConstruction(0x13);
        c.SetConfigurationName("Pump");
        c.SetPermissibleAddressesLow(0x0F);
        c.SetPermissibleAddressesHigh(0x80);
        c.SetInputCardType(2);
        c.SetConverterSettings(3);
        c.SetRelayCardType(1);
        c.SetRelayCard2Type(2);
        for (size_t i = 0; i < 4; ++i) {
            c.SetSystemDefinitions(i, static_cast<uint8_t>(0x21 + i));
            c.SetLimitModeBits(i, static_cast<uint8_t>(i + 1));
            c.SetLimitTime(i, static_cast<uint8_t>(20 + i));
        }
        for (size_t i = 0; i < 3; ++i) {
            c.SetLimitControlMode(i, 2);
            c.SetLimitInput(i, static_cast<uint8_t>(i + 1));
            c.SetLimitFunction(i, static_cast<uint8_t>(i + 2));
            c.SetAnalogControl(i, 3);
            c.SetAnalogTimeConstant(i, 0.5 * static_cast<double>(i + 1));
            c.SetRotationDirection(i, 1);
        }
        c.SetLimit4Function(5);
        for (size_t i = 0; i < 8; ++i)
            c.SetSwitches(i, static_cast<uint8_t>(i % 4));
        for (size_t i = 0; i < 7; ++i)
            c.SetRelayControl(i, static_cast<uint8_t>(7 - i));
        for (size_t i = 0; i < 6; ++i)
            c.SetBinaryInput(i, static_cast<uint8_t>(i));

        rv::CProcess& p = doc.CProcess[m];
        p.SetProcessFlags(0xA3);
        p.SetMinMeasuringTime(0.25);
        p.SetProcessName("Shaft");
        for (size_t i = 0; i < 4; ++i) {
            p.SetSpeedUnit(i, static_cast<uint8_t>(i));
            p.SetMachineFactor(i, 1.5 + static_cast<double>(i));
            p.SetPulsesPerRotation(i, 30.0);
            p.SetNominalSpeed(i, 1500.0 + static_cast<double>(i));
            p.SetLimitLower(i, 1200.0);
            p.SetLimitUpper(i, 1650.5);
        }
        for (size_t i = 0; i < 3; ++i) {
            p.SetLimitPulses(i, 3);
            p.SetAnalogStart(i, 100.0);
            p.SetAnalogFinal(i, 2000.0);
            p.SetTestLower(i, 1100.0);
            p.SetTestUpper(i, 1700.0);
        }
        p.SetSpeedDeviation(25.0);
        p.SetEnableMask(2, 0x8F);
        p.SetEnableMask(3, 0x03);
        p.SetEnableMask(4, 0x01);
        doc.PasswordManager.Code[1] = 111111u;
        doc.PasswordManager.Code[2] = 222222u;
        doc.PasswordManager.Code[3] = 333333u;
    }
};

} // namespace

TEST_F(LinkWithSimulator, WriteThenReadRoundTripsEveryLayout)
{
    // 0x000F marks modules 0 to 3 as installed; for layouts 0.18 and above, this value later comes
    // back as InstalledModulesCopy.
    doc.InstalledModules = 0x000F;
    for (uint8_t m = 0; m < 4; ++m) {
        SCOPED_TRACE(testing::Message() << "module " << int(m));
        const double version = sim.module(m)->version();
        fillRecords(m);
        ASSERT_EQ(link.WriteConfiguration(m), 1);
        ASSERT_EQ(link.WriteProcess(m), 1);
        EXPECT_EQ(doc.ChangedSinceWritten[rv::kConfigGroup] & (1u << m), 0u);
        EXPECT_EQ(doc.ChangedSinceWritten[rv::kProcessGroup] & (1u << m), 0u);
        EXPECT_EQ(sim.module(m)->mode(), '0');
        // The records are copied after the writes because a write can update them, as PasswordCode
        // is updated from the PasswordManager.
        const rv::CConfig writtenConfig = doc.CConfig[m];
        const rv::CProcess writtenProcess = doc.CProcess[m];

        // Resetting before the reads means any field a layout does not carry stays at its standard
        // value, and the expected records below are adjusted to match.
        doc.ResetModuleToStandardValues(m);
        const rv::CConfig standardConfig = doc.CConfig[m];
        const rv::CProcess standardProcess = doc.CProcess[m];
        ASSERT_EQ(link.ReadConfiguration(m), 1);
        ASSERT_EQ(link.ReadProcess(m), 1);

        // What an older layout does not carry keeps the record's value.
        rv::CConfig expectedConfig = writtenConfig;
        rv::CProcess expectedProcess = writtenProcess;
        if (version < 0.18) {
            expectedConfig.InstalledModulesCopy = standardConfig.InstalledModulesCopy;
            expectedConfig.PermissibleAddressesLow = standardConfig.PermissibleAddressesLow;
            expectedConfig.PermissibleAddressesHigh = standardConfig.PermissibleAddressesHigh;
            expectedProcess.PasswordCode = standardProcess.PasswordCode;
            expectedProcess.EnableMask = standardProcess.EnableMask;
        } else {
            EXPECT_EQ(doc.CConfig[m].InstalledModulesCopy, 0x000F);
            EXPECT_EQ(doc.CProcess[m].PasswordCode[2], 222222u);
        }
        if (version < 0.17)
            expectedProcess.MinMeasuringTime = standardProcess.MinMeasuringTime;
        // PercentFactor is taken from the record as read, so it plays no part in the comparison.
        expectedProcess.PercentFactor = doc.CProcess[m].PercentFactor;
        EXPECT_EQ(doc.CConfig[m], expectedConfig);
        EXPECT_EQ(doc.CProcess[m], expectedProcess);
    }
    EXPECT_EQ(prompter.boxCount(), 0u);
}

TEST_F(LinkWithSimulator, PayloadLayoutsFollowTheSoftwareVersion)
{
    // 0x0005 marks modules 0 and 2 as installed; module 1 (0.18) then carries it in its B payload
    // at offset 11 as the four characters 0500.
    doc.InstalledModules = 0x0005;
    for (uint8_t m = 0; m < 4; ++m) {
        fillRecords(m);
        doc.CConfig[m].SetSwitches(0, 18);
        doc.CConfig[m].SetAnalogTimeConstant(0, 2.5);
        doc.CConfig[m].SetAnalogTimeConstant(1, 30.0);
        // Module 0 gets 0.01 and the other modules get 1.00, so the R 0 checks below see both
        // encodings: 0.01 as 01 and 1.00 as 100, which is 0x64.
        doc.CProcess[m].SetMinMeasuringTime(m == 0 ? 0.01 : 1.00);
        doc.CProcess[m].SetNominalSpeed(0, 1500.0);
        ASSERT_EQ(link.WriteConfiguration(m), 1);
        ASSERT_EQ(link.WriteProcess(m), 1);
    }
    // B: 33, 33, 25, 23 characters with the selector; 0.18 carries the installed modules.
    const size_t bLength[] = {33, 33, 25, 23};
    for (int m = 0; m < 4; ++m)
        EXPECT_EQ(payloads(m, 'B').at(0).size(), bLength[m]) << m;
    EXPECT_EQ(payloads(1, 'B')[0].substr(11, 4), "0500");

    // D: one digit per byte, 18 goes out as 2.
    EXPECT_EQ(payloads(0, 'D')[0].substr(1 + 13, 1), "2");
    // F: 2.5 s as 19, 30.0 s as 2C (300 modulo 256).
    EXPECT_EQ(payloads(0, 'F')[0].substr(0, 5), "0192C");

    // R 0: MinMeasuringTime 0.01 as 01 and 1.00 as 64; absent below 0.17 (19 characters).
    auto r0 = [&](int m) {
        // Returns the first R payload whose selector character is '0', or an empty string if no
        // such payload was logged.
        for (const auto& p : payloads(m, 'R'))
            if (p[0] == '0')
                return p;
        return std::string();
    };
    EXPECT_EQ(r0(0).substr(19), "01");
    EXPECT_EQ(r0(2).substr(19), "64");
    EXPECT_EQ(r0(3).size(), 19u);
    // The second R payload of module 0 must contain PulsesPerRotation 30 directly followed by
    // NominalSpeed 1500 from channel 0, both in the 12-character exponent form.
    EXPECT_NE(payloads(0, 'R').at(1).find("+3.00000E+01+1.50000E+03"), std::string::npos);

    // P only above 0.17; V 0 with the three range bits only below 0.17.
    EXPECT_EQ(payloads(0, 'P').size(), 4u);
    EXPECT_EQ(payloads(0, 'P')[3].substr(0, 1), "D");
    EXPECT_EQ(count(2, 'P'), 0u);
    EXPECT_EQ(count(3, 'P'), 0u);
    EXPECT_EQ(payloads(3, 'V').at(0), "0010001"); // ProcessFlags 0xA3: bits 5 and 7
    EXPECT_EQ(payloads(2, 'V').size(), 2u);

    // Reading 2C back gives 4.4 s.
    ASSERT_EQ(link.ReadConfiguration(0), 1);
    // 0x2C is 44, and 44 tenths of a second gives 4.4 s, so the 30 s written does not survive the
    // round trip.
    EXPECT_DOUBLE_EQ(doc.CConfig[0].AnalogTimeConstant[1], 4.4);
}

TEST_F(LinkWithSimulator, ReadMarksOnlyWhatDiffers)
{
    // The first reads fill the records from the modules; the flags are then cleared so that only
    // the second round of reads can set them.
    for (uint8_t m : {0, 3}) {
        ASSERT_EQ(link.ReadConfiguration(m), 1);
        ASSERT_EQ(link.ReadProcess(m), 1);
    }
    doc.ClearSaved();
    doc.ClearWritten();
    for (uint8_t m : {0, 3}) {
        ASSERT_EQ(link.ReadConfiguration(m), 1);
        ASSERT_EQ(link.ReadProcess(m), 1);
    }
    EXPECT_FALSE(doc.IsModified()) << "equal values change nothing";
    EXPECT_EQ(doc.ChangedSinceWritten[0] | doc.ChangedSinceWritten[1], 0);

    // Only the process value differs, so the reads must mark only bit 3 of the process group, in
    // both the saved and the written flags.
    sim.module(3)->edit([](rvsim::ModuleData& d) { d.process.speedDeviation = 12.5; });
    ASSERT_EQ(link.ReadConfiguration(3), 1);
    ASSERT_EQ(link.ReadProcess(3), 1);
    EXPECT_EQ(doc.ChangedSinceSaved[rv::kProcessGroup], 1u << 3);
    EXPECT_EQ(doc.ChangedSinceWritten[rv::kProcessGroup], 1u << 3);
    EXPECT_EQ(doc.ChangedSinceSaved[rv::kConfigGroup], 0u);
    EXPECT_DOUBLE_EQ(doc.CProcess[3].SpeedDeviation, 12.5);
}

TEST_F(LinkWithSimulator, PasswordCodesPassBetweenRecordsAndPasswordManager)
{
    doc.PasswordManager.Code[2] = 424242u;
    // WriteProcess copies the manager's code into the record and from there to the module;
    // ReadProcess carries a changed code back into both the record and the manager.
    ASSERT_EQ(link.WriteProcess(0), 1);
    EXPECT_EQ(doc.CProcess[0].PasswordCode[2], 424242u);
    EXPECT_EQ(sim.module(0)->data().process.passwordCode[2], 424242u);

    sim.module(0)->edit([](rvsim::ModuleData& d) { d.process.passwordCode[1] = 987654u; });
    ASSERT_EQ(link.ReadProcess(0), 1);
    EXPECT_EQ(doc.CProcess[0].PasswordCode[1], 987654u);
    EXPECT_EQ(doc.PasswordManager.Code[1], 987654u);
}

TEST_F(LinkWithSimulator, OldModuleInformationAndCalibration)
{
    // Module 3 runs 0.16, so these values come from the older information layout: 255 for the
    // converter and relay codes, 0 for the input card, a fixed second serial number and a zero
    // date. Exactly one ':' request is sent.
    ASSERT_EQ(link.ReadDeviceInformation(3), 1);
    const rv::DeviceInfo& info = doc.DeviceInfo[3];
    EXPECT_EQ(info.MotherboardType, "RVMB7710");
    EXPECT_EQ(info.ConverterCode, 255);
    EXPECT_EQ(info.RelayModuleCode, 255);
    EXPECT_EQ(info.InputCardCode, 0);
    const rv::CalibrationData& cal = doc.CalibrationData[3];
    const auto& moduleCal = sim.module(3)->data().calibration;
    EXPECT_EQ(cal.SerialNumber[0], moduleCal.serialNumber[0]);
    EXPECT_EQ(cal.CalibrationDate[0], moduleCal.calibrationDate[0]);
    EXPECT_EQ(cal.SerialNumber[1], 9608000u);
    EXPECT_EQ(cal.CalibrationDate[1], 0u);
    EXPECT_EQ(count(3, ':'), 1u);

    // On this old module, writing set 1 sends five '7' requests and no '9' or ';' requests, and
    // leaves the module back in mode '0'.
    ASSERT_EQ(link.WriteCalibrationSet(3, 1), 1);
    EXPECT_EQ(count(3, '9'), 0u);
    EXPECT_EQ(count(3, ';'), 0u);
    EXPECT_EQ(count(3, '7'), 5u);
    EXPECT_EQ(sim.module(3)->mode(), '0');

    // A current module reports everything, dates and serial numbers in hex.
    ASSERT_EQ(link.ReadDeviceInformation(0), 1);
    EXPECT_EQ(doc.DeviceInfo[0].IdentWord, 0x6200);
    const auto& current = sim.module(0)->data().calibration;
    EXPECT_EQ(doc.CalibrationData[0].SerialNumber[1], current.serialNumber[1]);
    EXPECT_EQ(doc.CalibrationData[0].CalibrationDate[1], current.calibrationDate[1]);
}

TEST_F(LinkWithSimulator, CalibrationWordsSendTheirLowSixteenBits)
{
    // 70000 is 0x11170, so only 0x1170 goes out; 1 and 0xFFFF are sent as 0001 and FFFF, after the
    // selector 0.
    doc.CalibrationData[0].CalibrationWord = {70000u, 1u, 0xFFFFu};
    ASSERT_EQ(link.SetModuleMode(0, '2'), 1);
    ASSERT_EQ(link.WriteCalibrationWords(0), 1);
    EXPECT_EQ(payloads(0, '3').at(0), "0" "1170" "0001" "FFFF");
}

TEST_F(LinkWithSimulator, CalibrationSetRoundTrip)
{
    // The version is read before the calibration sets are written and read back.
    ASSERT_EQ(link.ReadSoftwareVersion(1), 1);
    auto& cal = doc.CalibrationData[1];
    for (size_t i = 0; i < 13; ++i)
        cal.CalibrationValue[i] = 0.125 * static_cast<double>(i + 1);
    cal.CalibrationSelector = 3;
    cal.CalibrationDate = {1012024u, 2012024u};
    cal.SerialNumber = {1234567u, 7654321u};
    const rv::CalibrationData written = cal;
    ASSERT_EQ(link.WriteCalibrationSet(1, 0), 1);
    ASSERT_EQ(link.WriteCalibrationSet(1, 1), 1);
    // Resetting to standard values between the writes and the reads makes the comparison depend on
    // what the reads return.
    cal.SetStandardValues();
    ASSERT_EQ(link.ReadCalibrationSet(1, 0), 1);
    ASSERT_EQ(link.ReadCalibrationSet(1, 1), 1);
    EXPECT_EQ(cal.CalibrationValue, written.CalibrationValue);
    EXPECT_EQ(cal.CalibrationSelector, 3);
    EXPECT_EQ(cal.CalibrationDate, written.CalibrationDate);
    EXPECT_EQ(cal.SerialNumber[0], 1234567u) << "set 1 does not read the converter's number";
}

TEST_F(LinkWithSimulator, ModeThatNeverComesFailsAfterTwelveReadsBeforeAnyBlock)
{
    // A 600000 ms mode switch never completes within the test. The link makes twelve ')' mode
    // reads, gives up with 0, and never sends the 'B' block.
    sim.module(0)->edit([](rvsim::ModuleData& d) { d.modeSwitchMs = 600000; });
    EXPECT_EQ(link.WriteConfiguration(0), 0);
    EXPECT_EQ(count(0, ')'), 12u);
    EXPECT_EQ(count(0, 'B'), 0u);
    EXPECT_EQ(prompter.boxCount(), 0u) << "giving up on the mode has no message of its own";
}

TEST_F(LinkWithSimulator, ModeRequestAndStoreGrantTheNextAnswerExtraTime)
{
    // RequestMode leaves 5000 pending; the next exchange, ReadModuleMode, moves it onto the port's
    // ExtraReadTimeout and clears the pending value.
    ASSERT_EQ(link.RequestMode(0, '0'), 1);
    EXPECT_EQ(link.PendingExtraTimeout, 5000u);
    ASSERT_EQ(link.ReadModuleMode(0), 1);
    EXPECT_EQ(link.Port().ExtraReadTimeout, 5000u);
    EXPECT_EQ(link.PendingExtraTimeout, 0u);
    ASSERT_EQ(link.StoreParameters(0, '0'), 1);
    EXPECT_EQ(link.PendingExtraTimeout, 5000u);
    // After StoreParameters, the next RequestMode leaves 6000 on the port, not the pending 5000.
    ASSERT_EQ(link.RequestMode(0, '0'), 1);
    EXPECT_EQ(link.Port().ExtraReadTimeout, 6000u);
    // A request for mode '3' fails without reaching the module, so only two '(' requests appear in
    // the log.
    EXPECT_EQ(link.RequestMode(0, '3'), 0);
    EXPECT_EQ(count(0, '('), 2u);
}

TEST_F(LinkWithSimulator, ProbeEvaluatesOnlyTheEcho)
{
    // ProbeLink returns 0 when the echo comes back. With one NoEcho fault on '#', it returns 249
    // and shows no message box; AnswerExpected stays 1 in both cases.
    EXPECT_EQ(link.ProbeLink(), 0);
    EXPECT_EQ(link.AnswerExpected, 1);
    sim.addFault({rvsim::FaultKind::NoEcho, -1, '#', 1});
    EXPECT_EQ(link.ProbeLink(), 249);
    EXPECT_EQ(link.AnswerExpected, 1);
    EXPECT_EQ(prompter.boxCount(), 0u);
}

TEST_F(LinkWithSimulator, StatusAndMeasuredValuesByLayout)
{
    // Module 3 (0.16) receives only the first four status bytes; the last three stay zero in the
    // record.
    sim.module(3)->edit([](rvsim::ModuleData& d) { d.status = {1, 2, 3, 4, 5, 6, 7}; });
    ASSERT_EQ(link.ReadSoftwareVersion(3), 1);
    ASSERT_EQ(link.ReadStatus(3), 1);
    EXPECT_EQ(doc.DeviceInfo[3].StatusByte, (std::array<uint8_t, 7>{1, 2, 3, 4, 0, 0, 0}));

    ASSERT_EQ(link.ReadSoftwareVersion(0), 1);
    ASSERT_EQ(link.ReadMeasuredValues(0, 0), 1);
    EXPECT_DOUBLE_EQ(doc.DeviceInfo[0].MeasuredValue[1], 960.0);
    // Selector 3 for measured values fails on module 0.
    EXPECT_EQ(link.ReadMeasuredValues(0, 3), 0);

    doc.DeviceInfo[0].CommandByte = {0x12, 0x34};
    ASSERT_EQ(link.WriteCommand(0), 1);
    doc.DeviceInfo[0].CommandByte = {};
    ASSERT_EQ(link.ReadCommand(0), 1);
    // The Z payload is the selector 0 followed by the command bytes 0x12 and 0x34 as hex.
    EXPECT_EQ(payloads(0, 'Z').at(0), "01234");
    EXPECT_EQ(prompter.boxCount(), 0u);
}

TEST_F(LinkWithSimulator, FailedExchangeLeavesTheRecordAlone)
{
    const double before = doc.CProcess[0].SpeedDeviation;
    sim.module(0)->edit([](rvsim::ModuleData& d) { d.process.speedDeviation = 77.0; });
    // With a bad checksum on every 'W' answer, the link tries four times and then fails. The
    // record keeps its old value even though the module changed, and exactly one message box
    // appears.
    sim.addFault({rvsim::FaultKind::BadChecksum, 0, 'W', -1});
    EXPECT_EQ(link.ReadSensorMonitor(0), 0);
    EXPECT_EQ(count(0, 'W'), 4u);
    EXPECT_EQ(doc.CProcess[0].SpeedDeviation, before);
    EXPECT_FALSE(doc.IsModified());
    ASSERT_EQ(prompter.boxCount(), 1u);
    EXPECT_EQ(prompter.boxes()[0].text, "PC has received invalid Check Sum.\n-> Data crash");

    // A sequence stops at its first failure; what came before stays.
    sim.clearFaults();
    // The 0x13 status error on the first 'I' answer stops ReadConfiguration before any 'K'
    // request; the message shows the number as 13.
    sim.addFault({rvsim::FaultKind::StatusError, 0, 'I', 1, 0x13});
    EXPECT_EQ(link.ReadConfiguration(0), 0);
    EXPECT_EQ(count(0, 'K'), 0u);
    EXPECT_EQ(prompter.boxes().back().text, "RV6200 has sent Error Nr. 13.");
}
