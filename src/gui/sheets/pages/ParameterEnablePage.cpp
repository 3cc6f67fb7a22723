/*
 * Builds the parameter-enable page: 24 check boxes in three columns (OEM, Customer, micro
 * terminal) of eight bits each, stored in EnableMask bytes 2, 3 and 4. The page keeps a snapshot
 * of the OEM and Customer columns, taken after loading and after each accepted change. A change
 * the user's access level or the OEM rule does not allow is rolled back to that snapshot.
 * Unticking an OEM right also clears the matching Customer right. MakeParameterEnablePage is the
 * only way to create the page.
 */
#include "gui/sheets/pages/ParameterEnablePage.h"

#include "core/access/AccessCheck.h"
#include "gui/sheets/SheetStrings.h"
#include "gui/sheets/TablePage.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>

#include <array>

namespace rv::gui::pages {

namespace {

namespace t = sheet_text;

// These are the column numbers, used both to lay out the rows and to decode box ids.
constexpr int kOem = 0;
constexpr int kCustomer = 1;
constexpr int kMicroTerminal = 2;
// EnableMask index of each column.
constexpr int kMaskIndex[] = {2, 3, 4};
// Highest (numerically lowest) level allowed to change a column.
constexpr std::uint8_t kOemEditLevel = 1;
// The Customer column may be changed at level 2 or higher (numerically lower), and the OEM column
// only at level 1.
constexpr std::uint8_t kCustomerEditLevel = 2;

constexpr std::array<ControlRow, 24> enableRows()
{
    std::array<ControlRow, 24> rows{};
    // Row 8 × column + bit: for example, column 1, bit 3 is row 11, which is EnableMask byte 3,
    // bit 3. The micro-terminal column has its own captions and is disabled.
    for (int column = 0; column < 3; ++column)
        for (int bit = 0; bit < 8; ++bit)
            rows[8 * column + bit] = {
                .id = EnableBox(column, bit),
                .kind = ControlKind::Check,
                .caption = (column == kMicroTerminal ? t::MicroTerminalRight0 : t::RightLabel0) + bit,
                .group = t::OemColumn + column,
                .field = "EnableMask",
                .index = kMaskIndex[column],
                .bit = bit,
                .disabled = column == kMicroTerminal};
    return rows;
}

constexpr auto kRows = enableRows();
const PageTable kTable{kRows};

class ParameterEnablePage : public TablePage {
public:
    ParameterEnablePage(SheetContext& context, std::uint8_t module)
        : TablePage(context, module, kTable)
    {
        // The three levels side by side, so that a right reads across from OEM to Customer.
        auto* page = qobject_cast<QBoxLayout*>(layout());
        auto* columns = new QHBoxLayout;
        for (QGroupBox* box : findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly)) {
            page->removeWidget(box);
            columns->addWidget(box);
        }
        page->insertLayout(0, columns);
    }

    void LoadFromParameters(const CConfig& config, const CProcess& process) override
    {
        TablePage::LoadFromParameters(config, process);
        // Taking the snapshot after loading means the first refused change rolls back to the
        // loaded values.
        remember();
    }

protected:
    void onSelectionChanged(const ControlRow& r) override
    {
        // Boxes changed by setBox during restore or the OEM rule are ignored here.
        if (m_restoring)
            return;
        // The offset from the first box is split into column and bit, eight per column. For
        // example, offset 11 gives Customer, bit 3.
        const int column = (r.id - EnableBox(0, 0)) / 8;
        const int bit = (r.id - EnableBox(0, 0)) % 8;
        if (column == kOem) {
            // Without OEM rights, the whole snapshot of both columns is restored.
            if (!context().access.CheckLevel(kOemEditLevel))
                return restore();
            // The Customer never holds a right the OEM lacks.
            for (int b = 0; b < 8; ++b)
                if (!isSet(kOem, b) && isSet(kCustomer, b))
                    setBox(kCustomer, b, false);
        } else if (column == kCustomer) {
            // A Customer change is refused without Customer rights, or when the OEM lacks that
            // bit. This holds for unticking as well as ticking.
            if (!context().access.CheckLevel(kCustomerEditLevel) || !isSet(kOem, bit))
                return restore();
        }
        // The snapshot is taken only after an accepted change, including any Customer boxes the
        // OEM rule cleared.
        remember();
    }

private:
    bool isSet(int column, int bit) const { return selection(EnableBox(column, bit)) == 1; }

    void setBox(int column, int bit, bool on)
    {
        // The flag is raised around setChecked so that the resulting change is skipped by
        // onSelectionChanged.
        m_restoring = true;
        static_cast<QCheckBox*>(control(EnableBox(column, bit)))->setChecked(on);
        m_restoring = false;
    }

    void remember()
    {
        // Only the OEM and Customer columns are recorded. The micro-terminal column is disabled
        // and never restored.
        for (int column = 0; column < 2; ++column)
            for (int bit = 0; bit < 8; ++bit)
                m_state[column][bit] = isSet(column, bit);
    }

    void restore()
    {
        for (int column = 0; column < 2; ++column)
            for (int bit = 0; bit < 8; ++bit)
                setBox(column, bit, m_state[column][bit]);
    }

    // The snapshot is indexed as [column][bit], covering columns 0 and 1 only.
    std::array<std::array<bool, 8>, 2> m_state{};
    bool m_restoring = false;
};

} // namespace

std::unique_ptr<CRV62PropertyPage> MakeParameterEnablePage(SheetContext& context, std::uint8_t module)
{
    return std::make_unique<ParameterEnablePage>(context, module);
}

} // namespace rv::gui::pages
