/*
 * Shows the differences between two sets of parameters in a read-only five-column table. Selecting
 * rows that can be taken enables Take if a take callback was given. Take hands the chosen rows to
 * Setup::take, keeps the rest in their order and rebuilds the table. The summary line and the Take
 * button follow every refill and every selection change.
 */
#include "gui/dialogs/ParameterCompareDialog.h"

#include "core/model/CompareStrings.h"
#include "res/StringTable.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <set>

namespace rv::gui {

namespace {

namespace t = compare_text;

// Text from the program's string table by id.
QString text(int id)
{
    return QString::fromStdString(LoadString(id));
}

// Record texts are 8-bit Latin-1 from the modules.
QString value(const std::string& s)
{
    // Latin-1 maps each byte to one character, so no byte of a record text is lost or rejected.
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

} // namespace

ParameterCompareDialog::ParameterCompareDialog(QWidget* parent,
                                               std::vector<ParameterDifference> rows, Setup setup)
    : QDialog(parent)
    , m_rows(std::move(rows))
    , m_setup(std::move(setup))
{
    setWindowTitle(m_setup.title);
    setObjectName("ParameterCompareDialog");

    m_summary = new QLabel(this);
    // Module, group, parameter and the two value columns, in the same order that fill writes its
    // cells.
    m_table = new QTableWidget(0, 5, this);
    m_table->setObjectName("differences");
    m_table->setHorizontalHeaderLabels({text(t::ModuleColumn), text(t::GroupColumn),
                                        text(t::ParameterColumn), m_setup.headerA,
                                        m_setup.headerB});
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setTabKeyNavigation(false); // Tab leaves the table for the buttons
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setAccessibleName(text(t::DifferencesTable));
    m_summary->setBuddy(m_table);

    m_take = new QPushButton(m_setup.takeText, this);
    m_take->setObjectName("take");
    // Strips the '&' mnemonic marker so a screen reader speaks the plain label.
    m_take->setAccessibleName(QString(m_setup.takeText).remove('&'));
    m_close = new QPushButton(text(t::Close), this);
    m_close->setObjectName("close");
    m_close->setAccessibleName(text(t::Close));
    // Close is the default button, so Enter closes the dialog.
    m_close->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_take);
    buttons->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addWidget(m_table);
    layout->addLayout(buttons);
    setTabOrder(m_table, m_take);
    setTabOrder(m_take, m_close);

    connect(m_take, &QPushButton::clicked, this, &ParameterCompareDialog::takeSelected);
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_table, &QTableWidget::itemSelectionChanged, this,
            &ParameterCompareDialog::updateTake);

    fill();
    resize(760, 420);
    m_table->setFocus();
}

void ParameterCompareDialog::fill()
{
    // Rebuilds the whole table, and setRowCount also shrinks it after rows have been taken.
    m_table->setRowCount(int(m_rows.size()));
    for (int r = 0; r < int(m_rows.size()); ++r) {
        const ParameterDifference& d = m_rows[std::size_t(r)];
        const QString cells[] = {QString::number(d.Module), QString::fromStdString(d.GroupCaption),
                                 QString::fromStdString(d.Caption), value(d.ValueA),
                                 value(d.ValueB)};
        for (int c = 0; c < 5; ++c)
            m_table->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
    m_table->resizeColumnsToContents();
    // For example, three rows give the table's caption followed by ": 3".
    m_summary->setText(m_rows.empty() ? text(t::Identical)
                                      : text(t::DifferencesTable) + ": " +
                                            QString::number(m_rows.size()));
    if (!m_rows.empty())
        m_table->setCurrentCell(0, 0, QItemSelectionModel::NoUpdate);
    updateTake();
}

void ParameterCompareDialog::updateTake()
{
    bool any = false;
    for (const QModelIndex& index : m_table->selectionModel()->selectedRows())
        any = any || m_rows[std::size_t(index.row())].Takeable();
    // Needs at least one selected row that can be taken and a take callback.
    m_take->setEnabled(any && m_setup.take);
}

void ParameterCompareDialog::takeSelected()
{
    // A sorted set of selected row indices, keeping only rows that can be taken.
    std::set<int> chosen;
    for (const QModelIndex& index : m_table->selectionModel()->selectedRows())
        if (m_rows[std::size_t(index.row())].Takeable())
            chosen.insert(index.row());
    if (chosen.empty() || !m_setup.take)
        return;
    std::vector<ParameterDifference> taken;
    std::vector<ParameterDifference> kept;
    // Splits the rows and keeps their order. For example, with rows 0..4 and {1, 3} chosen, rows 1
    // and 3 are taken and 0, 2 and 4 are kept.
    for (int r = 0; r < int(m_rows.size()); ++r)
        (chosen.count(r) ? taken : kept).push_back(m_rows[std::size_t(r)]);
    // Every row passed to take leaves the table, whatever the callback does with it.
    m_setup.take(taken);
    m_rows = std::move(kept);
    // Clears the selection before the refill, so old row indices do not select the wrong rows.
    m_table->clearSelection();
    fill();
    m_table->setFocus();
}

} // namespace rv::gui
