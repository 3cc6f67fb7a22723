/*
 * Tests the byte-level string reader and writer and the configuration file path built on them.
 * ConfigFileCodec turns bytes into read data, ConfigurationFile::Apply puts that data into a
 * CRV6200_Document, and ConfigurationFile::Open and Save add file access plus message boxes, which
 * a ScriptedPrompter records. makeBusy and Snapshot let the refusal tests prove that a failed open
 * changes nothing in the document. expectFailedSaveKeepsEverything runs one save in a broken
 * environment and restores the environment before any assertion. Input files come from the
 * LegacyFiles helpers and live in a TempDir.
 */
#include "core/model/ArchiveReader.h"
#include "core/model/ArchiveWriter.h"
#include "core/model/ConfigurationFile.h"
#include "core/model/RV6200_Document.h"
#include "model/LegacyFiles.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <fstream>
#include <sys/resource.h>
#include <unistd.h>

using namespace rv;
using rv::test::ScriptedPrompter;
using rv::test::TempDir;

namespace {

using Bytes = std::vector<std::uint8_t>;

void writeFile(const std::filesystem::path& path, const Bytes& bytes)
{
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

Bytes readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    // Reads to the end of the stream, so a file that cannot be opened gives an empty vector.
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// A document that differs from a fresh one almost everywhere, to show that a failed open
// leaves every part of it alone.
void makeBusy(CRV6200_Document& doc)
{
    doc.SetInstalledModules(0b0110);
    doc.CommitInstallation();
    doc.CurrentModule = 2;
    for (std::uint8_t m = 0; m < 16; ++m) {
        doc.CConfig[m].SetConfigurationName("Busy");
        doc.CProcess[m].SetLimitUpper(1, 777.0 + m);
    }
    doc.PasswordManager.Code[0] = 5;
    doc.PasswordManager.Code[2] = 99;
    doc.AccessLevel = 2;
    doc.NewConfiguration = true;
}

// Copies the fields makeBusy sets plus both installation masks, the current module and both change
// groups of each change mask, so one defaulted == compares the whole state before and after.
struct Snapshot {
    explicit Snapshot(const CRV6200_Document& doc)
        : config(doc.CConfig), process(doc.CProcess), codes(doc.PasswordManager.Code),
          installed(doc.InstalledModules), edited(doc.EditedInstalledModules),
          current(doc.CurrentModule), saved{doc.ChangedSinceSaved[0], doc.ChangedSinceSaved[1]},
          written{doc.ChangedSinceWritten[0], doc.ChangedSinceWritten[1]},
          level(doc.AccessLevel), isNew(doc.NewConfiguration)
    {
    }
    bool operator==(const Snapshot&) const = default;
    std::array<CConfig, 16> config;
    std::array<CProcess, 16> process;
    std::array<std::uint32_t, 4> codes;
    std::uint16_t installed, edited;
    std::uint8_t current;
    std::array<std::uint16_t, 2> saved, written;
    std::uint8_t level;
    bool isNew;
};

} // namespace

TEST(ArchiveStrings, LengthPrefixesRoundTrip)
{
    struct Case {
        std::size_t length;
        std::size_t prefix;
    };
    // In these cases a length up to 254 takes a one-byte prefix, 255 to 65533 a three-byte prefix,
    // and 65534 or more a seven-byte prefix. Each boundary is tested from both sides.
    for (const Case c : {Case{0, 1}, Case{8, 1}, Case{254, 1}, Case{255, 3}, Case{65533, 3},
                         Case{65534, 7}, Case{65535, 7}, Case{70000, 7}}) {
        const std::string text(c.length, 'x');
        ArchiveWriter out;
        out.PutString(text);
        ASSERT_EQ(out.Bytes().size(), c.prefix + c.length) << c.length;
        ArchiveReader in(out.Bytes());
        EXPECT_EQ(in.GetString(), text) << c.length;
        EXPECT_FALSE(in.Failed());
        // A Remaining() of zero shows that GetString consumed exactly the prefix plus the text.
        EXPECT_EQ(in.Remaining(), 0u);
    }
}

TEST(ArchiveStrings, Utf16FormIsReadAsEightBitText)
{
    const Bytes bytes = {0xFF, 0xFE, 0xFF, 0x03, 'O', 0, 0xE4, 0, 0x3A, 0x04, 7};
    ArchiveReader in(bytes);
    // The third character does not fit in eight bits and comes back as '?'. Reading 7 next shows
    // the reader stopped right after the string.
    EXPECT_EQ(in.GetString(), "O\xE4?");
    EXPECT_EQ(in.GetU8(), 7);
    EXPECT_FALSE(in.Failed());
}

TEST(ArchiveStrings, LengthBeyondTheDataFailsWithoutAllocating)
{
    const Bytes hostile[] = {
        {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 'a'},       // 2 GiB of 8-bit text
        {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, // 4 G UTF-16 characters
        {0xFF, 0xFE, 0xFF, 0x02, 'a', 0},                       // one character short
        {0x05, 'a', 'b'},
        {0xFF, 0x01},
    };
    for (const auto& bytes : hostile) {
        ArchiveReader in(bytes);
        // Each case claims more text than follows, or cuts the prefix itself short. The reader
        // returns an empty string and sets the failed state instead of returning part of the data.
        EXPECT_EQ(in.GetString(), "");
        EXPECT_TRUE(in.Failed());
        EXPECT_EQ(in.GetU32(), 0u) << "a failed reader stays failed";
    }
}

TEST(ConfigFile, SizesAndHeaderOfFreshFiles)
{
    CRV6200_Document doc;
    Bytes empty = ConfigFileCodec::Write(doc);
    // 33 bytes is the header alone: the 25-character magic with its length byte (26 bytes), the
    // version string (5) and a two-byte installed mask.
    ASSERT_EQ(empty.size(), 33u);
    const std::string header(empty.begin(), empty.end());
    EXPECT_EQ(header, std::string("\x19RV6200-Configuration-File\x04" "0.11\0\0", 33));

    doc.SetInstalledModules(1);
    doc.CommitInstallation();
    const Bytes one = ConfigFileCodec::Write(doc);
    // One module record adds 429 - 33 = 396 bytes.
    ASSERT_EQ(one.size(), 429u);
    // Byte 31 is the low byte of the installed mask, which here is module 0 alone.
    EXPECT_EQ(one[31], 1);
    EXPECT_EQ(one[33], 0) << "module address";
    EXPECT_EQ(std::string(one.begin() + 35, one.begin() + 44), "\x08" "FactoryC");
    EXPECT_EQ(one[44] | one[45] << 8, 1) << "InstalledModulesCopy is the installation";
    // 33 header bytes, the address byte, 91 more record bytes and 9 further bytes put the process
    // name's length byte at 134 and its 8 characters right after it.
    EXPECT_EQ(std::string(one.begin() + 33 + 1 + 91 + 1 + 8, one.begin() + 33 + 1 + 91 + 18),
              "\x08" "FactoryP");
    EXPECT_EQ(one.back(), 0) << "EnableMask[4]";
}

TEST(ConfigFile, CurrentFileIsWrittenBackByteForByte)
{
    // 0x8421 installs modules 0, 5, 10 and 15, so the masks cover none, the lowest alone, a spread
    // and all sixteen.
    for (std::uint16_t installed : {0x0000, 0x0001, 0x8421, 0xFFFF}) {
        const Bytes original = rv::test::CurrentFile(installed);
        const auto read = ConfigFileCodec::Read(original);
        ASSERT_EQ(read.Status, ConfigFileCodec::ReadStatus::Ok);
        CRV6200_Document doc;
        ConfigurationFile::Apply(doc, read.Data);
        EXPECT_EQ(ConfigFileCodec::Write(doc), original) << installed;
    }
}

TEST(ConfigFile, NamesLongerThanAModuleHoldsSurviveOpenAndSave)
{
    CRV6200_Document source;
    source.SetInstalledModules(0x0001);
    source.CommitInstallation();
    // 300 characters is more than the 254 that fit a one-byte prefix, so this also exercises the
    // three-byte prefix.
    const std::string longName(300, 'N');
    source.CConfig[0].SetConfigurationName(longName);
    source.CProcess[0].SetProcessName(longName + "P");
    const Bytes original = ConfigFileCodec::Write(source);

    const auto read = ConfigFileCodec::Read(original);
    ASSERT_EQ(read.Status, ConfigFileCodec::ReadStatus::Ok);
    CRV6200_Document doc;
    ConfigurationFile::Apply(doc, read.Data);
    EXPECT_EQ(doc.CConfig[0].ConfigurationName, longName);
    EXPECT_EQ(ConfigFileCodec::Write(doc), original);
}

TEST(ConfigFile, LegacyVersion05IsConverted)
{
    const auto read = ConfigFileCodec::Read(rv::test::LegacyFile("0.05", 3));
    ASSERT_EQ(read.Status, ConfigFileCodec::ReadStatus::Ok);
    const auto& data = read.Data;
    EXPECT_EQ(data.InstalledModules, 0b1110) << "a count of 3 means modules 1 to 3";
    CConfig standardConfig;
    CProcess standardProcess;
    // Module 0 is absent from a count-based legacy file, so it must equal standard records with
    // address 0 set explicitly.
    standardConfig.ModuleAddress = standardProcess.ModuleAddress = 0;
    EXPECT_EQ(data.Config[0], standardConfig);
    EXPECT_EQ(data.Process[0], standardProcess);

    for (std::uint8_t m = 1; m <= 3; ++m) {
        const auto& c = data.Config[m];
        const auto& p = data.Process[m];
        EXPECT_EQ(c.ModuleAddress, m);
        EXPECT_EQ(c.ModuleConstruction, m);
        EXPECT_EQ(c.ConfigurationName, "Conf" + std::to_string(m));
        EXPECT_EQ(c.InstalledModulesCopy, 0b1110);
        EXPECT_EQ(c.PermissibleAddressesLow, 255);
        EXPECT_EQ(c.PermissibleAddressesHigh, 255);
        EXPECT_EQ(c.RelayCard2Type, 5);
        // The expected values trace the distinct bytes LegacyFile writes. SystemDefinitions[3] is
        // the last of 10..13, Switches[7] is the last of the 21 bytes 20..40, and the 24-byte
        // block 50..73 starts with LimitModeBits and ends with RotationDirection.
        EXPECT_EQ(c.SystemDefinitions[3], 13);
        EXPECT_EQ(c.Switches[7], 40);
        EXPECT_EQ(c.AnalogTimeConstant, (std::array<double, 3>{7.0, 8.0, 9.0}));
        EXPECT_EQ(c.LimitModeBits[0], 50);
        EXPECT_EQ(c.RotationDirection[2], 73);

        // A 0.05 record stores no minimum measuring time, so 0.01 does not come from the file.
        EXPECT_EQ(p.MinMeasuringTime, 0.01);
        EXPECT_EQ(p.ProcessName, "Proc" + std::to_string(m));
        EXPECT_EQ(p.ProcessFlags, 0x01 | 0x20 | 0x80) << "range bytes 1, 0, 7 -> bits 5 and 7";
        EXPECT_EQ(p.NominalSpeed[0], 1500.0 + 100.0 * m);
        // Limits are written as lower/upper pairs of 100 + i, so pair 3 is 106 and 107. Analog
        // start/final values and test upper/lower values follow the same pairing.
        EXPECT_EQ(p.LimitLower[3], 106.0);
        EXPECT_EQ(p.LimitUpper[3], 107.0);
        EXPECT_EQ(p.LimitPulses[2], 6);
        EXPECT_EQ(p.AnalogStart[2], 204.0);
        EXPECT_EQ(p.AnalogFinal[2], 205.0);
        EXPECT_EQ(p.SpeedDeviation, 42.0);
        EXPECT_EQ(p.TestUpper[0], 300.0) << "the spare byte after the deviation is skipped";
        EXPECT_EQ(p.TestLower[2], 305.0);
        // 0.05 files carry no password codes, so every module gets the standard codes.
        EXPECT_EQ(p.PasswordCode, CRVPasswordManager::kStandardCodes);
        EXPECT_EQ(p.EnableMask, (std::array<std::uint8_t, 6>{255, 255, 143, 1, 0, 0}));
    }
}

TEST(ConfigFile, LegacyVersion06IsConverted)
{
    const auto read = ConfigFileCodec::Read(rv::test::LegacyFile("0.06", 2));
    ASSERT_EQ(read.Status, ConfigFileCodec::ReadStatus::Ok);
    EXPECT_EQ(read.Data.InstalledModules, 0b110);
    const auto& c = read.Data.Config[2];
    const auto& p = read.Data.Process[2];
    // In 0.06 the copy is taken from the file and need not match the installed mask, which the
    // count still decides.
    EXPECT_EQ(c.InstalledModulesCopy, 0x1234);
    EXPECT_EQ(c.PermissibleAddressesLow, 0x0F);
    EXPECT_EQ(c.PermissibleAddressesHigh, 0xF0);
    EXPECT_EQ(c.AnalogTimeConstant, (std::array<double, 3>{1.5, 2.5, 3.5}));
    EXPECT_EQ(c.RotationDirection[2], 73);
    EXPECT_EQ(p.MinMeasuringTime, 0.25);
    EXPECT_EQ(p.ProcessFlags, 0x01) << "no range bytes in 0.06";
    EXPECT_EQ(p.TestUpper[0], 300.0);
    EXPECT_EQ(p.TestLower[2], 305.0);
    // Levels 1 to 3 are the file's 11, 22 and 33 * 2 for module 2.
    EXPECT_EQ(p.PasswordCode, (std::array<std::uint32_t, 4>{778783769u, 11, 22, 66}));
    // The bytes 7, 8 and 9 that end each 0.06 process record land in mask entries 2 to 4.
    EXPECT_EQ(p.EnableMask, (std::array<std::uint8_t, 6>{255, 255, 7, 8, 9, 0}));
}

TEST(ConfigFile, OpenEffectsOnTheDocument)
{
    TempDir dir;
    const auto path = dir.file("legacy.rvc");
    // A count of 3 installs modules 1, 2 and 3.
    writeFile(path, rv::test::LegacyFile("0.06", 3));

    CRV6200_Document doc;
    makeBusy(doc);
    doc.LimitRangeError = 0b10;
    doc.CurrentModule = 0;
    ScriptedPrompter prompter;
    ASSERT_TRUE(ConfigurationFile::Open(doc, path, prompter));
    EXPECT_EQ(prompter.boxCount(), 0u);

    EXPECT_EQ(doc.InstalledModules, 0b1110);
    EXPECT_EQ(doc.EditedInstalledModules, 0b1110);
    // The current module moves to the lowest installed one, and module 3 gets rank 2 after modules
    // 1 and 2.
    EXPECT_EQ(doc.CurrentModule, 1);
    EXPECT_EQ(doc.CConfig[3].InstalledRank, 2);
    EXPECT_EQ(doc.CConfig[0].ConfigurationName, "FactoryC") << "absent modules at standard values";
    EXPECT_EQ(doc.CProcess[9].LimitUpper[1], 1100.0);
    EXPECT_EQ(doc.PasswordManager.Code, (std::array<std::uint32_t, 4>{5, 11, 22, 99}))
        << "levels 1-3 from the highest installed module, level 0 untouched";
    // Module 2's NominalSpeed[3] is 1500 + 200 + 3, and times 0.01 that gives 17.03.
    EXPECT_EQ(doc.CProcess[2].PercentFactor[3], (1500.0 + 200.0 + 3) * 0.01);
    EXPECT_EQ(doc.CProcess[0].PercentFactor[0], 1.0);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.ChangedSinceWritten[0] | doc.ChangedSinceWritten[1], 0u);
    EXPECT_FALSE(doc.NewConfiguration);
    EXPECT_EQ(doc.AccessLevel, kNoPasswordLevel);
    EXPECT_EQ(doc.LimitRangeError, 0b10) << "opening does not touch the consistency mask";
    for (std::uint8_t m = 0; m < 16; ++m)
        EXPECT_EQ(doc.CProcess[m].ModuleAddress, m);

    doc.CProcess[3].SetSpeedDeviation(1.0);
    EXPECT_EQ(doc.ChangedSinceSaved[kProcessGroup], 1u << 3) << "records still tracked after open";
}

TEST(ConfigFile, VersionTextIsComparedAsANumber)
{
    struct Case {
        const char* version;
        bool accepted;
    };
    for (const Case c : {Case{"0.11", true}, Case{"0.110", true}, Case{"0.1", true},
                         Case{"0.12", false}, Case{"1.0", false}, Case{"0.11beta", true},
                         Case{"0.111", false}, Case{"abc", true}, Case{"", true},
                         Case{"1.1e-1", true}, Case{"\n0.12", false}, Case{"inf", true}}) {
        ArchiveWriter out;
        out.PutString(ConfigFileCodec::kMagic);
        out.PutString(c.version);
        // Versions below 0.07 use the old header tail, a count byte and a two-byte spare. Others
        // carry the two-byte installed mask, so each case gets the tail its layout reads.
        const bool old = ConfigFileCodec::VersionNumber(c.version) < 0.07;
        if (old) {
            out.PutU8(0);
            out.PutU16(0);
        } else {
            out.PutU16(0);
        }
        const auto read = ConfigFileCodec::Read(out.Bytes());
        // The table expects refusal only for a value above 0.11. Trailing text, an empty string
        // and text with no leading number still pass, and a newline in front of 0.12 does not hide
        // it.
        EXPECT_EQ(read.Status, c.accepted ? ConfigFileCodec::ReadStatus::Ok
                                          : ConfigFileCodec::ReadStatus::NewerVersion)
            << c.version;
    }
}

TEST(ConfigFile, HeaderRefusalsShowTheirMessage)
{
    struct Case {
        Bytes bytes;
        std::string text;
    };
    ArchiveWriter newer;
    newer.PutString(ConfigFileCodec::kMagic);
    newer.PutString("0.12");
    newer.PutU16(0);
    ArchiveWriter wrongCase;
    // A single lower-case letter in the magic makes the file unrecognised.
    wrongCase.PutString("RV6200-configuration-File");
    wrongCase.PutString("0.11");
    wrongCase.PutU16(0);
    // An empty file and the start of an unrelated file both get the not-a-configuration message.
    const Case cases[] = {
        {newer.Bytes(), "This RV6200 Configuration File was saved with a newer RV6200 application "
                        "(Version 0.12).\nYour RV6200 application (Version 0.11) cannot open this File!"},
        {wrongCase.Bytes(), "This File is not a RV6200 Configuration File!"},
        {{}, "This File is not a RV6200 Configuration File!"},
        {{'P', 'K', 3, 4, 0, 0}, "This File is not a RV6200 Configuration File!"},
    };
    TempDir dir;
    for (const auto& c : cases) {
        writeFile(dir.file("x.rvc"), c.bytes);
        CRV6200_Document doc;
        makeBusy(doc);
        const Snapshot before(doc);
        ScriptedPrompter prompter;
        EXPECT_FALSE(ConfigurationFile::Open(doc, dir.file("x.rvc"), prompter));
        ASSERT_EQ(prompter.boxCount(), 1u);
        const auto box = prompter.boxes()[0];
        EXPECT_EQ(box.text, c.text);
        EXPECT_EQ(box.caption, "Open File");
        EXPECT_EQ(box.icon, BoxIcon::Stop);
        EXPECT_EQ(prompter.beeps(), std::vector<BeepKind>{BeepKind::Stop});
        // A refused header must leave every snapshot field as makeBusy set it.
        EXPECT_TRUE(Snapshot(doc) == before);
    }
}

TEST(ConfigFile, TruncatedFilesAreRefusedAndLeaveTheDocumentAlone)
{
    // Modules 1, 2 and 15.
    const Bytes whole = rv::test::CurrentFile(0b1000000000000110);
    TempDir dir;
    const auto path = dir.file("cut.rvc");
    CRV6200_Document doc;
    makeBusy(doc);
    const Snapshot before(doc);
    // Every cut inside the body, and a few inside the header.
    for (std::size_t length = 1; length < whole.size(); length += length < 40 ? 1 : 7) {
        // Steps of one byte up to 40, then of seven. The length always stays below the full size,
        // so every file written is short.
        writeFile(path, Bytes(whole.begin(), whole.begin() + static_cast<long>(length)));
        ScriptedPrompter prompter;
        EXPECT_FALSE(ConfigurationFile::Open(doc, path, prompter)) << length;
        ASSERT_EQ(prompter.boxCount(), 1u) << length;
        const auto text = prompter.boxes()[0].text;
        if (length >= 26) { // past the magic: the header is right, the body is short
            EXPECT_NE(text.find(path.string()), std::string::npos) << length << ": " << text;
        }
        // The same document is reused for every cut, so any change made by one failed open would
        // show in all later checks.
        EXPECT_TRUE(Snapshot(doc) == before) << length;
    }
}

TEST(ConfigFile, HostileNameLengthIsRefused)
{
    Bytes bytes = rv::test::CurrentFile(1);
    // The configuration name's length byte sits at 35: claim 2 GiB there.
    bytes.erase(bytes.begin() + 35, bytes.begin() + 36);
    // A seven-byte prefix replaces the one-byte length. What follows is the rest of the original
    // file, far shorter than the length it claims.
    const Bytes prefix = {0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x80};
    bytes.insert(bytes.begin() + 35, prefix.begin(), prefix.end());
    TempDir dir;
    writeFile(dir.file("h.rvc"), bytes);
    CRV6200_Document doc;
    makeBusy(doc);
    const Snapshot before(doc);
    ScriptedPrompter prompter;
    EXPECT_FALSE(ConfigurationFile::Open(doc, dir.file("h.rvc"), prompter));
    ASSERT_EQ(prompter.boxCount(), 1u);
    EXPECT_NE(prompter.boxes()[0].text.find("damaged or incomplete"), std::string::npos);
    EXPECT_TRUE(Snapshot(doc) == before);
}

TEST(ConfigFile, MissingFileGetsAMessage)
{
    TempDir dir;
    CRV6200_Document doc;
    ScriptedPrompter prompter;
    EXPECT_FALSE(ConfigurationFile::Open(doc, dir.file("none.rvc"), prompter));
    ASSERT_EQ(prompter.boxCount(), 1u);
    EXPECT_NE(prompter.boxes()[0].text.find("none.rvc"), std::string::npos);
    // The same prompter is reused, so this second call is checked only by its result.
    EXPECT_FALSE(ConfigurationFile::Open(doc, dir.path(), prompter)) << "a folder is no file";
}

TEST(ConfigFile, SaveThenOpenRestoresTheInstallation)
{
    TempDir dir;
    const auto path = dir.file("plant.rvc");
    CRV6200_Document doc;
    doc.SetInstalledModules(0b100100);
    doc.CommitInstallation();
    doc.CConfig[5].SetConfigurationName("Turbine");
    doc.CProcess[2].SetLimitUpper(3, 1600.0);
    // NewConfiguration and AccessLevel are set here to show that a successful save resets both.
    doc.NewConfiguration = true;
    doc.AccessLevel = 1;
    ScriptedPrompter prompter;
    ASSERT_TRUE(ConfigurationFile::Save(doc, path, prompter));
    EXPECT_EQ(prompter.boxCount(), 0u);
    EXPECT_FALSE(doc.IsModified());
    // The saved state is clean, while the written mask holds exactly the installed modules 2 and
    // 5.
    EXPECT_EQ(doc.ChangedSinceWritten[0] | doc.ChangedSinceWritten[1], 0b100100) << "still to be written";
    EXPECT_FALSE(doc.NewConfiguration);
    EXPECT_EQ(doc.AccessLevel, kNoPasswordLevel);
    // Save stamps the installed mask into each installed module's copy and leaves module 4, which
    // is not installed, at 0.
    EXPECT_EQ(doc.CConfig[5].InstalledModulesCopy, 0b100100);
    EXPECT_EQ(doc.CConfig[4].InstalledModulesCopy, 0);

    CRV6200_Document other;
    ASSERT_TRUE(ConfigurationFile::Open(other, path, prompter));
    EXPECT_EQ(other.CConfig, doc.CConfig);
    EXPECT_EQ(other.CProcess, doc.CProcess);
    EXPECT_EQ(std::filesystem::directory_iterator(dir.path())->path(), path) << "no temporary left";
}

TEST(ConfigFile, SaveIsRefusedWhileLimitsAreInconsistent)
{
    TempDir dir;
    CRV6200_Document doc;
    doc.CProcess[0].SetLimitUpper(0, 5.0);
    // The nonzero LimitRangeError is what blocks the save. The limit change only makes the
    // document modified.
    doc.LimitRangeError = 1;
    ScriptedPrompter prompter;
    EXPECT_FALSE(ConfigurationFile::Save(doc, dir.file("x.rvc"), prompter));
    ASSERT_EQ(prompter.boxCount(), 1u);
    const auto box = prompter.boxes()[0];
    EXPECT_EQ(box.caption, "Consistency check Process Parameters");
    EXPECT_EQ(box.text, "Some values of the process parameters <Limit Values> are out of the valid "
                        "range !\nPlease check the process parameters <Limit Values> !");
    EXPECT_EQ(box.icon, BoxIcon::Information);
    EXPECT_EQ(prompter.beeps(), std::vector<BeepKind>{BeepKind::Asterisk});
    EXPECT_TRUE(doc.IsModified());
    // The refusal comes before any file is created.
    EXPECT_FALSE(std::filesystem::exists(dir.file("x.rvc")));
}

namespace {

// A failing save must report, keep the document modified and leave the old file as it was.
void expectFailedSaveKeepsEverything(const std::function<void(const std::filesystem::path&)>& breakIt,
                                     const std::function<void()>& mendIt)
{
    TempDir dir;
    const auto path = dir.file("old.rvc");
    const Bytes old = rv::test::CurrentFile(0b11);
    writeFile(path, old);

    CRV6200_Document doc;
    // All sixteen modules make the new file much larger than the old one and past the 200-byte
    // limit of the full-disk test.
    doc.SetInstalledModules(0xFFFF);
    doc.CommitInstallation();
    doc.CProcess[7].SetNominalSpeed(0, 3000.0);
    doc.NewConfiguration = true;

    ScriptedPrompter prompter;
    // breakIt gets the TempDir folder. mendIt runs right after Save and before any ASSERT, so a
    // failing assertion cannot leave the folder or the limit broken for TempDir cleanup or for
    // later tests.
    breakIt(dir.path());
    const bool saved = ConfigurationFile::Save(doc, path, prompter);
    mendIt();
    EXPECT_FALSE(saved);
    ASSERT_EQ(prompter.boxCount(), 1u);
    EXPECT_EQ(prompter.boxes()[0].caption, "Save File");
    EXPECT_NE(prompter.boxes()[0].text.find("old.rvc"), std::string::npos);
    EXPECT_EQ(prompter.beeps(), std::vector<BeepKind>{BeepKind::Stop});
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(doc.NewConfiguration);
    // A failed save must not stamp the installation into the records, so module 7's copy stays 0.
    EXPECT_EQ(doc.CConfig[7].InstalledModulesCopy, 0);
    EXPECT_EQ(readFile(path), old);
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path()))
        ++files;
    EXPECT_EQ(files, 1u) << "the temporary file is removed";
}

} // namespace

TEST(ConfigFile, SaveIntoReadOnlyFolderFails)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser writes into read-only folders; the full-disk test covers this";
    std::filesystem::path folder;
    expectFailedSaveKeepsEverything(
        [&](const std::filesystem::path& dir) {
            folder = dir;
            // Read and search rights but no write right, so no file can be created in the folder.
            std::filesystem::permissions(dir, std::filesystem::perms::owner_read |
                                                  std::filesystem::perms::owner_exec);
        },
        [&] { std::filesystem::permissions(folder, std::filesystem::perms::owner_all); });
}

TEST(ConfigFile, SaveOnAFullDiskFails)
{
    // A file-size limit makes write() fail the way a full disk does, even for the superuser.
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of ending the
    // process. The previous handler is put back at the end.
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    expectFailedSaveKeepsEverything(
        [&](const std::filesystem::path&) {
            rlimit small = saved;
            // 200 bytes is far below a sixteen-module file, so writing the new file crosses the
            // limit.
            small.rlim_cur = 200;
            ::setrlimit(RLIMIT_FSIZE, &small);
        },
        [&] { ::setrlimit(RLIMIT_FSIZE, &saved); });
    std::signal(SIGXFSZ, previousHandler);
}
