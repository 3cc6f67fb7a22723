/*
 * Calibrates the converter module's three analog outputs against a multimeter, using the shared
 * ServiceDialog exchange. When focus enters a measured-value field, every output is driven to that
 * field's scale. Typing the meter reading scales it into the record's CalibrationValue slot, which
 * ValueIndex picks from scale, output and type, and the scaled value is shown beside the reading.
 * Module type and output types are packed two bits each in CalibrationSelector: readFromModule
 * unpacks them into the lists and writeToModule packs them back before writing calibration set 1.
 * m_showing is set while the code itself fills controls, so the change handlers ignore those
 * updates.
 */
#include "gui/service/CConverterCalibrationDlg.h"

#include "core/entry/DisplayFormat.h"
#include "core/entry/TextToNumber.h"
#include "core/link/CommLink.h"
#include "core/model/RV6200_Document.h"
#include "gui/platform/UiText.h"
#include "gui/service/ServiceFields.h"
#include "gui/service/ServiceStrings.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace rv::gui {

using namespace service_text;

namespace {

// Raw output words that put an output to full and to mid scale.
constexpr std::uint32_t kScaleWord[2] = {4095, 2048};
// A voltage output is measured in volts against 10 V, a current output in milliamperes
// against 20 mA.
constexpr double kVoltageFactor = 0.1;
// 0.05 is 1/20, so a reading of 19.95 mA stores 0.9975.
constexpr double kCurrentFactor = 0.05;
// In the list order below, indices 0 and 1 are the current types and 2 is the voltage type, so
// this bit alone tells voltage from current.
constexpr int kVoltageBit = 2;

// Each field is two bits, lowest first: field 0 is the module type and field k+1 is output k's
// type. For selector 0x24, field 0 is 0, field 1 is 1, field 2 is 2 and field 3 is 0.
int selectorField(std::uint8_t selector, int field)
{
    return (selector >> (2 * field)) & 3;
}

QString g6(double value)
{
    return QString::fromStdString(FormatG6(value));
}

} // namespace

CConverterCalibrationDlg::CConverterCalibrationDlg(QWidget* parent, CRV6200_Document& document,
                                                   CCommLink& link)
    : ServiceDialog(parent, document, link)
{
    setObjectName(QStringLiteral("CConverterCalibrationDlg"));
    setWindowTitle(uiText(ConverterTitle));

    // Only one module type is offered; readFromModule clears the selection when the module reports
    // a type beyond the list.
    m_moduleType = new QComboBox;
    m_moduleType->setObjectName(QStringLiteral("ctl1007"));
    m_moduleType->addItem(uiText(ModuleTypeRva7730));
    auto* top = new QFormLayout;
    AddLabelledRow(top, uiText(ModuleType), m_moduleType);
    bodyLayout()->addLayout(top);

    auto* outputs = new QHBoxLayout;
    buildOutputs(outputs);
    bodyLayout()->addLayout(outputs);

    m_date = ReadOnlyEdit(QStringLiteral("ctl1957"));
    auto* bottom = new QFormLayout;
    AddLabelledRow(bottom, uiText(Date), m_date);
    bodyLayout()->addLayout(bottom);
    // The buttons must exist before the tab chain below, which ends on OK and Read.
    finishBody(WriteCalibrationData, ReadCalibrationData, 1958, nullptr);

    // Keyboard order: type, output types, then the meter fields scale by scale, so that a
    // technician types the three full-scale readings in a row before moving on.
    QWidget* previous = m_moduleType;
    // previous is captured by reference, so each call links the widget chained last to the next
    // one.
    auto chain = [&previous](QWidget* next) {
        setTabOrder(previous, next);
        previous = next;
    };
    for (QComboBox* combo : m_outputType)
        chain(combo);
    for (const auto& scale : m_measured)
        for (QLineEdit* edit : scale)
            chain(edit);
    for (const auto& scale : m_calibration)
        for (QLineEdit* edit : scale)
            chain(edit);
    chain(m_date);
    chain(okButton());
    chain(readButton());
    m_moduleType->setFocus();
}

