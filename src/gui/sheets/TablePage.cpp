/*
 * Builds a parameter page from a table and keeps the page's copy of each control's value in one
 * Slot per row. The constructor makes the slots and build creates each widget, places it in a form
 * per group and connects its change signal. LoadFromParameters reads record fields into the slots
 * and reloadControls pushes them into the widgets; takeControls pulls widget states back into the
 * slots, and StoreToParameters writes them to the record. Changes by the person pass through
 * selectionChanged or editChanged, which ask the row's right and, for edits, run an entry check,
 * while m_reloading makes both ignore the page's own writes. Leaving an edit reformats its text,
 * and leaving the page runs each edit's range check before the derived page's own checks.
 */
#include "gui/sheets/TablePage.h"

#include "core/access/AccessCheck.h"
#include "core/entry/DisplayFormat.h"
#include "core/entry/InputCheck.h"
#include "core/entry/ModalBoxActive.h"
#include "core/entry/TextToNumber.h"
#include "core/model/Config.h"
#include "core/model/Process.h"
#include "core/model/RecordCatalogue.h"
#include "gui/platform/UiText.h"
#include "gui/sheets/SheetStrings.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace rv::gui {

namespace {

// The kinds whose value is an integer index or state; these load through FieldInteger and may sit
// in a bit field.
bool isSelection(ControlKind kind)
{
    return kind == ControlKind::Combo || kind == ControlKind::Check || kind == ControlKind::Radio;
}

// Radio buttons are named from id + k, so a group with id 40 and three items gives ctl40, ctl41
// and ctl42.
QString objectNameOf(int id) { return QStringLiteral("ctl%1").arg(id); }

// The low row.bits bits: 3 gives 7, 0 gives 0. Shifting 1U by 32 or more is undefined, so 32 or
// more takes all ones.
std::uint32_t bitMask(const ControlRow& row)
{
    return row.bits >= 32 ? ~0U : ((1U << row.bits) - 1U);
}

} // namespace

TablePage::TablePage(SheetContext& context, std::uint8_t module, const PageTable& table)
    : CRV62PropertyPage(context, module)
    , m_table(table)
{
    // Reserving the full size before the pushes keeps the vector from reallocating; the signal
    // handlers capture raw Slot pointers, which a later reallocation would leave dangling.
    m_slots.reserve(table.rows.size());
    for (const ControlRow& r : table.rows) {
        Slot slot;
        slot.row = &r;
        m_slots.push_back(slot);
    }
    build();
}

QString TablePage::accessibleNameOf(const ControlRow& r) const
{
    const QString caption = uiText(r.caption);
    // Rows without a caption are not counted, and this row counts itself, so a caption used once
    // gives 1 and stays bare.
    const auto repeats = std::count_if(m_table.rows.begin(), m_table.rows.end(),
                                       [&](const ControlRow& other) {
                                           return other.caption != 0
                                                  && uiText(other.caption) == caption;
                                       });
    // A repeated caption is prefixed with its group's text and a space; a row in group 0 keeps the
    // bare caption even when repeated.
    if (repeats > 1 && r.group != 0)
        return uiText(r.group) + QLatin1Char(' ') + caption;
    return caption;
}

// Radio buttons are announced by their own text, qualified by the group where another
// control of the page offers the same text ("Analog Output 2 4...20 mA").
QString TablePage::accessibleNameOfItem(const ControlRow& r, int item) const
{
    const QString text = uiText(item);
    int uses = 0;
    for (const ControlRow& other : m_table.rows)
        for (int each : other.items)
            uses += other.kind == ControlKind::Radio && uiText(each) == text;
    if (uses > 1 && r.group != 0)
        return uiText(r.group) + QLatin1Char(' ') + text;
    return text;
}

