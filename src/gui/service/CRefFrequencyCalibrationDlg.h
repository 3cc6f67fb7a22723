#pragma once

#include "gui/service/ServiceDialog.h"

class QLineEdit;

namespace rv::gui {

// "Service  < Reference Frequency Calibration >": the motherboard's measured reference
// frequency and today's date into the module's calibration set 0.
class CRefFrequencyCalibrationDlg final : public ServiceDialog {
    Q_OBJECT
public:
    CRefFrequencyCalibrationDlg(QWidget* parent, CRV6200_Document& document, CCommLink& link);

protected:
    void readFromModule() override;
    int writeToModule() override;

private:
    QLineEdit* m_frequency = nullptr;
    QLineEdit* m_date = nullptr;
    bool m_showing = false;
};

} // namespace rv::gui
