#pragma once

#include "gui/sheets/CRV62PropertyPage.h"
#include "gui/sheets/PageTable.h"

#include <QString>

#include <map>
#include <string>
#include <vector>

class QButtonGroup;
class QLabel;
class QLineEdit;

namespace rv::gui {

// The generic parameter page: builds its controls from a table, keeps one value per control
// (an index, a state or a text), loads and stores them through the record catalogue's setters
// and guards every change with the row's right. A page with rules beyond the table derives
// from it and adds only those rules.
class TablePage : public CRV62PropertyPage {
    Q_OBJECT
public:
    TablePage(SheetContext& context, std::uint8_t module, const PageTable& table);

    void LoadFromParameters(const CConfig& config, const CProcess& process) override;
    void StoreToParameters(CConfig& config, CProcess& process) override;
    bool OnKillActive() override;
    // Activation also runs the page's rules, so a page shows what its loaded values imply.
    bool OnSetActive() override;

    // The control of a row (for radio groups the first button), by control id.
    QWidget* control(int id) const;
    // Shows or hides a row's control together with its label; enables or disables both.
    void setRowVisible(int id, bool visible);
    void setRowEnabled(int id, bool enabled);
    // The page's value of a selection control (-1: nothing loaded) and of an edit.
    int selection(int id) const;
    QString text(int id) const;

    // Data exchange: all controls into the page, or the page back into the controls.
    void takeControls();
    void reloadControls();
    // The page's own rewrite of an edit (a tidied or coupled value), then taken: no right is
    // asked and no entry check runs, as for a reload.
    void rewriteText(int id, const QString& text);

protected:
    // After a change of a selection control was granted and taken.
    virtual void onSelectionChanged(const ControlRow& row) { (void)row; }
    // The showing, enabling and captions a page derives from its values: run on every
    // activation, and by a page after a change of a value its rules read.
    virtual void applyRules() {}
    // After a change of an edit's text was granted and passed its entry check.
    virtual void onEditChanged(const ControlRow& row) { (void)row; }
    // Further leave checks of a page, after the table's.
    virtual bool extraLeaveChecks() { return true; }

    const ControlRow* row(int id) const;
    double percentFactor() const { return m_percentFactor; }

private:
    struct Slot {
        const ControlRow* row = nullptr;
        QWidget* widget = nullptr;         // combo, check box, edit, unit label
        QButtonGroup* buttons = nullptr;   // radio groups
        QLabel* label = nullptr;           // the caption beside the control, if any
        int value = -1;                    // selections
        std::string text;                  // edits
        std::string loadedText;            // edits: as loaded, to tell a real change
    };

    void build();
    QString accessibleNameOf(const ControlRow& row) const;
    QString accessibleNameOfItem(const ControlRow& row, int item) const;
    void connectSelection(Slot& slot);
    void connectEdit(Slot& slot);
    void selectionChanged(Slot& slot);
    void editChanged(Slot& slot);
    void editLeft(Slot& slot);
    bool entryCheck(const Slot& slot);
    bool leaveCheck(Slot& slot);
    std::string formatValue(const ControlRow& row, double value) const;
    Slot* slotOf(int id);
    const Slot* slotOf(int id) const;

    bool eventFilter(QObject* watched, QEvent* event) override;

    const PageTable& m_table;
    std::vector<Slot> m_slots;
    double m_percentFactor = 1.0;
    QString m_unitText;
    bool m_reloading = false;
};

} // namespace rv::gui
