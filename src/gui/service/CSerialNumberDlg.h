#pragma once

#include "gui/service/ServiceDialog.h"

class QLineEdit;

namespace rv::gui {

// "Service  < Serial Number >": the serial numbers of the motherboard and of the converter
// module, read from and written to the current module.
class CSerialNumberDlg final : public ServiceDialog {
    Q_OBJECT
public:
    CSerialNumberDlg(QWidget* parent, CRV6200_Document& document, CCommLink& link);

protected:
    void readFromModule() override;
    int writeToModule() override;

private:
    QLineEdit* m_motherboard = nullptr;
    QLineEdit* m_converter = nullptr;
    bool m_showing = false;
};

} // namespace rv::gui
