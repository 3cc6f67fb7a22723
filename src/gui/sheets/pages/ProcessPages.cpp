/*
 * Builds the Limit Values, Analog Output and Test Values process pages. Their control tables are
 * generated at compile time from small row helpers, and the exported factories create the pages.
 * The limit and analog pages derive from TablePage: after the table has loaded its values, each
 * caches one configuration field and calls applyRules to enable rows or retitle radio buttons. The
 * limit page also checks its fields against each other when it is left, using LimitConsistency.
 * The test page is a plain TablePage over its table.
 */
#include "gui/sheets/pages/ProcessPages.h"

#include "core/access/AccessCheck.h"
#include "core/entry/EntryStrings.h"
#include "core/model/Config.h"
#include "core/model/LimitConsistency.h"
#include "core/model/Process.h"
#include "core/model/RV6200_Document.h"
#include "gui/platform/UiText.h"
#include "gui/sheets/SheetStrings.h"
#include "gui/sheets/TablePage.h"

#include <QAbstractButton>
#include <QGroupBox>

#include <array>

namespace rv::gui::pages {

namespace {

namespace t = sheet_text;

// Taken from LimitConsistency, so the range checks in the table use the same bound as the
// page-wide consistency check.
constexpr double kSetPointBound = LimitConsistency::kSetPointBound;

// A speed-like value in % or absolute: float entry of 5 mantissa and 2 exponent digits,
// shown with FormatG5 relative to the module's percent factor.
constexpr ControlRow speedEdit(int id, int caption, int group, const char* field, int index,
                               int fieldName)
{
    return {.id = id,
            .kind = ControlKind::Edit,
            .caption = caption,
            .group = group,
            .field = field,
            .index = index,
            .right = right::Process1,
            .entry = EntryGrammar::Float,
            .entryLimit1 = 5,
            .entryLimit2 = 2,
            .format = ValueFormat::G5,
            .percent = true,
            .fieldName = fieldName};
}

// Adds a symmetric range check of ±kSetPointBound, run when the edit is left; leaveFieldName names
// the field in that check's message, and the analog rows pass 0 for it.
constexpr ControlRow boundedSpeedEdit(int id, int caption, int group, const char* field, int index,
                                      int fieldName, int leaveFieldName)
{
    ControlRow r = speedEdit(id, caption, group, field, index, fieldName);
    r.leave = LeaveCheck::Range;
    r.min = -kSetPointBound;
    r.max = kSetPointBound;
    r.leaveFieldName = leaveFieldName;
    return r;
}

// Unit label rows have only an id and a group: no caption, field or right.
constexpr ControlRow unitLabel(int id, int group)
{
    return {.id = id, .kind = ControlKind::UnitLabel, .group = group};
}

// ---- Limit Values -------------------------------------------------------------------------

// The set points' checks depend on the limit's control mode and are done by the page itself.
constexpr std::array<ControlRow, 15> limitRows()
{
    // Four limits with three rows each, plus a pulses row for limits 0..2, make 15 rows; the array
    // size must change whenever this count changes.
    std::array<ControlRow, 15> rows{};
    std::size_t n = 0;
    for (int k = 0; k < 4; ++k) {
        const int group = t::Limit1Group + k;
        // Each limit starts with its set point unit label, id 10016 + k, which applyRules enables
        // and disables with the limit.
        rows[n++] = {.id = 10016 + k, .kind = ControlKind::UnitLabel, .caption = t::SetPointLabel,
                     .group = group};
        rows[n++] = speedEdit(LimitUpperEdit(k), t::UpperLabel, group, "LimitUpper", k,
                              entry_text::UpperSetPoint);
        rows[n++] = speedEdit(LimitLowerEdit(k), t::LowerLabel, group, "LimitLower", k,
                              entry_text::LowerSetPoint);
        // Only limits 0..2 have a pulses field; limit 3 has none, so LimitPulsesEdit(3) is never
        // used.
        if (k < 3)
            rows[n++] = {.id = LimitPulsesEdit(k),
                         .kind = ControlKind::Edit,
                         .caption = t::PulsesLabel,
                         .group = group,
                         .field = "LimitPulses",
                         .index = k,
                         .right = right::Process1,
                         .entry = EntryGrammar::Digits,
                         .entryLimit1 = 3,
                         .format = ValueFormat::Long,
                         .fieldName = entry_text::Pulses};
    }
    return rows;
}

constexpr auto kLimitRows = limitRows();
const PageTable kLimitTable{.rows = kLimitRows, .rewriteAllG5 = true};

class LimitValuesPage : public TablePage {
public:
    LimitValuesPage(SheetContext& context, std::uint8_t module)
        : TablePage(context, module, kLimitTable)
    {
    }