// Each group id gets one QFormLayout on first use, so rows of a group appear in table order within
// its form even when the table interleaves groups.
void TablePage::build()
{
    auto* page = new QVBoxLayout(this);
    std::map<int, QFormLayout*> forms;
    // A page with many boxes sets them side by side, so that the sheet fits a small screen.
    QHBoxLayout* columns = nullptr;
    std::vector<QVBoxLayout*> columnList;
    // Without newColumnAt every box stacks down the page. Otherwise the first box opens a column,
    // each box whose group is listed opens another, and every other box joins the latest column;
    // each column gets stretch 1, so they share the width equally.
    auto placeBox = [&](QGroupBox* box, int group) {
        const auto& breaks = m_table.newColumnAt;
        if (breaks.empty()) {
            page->addWidget(box);
            return;
        }
        if (columnList.empty() || std::find(breaks.begin(), breaks.end(), group) != breaks.end()) {
            if (!columns) {
                columns = new QHBoxLayout;
                page->addLayout(columns);
            }
            columnList.push_back(new QVBoxLayout);
            columns->addLayout(columnList.back(), 1);
        }
        columnList.back()->addWidget(box);
    };
    auto formOf = [&](int group) {
        if (auto it = forms.find(group); it != forms.end())
            return it->second;
        QFormLayout* form = nullptr;
        // Group 0 is a bare form added straight to the page, outside any column.
        if (group == 0) {
            form = new QFormLayout;
            page->addLayout(form);
        } else {
            auto* box = new QGroupBox(uiText(group), this);
            form = new QFormLayout(box);
            placeBox(box, group);
        }
        forms[group] = form;
        return form;
    };

    // Reset after a unit label joins it, so a second uncaptioned unit label does not land in the
    // same row.
    QHBoxLayout* editRow = nullptr; // the last edit's row, where its unit label goes
    int editGroup = -1;
    for (Slot& slot : m_slots) {
        const ControlRow& r = *slot.row;
        QFormLayout* form = formOf(r.group);
        const QString name = accessibleNameOf(r);
        switch (r.kind) {
        case ControlKind::Combo: {
            auto* combo = new QComboBox(this);
            for (int item : r.items)
                combo->addItem(uiText(item));
            // No item is shown until a load, matching the slot's value of -1; the change signal is
            // not connected yet.
            combo->setCurrentIndex(-1);
            slot.widget = combo;
            break;
        }
        case ControlKind::Check:
            slot.widget = new QCheckBox(uiText(r.caption), this);
            break;
        case ControlKind::Edit:
            slot.widget = new QLineEdit(this);
            // The page watches the edit for FocusOut, which eventFilter turns into editLeft.
            slot.widget->installEventFilter(this);
            break;
        case ControlKind::UnitLabel:
            slot.widget = new QLabel(this);
            break;
        case ControlKind::Radio: {
            auto* holder = new QWidget(this);
            auto* row = new QHBoxLayout(holder);
            row->setContentsMargins(0, 0, 0, 0);
            // The button ids are the item indexes 0..n-1, so checkedId gives exactly the value a
            // slot stores.
            slot.buttons = new QButtonGroup(holder);
            for (std::size_t k = 0; k < r.items.size(); ++k) {
                auto* button = new QRadioButton(uiText(r.items[k]), holder);
                button->setObjectName(objectNameOf(r.id + static_cast<int>(k)));
                button->setAccessibleName(accessibleNameOfItem(r, r.items[k]));
                slot.buttons->addButton(button, static_cast<int>(k));
                row->addWidget(button);
            }
            slot.widget = holder;
            break;
        }
        }
        if (r.kind != ControlKind::Radio)
            slot.widget->setObjectName(objectNameOf(r.id));
        slot.widget->setAccessibleName(name);
        // Order of cases: a captioned unit label gets its own labelled row; an uncaptioned one
        // right after an edit of the same group joins that edit's row; check boxes and the
        // remaining unit labels span the row alone, a check box carrying its caption itself.
        if (r.kind == ControlKind::UnitLabel && r.caption != 0) {
            auto* label = new QLabel(uiText(r.caption), this);
            slot.label = label;
            form->addRow(label, slot.widget);
        } else if (r.kind == ControlKind::UnitLabel && editRow && editGroup == r.group) {
            editRow->addWidget(slot.widget);
            editRow = nullptr;
        } else if (r.kind == ControlKind::Check || r.kind == ControlKind::UnitLabel) {
            form->addRow(slot.widget);
        } else if (r.kind == ControlKind::Edit) {
            auto* label = new QLabel(uiText(r.caption), this);
            // The edit sits in its own horizontal layout so a following unit label can be placed
            // after it.
            label->setBuddy(slot.widget);
            slot.label = label;
            editRow = new QHBoxLayout;
            editRow->addWidget(slot.widget);
            editGroup = r.group;
            form->addRow(label, editRow);
        } else {
            auto* label = new QLabel(uiText(r.caption), this);
            // A radio group's label points at its first button, as the holder widget takes no
            // focus.
            label->setBuddy(r.kind == ControlKind::Radio ? slot.buttons->button(0) : slot.widget);
            slot.label = label;
            form->addRow(label, slot.widget);
        }
        // A table-disabled row starts disabled, and setRowEnabled keeps it so.
        if (r.disabled) {
            slot.widget->setEnabled(false);
            if (slot.label)
                slot.label->setEnabled(false);
        }
        if (isSelection(r.kind))
            connectSelection(slot);
        else if (r.kind == ControlKind::Edit)
            connectEdit(slot);
    }
    // The trailing stretches keep boxes packed at the top of each column and of the page.
    for (QVBoxLayout* column : columnList)
        column->addStretch(1);
    page->addStretch(1);
}

