/*
 * Runs the process System Settings page. A control table describes its radios, edits and unit
 * combo, and the subclass adds what the table cannot do: it loads the number of measurements from
 * ProcessFlags bits 3–4, and it remembers the texts shown at load so that untouched, rounded
 * values keep their stored digits. An event filter couples machine factor and pulses per rotation
 * when one of them loses focus. Ranges are checked in OnKillActive. StoreToParameters does not
 * call the table's store; it collects every value into PercentageRules::SystemSettings and stores
 * them through StoreSystemSettings. NominalSpeedHint is told about nominal speed edits and about
 * switches between absolute and percent input.
 */
#include "gui/sheets/pages/SystemSettingsPage.h"

#include "core/access/AccessCheck.h"
#include "core/entry/DisplayFormat.h"
#include "core/entry/EntryStrings.h"
#include "core/entry/InputCheck.h"
#include "core/entry/ModalBoxActive.h"
#include "core/entry/NominalSpeedHint.h"
#include "core/entry/TextToNumber.h"
#include "core/model/Config.h"
#include "core/model/PercentageRules.h"
#include "core/model/Process.h"
#include "core/model/RV6200_Document.h"
#include "gui/sheets/SheetStrings.h"
#include "gui/sheets/TablePage.h"

#include <QEvent>
#include <QLineEdit>

#include <array>
#include <functional>

namespace rv::gui::pages {

namespace {

namespace t = sheet_text;
namespace e = entry_text;

constexpr int kInputItems[] = {t::AbsoluteItem, t::PercentUnit};
constexpr int kUnitItems[] = {t::UnitNone, t::SpeedUnit0 + 1, t::SpeedUnit0 + 2, t::SpeedUnit0 + 3};
constexpr int kModeItems[] = {t::MachineFactorItem, t::PulsesPerRotationItem};
constexpr int kAckItems[] = {t::WithoutAckItem, t::WithAckItem};

// These floats are entered with 5 mantissa and 2 exponent digits and need Process2; unlike the
// process pages' speed edits, they are not shown in percent.
constexpr ControlRow floatEdit(int id, int caption, const char* field, int fieldName)
{
    return {.id = id,
            .kind = ControlKind::Edit,
            .caption = caption,
            .field = field,
            .right = right::Process2,
            .entry = EntryGrammar::Float,
            .entryLimit1 = 5,
            .entryLimit2 = 2,
            .format = ValueFormat::G5,
            .fieldName = fieldName};
}

// The page checks its edits itself when it is left: the order and the machine-factor field
// depend on the entry mode. Edits without a field are loaded and stored by the page.
constexpr ControlRow kRows[] = {
    {.id = ParameterInputRadio, .kind = ControlKind::Radio, .caption = t::ParameterInputLabel,
     .items = kInputItems, .field = "ProcessFlags", .bit = 0, .right = right::Process0},
    floatEdit(NominalSpeedEdit, t::NominalSpeedLabel, "NominalSpeed", e::NominalSpeed),
    {.id = SpeedUnitCombo, .kind = ControlKind::Combo, .caption = t::UnitLabel, .items = kUnitItems,
     .field = "SpeedUnit", .right = right::Process0},
    {.id = EntryModeRadio, .kind = ControlKind::Radio, .caption = t::EntryModeLabel,
     .items = kModeItems, .field = "ProcessFlags", .bit = 1, .right = right::Process1},
    floatEdit(MachineFactorEdit, t::MachineFactorLabel, "MachineFactor", e::MachineFactor),
    floatEdit(PulsesPerRotationEdit, t::PulsesPerRotationLabel, "PulsesPerRotation", e::PulsesPerRev),
    {.id = MinMeasuringTimeEdit, .kind = ControlKind::Edit, .caption = t::MinMeasuringTimeLabel,
     .field = "MinMeasuringTime", .right = right::Process2, .entry = EntryGrammar::Decimal,
     .entryLimit1 = 1, .entryLimit2 = 2, .format = ValueFormat::Fixed, .decimals = 2,
     .fieldName = e::MinMeasuringTime},
    {.id = NumberOfMeasurementsEdit, .kind = ControlKind::Edit,
     .caption = t::NumberOfMeasurementsLabel, .right = right::Process2,
     .entry = EntryGrammar::Digits, .entryLimit1 = 1, .format = ValueFormat::Long,
     .fieldName = e::NumberOfMeasurements},
    {.id = AcknowledgementRadio, .kind = ControlKind::Radio, .caption = t::AcknowledgementLabel,
     .items = kAckItems, .field = "ProcessFlags", .bit = 2, .right = right::Process1},
    {.id = ProcessNameEdit, .kind = ControlKind::Edit, .caption = t::ProcessNameLabel,
     .field = "ProcessName", .right = right::Process0, .entry = EntryGrammar::Name,
     .entryLimit1 = 8, .fieldName = e::ProcessName},
};
constexpr PageTable kTable{kRows};

// Pulses per rotation = machine factor × 60, and machine factor = pulses × kPerSecond (1/60); for
// example, machine factor 2 becomes 120 pulses.
constexpr double kPerMinute = 60.0;
constexpr double kPerSecond = 0.016666666666666666;

// Sees a focus loss before the page's own rewrite of the field.
class FocusOutWatcher : public QObject {
public:
    // The watcher is parented to the page, which deletes it with itself; react receives the edit
    // that lost focus.
    FocusOutWatcher(QObject* parent, std::function<void(QObject*)> react)
        : QObject(parent), m_react(std::move(react))
    {
    }

protected:
    // Returning false lets the focus-out event still reach the edit; the filter only observes it.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut)
            m_react(watched);
        return false;
    }

private:
    std::function<void(QObject*)> m_react;
};

class SystemSettingsPage : public TablePage {
public:
    SystemSettingsPage(SheetContext& context, std::uint8_t module)
        : TablePage(context, module, kTable)
        , m_hint(context.input)
    {
        // Installed on the machine factor, pulses and nominal speed edits only, so focusLeft never
        // sees any other object.
        auto* watcher = new FocusOutWatcher(this, [this](QObject* w) { focusLeft(w); });
        for (int id : {MachineFactorEdit, PulsesPerRotationEdit, NominalSpeedEdit})
            control(id)->installEventFilter(watcher);
    }

