/*
 * Tests the printout of one module. ComputePrintMetrics derives margins, header, footer, printable
 * area, row pitches and value columns from a print device. BuildPrintSections turns the module's
 * records into titled sections of labelled rows, and PaginateSections places them on pages.
 * CPrintLayout combines these and renders each page with header and footer texts and lines.
 * Sections keep their id order, configuration sections start on a page after the process sections,
 * and a section moves to the next page unless more room than its height is left. The footer tests
 * fix the time zone to UTC so the printed dates are fixed.
 */
#include "core/model/RV6200_Document.h"
#include "core/print/PrintLayout.h"
#include "core/print/PrintStrings.h"
#include "res/StringTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "support/TempDir.h"

using namespace rv;

namespace {

// A4 at 600 dpi with a line of 100 pixels: T = 150, G = 110.
constexpr PrintDevice kPortrait{4960, 7016, 600, 600, 100};
// The same sheet turned sideways, used to show the margin moving from the left edge to the top.
constexpr PrintDevice kLandscape{7016, 4960, 600, 600, 100};

std::vector<std::string> TextsOf(const PrintPage& page)
{
    std::vector<std::string> out;
    for (const PrintText& t : page.texts)
        out.push_back(t.text);
    return out;
}

bool Contains(const std::vector<std::string>& texts, const std::string& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// This relies on the process sections having ids below ConfigSystem.
bool IsProcessSection(PrintSectionId id) { return int(id) < int(PrintSectionId::ConfigSystem); }

} // namespace

TEST(PrintMetrics, MarginMovesToTheTopOnALandscapePage)
{
    struct Case {
        PrintDevice device;
        int left, top, header, footerTop, areaTop, areaBottom;
    };
    // In portrait the left margin is 200 and the header ends at 510. Landscape moves the 200 to
    // the top, so the header and area start 200 lower, at 710 and 810. The area starts one line
    // below the header, 510 + 100 = 610, and ends one line above the footer.
    const Case cases[] = {
        {kPortrait, 200, 0, 510, 7016 - 50 - 310, 610, 7016 - 50 - 310 - 100},
        {kLandscape, 0, 200, 710, 4960 - 50 - 310, 810, 4960 - 50 - 310 - 100},
        // Odd line heights truncate each product on its own.
        {{2480, 3508, 300, 300, 47}, 100, 0, 239, 3508 - 23 - 145, 286, 3508 - 23 - 145 - 47},
    };
    for (const Case& c : cases) {
        const PrintMetrics m = ComputePrintMetrics(c.device);
        EXPECT_EQ(m.leftMargin, c.left);
        EXPECT_EQ(m.topMargin, c.top);
        EXPECT_EQ(m.headerHeight, c.header);
        EXPECT_EQ(m.footerTop, c.footerTop);
        EXPECT_EQ(m.areaTop, c.areaTop);
        EXPECT_EQ(m.areaBottom, c.areaBottom);
        EXPECT_EQ(m.T, c.device.lineHeight * 3 / 2);
        EXPECT_EQ(m.G, c.device.lineHeight * 11 / 10);
    }
    EXPECT_EQ(ComputePrintMetrics(kPortrait).valueColumns, (std::array<int, 4>{1440, 2220, 3000, 3780}));
    EXPECT_EQ(ComputePrintMetrics({2480, 3508, 301, 301, 40}).valueColumns,
              (std::array<int, 4>{722, 1113, 1505, 1896}));
}

TEST(PrintPagination, SectionsFollowTheirOrderAndConfigurationStartsItsOwnPage)
{
    CRV6200_Document doc;
    // The third device is tall enough to hold every process section on one page, which shows that
    // the configuration break does not come from lack of room.
    for (const PrintDevice& device : {kPortrait, kLandscape, PrintDevice{4960, 100000, 600, 600, 100}}) {
        CPrintLayout layout(doc, 0, device, {});
        const auto& sections = layout.Sections();
        const auto& places = layout.Placements();
        ASSERT_EQ(sections.size(), std::size_t(kPrintSectionCount));
        int lastProcessPage = 0;
        for (std::size_t i = 0; i < sections.size(); ++i) {
            EXPECT_EQ(int(sections[i].id), int(i));
            if (IsProcessSection(sections[i].id)) {
                lastProcessPage = places[i].page;
            } else {
                // Every configuration section lies on a page after the last process section.
                EXPECT_GT(places[i].page, lastProcessPage) << "section " << i;
            }
            // On a real page every section fits below the header and above the footer.
            EXPECT_GE(places[i].y, layout.Metrics().areaTop);
            EXPECT_LE(places[i].y + SectionHeight(layout.Metrics(), sections[i]), layout.Metrics().areaBottom);
            if (i > 0) {
                // Placements advance: each section is on a later page or lower on the same page.
                EXPECT_TRUE(places[i].page > places[i - 1].page || places[i].y > places[i - 1].y);
            }
        }
        EXPECT_EQ(places[int(PrintSectionId::ConfigSystem)].y, layout.Metrics().areaTop);
        // The page count equals the page of the last section, so no blank page follows it.
        EXPECT_EQ(layout.PageCount(), places.back().page);
    }
    // A page long enough for everything still puts the configuration on a page of its own.
    CPrintLayout tall(doc, 0, {4960, 100000, 600, 600, 100}, {});
    EXPECT_EQ(tall.PageCount(), 2);
    EXPECT_EQ(tall.Placements()[int(PrintSectionId::ParameterEnable)].page, 1);
    EXPECT_EQ(tall.Placements()[int(PrintSectionId::InputCard)].page, 2);
    // A4 portrait: process on one page, configuration on two.
    EXPECT_EQ(CPrintLayout(doc, 0, kPortrait, {}).PageCount(), 3);
}

TEST(PrintPagination, ASectionMovesOnWhenTheRestOfThePageIsNotLargerThanIt)
{
    CRV6200_Document doc;
    const auto sections = BuildPrintSections(doc, 0);
    const PrintMetrics base = ComputePrintMetrics(kPortrait);
    // Sensor monitor follows system settings at areaTop + L + height of system settings.
    const int sensorY = base.areaTop + base.L + SectionHeight(base, sections[0]);
    const int sensorHeight = SectionHeight(base, sections[1]);
    ASSERT_EQ(sensorHeight, base.T + base.G + base.L);
    struct Case {
        int freeBelowCursor;
        int sensorPage;
    };
    // Free room equal to the sensor monitor's height, or one less, sends it to page 2 at areaTop.
    // Only one pixel more keeps it on page 1 at sensorY.
    for (const Case c : {Case{sensorHeight, 2}, Case{sensorHeight - 1, 2}, Case{sensorHeight + 1, 1}}) {
        PrintMetrics m = base;
        m.areaBottom = sensorY + c.freeBelowCursor;
        int pages = 0;
        const auto places = PaginateSections(m, sections, pages);
        EXPECT_EQ(places[1].page, c.sensorPage) << "free " << c.freeBelowCursor;
        EXPECT_EQ(places[1].y, c.sensorPage == 1 ? sensorY : m.areaTop);
        EXPECT_EQ(places[0].page, 1);
    }
    // Limit Control keeps a line more below it than the other sections.
    int pages = 0;
    const auto places = PaginateSections(base, sections, pages);
    const auto lc = int(PrintSectionId::LimitControl);
    EXPECT_EQ(places[lc + 1].y - places[lc].y, 2 * base.L + SectionHeight(base, sections[lc]));
}

TEST(PrintPagination, APageTooShortForASectionPrintsNoBlankPages)
{
    CRV6200_Document doc;
    const auto sections = BuildPrintSections(doc, 0);
    PrintMetrics m = ComputePrintMetrics(kPortrait);
    m.areaBottom = m.areaTop + 300; // shorter than any section
    int pages = 0;
    const auto places = PaginateSections(m, sections, pages);
    for (std::size_t i = 0; i < places.size(); ++i) {
        // Each section gets a page of its own at areaTop, so the page count equals the number of
        // sections and no page stays empty.
        EXPECT_EQ(places[i].page, int(i) + 1) << "section " << i;
        EXPECT_EQ(places[i].y, m.areaTop);
    }
    EXPECT_EQ(pages, kPrintSectionCount);
}

namespace {

// Module 3 with values that differ from the standard values wherever a row could pick the
// wrong field, bit or list.
void SetKnownValues(CRV6200_Document& doc)
{
    CProcess& p = doc.CProcess[3];
    p.ProcessName = "PUMP-7";
    p.ProcessFlags = 0x01 | 0x02 | 0x04 | (2u << 3) | 0x40; // %, pulses, with ack, 3 measurements, out 2 high
    p.NominalSpeed = {1500, 1, 1, 1};
    p.SpeedUnit = {2, 0, 0, 0};
    p.MachineFactor = {2, 1, 1, 1};
    p.PulsesPerRotation = {120, 60, 60, 60};
    p.MinMeasuringTime = 0.25;
    p.SpeedDeviation = 150;
    p.AnalogStart = {0, 300, 750};
    p.AnalogFinal = {1500, 1200, 3000};
    p.LimitUpper = {1200, 1350, 1650, 15};
    p.LimitLower = {1125, 300, 0, -15};
    // Only limits 1 to 3 have pulses, so the fourth column prints as -.
    p.LimitPulses = {2, 7, 255};
    p.TestUpper = {1500, 750, 3};
    p.TestLower = {0, 375, 1.5};
    p.EnableMask = {255, 255, 0x8F, 0x03, 0x80, 0};
    // The factors follow the nominal speed of 1500, giving 15, and the expected percentages divide
    // by it: 150 shows as 10.00 % and 1200 as 80.00 %.
    p.RecomputePercentFactors();

    CConfig& c = doc.CConfig[3];
    c.ConfigurationName = "LINE_2";
    c.ModuleConstruction = 0x01 | 0x02; // individual, converter, no relay card
    c.InputCardType = 1;
    c.ConverterSettings = 0x00 | (1u << 2) | (2u << 4) | (0u << 6);
    // Bits 0 and 3 of the low byte and bit 7 of the high byte print as addresses 0, 3 and 15.
    c.PermissibleAddressesLow = 0b00001001;
    c.PermissibleAddressesHigh = 0b10000000;
    // Ticked boxes have their bit clear.
    c.SystemDefinitions = {0x01, 0x02 | 0x08, 0xE0, 0x10 | 0x0C};
    c.AnalogControl = {0, 4, 5};
    c.AnalogTimeConstant = {0.5, 9.9, 0};
    c.LimitControlMode = {1, 2, 0};
    c.LimitInput = {3, 1, 2};
    c.LimitFunction = {0, 5, 1};
    c.Limit4Function = 2;
    c.LimitModeBits = {0x00, 0x3F, 0x21, 0x10};
    c.LimitTime = {0, 12, 99, 5};
    c.RelayControl = {0, 1, 17, 0, 9, 11, 0};
    c.BinaryInput = {0, 1, 2, 3, 5, 8};
    c.Switches = {1, 2, 4, 13, 4, 0, 3, 1};
}

// Names one row of a section and its column values, up to four; columns a row lacks stay as empty
// strings.
struct ExpectedRow {
    PrintSectionId section;
    std::size_t row;
    std::string label;
    std::array<std::string, 4> values;
};

} // namespace

TEST(PrintSections, RowsOfAModuleWithKnownValues)
{
    CRV6200_Document doc;
    SetKnownValues(doc);
    const auto sections = BuildPrintSections(doc, 3);
    using S = PrintSectionId;
    const ExpectedRow expected[] = {
        {S::ProcessSystem, 0, "Process Name", {"PUMP-7"}},
        {S::ProcessSystem, 1, "Parameter Entry", {"in % of Nominal Speed"}},
        {S::ProcessSystem, 2, "Nominal Speed", {"1500.0"}},
        {S::ProcessSystem, 3, "Unit", {"RPM"}},
        {S::ProcessSystem, 4, "Pulses per rev", {"120.00"}},
        {S::ProcessSystem, 5, "Min Measuring Time", {"0.25"}},
        {S::ProcessSystem, 6, "Number of Measurements", {"3"}},
        {S::ProcessSystem, 7, "Messages", {"With Acknowledgement"}},
        {S::SensorMonitor, 0, "Speed Deviation", {"10.00 %"}},
        {S::ProcessAnalog, 0, "Analog Output", {"1", "2", "3"}},
        {S::ProcessAnalog, 1, "Range Start Value", {"0.00 %", "20.00 %", "50.00 %"}},
        {S::ProcessAnalog, 2, "Range Final Value", {"100.00 %", "80.00 %", "200.00 %"}},
        {S::ProcessAnalog, 3, "Output Range", {"0...5 mA", "2...10 V", "0...20 mA"}},
        {S::LimitValues, 0, "Limit", {"1", "2", "3", "4"}},
        {S::LimitValues, 1, "Upper Set Point", {"80.00 %", "90.00 %", "110.00 %", "1.00 %"}},
        {S::LimitValues, 2, "Lower Set Point", {"75.00 %", "20.00 %", "0.00 %", "-1.00 %"}},
        {S::LimitValues, 3, "Pulses", {"2", "7", "255", "-"}},
        {S::TestValues, 0, "Test", {"1", "2", "3"}},
        {S::TestValues, 1, "Upper Test Value", {"100.00 %", "50.00 %", "0.20 %"}},
        {S::TestValues, 2, "Lower Test Value", {"0.00 %", "25.00 %", "0.10 %"}},
        {S::ParameterEnable, 0, "Hierarchy", {"OEM", "Customer", "Micro Terminal"}},
        {S::ParameterEnable, 1, "Process 0", {"Process 0", "Process 0", "-"}},
        {S::ParameterEnable, 2, "Process 1", {"Process 1", "Process 1", "-"}},
        {S::ParameterEnable, 5, "Config. 1", {"-", "-", "-"}},
        {S::ParameterEnable, 8, "Commands", {"Commands", "-", "Commands"}},
        {S::ConfigSystem, 0, "Configuration Name", {"LINE_2"}},
        {S::ConfigSystem, 1, "Machine Factor", {"Individual"}},
        {S::ConfigSystem, 2, "Compact Module construction", {}},
        {S::ConfigSystem, 3, "Input card", {"E02"}},
        {S::ConfigSystem, 4, "Converter", {"RVA7730"}},
        {S::ConfigSystem, 5, "Relay card", {"-"}},
        {S::ConfigSystem, 6, "Permissible Module Addresses", {"0, 3, 15"}},
        {S::SystemDefinitions, 0, "System OK", {"System AND Supply AND Monitor"}},
        {S::SystemDefinitions, 1, "Module OK", {"Supply AND Monitor AND 2 of 3 Measurements"}},
        {S::SystemDefinitions, 2, "Supply OK", {"Supply 1"}},
        {S::SystemDefinitions, 3, "Fault condition", {"System OR Supply 1 OR Supply 2 OR Supply 1 and 2 OR"}},
        {S::SystemDefinitions, 4, "", {"Monitor 1"}},
        {S::SystemDefinitions, 5, "Monitor", {"Max"}},
        {S::SystemDefinitions, 6, "Monitor 1", {"Static AND Dynamic AND 3 of 3"}},
        {S::SystemDefinitions, 7, "Monitor 2", {"-"}},
        {S::ConfigAnalog, 1, "Control", {"None", "FunctionABC", "MaxMem"}},
        {S::ConfigAnalog, 2, "Output", {"5mA", "10V", "20mA"}},
        {S::ConfigAnalog, 3, "If Deviation", {"Off", "Not Off", "Off"}},
        {S::ConfigAnalog, 4, "Time Constant", {"0.5", "9.9", "0.0"}},
        {S::LimitControl, 1, "Control", {"Speed Monitor", "Comparator", "None", "Comparator"}},
        {S::LimitControl, 2, "Input", {"F3", "MaxMem", "-", "AbsoluteB"}},
        {S::LimitControl, 3, "Mode", {"Normal", "Inverse", "Inverse", "Normal"}},
        {S::LimitControl, 4, "Table", {"Table0", "Table1", "Table1", "Table0"}},
        {S::LimitControl, 5, "LED", {"Normal", "Inverse", "Normal", "Normal"}},
        {S::LimitControl, 6, "Time Control", {"Used", "Not Used", "Used", "Not Used"}},
        {S::LimitControl, 7, "Function", {"OneShot", "FlipFlop", "OneShot", "OneShot"}},
        {S::LimitControl, 8, "Time", {"0", "12", "99", "-"}},
        {S::LimitControl, 9, "Edge", {"Positive", "Negative", "Positive", "Positive"}},
        {S::RelayControl, 2, "Motherboard RVMB7710", {"Limit1", "Ok", "Limit4"}},
        {S::RelayControl, 3, "Auxiliary Module RVX7720", {"Limit1", "Limit1", "CmdOnFailure", "Limit4"}},
        {S::BinaryInputs, 0, "Binary Input 1", {"none"}},
        {S::BinaryInputs, 4, "Binary Input 5", {"SpeedMonitorInputA_Select"}},
        {S::BinaryInputs, 5, "Binary Input 6", {"TestOn"}},
        {S::Switches, 0, "Frequency Measurement", {"Measurement A", "Measurement B", "Measurement C"}},
        {S::Switches, 1, "Control", {"F1", "F2", "F4"}},
        {S::Switches, 2, "Function Ouput", {"Accel1"}},
        {S::Switches, 3, "Max Value Memory", {"FunctionABC"}},
        {S::Switches, 5, "Output", {"None", "F3", "F1"}},
        {S::InputCard, 0, "Triggerlevel", {"_______ V", "(Standard Value 2.0 V)"}},
        {S::InputCard, 1, "H-Level", {"_______ V", "(Standard Value 8.4 V)"}},
        {S::InputCard, 2, "L-Level", {"_______ V", "(Standard Value 1.7 V)"}},
    };
    // Only the listed rows are checked, each found by section and row index.
    for (const ExpectedRow& e : expected) {
        const PrintSection& s = sections.at(std::size_t(e.section));
        ASSERT_LT(e.row, s.rows.size()) << s.title;
        EXPECT_EQ(s.rows[e.row].label, e.label) << s.title << " row " << e.row;
        EXPECT_EQ(s.rows[e.row].values, e.values) << s.title << " row " << e.row;
    }
    EXPECT_EQ(sections[0].title, "Process Parameter  < System Settings >");
    EXPECT_EQ(sections[2].title, "Prosess Parameter  < Analog Outputs >");
    EXPECT_EQ(sections[8].title, "Configuration Parameter  < Analog Ouputs >");
    EXPECT_EQ(sections[13].title, "Input Card Settings");
}

TEST(PrintSections, AbsoluteEntryPrintsMeasuredValueFormatWithTheUnit)
{
    CRV6200_Document doc;
    SetKnownValues(doc);
    CProcess& p = doc.CProcess[3];
    // Clearing bits 0 and 1 selects absolute entry and the machine factor. Row 4 changes its
    // label, and values carry the unit of SpeedUnit 2, which is RPM.
    p.ProcessFlags &= std::uint8_t(~0x03); // absolute, machine factor
    const auto sections = BuildPrintSections(doc, 3);
    const auto& system = sections[int(PrintSectionId::ProcessSystem)].rows;
    EXPECT_EQ(system[1].values[0], "Absolute");
    EXPECT_EQ(system[4].label, "Machine Factor");
    EXPECT_EQ(system[4].values[0], "2.0000");
    EXPECT_EQ(sections[int(PrintSectionId::SensorMonitor)].rows[0].values[0], "150.00 RPM");
    EXPECT_EQ(sections[int(PrintSectionId::LimitValues)].rows[1].values,
              (std::array<std::string, 4>{"1200.0 RPM", "1350.0 RPM", "1650.0 RPM", "15.000 RPM"}));

    p.SpeedUnit[0] = 0; // "none": no unit after the value
    EXPECT_EQ(BuildPrintSections(doc, 3)[int(PrintSectionId::SensorMonitor)].rows[0].values[0], "150.00");

    // A nominal speed of zero from a damaged file has no percentages to show.
    p.ProcessFlags |= 0x01;
    p.NominalSpeed[0] = 0;
    EXPECT_EQ(BuildPrintSections(doc, 3)[int(PrintSectionId::SensorMonitor)].rows[0].values[0], "-");
    // A list index no page offers prints as its number.
    doc.CConfig[3].BinaryInput[0] = 200;
    EXPECT_EQ(BuildPrintSections(doc, 3)[int(PrintSectionId::BinaryInputs)].rows[0].values[0], "200");
}

TEST(PrintSections, RowCountsFitTheHeightsReservedForThem)
{
    CRV6200_Document doc;
    const PrintMetrics m = ComputePrintMetrics(kPortrait);
    for (const PrintSection& s : BuildPrintSections(doc, 0)) {
        int used = 0;
        bool first = true;
        for (const PrintRow& r : s.rows) {
            // The first row and any spaced row take the pitch T, and the other rows take G.
            used += first || r.spaced ? m.T : m.G;
            first = false;
        }
        // The last row's own pitch ends inside the section, above its closing line of room.
        EXPECT_LE(used + m.G, SectionHeight(m, s) - m.L) << s.title;
    }
}

class PrintPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The previous TZ is kept, along with whether it was set at all, so TearDown can restore
        // or unset it.
        const char* tz = std::getenv("TZ");
        m_oldTz = tz ? tz : "";
        m_hadTz = tz != nullptr;
        setenv("TZ", "UTC", 1);
        // tzset makes the C time functions read the new TZ, so dates print the same on every
        // machine.
        tzset();
    }
    void TearDown() override
    {
        if (m_hadTz)
            setenv("TZ", m_oldTz.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

    static constexpr std::time_t kNow = 1796085000; // 2026-12-01 00:30 UTC

private:
    std::string m_oldTz;
    bool m_hadTz = false;
};

TEST_F(PrintPageTest, HeaderNamesModuleAndPageAndFooterSaysFileNotSavedForANewConfiguration)
{
    CRV6200_Document doc;
    doc.OnNewDocument();
    // An empty path gives footer info with no file, which prints "File not saved!", and module 7
    // is named on every page.
    CPrintLayout layout(doc, 7, kPortrait, MakePrintFooterInfo("", kNow));
    ASSERT_EQ(layout.PageCount(), 3);
    for (int page = 1; page <= 3; ++page) {
        const auto texts = TextsOf(layout.Page(page));
        EXPECT_TRUE(Contains(texts, "Tachometer RV6200"));
        EXPECT_TRUE(Contains(texts, "Module Address 7"));
        EXPECT_TRUE(Contains(texts, "Side " + std::to_string(page) + " of 3"));
        EXPECT_TRUE(Contains(texts, "File not saved!"));
        EXPECT_TRUE(Contains(texts, "Printing Date 01.12.2026"));
        EXPECT_EQ(Contains(texts, "Process Parameter  < System Settings >"), page == 1);
        EXPECT_EQ(Contains(texts, "Configuration Parameter  < System Settings >"), page == 2);
        EXPECT_EQ(layout.Page(page).lines.size(), 5u); // three in the header, two in the footer
    }
    // A path whose file is gone cannot tell when it changed either.
    EXPECT_FALSE(MakePrintFooterInfo("/nonexistent/dir/x.rvc", kNow).lastChanged);
}

TEST_F(PrintPageTest, FooterShowsTheFileAndWhenItChanged)
{
    rv::test::TempDir dir;
    const std::string path = (dir.path() / "plant.rvc").string();
    // Writing the file gives it a modification time for the footer to show.
    std::ofstream(path) << "x";
    const PrintFooterInfo info = MakePrintFooterInfo(path, kNow);
    ASSERT_TRUE(info.lastChanged);
    // " %d.%m.%Y  %X": a blank, the date, two blanks, the time.
    EXPECT_EQ(info.lastChanged->size(), std::string(" 01.12.2026  00:30:00").size());
    EXPECT_EQ(info.lastChanged->substr(0, 1), " ");
    EXPECT_EQ(info.lastChanged->substr(11, 2), "  ");

    CRV6200_Document doc;
    CPrintLayout layout(doc, 0, kLandscape, info);
    const PrintPage page = layout.Page(1);
    const auto texts = TextsOf(page);
    EXPECT_TRUE(Contains(texts, "File " + path));
    // The label has no trailing blank of its own; the leading blank of lastChanged separates the
    // two.
    EXPECT_TRUE(Contains(texts, "Last changed" + *info.lastChanged));
    EXPECT_FALSE(Contains(texts, "File not saved!"));
    // The header's first line lies on the landscape page's top margin.
    EXPECT_EQ(page.lines.front().y1, layout.Metrics().topMargin);
    // Landscape has no left margin, so the first text starts at x 0.
    EXPECT_EQ(page.texts.front().x, 0);
}