void TablePage::connectSelection(Slot& slot)
{
    // The pointer into m_slots stays valid because the vector never grows after the constructor.
    Slot* s = &slot;
    switch (slot.row->kind) {
    case ControlKind::Combo:
        connect(static_cast<QComboBox*>(slot.widget), &QComboBox::currentIndexChanged, this,
                [this, s] { selectionChanged(*s); });
        break;
    case ControlKind::Check:
        // toggled, not clicked: a change through the keyboard or the accessibility action
        // must be guarded like a click.
        connect(static_cast<QCheckBox*>(slot.widget), &QCheckBox::toggled, this,
                [this, s] { selectionChanged(*s); });
        break;
    case ControlKind::Radio:
        // idToggled fires for the button being cleared as well as the one being checked; only the
        // checked one is handled, so a switch runs the handler once.
        connect(slot.buttons, &QButtonGroup::idToggled, this, [this, s](int, bool checked) {
            if (checked)
                selectionChanged(*s);
        });
        break;
    default:
        break;
    }
}

void TablePage::connectEdit(Slot& slot)
{
    Slot* s = &slot;
    // textChanged, not textEdited: a screen reader sets the whole text at once without an
    // edit signal, and must meet the same right and entry checks as typing. The page's own
    // writes go through reloadControls and rewriteText, which this handler ignores.
    connect(static_cast<QLineEdit*>(slot.widget), &QLineEdit::textChanged, this,
            [this, s] { editChanged(*s); });
}

void TablePage::rewriteText(int id, const QString& text)
{
    Slot* s = slotOf(id);
    if (!s || s->row->kind != ControlKind::Edit)
        return;
    auto* edit = static_cast<QLineEdit*>(s->widget);
    // An unchanged text writes nothing and takes nothing.
    if (edit->text() == text)
        return;
    // The flag is saved and restored rather than cleared, so a call made while reloading leaves
    // reloading in force.
    const bool reloading = m_reloading;
    m_reloading = true;
    edit->setText(text);
    m_reloading = reloading;
    // slot.text takes the new text but loadedText stays, so a rewrite that differs from the loaded
    // text is stored on OK.
    takeControls();
}

QWidget* TablePage::control(int id) const
{
    const Slot* s = slotOf(id);
    if (!s)
        return nullptr;
    // Unknown ids give nullptr.
    return s->buttons ? s->buttons->button(0) : s->widget;
}

void TablePage::setRowVisible(int id, bool visible)
{
    if (Slot* s = slotOf(id)) {
        s->widget->setVisible(visible);
        if (s->label)
            s->label->setVisible(visible);
    }
}

void TablePage::setRowEnabled(int id, bool enabled)
{
    if (Slot* s = slotOf(id)) {
        // A row marked disabled in the table stays disabled whatever the page asks.
        s->widget->setEnabled(enabled && !s->row->disabled);
        if (s->label)
            s->label->setEnabled(enabled && !s->row->disabled);
    }
}

int TablePage::selection(int id) const
{
    const Slot* s = slotOf(id);
    // -1 both for an unknown id and for a selection never loaded.
    return s ? s->value : -1;
}

