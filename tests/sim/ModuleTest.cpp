// What a module does with the telegrams: operating modes, access codes, layouts per software
// version, storing and power cycles, measured values.

#include "TestLine.h"

#include "sim/ModuleState.h"
#include "sim/Simulator.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <thread>

namespace rvsim::test {
namespace {

// Only the low byte is formatted, as two uppercase hex digits, so the text always fits the
// three-character buffer.
std::string hexByte(unsigned v)
{
    char text[3];
    std::snprintf(text, sizeof text, "%02X", v & 0xFF);
    return text;
}

// The system settings block as a PC of the given version writes it (selector first).
std::string systemSettings(int hundredths, const std::string& name)
{
    // The name is padded with spaces to eight characters, so names longer than eight are not meant
    // for this helper.
    std::string p = "0" + hexByte(0x05) + name + std::string(8 - name.size(), ' ');
    // From version 0.18 on, four more bytes are written; a module stores 0x28, 0x00 as
    // installedModulesCopy 0x0028, low byte first.
    if (hundredths >= 18)
        p += hexByte(0x28) + hexByte(0x00) + hexByte(0xF0) + hexByte(0x0F);
    // Versions 0.17 and later write two hex bytes here, and older ones write "25"; the data after
    // the selector comes to 32 characters for 0.22, 24 for 0.17 and 22 for 0.16.
    p += hundredths >= 17 ? hexByte(0x02) + hexByte(0x15) : std::string("25");
    p += "31" + hexByte(110) + hexByte(28) + hexByte(255) + hexByte(14);
    return p;
}

class ModuleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SimulatorOptions options;
        options.modules = {{0, 0.22}, {3, 0.18}, {4, 0.17}, {5, 0.16}};
        sim = std::make_unique<Simulator>(options);
        ASSERT_TRUE(sim->start()) << sim->errorText();
        line = std::make_unique<TestLine>(sim->devicePath());
    }

    // Asking for zero data characters reads only the status of write-like requests.
    int status(int address, char code, const std::string& payload)
    {
        return line->transact(address, code, payload, 0).status;
    }

