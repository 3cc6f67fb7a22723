// Answers that are well framed but carry nonsense: a module with a damaged memory, or a
// foreign device on the line with a matching checksum by chance. Whatever such a payload
// holds, decoding it must stay inside the answer buffer and must never put a value into a
// record that the rest of the program cannot handle (NaN would mark a record changed on every
// read, infinity breaks every display format).

#include "core/link/AnswerLength.h"
#include "core/link/CommLink.h"
#include "core/model/RV6200_Document.h"
#include "link/PtyPeer.h"
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

using rv::CCommLink;
using rv::test::PtyPeer;

namespace {

// Describes one read request: code and selector choose the answer length through
// ExpectedAnswerLength, and call runs the matching CCommLink read for a module address.
struct ReadTelegram {
    const char* name;
    char code;
    char selector; // first payload character, for the answer length
    std::function<int(CCommLink&, uint8_t)> call;
};

// Fixed entries come first; the loops then add one entry per selector, with each selector number
// written as one character.
std::vector<ReadTelegram> readTelegrams()
{
    std::vector<ReadTelegram> all = {
        {"ReadSoftwareVersion", '=', '0', [](CCommLink& l, uint8_t a) { return l.ReadSoftwareVersion(a); }},
        {"ReadModuleMode", ')', '0', [](CCommLink& l, uint8_t a) { return l.ReadModuleMode(a); }},
        {"ReadSystemSettings", 'A', '0', [](CCommLink& l, uint8_t a) { return l.ReadSystemSettings(a); }},
        {"ReadLimitControl", 'C', '0', [](CCommLink& l, uint8_t a) { return l.ReadLimitControl(a); }},
        {"ReadAnalogTimeConstants", 'E', '0', [](CCommLink& l, uint8_t a) { return l.ReadAnalogTimeConstants(a); }},
        {"ReadLimitTimeControl", 'G', '0', [](CCommLink& l, uint8_t a) { return l.ReadLimitTimeControl(a); }},
        {"ReadRelayControl", 'I', '0', [](CCommLink& l, uint8_t a) { return l.ReadRelayControl(a); }},
        {"ReadBinaryInputs", 'K', '0', [](CCommLink& l, uint8_t a) { return l.ReadBinaryInputs(a); }},
        {"ReadRotationDirection", 'M', '0', [](CCommLink& l, uint8_t a) { return l.ReadRotationDirection(a); }},
        {"ReadDeviceIdent", '<', '0', [](CCommLink& l, uint8_t a) { return l.ReadDeviceIdent(a); }},
        {"ReadStatus", '>', '0', [](CCommLink& l, uint8_t a) { return l.ReadStatus(a); }},
        {"ReadSwitchSelections", 'C', '1', [](CCommLink& l, uint8_t a) { return l.ReadSwitchSelections(a); }},
        {"ReadCommand", 'Y', '0', [](CCommLink& l, uint8_t a) { return l.ReadCommand(a); }},
        {"ReadSensorMonitor", 'W', '0', [](CCommLink& l, uint8_t a) { return l.ReadSensorMonitor(a); }},
        {"ReadCalibrationWordsBlock5", '6', '5', [](CCommLink& l, uint8_t a) { return l.ReadCalibrationBlock(a, 5); }},
        {"ReadCalibrationBlock0", '6', '0', [](CCommLink& l, uint8_t a) { return l.ReadCalibrationBlock(a, 0); }},
        {"ReadCalibrationBlock3", '6', '3', [](CCommLink& l, uint8_t a) { return l.ReadCalibrationBlock(a, 3); }},
        {"ReadCalibrationDate0", '8', '0', [](CCommLink& l, uint8_t a) { return l.ReadCalibrationDate(a, 0); }},
        {"ReadSerialNumber0", ':', '0', [](CCommLink& l, uint8_t a) { return l.ReadSerialNumber(a, 0); }},
    };
    // Selectors 0 to 2 become the characters '0' to '2'.
    for (int s = 0; s <= 2; ++s)
        all.push_back({"ReadMeasuredValues", '?', char('0' + s),
                       [s](CCommLink& l, uint8_t a) { return l.ReadMeasuredValues(a, s); }});
    for (int s = 0; s <= 4; ++s) {
        all.push_back({"ReadProcessSettings", 'Q', char('0' + s),
                       [s](CCommLink& l, uint8_t a) { return l.ReadProcessSettings(a, s); }});
        all.push_back({"ReadLimitValues", 'S', char('0' + s),
                       [s](CCommLink& l, uint8_t a) { return l.ReadLimitValues(a, s); }});
    }
    for (int s = 0; s <= 2; ++s)
        all.push_back({"ReadAnalogOutputs", 'U', char('0' + s),
                       [s](CCommLink& l, uint8_t a) { return l.ReadAnalogOutputs(a, s); }});
    for (int s : {1, 2})
        all.push_back({"ReadTestValues", 'Y', char('0' + s),
                       [s](CCommLink& l, uint8_t a) { return l.ReadTestValues(a, s); }});
    // Selector 13 is sent as 'D', since '0' + 13 would give '='.
    for (int s : {0, 1, 2, 13})
        all.push_back({"ReadProcessAccess", 'O', s == 13 ? 'D' : char('0' + s),
                       [s](CCommLink& l, uint8_t a) { return l.ReadProcessAccess(a, s); }});
    return all;
}

// Mostly characters that number texts are made of, so that the decoders get past their first
// digit, plus the words a careless conversion would take for infinity or NaN, plus any byte.
std::string garbage(std::mt19937& random, int length)
{
    // Nine in ten characters come from this alphabet and one in ten is any byte from 1 to 255, so
    // a zero byte never appears.
    static const std::string alphabet = "0123456789ABCDEF+-.eE  infINFnanNAN";
    std::uniform_int_distribution<int> pick(0, int(alphabet.size()) - 1);
    std::uniform_int_distribution<int> anyByte(1, 255);
    std::uniform_int_distribution<int> which(0, 9);
    std::string text;
    for (int i = 0; i < length; ++i)
        text += which(random) == 0 ? char(anyByte(random)) : alphabet[size_t(pick(random))];
    return text;
}

// Takes any range of doubles, a brace list or a record's own array. A non-finite value fails with
// the field name and the value.
template <typename Range>
void expectFinite(const Range& values, const char* field)
{
    for (double v : values)
        EXPECT_TRUE(std::isfinite(v)) << field << " = " << v;
}

// Checks only module m's records. Every numeric field must be finite, and each name at most 8
// characters however long the garbage was.
void expectUsableRecords(const rv::CRV6200_Document& doc, uint8_t m)
{
    const auto& p = doc.CProcess[m];
    expectFinite(std::initializer_list<double>{p.MinMeasuringTime, p.SpeedDeviation}, "CProcess");
    expectFinite(p.MachineFactor, "MachineFactor");
    expectFinite(p.NominalSpeed, "NominalSpeed");
    expectFinite(p.PulsesPerRotation, "PulsesPerRotation");
    expectFinite(p.LimitLower, "LimitLower");
    expectFinite(p.LimitUpper, "LimitUpper");
    expectFinite(p.AnalogStart, "AnalogStart");
    expectFinite(p.AnalogFinal, "AnalogFinal");
    expectFinite(p.TestUpper, "TestUpper");
    expectFinite(p.TestLower, "TestLower");
    expectFinite(doc.CConfig[m].AnalogTimeConstant, "AnalogTimeConstant");
    const auto& d = doc.DeviceInfo[m];
    expectFinite(std::initializer_list<double>{d.SoftwareVersion, d.FunctionValue, d.MaxValue,
                                               d.ThirdValue},
                 "DeviceInfo");
    expectFinite(d.MeasuredValue, "MeasuredValue");
    expectFinite(d.AnalogOutput, "AnalogOutput");
    expectFinite(doc.CalibrationData[m].CalibrationValue, "CalibrationValue");
    EXPECT_LE(p.ProcessName.size(), 8u);
    EXPECT_LE(doc.CConfig[m].ConfigurationName.size(), 8u);
    EXPECT_LE(d.MotherboardType.size(), 8u);
}

} // namespace