void CConverterCalibrationDlg::buildOutputs(QHBoxLayout* row)
{
    // All rows get the height of a list, so that the three columns line up.
    const int rowHeight = QComboBox().sizeHint().height();
    // Returns the widget so that it can be fixed and placed in one expression.
    auto fixRow = [rowHeight](QWidget* widget) {
        widget->setFixedHeight(rowHeight);
        return widget;
    };

    // The output types stand in a frameless box with an empty title, so that their rows line
    // up with the rows of the two scale groups beside them.
    auto* typeBox = new QGroupBox(QStringLiteral(" "));
    typeBox->setFlat(true);
    auto* types = new QGridLayout(typeBox);
    // An empty label fills row 0, so the first output lines up with the first row of values rather
    // than with the column headings.
    types->addWidget(fixRow(new QLabel), 0, 0);
    for (int k = 0; k < kOutputs; ++k) {
        auto* combo = new QComboBox;
        combo->setObjectName(QStringLiteral("ctl%1").arg(10047 + k));
        for (int id : {OutputTypeCurrent20mA, OutputTypeCurrent5mA, OutputTypeVoltage10V})
            combo->addItem(uiText(id));
        m_outputType[size_t(k)] = combo;
        types->addWidget(fixRow(BuddyLabel(uiText(AnalogOutput1 + k), combo)), k + 1, 0);
        types->addWidget(fixRow(combo), k + 1, 1);
        // k is captured by value, so each list reports its own output.
        connect(combo, &QComboBox::currentIndexChanged, this, [this, k] { onOutputTypeChanged(k); });
    }
    row->addWidget(typeBox);

    for (Scale scale : {FullScale, MidScale}) {
        const QString group = uiText(scale == FullScale ? service_text::FullScale
                                                        : service_text::MidScale);
        auto* box = new QGroupBox(group);
        auto* grid = new QGridLayout(box);
        grid->addWidget(fixRow(new QLabel(uiText(DmmMeasuredValue))), 0, 0);
        grid->addWidget(fixRow(new QLabel(uiText(CalibrationValue))), 0, 1);
        const int measuredBase = scale == FullScale ? 10007 : 10010;
        const int calibrationBase = scale == FullScale ? 10001 : 10004;
        for (int k = 0; k < kOutputs; ++k) {
            const QString output = QualifiedName(group, uiText(AnalogOutput1 + k));
            QLineEdit* measured = NumberEdit(QStringLiteral("ctl%1").arg(measuredBase + k));
            measured->setAccessibleName(QualifiedName(output, uiText(DmmMeasuredValue)));
            // Only the measured fields are watched, because entering one of them is what drives
            // the outputs.
            measured->installEventFilter(this);
            QLineEdit* calibration =
                ReadOnlyEdit(QStringLiteral("ctl%1").arg(calibrationBase + k));
            calibration->setAccessibleName(QualifiedName(output, uiText(CalibrationValue)));
            grid->addWidget(fixRow(measured), k + 1, 0);
            grid->addWidget(fixRow(calibration), k + 1, 1);
            // Both arrays are indexed [scale][output], using the Scale values 0 and 1 directly.
            m_measured[scale][size_t(k)] = measured;
            m_calibration[scale][size_t(k)] = calibration;
            connect(measured, &QLineEdit::textChanged, this,
                    [this, scale, k] { onMeasuredValueChanged(scale, k); });
        }
        row->addWidget(box);
    }
}

// Full-scale values start at index 1 and mid-scale values at 7, with current before voltage and
// three outputs each. Mid-scale current output 0 is 7; full-scale voltage output 2 is 1+3+2 = 6;
// the range is 1..12.
std::size_t CConverterCalibrationDlg::ValueIndex(Scale scale, int output, bool voltage)
{
    const int base = scale == FullScale ? 1 : 7;
    return std::size_t(base + (voltage ? 3 : 0) + output);
}

int CConverterCalibrationDlg::outputType(int output) const
{
    // The index is -1 when readFromModule found a type the list lacks; the type is then taken from
    // the record's selector.
    const int index = m_outputType[size_t(output)]->currentIndex();
    // A type the list does not offer stays as the module reported it.
    return index >= 0 ? index : selectorField(record().CalibrationSelector, output + 1);
}

bool CConverterCalibrationDlg::isVoltage(int output) const
{
    return (outputType(output) & kVoltageBit) != 0;
}

// Shows both scales' stored values for the output's present type, so a type switch brings in that
// type's pair.
void CConverterCalibrationDlg::showCalibrationValues(int output)
{
    const bool voltage = isVoltage(output);
    for (Scale scale : {FullScale, MidScale})
        m_calibration[scale][size_t(output)]->setText(
            g6(record().CalibrationValue[ValueIndex(scale, output, voltage)]));
}

