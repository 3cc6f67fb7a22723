#pragma once

#include <QDialog>

class QRadioButton;

namespace rv::gui {

// "Module Address": which addressing the installation uses, 0 "Address 00 for all Modules" or
// 1 "Individual Address".
class CModuleAddressDlg final : public QDialog {
    Q_OBJECT
public:
    CModuleAddressDlg(QWidget* parent, int moduleAddressMode);

    int selection() const;

private:
    QRadioButton* m_allZero = nullptr;
    QRadioButton* m_individual = nullptr;
};

} // namespace rv::gui
