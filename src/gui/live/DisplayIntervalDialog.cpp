/*
 * Lists six fixed display intervals, each row holding its length in milliseconds as item data. The
 * constructor selects the row that matches the current interval, and interval() reads the selected
 * row's value back, or 0 when no row is selected.
 */
#include "gui/live/DisplayIntervalDialog.h"

#include "gui/dialogs/DialogButtons.h"
#include "gui/help/HelpTopics.h"
#include "gui/live/LiveStrings.h"
#include "gui/platform/UiText.h"

#include <QGroupBox>
#include <QListWidget>
#include <QVBoxLayout>

namespace rv::gui {

namespace {

struct IntervalItem {
    int textId;
    std::uint32_t ms;
};

// Rows run from the longest interval to the shortest. The text identifiers only label the rows;
// interval() returns the millisecond values.
constexpr IntervalItem kItems[] = {
    {live_text::Interval10s, 10000}, {live_text::Interval5s, 5000},
    {live_text::Interval2500ms, 2500}, {live_text::Interval1s, 1000},
    {live_text::Interval500ms, 500}, {live_text::Interval250ms, 250},
};

} // namespace

DisplayIntervalDialog::DisplayIntervalDialog(QWidget* parent, std::uint32_t intervalMs)
    : QDialog(parent)
{
    setWindowTitle(uiText(live_text::DisplayIntervalTitle));
    auto* group = new QGroupBox(uiText(live_text::DisplayIntervalCaption));
    auto* inner = new QVBoxLayout(group);
    m_list = new QListWidget;
    m_list->setObjectName(QStringLiteral("ctl%1").arg(kList));
    m_list->setAccessibleName(uiText(live_text::DisplayIntervalCaption));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    for (const IntervalItem& item : kItems) {
        auto* row = new QListWidgetItem(uiText(item.textId), m_list);
        row->setData(Qt::UserRole, item.ms);
        // Only an exact match is selected. A current interval of 3000, for example, leaves every
        // row unselected, and interval() then gives 0 unless the person picks a row.
        if (item.ms == intervalMs) {
            m_list->setCurrentItem(row);
            row->setSelected(true);
        }
    }
    // When nothing matched, the current row is cleared as well, so the list starts with neither a
    // current nor a selected row.
    if (m_list->selectedItems().isEmpty())
        m_list->setCurrentRow(-1);
    // A double click is the choice and its confirmation at once.
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    inner->addWidget(m_list);

    const DialogButtons buttons(this, QLatin1String(help::DisplayInterval));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(buttons.box);
    m_list->setFocus();
}

std::uint32_t DisplayIntervalDialog::interval() const
{
    const auto selected = m_list->selectedItems();
    // toUInt reads back the millisecond value the constructor stored under Qt::UserRole.
    return selected.isEmpty() ? 0 : selected.front()->data(Qt::UserRole).toUInt();
}

} // namespace rv::gui
