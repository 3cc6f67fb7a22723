#pragma once

#include "core/model/ParameterComparison.h"

#include <QDialog>

#include <functional>
#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;

namespace rv::gui {

// The rows in which two sets of parameters differ, one per field element, with a button that
// takes the other side's values for the selected rows into the open configuration.
class ParameterCompareDialog : public QDialog {
    Q_OBJECT
public:
    struct Setup {
        QString title;
        QString headerA;  // the open configuration's column
        QString headerB;  // the other side's column
        QString takeText; // "Take from RV6200" / "Take from File"
        // Takes the given rows over; the rows it reports taken leave the table.
        std::function<void(const std::vector<ParameterDifference>&)> take;
    };

    ParameterCompareDialog(QWidget* parent, std::vector<ParameterDifference> rows, Setup setup);

    QTableWidget* table() const { return m_table; }
    QPushButton* takeButton() const { return m_take; }
    QPushButton* closeButton() const { return m_close; }
    // The differences still shown, in table order.
    const std::vector<ParameterDifference>& rows() const { return m_rows; }

    // Takes the selected rows that can be taken.
    void takeSelected();

private:
    void fill();
    void updateTake();

    std::vector<ParameterDifference> m_rows;
    Setup m_setup;
    QLabel* m_summary = nullptr;
    QTableWidget* m_table = nullptr;
    QPushButton* m_take = nullptr;
    QPushButton* m_close = nullptr;
};

} // namespace rv::gui
