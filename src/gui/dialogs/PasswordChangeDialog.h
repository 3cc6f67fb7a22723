#pragma once

#include "core/access/PasswordChange.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QLineEdit;

namespace rv {
class CAccessCheck;
class CRV6200_Document;
class Prompter;
} // namespace rv

namespace rv::gui {

class PasswordEditCheck;

// "Process  < Password >": the Manufacturer, OEM and Customer passwords side by side, each
// shown masked and replaced by ticking "New" (which needs that level) and typing the new one
// twice. The dialog only collects; PasswordChange::Store puts the result into the modules.
class PasswordChangeDialog final : public QDialog {
    Q_OBJECT
public:
    struct ColumnWidgets {
        QLineEdit* actual = nullptr;
        QCheckBox* tick = nullptr;
        QLineEdit* newText = nullptr;
        QLineEdit* confirm = nullptr;
        PasswordEditCheck* newCheck = nullptr;
        PasswordEditCheck* confirmCheck = nullptr;
    };

    // Opening makes the highest installed module the one whose codes the level checks match.
    PasswordChangeDialog(QWidget* parent, CRV6200_Document& document, CAccessCheck& access,
                         Prompter& prompter);

    const PasswordChange::Texts& actual() const { return m_actual; }
    std::array<PasswordChange::Column, 3> columns() const;
    const ColumnWidgets& column(int index) const { return m_columns[index]; }

    // Stays open while a ticked column's two texts differ.
    void accept() override;

private:
    void onTicked(int index, bool on);
    bool checkFocusedEdit();

    CAccessCheck& m_access;
    PasswordChange::Texts m_actual;
    std::array<ColumnWidgets, 3> m_columns;
};

} // namespace rv::gui