    // Each edit of the nominal speed passes the entered speed, the stored speed, and whether
    // percent input is selected to the hint.
    void onEditChanged(const ControlRow& r) override
    {
        if (r.id == NominalSpeedEdit)
            m_hint.OnNominalSpeedEdited(enteredNominalSpeed(), stored().NominalSpeed[0],
                                        selection(ParameterInputRadio) == 1);
    }

    void LoadFromParameters(const CConfig& config, const CProcess& process) override
    {
        TablePage::LoadFromParameters(config, process);
        // Bits 3–4 hold the count minus one: flags 0x18 give 3 + 1 = 4 measurements, so the range
        // is 1..4.
        const int measurements = ((process.ProcessFlags >> 3) & 0x3) + 1;
        rewriteText(NumberOfMeasurementsEdit, QString::fromStdString(FormatLong(measurements)));
        // Snapshots the texts as loaded; typedOr and focusLeft compare against these snapshots to
        // tell untouched fields from typed ones.
        for (int id : {NominalSpeedEdit, MachineFactorEdit, PulsesPerRotationEdit, MinMeasuringTimeEdit})
            m_loaded[indexOf(id)] = text(id);
        // Kept as stored, also 0: a nominal speed of 0 gave no percentages, and the store then
        // leaves the absolute values alone instead of taking 1.0 as an old speed of 100.
        m_reference = {process.PercentFactor[0], 1.0, 1.0, 1.0};
        applyRules();
    }

    // The hint is re-armed first. Only the field of the selected entry mode is checked, and the
    // first failing check focuses its edit and keeps the page. The pulses range is the machine
    // range × 60: 1e-7 × 60 = 6e-6 and 9.9999e7 × 60 = 5.99994e9.
    bool OnKillActive() override
    {
        m_hint.Rearm();
        takeControls();
        CInputCheck& check = context().input;
        auto fail = [&](int id) {
            control(id)->setFocus();
            return false;
        };
        if (selection(EntryModeRadio) == 1) {
            if (!check.CheckRange(str(PulsesPerRotationEdit), e::PulsesPerRev, 6e-6, 5.99994e9))
                return fail(PulsesPerRotationEdit);
        } else if (!check.CheckRange(str(MachineFactorEdit), e::MachineFactor, 1e-7, 9.9999e7)) {
            return fail(MachineFactorEdit);
        }
        if (!check.CheckRange(str(NominalSpeedEdit), e::NominalSpeed, 1e-7, 9.9999e7))
            return fail(NominalSpeedEdit);
        // A fixed-point value with 2 decimals, from 0.01 to 1.0.
        if (!check.CheckRangeFixed(str(MinMeasuringTimeEdit), e::MinMeasuringTime, 0.01, 1.0, 2))
            return fail(MinMeasuringTimeEdit);
        // 1..4 is what the two flag bits can hold as the count minus one.
        if (!check.CheckRangeInt(str(NumberOfMeasurementsEdit), e::NumberOfMeasurements, 1, 4))
            return fail(NumberOfMeasurementsEdit);
        return true;
    }

