/*
 * Reads and writes the motherboard and converter serial numbers, entries 0 and 1 of the current
 * module's SerialNumber, using the shared exchange. A read needs the software version and both
 * serial numbers to succeed. A write switches to mode '2', writes and stores both numbers, then
 * returns to mode '0'. The only change handling is that an edit in either field enables the write
 * button.
 */
#include "gui/service/CSerialNumberDlg.h"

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

namespace {

QString serialText(std::uint32_t value)
{
    // The 32-bit value is shown through the signed formatter.
    return QString::fromStdString(FormatLong(static_cast<std::int32_t>(value)));
}

std::uint32_t serialValue(const QLineEdit* edit)
{
    const std::int32_t value = TextToLong(edit->text().toStdString());
    // A negative parse becomes 0; the nine-digit edit keeps the text at most 999999999, which
    // fits.
    return value < 0 ? 0u : static_cast<std::uint32_t>(value);
}

} // namespace

CSerialNumberDlg::CSerialNumberDlg(QWidget* parent, CRV6200_Document& document, CCommLink& link)
    : ServiceDialog(parent, document, link)
{
    setObjectName(QStringLiteral("CSerialNumberDlg"));
    setWindowTitle(uiText(SerialNumberTitle));

    m_motherboard = SerialNumberEdit(QStringLiteral("ctl1954"));
    m_converter = SerialNumberEdit(QStringLiteral("ctl1956"));
    auto* form = new QFormLayout;
    AddLabelledRow(form, uiText(MotherboardSerialNumber), m_motherboard);
    AddLabelledRow(form, uiText(ConverterSerialNumber), m_converter);
    bodyLayout()->addLayout(form);
    finishBody(WriteSerialNumbers, ReadSerialNumbers, 10072, help::SerialNumber);

    // Typing in either field enables the write button; readFromModule holds m_showing so that its
    // updates do not.
    for (QLineEdit* edit : {m_motherboard, m_converter})
        connect(edit, &QLineEdit::textChanged, this, [this] {
            if (!m_showing)
                okButton()->setEnabled(true);
        });
    m_motherboard->setFocus();
}

void CSerialNumberDlg::readFromModule()
{
    const int ok = exchange([](CCommLink& link, std::uint8_t m) {
        // && stops at the first failed telegram, so a failed version read skips both serial reads
        // and reports 0.
        return link.ReadSoftwareVersion(m) && link.ReadSerialNumber(m, 0)
                       && link.ReadSerialNumber(m, 1)
                   ? 1
                   : 0;
    });
    if (!ok)
        return;
    m_showing = true;
    m_motherboard->setText(serialText(record().SerialNumber[0]));
    m_converter->setText(serialText(record().SerialNumber[1]));
    m_showing = false;
}

int CSerialNumberDlg::writeToModule()
{
    CalibrationData& data = record();
    data.SerialNumber[0] = serialValue(m_motherboard);
    data.SerialNumber[1] = serialValue(m_converter);
    return exchange([](CCommLink& link, std::uint8_t m) {
        // Each step runs only if the one before it succeeded. On failure the dialog stays open,
        // and closing it sets mode '0' through reject.
        return link.SetModuleMode(m, '2') && link.ReadSoftwareVersion(m)
                       && link.WriteSerialNumber(m, 0) && link.WriteSerialNumber(m, 1)
                       && link.StoreParameters(m, '2') && link.SetModuleMode(m, '0')
                   ? 1
                   : 0;
    });
}

} // namespace rv::gui
