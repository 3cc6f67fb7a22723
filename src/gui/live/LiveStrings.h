/*
 * Text identifiers for the live windows, passed to uiText and LoadString to fetch the strings: the
 * display-interval choices, the trend plot and CSV texts, the telegram monitor texts, and the
 * state words.
 */
#pragma once

namespace rv::live_text {

enum : int {
    DisplayIntervalTitle = 7300,
    DisplayIntervalCaption = 7301,
    Interval10s = 7302,
    Interval5s = 7303,
    Interval2500ms = 7304,
    Interval1s = 7305,
    Interval500ms = 7306,
    Interval250ms = 7307,

    CsvHeader = 7308,
    TrendPlotTitle = 7309,
    UnitNone = 7314, // 7314..7317: the speed units by their index
    SaveMeasuredData = 7318,
    CsvFilter = 7319,
    SaveMeasuredDataCaption = 7364,
    TimeAxis = 7365,
    FunctionSeries = 7366,
    TrendPlotName = 7367,
    Percent = 7368,
    SaveFailed = 7395,

    MonitorTitle = 7386,
    MonitorPause = 7387,
    MonitorClear = 7388,
    MonitorSaveAs = 7389,
    MonitorTextFilter = 7392,
    MonitorListName = 7393,
    MonitorSaveCaption = 7394,

    // Active and Inactive label each relay or input bit, and Forward and Backward the direction,
    // both in the form and in the CSV export.
    Inactive = 7310,
    Active = 7311,
    Forward = 7312,
    Backward = 7313,
};

} // namespace rv::live_text