    // Asks for the mode and reads it back until the module reports it, as the PC does.
    bool enterMode(int address, char mode, const std::string& code)
    {
        if (status(address, '(', std::string(1, mode) + code) != 0)
            return false;
        // The mode is polled with ')' up to 11 times, 10 ms apart, so a switch that takes longer
        // than about 110 ms counts as failed.
        for (int i = 0; i < 11; ++i) {
            if (line->transact(address, ')', "0", 1).payload == std::string(1, mode))
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    std::unique_ptr<Simulator> sim;
    std::unique_ptr<TestLine> line;
};

TEST_F(ModuleTest, ConfigurationWritesNeedModeOneOpenedWithItsCode)
{
    // In mode 0 the configuration write is refused with 0x10; a wrong access code gives 0x11.
    EXPECT_EQ(status(0, 'B', systemSettings(22, "Pump 1")), 0x10);
    EXPECT_EQ(status(0, '(', "1123456"), 0x11);
    EXPECT_EQ(status(0, '(', "2730514"), 0x11);  // the configuration code does not open calibration
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // Neither rejected code has changed the mode.
    EXPECT_EQ(sim->module(0)->mode(), '0');

    ASSERT_TRUE(enterMode(0, '1', "730514"));
    EXPECT_EQ(status(0, 'B', systemSettings(22, "Pump 1")), 0);
    // Mode 1 admits configuration writes but rejects the process write 'R', which only mode 0
    // accepts.
    EXPECT_EQ(status(0, 'R', "1+1.00000E+00+6.00000E+01+1.50000E+03"), 0x10);  // process needs mode 0
    const ModuleData d = sim->module(0)->data();
    EXPECT_EQ(d.config.configurationName, "Pump 1");
    EXPECT_EQ(d.config.installedModulesCopy, 0x0028);
    EXPECT_EQ(d.config.permissibleAddressesLow, 0xF0);
    EXPECT_EQ(d.config.converterSettings, 0x15);
    EXPECT_EQ(d.config.relayCardType, 3);
    // Reading the block back with 'A' returns exactly what was written, without the selector.
    EXPECT_EQ(line->transact(0, 'A', "0", 32).payload, systemSettings(22, "Pump 1").substr(1));
}

TEST_F(ModuleTest, ModeRequestTakesAWhileToShow)
{
    sim->module(0)->edit([](ModuleData& d) { d.modeSwitchMs = 300; });
    // The mode request is accepted at once, but ')' still reports '0' until modeSwitchMs has
    // passed.
    EXPECT_EQ(status(0, '(', "1730514"), 0);
    EXPECT_EQ(line->transact(0, ')', "0", 1).payload, "0");
    std::this_thread::sleep_for(std::chrono::milliseconds(350));
    EXPECT_EQ(line->transact(0, ')', "0", 1).payload, "1");
}

TEST_F(ModuleTest, StoredGroupsSurviveAPowerCycleUnstoredChangesDoNot)
{
    ASSERT_TRUE(enterMode(0, '1', "730514"));
    ASSERT_EQ(status(0, 'B', systemSettings(22, "Stored")), 0);
    // Storing group 1 in mode 1 succeeds; everything written after that is unstored.
    EXPECT_EQ(status(0, '*', "0"), 0x10);  // each group is stored in its own mode
    ASSERT_EQ(status(0, '*', "1"), 0);
    ASSERT_EQ(status(0, 'B', systemSettings(22, "Lost")), 0);
    ASSERT_EQ(status(0, 'N', "0010203"), 0);
    EXPECT_EQ(sim->module(0)->data().config.configurationName, "Lost");

    // A power cycle drops the module to mode '0' and restores only the stored groups, so "Lost"
    // and the rotation write are gone.
    sim->powerCycle(0);
    const ModuleData d = sim->module(0)->data();
    EXPECT_EQ(d.mode, '0');
    EXPECT_EQ(d.config.configurationName, "Stored");
    EXPECT_EQ(d.config.rotationDirection, (std::array<std::uint8_t, 3>{0, 0, 0}));
    EXPECT_EQ(line->transact(0, ')', "0", 1).payload, "0");
}

TEST_F(ModuleTest, SystemSettingsLayoutFollowsTheVersion)
{
    struct Case {
        int address;
        int hundredths;
        std::size_t dataLength;
    };
    for (const Case& c : {Case{0, 22, 32}, Case{3, 18, 32}, Case{4, 17, 24}, Case{5, 16, 22}}) {
        SCOPED_TRACE(c.address);
        // setMode sets mode 1 directly, with no access code.
        sim->module(c.address)->setMode('1');
        const std::string mine = systemSettings(c.hundredths, "Line");
        // 0.16 modules are given the 0.17 layout, and all other versions the 0.16 layout, so the
        // length never matches.
        const std::string other = systemSettings(c.hundredths == 16 ? 17 : 16, "Line");
        EXPECT_EQ(status(c.address, 'B', other), 0x13);
        // After a layout error (0x13), the factory name is still in place, so nothing was partly
        // written.
        EXPECT_EQ(sim->module(c.address)->data().config.configurationName, "FactoryC") << "half stored";
        ASSERT_EQ(status(c.address, 'B', mine), 0);
        const std::string answer = line->transact(c.address, 'A', "0", 32).payload;
        EXPECT_EQ(answer.substr(0, c.dataLength), mine.substr(1));
        // Shorter layouts are padded with '0' up to 32; for 0.17 that is 24 data characters and 8
        // zeros.
        EXPECT_EQ(answer.substr(c.dataLength), std::string(32 - c.dataLength, '0'));
    }
}

TEST_F(ModuleTest, OlderVersionsReportLess)
{
    struct Case {
        int address;
        char code;
        std::string payload;
        int length;
        int status;
        std::string answer;
    };
    const std::vector<Case> cases = {
        {0, '=', "0", 4, 0, "0.22"},
        {5, '=', "0", 4, 0, "0.16"},
        {0, '<', "0", 34, 0, "RVMB7710000000        " "        0062"},
        {5, '<', "0", 34, 0, "RVMB7710" + std::string(26, '0')},
        {0, '8', "0", 8, 0, "004E27D6"},   // 5122006 as hex
        {4, '8', "0", 8, 0, "05122006"},   // eight decimal characters
        {4, '8', "1", 8, 0x12, "00000000"},
        {3, ':', "1", 8, 0, "00929C0C"},   // 9608204: each module has serial numbers of its own
        {4, 'O', "0", 6, 0x12, "000000"},
        {3, 'O', "0", 6, 0, "8F0100"},
        {3, 'O', "D", 8, 0, "5A13D7E2"},
        {5, 'Q', "0", 20, 0, "00FactoryP00000000" "00"},
        {4, 'Q', "0", 20, 0, "00FactoryP00000000" "01"},
        {5, 'U', "0", 36, 0, "000000" + std::string(30, '0')},
        {0, 'U', "0", 36, 0x12, std::string(36, '0')},
        {5, '>', "0", 14, 0, "01000000" "000000"},
        {0, 'Q', "1", 36, 0, "+1.00000E+00+6.00000E+01+1.00000E+03"},
    };
    // Holding the measured values keeps the answers that depend on them stable from read to read.
    for (auto& module : {0, 3, 4, 5})
        sim->module(module)->edit([](ModuleData& d) { d.live.moving = false; });
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.address << ' ' << c.code << c.payload);
        const Answer a = line->transact(c.address, c.code, c.payload, c.length);
        // Status 0x12 comes with an all-zero payload of the full length.
        EXPECT_EQ(a.status, c.status);
        EXPECT_EQ(a.payload, c.answer);
    }
}