    // The table loads the texts first; the cached control modes then decide which rows applyRules
    // enables.
    void LoadFromParameters(const CConfig& config, const CProcess& process) override
    {
        TablePage::LoadFromParameters(config, process);
        m_modes = config.LimitControlMode;
        applyRules();
    }

protected:
    // Collects the texts of all four limits, leaving limit 3's pulses empty, and asks
    // ValidateLimitPage about the whole page. On a failure, focus moves to the edit named by the
    // failure's field and limit index, and returning false keeps the page open.
    bool extraLeaveChecks() override
    {
        std::array<LimitConsistency::LimitTexts, 4> limits;
        for (int k = 0; k < 4; ++k) {
            limits[k].upper = text(LimitUpperEdit(k)).toStdString();
            limits[k].lower = text(LimitLowerEdit(k)).toStdString();
            if (k < 3)
                limits[k].pulses = text(LimitPulsesEdit(k)).toStdString();
        }
        const auto failure = LimitConsistency::ValidateLimitPage(
            context().input, context().document, module(), limits);
        if (!failure)
            return true;
        using F = LimitConsistency::Field;
        const int k = failure->limit;
        switch (failure->field) {
        case F::Upper:
            control(LimitUpperEdit(k))->setFocus();
            break;
        case F::Lower:
            control(LimitLowerEdit(k))->setFocus();
            break;
        case F::Pulses:
            control(LimitPulsesEdit(k))->setFocus();
            break;
        case F::Order:
            break; // the person decides which of the two to change
        }
        return false;
    }

private:
    // Covers limits 0..2 only, so limit 3 is never disabled here. Mode 0 disables a limit's group,
    // edits and unit label; the pulses edit is enabled only in kSpeedMonitor mode. For example,
    // any other nonzero mode enables upper and lower but disables pulses.
    void applyRules() override
    {
        const QList<QGroupBox*> boxes = findChildren<QGroupBox*>();
        for (int k = 0; k < 3; ++k) {
            const std::uint8_t mode = m_modes[k];
            const bool used = mode != 0;
            // An unused limit greys out as a whole, its caption included.
            const QString title = uiText(t::Limit1Group + k);
            // Group boxes are found by comparing their titles with the group text, so every box
            // with that title changes state.
            for (QGroupBox* box : boxes)
                if (box->title() == title)
                    box->setEnabled(used);
            setRowEnabled(LimitUpperEdit(k), used);
            setRowEnabled(LimitLowerEdit(k), used);
            setRowEnabled(10016 + k, used);
            setRowEnabled(LimitPulsesEdit(k), mode == LimitConsistency::kSpeedMonitor);
        }
    }

    // Zero, meaning unused, until LoadFromParameters copies LimitControlMode.
    std::array<std::uint8_t, 3> m_modes{};
};

// ---- Analog Output ------------------------------------------------------------------------

constexpr int kRangeItems[] = {t::OutputRangeFirst, t::OutputRangeSecond};

// Three outputs with start, unit label, final and range radio rows each make 12 rows.
constexpr std::array<ControlRow, 12> analogRows()
{
    std::array<ControlRow, 12> rows{};
    std::size_t n = 0;
    for (int k = 0; k < 3; ++k) {
        const int group = t::AnalogOutput1Group + k;
        rows[n++] = boundedSpeedEdit(AnalogStartEdit(k), t::StartValueLabel, group, "AnalogStart",
                                     k, entry_text::StartValue, 0);
        rows[n++] = unitLabel(10020 + k, group);
        rows[n++] = boundedSpeedEdit(AnalogFinalEdit(k), t::FinalValueLabel, group, "AnalogFinal",
                                     k, entry_text::FinalValue, 0);
        // The radio pair is stored as bit 5 + k of ProcessFlags: bit 5 for output 0, bit 7 for
        // output 2. The two buttons have ids OutputRangeRadio(k) and OutputRangeRadio(k) + 1.
        rows[n++] = {.id = OutputRangeRadio(k),
                     .kind = ControlKind::Radio,
                     .caption = t::OutputRangeLabel,
                     .items = kRangeItems,
                     .group = group,
                     .field = "ProcessFlags",
                     .bit = 5 + k,
                     .right = right::Process1};
    }
    return rows;
}

constexpr auto kAnalogRows = analogRows();
const PageTable kAnalogTable{.rows = kAnalogRows, .rewriteAllG5 = true};

class AnalogOutputPage : public TablePage {
public:
    AnalogOutputPage(SheetContext& context, std::uint8_t module)
        : TablePage(context, module, kAnalogTable)
    {
    }

