/*
 * Draws the last window of the record's passes for one module as four line series against time: A,
 * B, C and the function value, which is shown only while a function is selected. While the dock is
 * visible, each new sample is appended, points older than kWindowMs before the newest are dropped,
 * and both axes are rescaled. While hidden it ignores samples, and showing it rebuilds the series
 * from the record. The value axis title gives the module's unit from the document. The Save button
 * writes the whole record as CSV.
 */
#include "gui/live/TrendPlotDock.h"

#include "core/model/RV6200_Document.h"
#include "core/ui/Prompter.h"
#include "gui/live/LiveStrings.h"
#include "gui/live/MeasuredRecord.h"
#include "gui/platform/UiText.h"

#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineSeries>
#include <QPushButton>
#include <QSaveFile>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace rv::gui {

namespace {
// The highest speed-unit index that has a string, from UnitNone upward.
constexpr int kLastUnit = 3;
}

TrendPlotDock::TrendPlotDock(const MeasuredRecord& record, const CRV6200_Document& document,
                             Prompter& prompter, QWidget* parent)
    : QDockWidget(uiText(live_text::TrendPlotTitle), parent)
    , m_record(record)
    , m_document(document)
    , m_prompter(prompter)
{
    setObjectName(QStringLiteral("trendPlot"));
    m_chart = new QChart;
    m_chart->legend()->setAlignment(Qt::AlignBottom);
    m_chart->setMargins(QMargins(4, 4, 4, 4));
    m_timeAxis = new QDateTimeAxis;
    m_timeAxis->setFormat(QStringLiteral("HH:mm:ss"));
    // Three ticks keep the HH:mm:ss labels legible in a narrow dock.
    m_timeAxis->setTickCount(3);
    m_timeAxis->setTitleText(uiText(live_text::TimeAxis));
    m_valueAxis = new QValueAxis;
    m_chart->addAxis(m_timeAxis, Qt::AlignBottom);
    m_chart->addAxis(m_valueAxis, Qt::AlignLeft);
    const QString names[SeriesCount] = {QStringLiteral("A"), QStringLiteral("B"),
                                        QStringLiteral("C"),
                                        uiText(live_text::FunctionSeries)};
    for (int i = 0; i < SeriesCount; ++i) {
        auto* s = new QLineSeries;
        s->setName(names[i]);
        m_chart->addSeries(s);
        s->attachAxis(m_timeAxis);
        s->attachAxis(m_valueAxis);
        m_series[size_t(i)] = s;
    }
    // The function series stays hidden until a sample with a selected function arrives.
    m_series[Function]->setVisible(false);

    auto* body = new QWidget(this);
    m_chartView = new QChartView(m_chart, body);
    m_chartView->setObjectName(QStringLiteral("trendChart"));
    m_chartView->setAccessibleName(uiText(live_text::TrendPlotName));
    m_chartView->setRenderHint(QPainter::Antialiasing);
    // Small enough that the window keeps its standard size with the plot docked.
    m_chartView->setMinimumSize(60, 60);
    m_save = new QPushButton(uiText(live_text::SaveMeasuredData), body);
    m_save->setAccessibleName(uiText(live_text::SaveMeasuredData).remove(QLatin1Char('&')));
    m_save->setMinimumWidth(40);
    connect(m_save, &QPushButton::clicked, this, [this] { onSave(); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_save);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(body);
    layout->addLayout(buttons);
    layout->addWidget(m_chartView, 1);
    setWidget(body);
}

QString TrendPlotDock::unitText() const
{
    return m_valueAxis->titleText();
}

void TrendPlotDock::setModule(std::uint8_t module)
{
    // Returns early on the same module, so the series survive across passes and are cleared only
    // when the module changes, which keeps two modules' values off one line.
    if (m_module == module)
        return;
    m_module = module;
    for (QLineSeries* s : m_series)
        s->clear();
    // The module number indexes the document's process table directly.
    const CProcess& process = m_document.CProcess[module];
    // The same unit label as the process pages show for the module's values.
    if (process.ProcessFlags & CProcess::kInputInPercent)
        m_valueAxis->setTitleText(uiText(live_text::Percent));
    else
        m_valueAxis->setTitleText(
            uiText(live_text::UnitNone + std::min<int>(process.SpeedUnit[0], kLastUnit)));
}

void TrendPlotDock::sampleAdded(const MeasuredSample& sample)
{
    // Hidden, the plot costs nothing: it redraws from the record when it is shown.
    if (!isVisible())
        return;
    setModule(sample.module);
    append(sample);
    trimAndScale(sample.msecsSinceEpoch);
}

void TrendPlotDock::append(const MeasuredSample& sample)
{
    const auto t = qreal(sample.msecsSinceEpoch);
    for (int i = 0; i < 3; ++i)
        m_series[size_t(i)]->append(t, sample.measured[size_t(i)]);
    // The function series' visibility follows the newest pass, and points are appended only while
    // a function is selected.
    m_series[Function]->setVisible(sample.hasFunction);
    if (sample.hasFunction)
        m_series[Function]->append(t, sample.function);
}

void TrendPlotDock::trimAndScale(qint64 latestMs)
{
    // The cutoff is kWindowMs before the newest sample, and points older than that are removed
    // from the front, since x grows along each series.
    const qreal cutoff = qreal(latestMs - kWindowMs);
    double low = std::numeric_limits<double>::max();
    double high = std::numeric_limits<double>::lowest();
    for (QLineSeries* s : m_series) {
        int old = 0;
        while (old < s->count() && s->at(old).x() < cutoff)
            ++old;
        if (old > 0)
            s->removePoints(0, old);
        // Hidden series are trimmed but do not widen the value range.
        if (!s->isVisible())
            continue;
        for (const QPointF& p : s->points()) {
            low = std::min(low, p.y());
            high = std::max(high, p.y());
        }
    }
    // low above high means no visible point exists, so the axes keep their previous range.
    if (low > high)
        return;
    // Pads by 5 % of the span, e.g. 10 to 20 gives 9.5 to 20.5. A flat line at 50 pads by 2.5, and
    // a flat 0 pads by 1, giving -1 to 1, so the axis never has zero height.
    const double margin = high > low ? (high - low) * 0.05 : std::max(1.0, std::abs(high) * 0.05);
    m_valueAxis->setRange(low - margin, high + margin);
    // A young run fills the width; later the window slides over the last minutes.
    const qint64 firstMs = m_series[A]->count() > 0 ? qint64(m_series[A]->at(0).x()) : latestMs;
    // The left edge is the oldest kept point of A but at least one second before the newest, e.g.
    // a single point at t gives t - 1000 to t.
    m_timeAxis->setRange(QDateTime::fromMSecsSinceEpoch(std::min(firstMs, latestMs - 1000)),
                         QDateTime::fromMSecsSinceEpoch(latestMs));
}

void TrendPlotDock::rebuild()
{
    if (m_record.empty())
        return;
    const MeasuredSample& latest = m_record.latest();
    // Resets the remembered module so that setModule clears the series and loads the unit for the
    // latest module.
    m_module = -1;
    setModule(latest.module);
    // The newest passes of the module now shown, back to the start of the window.
    std::size_t first = m_record.size();
    // Walks back from the newest pass and stops at another module or at a pass older than the
    // window, e.g. passes 1, 1, 2, 2, 2 give first = 2 and plot only the three of module 2.
    while (first > 0) {
        const MeasuredSample& s = m_record.at(first - 1);
        if (s.module != latest.module || s.msecsSinceEpoch < latest.msecsSinceEpoch - kWindowMs)
            break;
        --first;
    }
    // Points are collected first and set with one replace per series, so the chart is not updated
    // point by point.
    std::array<QList<QPointF>, SeriesCount> points;
    for (std::size_t i = first; i < m_record.size(); ++i) {
        const MeasuredSample& s = m_record.at(i);
        const auto t = qreal(s.msecsSinceEpoch);
        for (int k = 0; k < 3; ++k)
            points[size_t(k)].append(QPointF(t, s.measured[size_t(k)]));
        if (s.hasFunction)
            points[Function].append(QPointF(t, s.function));
    }
    for (int k = 0; k < SeriesCount; ++k)
        m_series[size_t(k)]->replace(points[size_t(k)]);
    // The function series follows the newest pass, as it does in append.
    m_series[Function]->setVisible(latest.hasFunction);
    trimAndScale(latest.msecsSinceEpoch);
}

void TrendPlotDock::showEvent(QShowEvent* event)
{
    QDockWidget::showEvent(event);
    // Redraws because sampleAdded skipped every sample while the dock was hidden.
    rebuild();
}

bool TrendPlotDock::saveMeasuredData(const QString& path)
{
    QSaveFile file(path);
    const QByteArray csv = m_record.toCsv();
    // No Text flag here: toCsv already ends each line with CRLF. QSaveFile keeps an existing file
    // unchanged unless commit succeeds.
    if (file.open(QIODevice::WriteOnly) && file.write(csv) == csv.size() && file.commit())
        return true;
    m_prompter.beepAndAsk(this, BeepKind::Stop, BoxIcon::Stop,
                          LoadString(live_text::SaveMeasuredDataCaption),
                          FormatString(live_text::SaveFailed,
                                       {path.toStdString() + " (" +
                                        file.errorString().toStdString() + ")"}));
    return false;
}

void TrendPlotDock::onSave()
{
    QString path = QFileDialog::getSaveFileName(this, uiText(live_text::SaveMeasuredDataCaption),
                                                QString(), uiText(live_text::CsvFilter));
    if (path.isEmpty())
        return;
    // A name without a suffix gets ".csv", e.g. "trend" becomes "trend.csv", while "trend.txt" is
    // kept as typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".csv");
    saveMeasuredData(path);
}

} // namespace rv::gui