TEST_F(ModuleTest, OldModulesKeepTheAnalogRangeBitsApart)
{
    sim->module(5)->edit([](ModuleData& d) { d.process.processFlags = 0xE0; });
    // Settings write of a 0.16 module: 19 characters, no minimum measuring time.
    ASSERT_EQ(status(5, 'R', "0" + hexByte(0xFF) + "Proc    " + "01020300"), 0);
    EXPECT_EQ(sim->module(5)->data().process.processFlags, 0xFF);
    ASSERT_EQ(status(5, 'R', "0" + hexByte(0x03) + "Proc    " + "01020300"), 0);
    EXPECT_EQ(sim->module(5)->data().process.processFlags, 0xE3);
    // Only 'V' changes those upper bits; here it leaves 0x43, and 'U' reports the same setting.
    ASSERT_EQ(status(5, 'V', "0000100"), 0);
    EXPECT_EQ(sim->module(5)->data().process.processFlags, 0x43);
    EXPECT_EQ(line->transact(5, 'U', "0", 36).payload.substr(0, 6), "000100");
    // Adding the two characters of a minimum measuring time gives 0x13 on 0.16, and 'V' is
    // rejected on the 0.22 module with 0x12.
    EXPECT_EQ(status(5, 'R', "0" + hexByte(0x03) + "Proc    " + "0102030001"), 0x13);
    EXPECT_EQ(status(0, 'V', "0000100"), 0x12);
}

TEST_F(ModuleTest, ProcessValuesTravelAsExponentTexts)
{
    // Selector "2" fills index 1 of each array; every value is a 12-character exponent text, and
    // no mode switch is needed in mode 0.
    ASSERT_EQ(status(0, 'R', "2+2.00000E+00+1.20000E+01-2.50000E-03"), 0);
    const ModuleData d = sim->module(0)->data();
    EXPECT_DOUBLE_EQ(d.process.machineFactor[1], 2.0);
    EXPECT_DOUBLE_EQ(d.process.pulsesPerRotation[1], 12.0);
    EXPECT_DOUBLE_EQ(d.process.nominalSpeed[1], -0.0025);
    EXPECT_EQ(line->transact(0, 'Q', "2", 36).payload, "+2.00000E+00+1.20000E+01-2.50000E-03");
    // A malformed mantissa gives 0x13 and leaves the stored value untouched, which the check on
    // nominalSpeed after the 'T' request confirms.
    EXPECT_EQ(status(0, 'R', "2+2.00000E+00+1.20000E+01-2.5000XE-03"), 0x13);
    EXPECT_EQ(status(0, 'T', "5+1.00000E+03+1.10000E+03"), 0x12);
    EXPECT_DOUBLE_EQ(sim->module(0)->data().process.nominalSpeed[1], -0.0025);
}