QString TablePage::text(int id) const
{
    const Slot* s = slotOf(id);
    return s ? QString::fromStdString(s->text) : QString();
}

const ControlRow* TablePage::row(int id) const
{
    const Slot* s = slotOf(id);
    return s ? s->row : nullptr;
}

// Matches only the row id; for a radio group that is the id of its first button, not id + k.
TablePage::Slot* TablePage::slotOf(int id)
{
    for (Slot& s : m_slots)
        if (s.row->id == id)
            return &s;
    return nullptr;
}

const TablePage::Slot* TablePage::slotOf(int id) const
{
    return const_cast<TablePage*>(this)->slotOf(id);
}

void TablePage::takeControls()
{
    for (Slot& s : m_slots) {
        switch (s.row->kind) {
        case ControlKind::Combo:
            s.value = static_cast<QComboBox*>(s.widget)->currentIndex();
            break;
        case ControlKind::Check:
            s.value = static_cast<QCheckBox*>(s.widget)->isChecked() ? 1 : 0;
            break;
        case ControlKind::Radio:
            // A radio group with no button checked gives -1.
            s.value = s.buttons->checkedId();
            break;
        case ControlKind::Edit:
            s.text = static_cast<QLineEdit*>(s.widget)->text().toStdString();
            break;
        case ControlKind::UnitLabel:
            break;
        }
    }
}

void TablePage::reloadControls()
{
    const bool reloading = m_reloading;
    // Every write below raises the widget's change signal; the set flag makes selectionChanged and
    // editChanged ignore them.
    m_reloading = true;
    for (Slot& s : m_slots) {
        switch (s.row->kind) {
        case ControlKind::Combo:
            static_cast<QComboBox*>(s.widget)->setCurrentIndex(s.value);
            break;
        case ControlKind::Check:
            static_cast<QCheckBox*>(s.widget)->setChecked(s.value == 1);
            break;
        case ControlKind::Radio:
            // A value with no button, such as -1, clears the group. An exclusive group will not
            // let its checked button become unchecked, so exclusivity is switched off while
            // clearing.
            if (QAbstractButton* b = s.buttons->button(s.value)) {
                b->setChecked(true);
            } else {
                s.buttons->setExclusive(false);
                for (QAbstractButton* each : s.buttons->buttons())
                    each->setChecked(false);
                s.buttons->setExclusive(true);
            }
            break;
        case ControlKind::Edit: {
            auto* edit = static_cast<QLineEdit*>(s.widget);
            const QString wanted = QString::fromStdString(s.text);
            // Writing only a differing text avoids a needless change signal and keeps the cursor
            // of an unchanged edit.
            if (edit->text() != wanted)
                edit->setText(wanted);
            break;
        }
        case ControlKind::UnitLabel:
            // Every unit label of the page shows the same unit text.
            static_cast<QLabel*>(s.widget)->setText(m_unitText);
            break;
        }
    }
    m_reloading = reloading;
}

std::string TablePage::formatValue(const ControlRow& r, double value) const
{
    switch (r.format) {
    case ValueFormat::Fixed:
        return FormatFixed(value, static_cast<std::int8_t>(r.decimals));
    case ValueFormat::Long:
        // Converting an out-of-range double to int32 is undefined, so the value is clamped first:
        // 3e9 becomes 2147483647.
        return FormatLong(static_cast<std::int32_t>(
            std::clamp(value, double(std::numeric_limits<std::int32_t>::min()),
                       double(std::numeric_limits<std::int32_t>::max()))));
    case ValueFormat::G5:
    case ValueFormat::Text:
        break;
    }
    // G5 and Text both format through FormatG5.
    return FormatG5(value);
}

