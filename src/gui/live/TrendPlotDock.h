#pragma once

#include "gui/live/MeasuredSample.h"

#include <QDockWidget>

#include <array>

class QChart;
class QChartView;
class QDateTimeAxis;
class QLineSeries;
class QPushButton;
class QValueAxis;

namespace rv {
class CRV6200_Document;
class Prompter;
} // namespace rv

namespace rv::gui {

class MeasuredRecord;

// The measured speeds A, B and C (and the function value when the module has one selected)
// of the last minutes, drawn from the passes the form showed. While hidden it does nothing;
// shown again, it redraws itself from the record. "Save Measured Data..." writes the whole
// record as CSV.
class TrendPlotDock final : public QDockWidget {
    Q_OBJECT
public:
    static constexpr qint64 kWindowMs = 10 * 60 * 1000;
    enum Series { A, B, C, Function, SeriesCount };

    TrendPlotDock(const MeasuredRecord& record, const CRV6200_Document& document,
                  Prompter& prompter, QWidget* parent);

    // The record has just taken this pass.
    void sampleAdded(const MeasuredSample& sample);

    QLineSeries* series(int index) const { return m_series[size_t(index)]; }
    QString unitText() const;
    QPushButton* saveButton() const { return m_save; }

    // Writes the record as CSV; false (after a message) when that failed.
    bool saveMeasuredData(const QString& path);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void rebuild();
    void append(const MeasuredSample& sample);
    void trimAndScale(qint64 latestMs);
    void setModule(std::uint8_t module);
    void onSave();

    const MeasuredRecord& m_record;
    const CRV6200_Document& m_document;
    Prompter& m_prompter;
    QChart* m_chart = nullptr;
    QChartView* m_chartView = nullptr;
    QDateTimeAxis* m_timeAxis = nullptr;
    QValueAxis* m_valueAxis = nullptr;
    std::array<QLineSeries*, SeriesCount> m_series{};
    QPushButton* m_save = nullptr;
    int m_module = -1; // the module whose values are drawn
};

} // namespace rv::gui