TEST_F(ModuleTest, CalibrationNeedsModeTwoButIdentificationReadsDoNot)
{
    // In mode 0, calibration reads and writes get 0x10, while serial number and identification
    // reads still answer.
    EXPECT_EQ(line->transact(0, '6', "0", 12).status, 0x10);
    EXPECT_EQ(status(0, '3', "00FFF0FFF0FFF"), 0x10);
    EXPECT_EQ(line->transact(0, ':', "0", 8).status, 0);
    EXPECT_EQ(line->transact(0, '8', "1", 8).status, 0);

    ASSERT_TRUE(enterMode(0, '2', "392806"));
    EXPECT_EQ(line->transact(0, '6', "0", 12).payload, "+2.50000E+06");
    // Calibration writes with '7' get no answer, so exchange with a short window is used instead
    // of transact.
    line->exchange(0, '7', "0+2.45000E+06", 30);
    line->exchange(0, '7', "5" + hexByte(0x84), 30);
    EXPECT_EQ(line->transact(0, '6', "0", 12).payload, "+2.45000E+06");
    EXPECT_EQ(line->transact(0, '6', "5", 2).payload, "84");
    ASSERT_EQ(status(0, ';', "1" "00123456"), 0);
    // After the selector come three 4-digit hex words, stored as 0x0FFF, 0x0800 and 0x1170.
    ASSERT_EQ(status(0, '3', "00FFF08001170"), 0);
    EXPECT_EQ(sim->module(0)->data().calibration.calibrationWord, (std::array<std::uint16_t, 3>{0x0FFF, 0x0800, 0x1170}));
    // Storing group 2 in mode 2 is what makes the calibration values survive the power cycle.
    ASSERT_EQ(status(0, '*', "2"), 0);
    sim->powerCycle(0);
    const CalibrationFields c = sim->module(0)->data().calibration;
    EXPECT_DOUBLE_EQ(c.calibrationValue[0], 2.45e6);
    EXPECT_EQ(c.calibrationSelector, 0x84);
    EXPECT_EQ(c.serialNumber[1], 0x00123456u);
}

TEST_F(ModuleTest, OldModuleTakesDatesAsDecimalText)
{
    ASSERT_TRUE(enterMode(5, '2', "392806"));
    // Eight decimal digits are stored as their numeric value; selector 1 gives 0x12, and a
    // non-digit gives 0x13.
    ASSERT_EQ(status(5, '9', "0" "31122025"), 0);
    EXPECT_EQ(sim->module(5)->data().calibration.calibrationDate[0], 31122025u);
    EXPECT_EQ(status(5, '9', "1" "31122025"), 0x12);
    EXPECT_EQ(status(5, '9', "0" "3112202X"), 0x13);
}

TEST_F(ModuleTest, MeasuredValuesMoveUnlessHeld)
{
    const std::string first = line->transact(0, '?', "0", 36).payload;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // While moving, two reads 200 ms apart differ.
    EXPECT_NE(line->transact(0, '?', "0", 36).payload, first);

    sim->module(0)->edit([](ModuleData& d) {
        d.live.moving = false;
        d.live.speed = {1000.0, 500.0, 250.0};
        d.config.switches[3] = 2;  // function output: MaxABC
        d.config.switches[4] = 3;  // max value memory: AbsoluteC
        d.process.analogFinal = {2000.0, 1000.0, 1000.0};
        d.status = {1, 2, 3, 4, 5, 6, 7};
    });
    EXPECT_EQ(line->transact(0, '?', "0", 36).payload, "+1.00000E+03+5.00000E+02+2.50000E+02");
    EXPECT_EQ(line->transact(0, '?', "1", 36).payload, "+1.00000E+03+2.50000E+02+2.50000E+02");
    // Selector 2 matches speed / analogFinal * 100 for each channel, e.g. 1000 / 2000 * 100 = 50
    // and 250 / 1000 * 100 = 25.
    EXPECT_EQ(line->transact(0, '?', "2", 36).payload, "+5.00000E+01+5.00000E+01+2.50000E+01");
    EXPECT_EQ(line->transact(0, 'C', "1", 21).payload.substr(16, 2), "23");
    // Each of the seven status values is sent as two digits.
    EXPECT_EQ(line->transact(0, '>', "0", 14).payload, "01020304050607");
}

TEST_F(ModuleTest, CommandBytesAreKeptInAnyMode)
{
    sim->module(0)->setMode('1');
    // Command bytes 0x05, 0x80 are accepted in mode 1 and read back with 'Y', but they are not
    // stored, so a power cycle clears them to "0000".
    ASSERT_EQ(status(0, 'Z', "0" + hexByte(0x05) + hexByte(0x80)), 0);
    EXPECT_EQ(line->transact(0, 'Y', "0", 4).payload, "0580");
    sim->powerCycle(0);
    EXPECT_EQ(line->transact(0, 'Y', "0", 4).payload, "0000");
}

} // namespace
} // namespace rvsim::test