void TablePage::LoadFromParameters(const CConfig& config, const CProcess& process)
{
    // A percent factor of zero is taken as 1, so loads and checks never divide by zero.
    m_percentFactor = process.PercentFactor[0] != 0.0 ? process.PercentFactor[0] : 1.0;
    if (process.ProcessFlags & CProcess::kInputInPercent)
        m_unitText = uiText(sheet_text::PercentUnit);
    else
        m_unitText = uiText(sheet_text::SpeedUnit0 + std::min<int>(process.SpeedUnit[0], 3));

    for (Slot& s : m_slots) {
        const ControlRow& r = *s.row;
        const RecordField* f = r.field ? FindRecordField(r.field) : nullptr;
        // Rows without a field, or whose field the catalogue does not know, keep their previous
        // slot value.
        if (!f)
            continue;
        const FieldValue v = f->Get(config, process, static_cast<std::size_t>(r.index));
        if (isSelection(r.kind)) {
            std::uint32_t value = FieldInteger(v);
            if (r.bit >= 0)
                value = (value >> r.bit) & bitMask(r);
            if (r.inverted)
                value ^= 1U;
            s.value = static_cast<int>(value);
        } else if (r.kind == ControlKind::Edit) {
            if (const auto* t = std::get_if<std::string>(&v))
                s.text = *t;
            else
                s.text = formatValue(r, FieldDouble(v) / (r.percent ? m_percentFactor : 1.0));
            // Kept to tell on OK whether the person changed the text.
            s.loadedText = s.text;
        }
    }
    reloadControls();
}

void TablePage::StoreToParameters(CConfig& config, CProcess& process)
{
    for (const Slot& s : m_slots) {
        const ControlRow& r = *s.row;
        const RecordField* f = r.field ? FindRecordField(r.field) : nullptr;
        if (!f)
            continue;
        const auto index = static_cast<std::size_t>(r.index);
        if (isSelection(r.kind)) {
            if (s.value < 0)
                continue; // never loaded: nothing to say about the record
            std::uint32_t value = static_cast<std::uint32_t>(s.value);
            // Inversion is undone before the value is shifted into place, mirroring the load.
            if (r.inverted)
                value ^= 1U;
            if (r.bit >= 0) {
                // Read-modify-write keeps the field's other bits: field 0x2C, bit 2, bits 2, value
                // 1 gives mask 0xC and (0x2C & ~0xC) | 0x4 = 0x24.
                const std::uint32_t mask = bitMask(r) << r.bit;
                value = (FieldInteger(f->Get(config, process, index)) & ~mask)
                        | ((value << r.bit) & mask);
            }
            f->Set(config, process, index, value);
        } else if (r.kind == ControlKind::Edit) {
            // A text the person did not change stores nothing: the shown text is rounded, and
            // storing it back would change a value nobody touched.
            if (s.text == s.loadedText)
                continue;
            if (f->Type == FieldType::Text) {
                f->Set(config, process, index, s.text);
            } else if (r.format == ValueFormat::Long) {
                f->Set(config, process, index,
                       static_cast<std::uint32_t>(std::max<std::int32_t>(0, TextToLong(s.text))));
            } else {
                // Percent rows multiply back by the factor: 100 with factor 15 stores 1500.
                const double value = TextToDouble(s.text) * (r.percent ? m_percentFactor : 1.0);
                f->Set(config, process, index, value);
            }
        }
    }
}

void TablePage::selectionChanged(Slot& slot)
{
    if (m_reloading)
        return;
    const ControlRow& r = *slot.row;
    // A toggle that leaves the checked id equal to the stored value is no change and asks no
    // right.
    if (r.kind == ControlKind::Radio && slot.buttons->checkedId() == slot.value)
        return;
    if (r.right != 0 && !context().access.CheckRight(r.right)) {
        // The slot has not been taken yet, so the reload puts the widget back to the value before
        // the refused change.
        reloadControls();
        return;
    }
    // Only a granted change reaches the slot and then the derived page's hook.
    takeControls();
    onSelectionChanged(r);
}

bool TablePage::entryCheck(const Slot& slot)
{
    const ControlRow& r = *slot.row;
    CInputCheck& check = context().input;
    // Messages name the field by its fieldName string, or by its caption when none is set.
    const FieldName name(r.fieldName != 0 ? r.fieldName : r.caption);
    switch (r.entry) {
    case EntryGrammar::Float:
        // For Float, a zero limit in the table stands for 5 and 2 respectively; the other grammars
        // pass their limits unchanged.
        return check.CheckFloatEntry(slot.text, name, r.entryLimit1 ? r.entryLimit1 : 5,
                                     r.entryLimit2 ? r.entryLimit2 : 2);
    case EntryGrammar::Decimal:
        return check.CheckDecimalEntry(slot.text, name, r.entryLimit1, r.entryLimit2);
    case EntryGrammar::Digits:
        return check.CheckDigitEntry(slot.text, name, r.entryLimit1);
    case EntryGrammar::Name:
        return check.CheckNameEntry(slot.text, name, r.entryLimit1);
    case EntryGrammar::None:
        break;
    }
    return true;
}

