/*
 * Edits calibration set 0 of the current module: the reference frequency in CalibrationValue[0]
 * and its date in CalibrationDate[0]. Reading fills both fields from set 0. Typing a frequency
 * shows today's date and enables the write button. Writing stores the typed value and the dialog's
 * date, then sends set 0.
 */
#include "gui/service/CRefFrequencyCalibrationDlg.h"

#include "core/entry/DisplayFormat.h"
#include "core/entry/TextToNumber.h"
#include "core/link/CommLink.h"
#include "core/model/CalibrationData.h"
#include "gui/help/HelpTopics.h"
#include "gui/platform/UiText.h"
#include "gui/service/ServiceFields.h"
#include "gui/service/ServiceStrings.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace rv::gui {

using namespace service_text;

CRefFrequencyCalibrationDlg::CRefFrequencyCalibrationDlg(QWidget* parent,
                                                         CRV6200_Document& document,
                                                         CCommLink& link)
    : ServiceDialog(parent, document, link)
{
    setObjectName(QStringLiteral("CRefFrequencyCalibrationDlg"));
    setWindowTitle(uiText(RefFrequencyTitle));

    m_frequency = NumberEdit(QStringLiteral("ctl1024"));
    m_date = ReadOnlyEdit(QStringLiteral("ctl1955"));

    auto* form = new QFormLayout;
    AddLabelledRow(form, uiText(ReferenceFrequency), m_frequency);
    AddLabelledRow(form, uiText(Date), m_date);
    bodyLayout()->addLayout(form);
    finishBody(WriteCalibrationData, ReadCalibrationData, 1958, help::ReferenceCalibration);

    // m_showing keeps a frequency shown by readFromModule from stamping today's date or enabling
    // the write button.
    connect(m_frequency, &QLineEdit::textChanged, this, [this] {
        if (m_showing)
            return;
        m_date->setText(todayText());
        okButton()->setEnabled(true);
    });
    m_frequency->setFocus();
}

void CRefFrequencyCalibrationDlg::readFromModule()
{
    // On failure the fields keep their text.
    if (!exchange([](CCommLink& link, std::uint8_t m) { return link.ReadCalibrationSet(m, 0); }))
        return;
    m_showing = true;
    m_frequency->setText(QString::fromStdString(FormatG6(record().CalibrationValue[0])));
    m_date->setText(QString::fromStdString(FormatDottedNumber(record().CalibrationDate[0])));
    m_showing = false;
}

int CRefFrequencyCalibrationDlg::writeToModule()
{
    CalibrationData& data = record();
    // Parsed from the text as typed; the NumberEdit validator only limits which characters can
    // appear.
    data.CalibrationValue[0] = TextToDouble(m_frequency->text().toStdString());
    // Always the dialog's date, whether the date field last showed the module's date or today's.
    data.CalibrationDate[0] = DateToWrite();
    return exchange([](CCommLink& link, std::uint8_t m) { return link.WriteCalibrationSet(m, 0); });
}

} // namespace rv::gui