void CConverterCalibrationDlg::onMeasuredValueChanged(Scale scale, int output)
{
    // Clearing the readings after a type change also fires this handler; the guard keeps that
    // cleared text out of the record.
    if (m_showing)
        return;
    const bool voltage = isVoltage(output);
    // The text is parsed as typed and then scaled, so a 9.98 V reading stores 0.998.
    const double measured = TextToDouble(m_measured[scale][size_t(output)]->text().toStdString());
    // The slot depends on the output's type at this moment, so the reading goes into the voltage
    // pair or the current pair.
    double& value = record().CalibrationValue[ValueIndex(scale, output, voltage)];
    value = measured * (voltage ? kVoltageFactor : kCurrentFactor);
    m_calibration[scale][size_t(output)]->setText(g6(value));
    // Each new reading stamps the date that a write will store.
    m_date->setText(todayText());
    okButton()->setEnabled(true);
}

void CConverterCalibrationDlg::onOutputTypeChanged(int output)
{
    // readFromModule sets the lists with the guard held, so its changes are not taken as the
    // user's.
    if (m_showing)
        return;
    // A reading taken for the old type means nothing for the new one.
    m_showing = true;
    for (Scale scale : {FullScale, MidScale})
        m_measured[scale][size_t(output)]->clear();
    showCalibrationValues(output);
    m_showing = false;
    // The new type must be written even when no new reading follows.
    okButton()->setEnabled(true);
}

bool CConverterCalibrationDlg::eventFilter(QObject* watched, QEvent* event)
{
    // Focus set back by exchange itself, or arriving while one runs, is ignored.
    if (event->type() == QEvent::FocusIn && !isExchanging() && !isRestoringFocus()) {
        // Focus that comes back with the window (after a message box, say) is no move of the
        // user's: driving the outputs again would answer every failure with the next one.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            for (Scale scale : {FullScale, MidScale})
                for (QLineEdit* edit : m_measured[scale])
                    if (watched == edit)
                        QTimer::singleShot(0, this, [this, scale] { driveOutputs(scale); });
        }
    }
    // The event always goes on to the base filter; focus is never swallowed here.
    return ServiceDialog::eventFilter(watched, event);
}

void CConverterCalibrationDlg::driveOutputs(Scale scale)
{
    // Every output gets the same word; the type decides only how the reading is scaled afterwards.
    const std::uint32_t word = kScaleWord[scale];
    // Runs on the helper thread under LinkLock; word is captured by value.
    exchange([word](CCommLink& link, std::uint8_t m) {
        // Mode '2' must be accepted first; otherwise the exchange reports 0 without writing any
        // words.
        if (!link.SetModuleMode(m, '2'))
            return 0;
        // The words go into the link document's record for module m, which WriteCalibrationWords
        // then sends.
        link.Document()->CalibrationData[m].CalibrationWord = {word, word, word};
        return link.WriteCalibrationWords(m);
    });
}

void CConverterCalibrationDlg::readFromModule()
{
    // A failed read leaves every control as it was.
    if (!exchange([](CCommLink& link, std::uint8_t m) { return link.ReadCalibrationSet(m, 1); }))
        return;
    const std::uint8_t selector = record().CalibrationSelector;
    m_showing = true;
    const int type = selectorField(selector, 0);
    // The module type is field 0; a value the list lacks clears the selection, and writeToModule
    // then keeps the reported value.
    m_moduleType->setCurrentIndex(type < m_moduleType->count() ? type : -1);
    for (int k = 0; k < kOutputs; ++k) {
        QComboBox* combo = m_outputType[size_t(k)];
        const int outputType = selectorField(selector, k + 1);
        combo->setCurrentIndex(outputType < combo->count() ? outputType : -1);
        // m_showing is set, so the index change above does not clear any readings.
        showCalibrationValues(k);
    }
    // Set 1 keeps its date in CalibrationDate[1].
    m_date->setText(QString::fromStdString(FormatDottedNumber(record().CalibrationDate[1])));
    m_showing = false;
}

int CConverterCalibrationDlg::writeToModule()
{
    CalibrationData& data = record();
    // With no selection, the type reported by the module is kept.
    const int moduleType = m_moduleType->currentIndex() >= 0
                               ? m_moduleType->currentIndex()
                               : selectorField(data.CalibrationSelector, 0);
    int selector = moduleType & 3;
    // Types come from outputType(), so unoffered reported types are kept too. With module type 0
    // and output types 2, 0, 1, the selector is 0|8|0|64 = 72.
    for (int k = 0; k < kOutputs; ++k)
        selector |= (outputType(k) & 3) << (2 * (k + 1));
    data.CalibrationSelector = static_cast<std::uint8_t>(selector);
    // The stored date is the day the dialog opened, the same one todayText shows.
    data.CalibrationDate[1] = DateToWrite();
    // A result of 1 makes onWrite close the dialog.
    return exchange([](CCommLink& link, std::uint8_t m) { return link.WriteCalibrationSet(m, 1); });
}

} // namespace rv::gui