    void StoreToParameters(CConfig&, CProcess& process) override
    {
        PercentageRules::SystemSettings page;
        const int measurements = TextToLong(str(NumberOfMeasurementsEdit));
        // Example: percent input, pulses mode, acknowledgement and 4 measurements give 0x01 | 0x02
        // | 0x04 | (3 << 3) = 0x1F; the mask keeps the count inside bits 3–4.
        page.processFlags = static_cast<std::uint8_t>(
            (selection(ParameterInputRadio) == 1 ? 0x01 : 0) | (selection(EntryModeRadio) == 1 ? 0x02 : 0)
            | (selection(AcknowledgementRadio) == 1 ? 0x04 : 0) | (((measurements - 1) & 0x3) << 3));
        page.processName = str(ProcessNameEdit);
        // A value shown rounded and not touched keeps its stored digits: storing the rounded
        // text would change it, and a changed nominal speed would rescale every set value.
        page.minMeasuringTime = typedOr(MinMeasuringTimeEdit, process.MinMeasuringTime);
        page.machineFactor = typedOr(MachineFactorEdit, process.MachineFactor[0]);
        page.pulsesPerRotation = typedOr(PulsesPerRotationEdit, process.PulsesPerRotation[0]);
        page.nominalSpeed = typedOr(NominalSpeedEdit, process.NominalSpeed[0]);
        // A negative selection stores unit 0.
        page.speedUnit = static_cast<std::uint8_t>(std::max(0, selection(SpeedUnitCombo)));
        // This is the stored PercentFactor as loaded, or the factor recomputed by the last
        // absolute/percent switch.
        page.referenceFactor = m_reference[0];
        PercentageRules::StoreSystemSettings(context().document, module(), page);
    }

protected:
    // A change of entry mode only re-enables rows. A switch between absolute and percent tells the
    // hint and recomputes the reference factors from the stored process.
    void onSelectionChanged(const ControlRow& r) override
    {
        if (r.id == EntryModeRadio) {
            applyRules();
        } else if (r.id == ParameterInputRadio) {
            const bool percent = selection(ParameterInputRadio) == 1;
            m_hint.OnEntryModeSwitched(enteredNominalSpeed(), stored().NominalSpeed[0],
                                       percent);
            m_reference = PercentageRules::ReferenceFactors(stored(), percent);
        }
    }

private:
    QLineEdit* edit(int id) const { return static_cast<QLineEdit*>(control(id)); }
    std::string str(int id) const { return text(id).toStdString(); }
    const CProcess& stored() const { return context().document.CProcess.at(module()); }

    // Maps an edit to its slot in m_loaded; every other id, minimum measuring time included, maps
    // to slot 3.
    static int indexOf(int id)
    {
        switch (id) {
        case NominalSpeedEdit: return 0;
        case MachineFactorEdit: return 1;
        case PulsesPerRotationEdit: return 2;
        default: return 3;
        }
    }

    // Example: a stored 1.234567 shown as "1.2346" returns 1.234567 while the text is unchanged,
    // and the parsed number once anything else is typed.
    double typedOr(int id, double storedValue) const
    {
        return text(id) == m_loaded[indexOf(id)] ? storedValue : TextToDouble(str(id));
    }

    // The shown text is rounded: as loaded it stands for the stored speed, so that a mode
    // switch alone does not announce a change of the nominal speed that will not happen.
    double enteredNominalSpeed() const
    {
        return typedOr(NominalSpeedEdit, stored().NominalSpeed[0]);
    }

    // Exactly one of machine factor and pulses per rotation is enabled, following the entry mode
    // radio.
    void applyRules() override
    {
        const bool pulses = selection(EntryModeRadio) == 1;
        setRowEnabled(MachineFactorEdit, !pulses);
        setRowEnabled(PulsesPerRotationEdit, pulses);
    }

    // Machine factor and pulses per rotation say the same thing, per second and per minute:
    // leaving one rewrites the other.
    void focusLeft(QObject* watched)
    {
        // Focus losses while ModalBoxActive reports true are ignored, so nothing is rewritten
        // then.
        if (ModalBoxActive())
            return;
        // Leaving the nominal speed only re-arms the hint; it has no coupled field.
        if (watched == edit(NominalSpeedEdit)) {
            m_hint.Rearm();
            return;
        }
        const bool machine = watched == edit(MachineFactorEdit);
        const int ownId = machine ? MachineFactorEdit : PulsesPerRotationEdit;
        const int otherId = machine ? PulsesPerRotationEdit : MachineFactorEdit;
        QLineEdit* own = edit(ownId);
        QLineEdit* other = edit(otherId);
        // Passing through an untouched pair keeps both stored values: recomputing one from the
        // other's rounded text would change a value nobody typed.
        if (own->text() == m_loaded[indexOf(ownId)] && other->text() == m_loaded[indexOf(otherId)])
            return;
        // Example: leaving machine factor "2" writes the G5 text of 120 into pulses per rotation.
        const double value = TextToDouble(own->text().toStdString());
        const std::string coupled = FormatG5(value * (machine ? kPerMinute : kPerSecond));
        // No rewrite happens only when both texts are empty.
        if (!(other->text().isEmpty() && own->text().isEmpty()))
            rewriteText(machine ? PulsesPerRotationEdit : MachineFactorEdit,
                        QString::fromStdString(coupled));
    }

    NominalSpeedHint m_hint;
    // Texts at load time for nominal speed, machine factor, pulses and measuring time, in
    // indexOf's order.
    std::array<QString, 4> m_loaded;
    std::array<double, 4> m_reference{1.0, 1.0, 1.0, 1.0};
};

} // namespace

std::unique_ptr<CRV62PropertyPage> MakeSystemSettingsPage(SheetContext& context, std::uint8_t module)
{
    return std::make_unique<SystemSettingsPage>(context, module);
}

} // namespace rv::gui::pages