TEST(AnswerGarbage, EveryReadTelegramDecodesNonsenseIntoUsableValues)
{
    PtyPeer peer;
    rv::test::ScriptedPrompter prompter;
    CCommLink link{&prompter, nullptr};
    rv::CRV6200_Document doc;
    link.AttachDocument(&doc);
    link.Port().SetPathResolver([&peer](int) { return peer.slavePath(); });
    ASSERT_EQ(link.Port().Reopen(1, false, 2400), 1);

    // A fixed seed gives the same garbage on every run, so a failure repeats.
    std::mt19937 random(20261212);
    const uint8_t module = 4;
    for (double version : {0.16, 0.17, 0.18, 0.22}) {
        for (const auto& telegram : readTelegrams()) {
            // Telegrams this version does not carry are not sent at all.
            if (telegram.code == 'O' && version <= 0.17)
                continue;
            // 'U' with selector '0' is sent only below version 0.17.
            if (telegram.code == 'U' && telegram.selector == '0' && version >= 0.17)
                continue;
            // Three rounds, each with fresh garbage, per telegram and version.
            for (int round = 0; round < 3; ++round) {
                // The version answer itself is garbage too; put the one under test back.
                doc.DeviceInfo[module].SoftwareVersion = version;
                // The payload is exactly the expected length, so the frame passes the length check
                // and the decoders get to the garbage.
                const int length = rv::ExpectedAnswerLength(telegram.code, telegram.selector);
                ASSERT_GE(length, 0) << telegram.name;
                // Status 0 and a correct checksum make the link take the answer as good.
                peer.queue(PtyPeer::answer(telegram.code, 0, garbage(random, length)));
                SCOPED_TRACE(std::string(telegram.name) + " at version " + std::to_string(version));
                // Every read must still return 1; the garbage is no reason to fail.
                EXPECT_EQ(telegram.call(link, module), 1);
                // One request only: a garbage payload must not start any repeat.
                EXPECT_EQ(peer.requests().size(), 1u);
                expectUsableRecords(doc, module);
                peer.clearRequests();
            }
        }
    }
    // Over all versions, telegrams and rounds, not one message box appears.
    EXPECT_EQ(prompter.boxCount(), 0u);
}