void TablePage::editChanged(Slot& slot)
{
    if (m_reloading)
        return;
    if (slot.row->right != 0 && !context().access.CheckRight(slot.row->right)) {
        reloadControls();
        return;
    }
    // The entry check reads slot.text, so the widget's text is taken first.
    takeControls();
    // The Backspace removes the character just typed and comes back here with the shorter
    // text, so a pasted text loses one character per refusal until it passes.
    if (!entryCheck(slot)) {
        static_cast<QLineEdit*>(slot.widget)->backspace();
        return;
    }
    onEditChanged(*slot.row);
}

void TablePage::editLeft(Slot& slot)
{
    if (ModalBoxActive())
        return;
    const ControlRow& r = *slot.row;
    // Only G5 and Fixed texts are reformatted on leaving; Long and Text edits keep what was typed.
    if (r.format != ValueFormat::G5 && r.format != ValueFormat::Fixed)
        return;
    takeControls();
    // With rewriteAllG5, leaving one G5 edit reformats every G5 edit of the page, not only the one
    // left.
    if (m_table.rewriteAllG5 && r.format == ValueFormat::G5) {
        for (Slot& s : m_slots)
            if (s.row->kind == ControlKind::Edit && s.row->format == ValueFormat::G5)
                s.text = formatValue(*s.row, TextToDouble(s.text));
    } else {
        slot.text = formatValue(r, TextToDouble(slot.text));
    }
    // The reformatted texts reach the widgets with m_reloading set, so no right is asked and no
    // entry check runs.
    reloadControls();
}

bool TablePage::eventFilter(QObject* watched, QEvent* event)
{
    // The event is always passed on to the base class, so nothing is swallowed here.
    if (event->type() == QEvent::FocusOut) {
        for (Slot& s : m_slots)
            if (s.widget == watched && s.row->kind == ControlKind::Edit)
                editLeft(s);
    }
    return CRV62PropertyPage::eventFilter(watched, event);
}

bool TablePage::leaveCheck(Slot& slot)
{
    const ControlRow& r = *slot.row;
    if (r.leave == LeaveCheck::None)
        return true;
    CInputCheck& check = context().input;
    // The name is taken from leaveFieldName first, then fieldName, then the caption.
    const FieldName name(r.leaveFieldName ? r.leaveFieldName
                                          : r.fieldName ? r.fieldName : r.caption);
    // The shown text of a percent row is in percent, so the stored limits are divided by the
    // factor: max 3000 with factor 30 allows up to 100. RangeInt limits are not scaled.
    const double f = r.percent ? m_percentFactor : 1.0;
    bool ok = true;
    switch (r.leave) {
    case LeaveCheck::Range:
        ok = check.CheckRange(slot.text, name, r.min / f, r.max / f);
        break;
    case LeaveCheck::RangeFixed:
        ok = check.CheckRangeFixed(slot.text, name, r.min / f, r.max / f,
                                   static_cast<std::int8_t>(r.decimals));
        break;
    case LeaveCheck::RangeInt:
        ok = check.CheckRangeInt(slot.text, name, static_cast<std::int32_t>(r.min),
                                 static_cast<std::int32_t>(r.max));
        break;
    case LeaveCheck::None:
        break;
    }
    if (!ok)
        slot.widget->setFocus();
    return ok;
}

bool TablePage::OnSetActive()
{
    // A refusal by the base class stops activation before any rule runs.
    if (!CRV62PropertyPage::OnSetActive())
        return false;
    applyRules();
    return true;
}

bool TablePage::OnKillActive()
{
    // Taken first, so the checks see the text now in each edit.
    takeControls();
    for (Slot& s : m_slots)
        if (s.row->kind == ControlKind::Edit && !leaveCheck(s))
            return false;
    return extraLeaveChecks();
}

} // namespace rv::gui