    // Caches ConverterSettings after the table has loaded, because applyRules reads it to retitle
    // the range buttons.
    void LoadFromParameters(const CConfig& config, const CProcess& process) override
    {
        TablePage::LoadFromParameters(config, process);
        m_converterSettings = config.ConverterSettings;
        applyRules();
    }

private:
    // The range texts follow the output type the configuration gives each output (2 bits per
    // output from bit 2 on): mA, V, or "-" where the output has none.
    void applyRules() override
    {
        for (int k = 0; k < 3; ++k) {
            // Example: ConverterSettings 0x24 gives output 0 type (0x24 >> 2) & 3 = 1 and output 1
            // type (0x24 >> 4) & 3 = 2.
            const int type = (m_converterSettings >> (2 + 2 * k)) & 0x3;
            const QString group = uiText(t::AnalogOutput1Group + k);
            for (int b = 0; b < 2; ++b) {
                // Buttons are found by the object name "ctl" plus their id; a button that is not
                // found is skipped.
                auto* button = findChild<QAbstractButton*>(
                    QStringLiteral("ctl%1").arg(OutputRangeRadio(k) + b));
                if (!button)
                    continue;
                // The caption's text id is the first or second range base plus the type, so each
                // range base is followed in the string table by one text per type.
                const QString caption = uiText((b == 0 ? t::OutputRangeFirst : t::OutputRangeSecond) + type);
                button->setText(caption);
                // Three outputs may offer the same range: say which output it belongs to. An
                // output without a type offers "-" twice: then say which of the two it is.
                const bool twin = uiText(t::OutputRangeFirst + type) == uiText(t::OutputRangeSecond + type);
                button->setAccessibleName(
                    group + QLatin1Char(' ')
                    + (twin ? uiText(t::OutputRangeLabel) + QLatin1Char(' ') + QString::number(b + 1)
                            : caption));
            }
        }
    }

    std::uint8_t m_converterSettings = 0;
};

// ---- Test ---------------------------------------------------------------------------------

constexpr std::array<ControlRow, 9> testRows()
{
    // Three test values, each with an upper edit, a unit label and a lower edit, make 9 rows.
    // Upper and lower share one entry field name but name different fields in the range check.
    std::array<ControlRow, 9> rows{};
    std::size_t n = 0;
    for (int k = 0; k < 3; ++k) {
        const int group = t::TestValue1Group + k;
        rows[n++] = boundedSpeedEdit(TestUpperEdit(k), t::UpperLabel, group, "TestUpper", k,
                                     entry_text::TestValue, entry_text::UpperTestValue);
        rows[n++] = unitLabel(10024 + k, group);
        rows[n++] = boundedSpeedEdit(TestLowerEdit(k), t::LowerLabel, group, "TestLower", k,
                                     entry_text::TestValue, entry_text::LowerTestValue);
    }
    return rows;
}

constexpr auto kTestRows = testRows();
const PageTable kTestTable{.rows = kTestRows, .rewriteAllG5 = true};

} // namespace

// The caller owns the returned page; the limit and analog pages come back as their subclasses so
// that their rules apply.
std::unique_ptr<CRV62PropertyPage> MakeLimitValuesPage(SheetContext& context, std::uint8_t module)
{
    return std::make_unique<LimitValuesPage>(context, module);
}

std::unique_ptr<CRV62PropertyPage> MakeAnalogOutputPage(SheetContext& context, std::uint8_t module)
{
    return std::make_unique<AnalogOutputPage>(context, module);
}

std::unique_ptr<CRV62PropertyPage> MakeTestValuesPage(SheetContext& context, std::uint8_t module)
{
    // The test page needs nothing beyond its table, so it is a plain TablePage.
    return std::make_unique<TablePage>(context, module, kTestTable);
}

} // namespace rv::gui::pages
