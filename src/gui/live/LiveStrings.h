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

    Inactive = 7310,
    Active = 7311,
    Forward = 7312,
    Backward = 7313,
};

} // namespace rv::live_text
