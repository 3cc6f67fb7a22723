/*
 * Checks the record catalogue, the table of fields that names, gets and sets every configuration
 * and process element. sampleValue() derives a value away from the standard one from the field and
 * element indexes. fillSamples() stores these values, and expectSamples() recomputes and compares
 * them. The same pair checks both the file codec and the telegram writes and reads.
 */
#include "core/model/ConfigFileCodec.h"
#include "core/model/RecordCatalogue.h"
#include "jobs/SimulatedInstallation.h"

#include <gtest/gtest.h>

#include <set>

using namespace rv;

namespace {

// The address used for every sample record; the installed-modules mask 1u << kModule matches it.
constexpr std::uint8_t kModule = 2;

// A value away from the standard one in every element, varied from field to field, and within
// what the narrowest telegram encoding carries (a hex digit, hundredths in a byte, one
// decimal of seconds).
FieldValue sampleValue(const RecordField& f, std::size_t fieldIndex, std::size_t element)
{
    // Records as constructed hold the standard values each sample must differ from.
    static const CConfig freshConfig;
    static const CProcess freshProcess;
    const FieldValue standard = f.Get(freshConfig, freshProcess, element);
    // n varies the sample from field to field; field 2, element 1 gives n = 13. For U8, k starts
    // at 0: 1 + 13 % 3 = 2 is taken unless it is the standard value, and then 3. The F64 loop
    // works the same way with the halves 0.5 to 2.0. The result depends only on the arguments,
    // which is why expectSamples() can recompute it.
    const std::size_t n = fieldIndex * 5 + element * 3;
    switch (f.Type) {
    case FieldType::U8:
        for (std::size_t k = 0;; ++k)
            if (FieldValue v = std::uint32_t(1 + (n + k) % 3); v != standard)
                return v;
    case FieldType::U16: return std::uint32_t{1u << kModule}; // the installed-modules copy
    case FieldType::U32: return std::uint32_t(1000 + n);
    case FieldType::F64:
        for (std::size_t k = 0;; ++k)
            if (FieldValue v = 0.5 * double(1 + (n + k) % 4); v != standard)
                return v;
    case FieldType::Text: return "F" + std::to_string(fieldIndex);
    }
    // Reached only for a type the switch does not list.
    return {};
}

void fillSamples(CConfig& c, CProcess& p)
{
    // Only elements marked InFile are set; expectSamples() checks the same set.
    const auto fields = RecordFields();
    for (std::size_t k = 0; k < fields.size(); ++k)
        for (std::size_t i = 0; i < fields[k].Count; ++i)
            if (fields[k].InFile(i))
                fields[k].Set(c, p, i, sampleValue(fields[k], k, i));
}

// Every element that files and modules keep, compared with the sample it was given.
void expectSamples(const CConfig& c, const CProcess& p, const char* how)
{
    const auto fields = RecordFields();
    for (std::size_t k = 0; k < fields.size(); ++k)
        for (std::size_t i = 0; i < fields[k].Count; ++i)
            if (fields[k].InFile(i)) {
                EXPECT_EQ(fields[k].Get(c, p, i), sampleValue(fields[k], k, i))
                    << how << ": " << fields[k].Name << "[" << i << "]";
            }
}

TEST(RecordCatalogue, ListsEachFieldOnceWithItsShape)
{
    std::set<std::string_view> names;
    for (const RecordField& f : RecordFields()) {
        // insert returns false in .second for a name already seen.
        EXPECT_TRUE(names.insert(f.Name).second) << f.Name;
        EXPECT_GE(f.Count, 1u) << f.Name;
        // The lookup must return the catalogue entry itself, compared by address.
        EXPECT_EQ(FindRecordField(f.Name), &f);
    }
    ASSERT_NE(FindRecordField("RelayControl"), nullptr);
    EXPECT_EQ(FindRecordField("RelayControl")->Count, 7u);
    EXPECT_EQ(FindRecordField("RelayControl")->Group, kConfigGroup);
    EXPECT_EQ(FindRecordField("NominalSpeed")->Type, FieldType::F64);
    EXPECT_EQ(FindRecordField("ProcessName")->Type, FieldType::Text);
    EXPECT_FALSE(FindRecordField("PasswordCode")->InFile(0)) << "the factory code stays out";
    EXPECT_EQ(FindRecordField("PercentFactor"), nullptr) << "derived, not a parameter";
}

TEST(RecordCatalogue, SetGoesThroughTheSetterAndMarksOnlyRealChanges)
{
    CRV6200_Document doc;
    const RecordField& limit = *FindRecordField("LimitUpper");
    const RecordField& name = *FindRecordField("ConfigurationName");
    const double stored = doc.CProcess[3].LimitUpper[1];

    // Set returns true for a value equal to the stored one and marks nothing. A real change
    // returns false and sets the module's bit (1u << 3 for module 3) in the saved and written
    // masks of that field's group only.
    EXPECT_TRUE(limit.Set(doc.CConfig[3], doc.CProcess[3], 1, stored)) << "same value";
    EXPECT_EQ(doc.ChangedSinceSaved[kProcessGroup], 0u);

    EXPECT_FALSE(limit.Set(doc.CConfig[3], doc.CProcess[3], 1, stored + 1.0));
    EXPECT_EQ(doc.ChangedSinceSaved[kProcessGroup], 1u << 3);
    EXPECT_EQ(doc.ChangedSinceWritten[kProcessGroup], 1u << 3);
    EXPECT_EQ(doc.ChangedSinceSaved[kConfigGroup], 0u);

    // A text field takes a std::string and marks the configuration group instead.
    EXPECT_FALSE(name.Set(doc.CConfig[3], doc.CProcess[3], 0, std::string("Pump")));
    EXPECT_EQ(doc.CConfig[3].ConfigurationName, "Pump");
    EXPECT_EQ(doc.ChangedSinceSaved[kConfigGroup], 1u << 3);
}

TEST(RecordCatalogue, EveryFieldSurvivesAFileRoundTrip)
{
    CRV6200_Document doc;
    doc.SetInstalledModules(1u << kModule);
    doc.CommitInstallation();
    fillSamples(doc.CConfig[kModule], doc.CProcess[kModule]);

    // Write and then Read must give Ok, after which every file element is compared with its
    // sample.
    const auto bytes = ConfigFileCodec::Write(doc);
    const auto read = ConfigFileCodec::Read(bytes);
    ASSERT_EQ(read.Status, ConfigFileCodec::ReadStatus::Ok);
    expectSamples(read.Data.Config[kModule], read.Data.Process[kModule], "file");
}

class RecordCatalogueOnModule : public test::SimulatedInstallation {
protected:
    RecordCatalogueOnModule() : SimulatedInstallation("2@0.22") {}
};

TEST_F(RecordCatalogueOnModule, EveryFieldSurvivesATelegramRoundTrip)
{
    doc.SetInstalledModules(1u << kModule);
    doc.CommitInstallation();
    fillSamples(doc.CConfig[kModule], doc.CProcess[kModule]);
    // The codes go out from the password manager, which the installation keeps in step.
    for (std::size_t level = 1; level <= 3; ++level)
        doc.PasswordManager.Code[level] = doc.CProcess[kModule].PasswordCode[level];

    // Each write returns 1 on success.
    ASSERT_EQ(link.WriteConfiguration(kModule), 1);
    ASSERT_EQ(link.WriteProcess(kModule), 1);

    // The standard values overwrite the samples in the document, so only the reads can bring them
    // back.
    doc.CConfig[kModule].SetStandardValues();
    doc.CProcess[kModule].SetStandardValues();
    ASSERT_EQ(link.ReadConfiguration(kModule), 1);
    ASSERT_EQ(link.ReadProcess(kModule), 1);
    expectSamples(doc.CConfig[kModule], doc.CProcess[kModule], "telegrams");
    // No message box may appear during the four exchanges.
    EXPECT_TRUE(prompter.boxes().empty());
}

} // namespace
