#pragma once

#include "gui/service/ServiceDialog.h"

#include <array>
#include <cstddef>

class QComboBox;
class QHBoxLayout;
class QLineEdit;

namespace rv::gui {

// "Converter Calibration": the three analog outputs of the converter module against a digital
// multimeter. Moving into a multimeter field drives all outputs to full or mid scale; the value
// the meter shows becomes the output's calibration value for its current type.
class CConverterCalibrationDlg final : public ServiceDialog {
    Q_OBJECT
public:
    static constexpr int kOutputs = 3;
    enum Scale { FullScale = 0, MidScale = 1 };

    CConverterCalibrationDlg(QWidget* parent, CRV6200_Document& document, CCommLink& link);

    // Index of CalibrationValue that holds output k's (0..2) value of this scale and type.
    static std::size_t ValueIndex(Scale scale, int output, bool voltage);

protected:
    void readFromModule() override;
    int writeToModule() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildOutputs(QHBoxLayout* row);
    int outputType(int output) const;
    bool isVoltage(int output) const;
    void showCalibrationValues(int output);
    void onMeasuredValueChanged(Scale scale, int output);
    void onOutputTypeChanged(int output);
    void driveOutputs(Scale scale);

    QComboBox* m_moduleType = nullptr;
    std::array<QComboBox*, kOutputs> m_outputType{};
    std::array<std::array<QLineEdit*, kOutputs>, 2> m_measured{};
    std::array<std::array<QLineEdit*, kOutputs>, 2> m_calibration{};
    QLineEdit* m_date = nullptr;
    bool m_showing = false;
};

} // namespace rv::gui
