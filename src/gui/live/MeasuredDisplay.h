#pragma once

#include "core/ui/JobReports.h"

#include <QString>

#include <array>
#include <map>

namespace rv {
struct DeviceInfo;
}

namespace rv::gui {

// The 24 display strings of the main view and how each report of the acquisition thread
// changes them. The strings are copied into the controls only on the "show" report, so a pass
// appears as a whole.
class MeasuredDisplay {
public:
    // The value fields 2001..2022, then the function and max-value labels.
    static constexpr int kFirstField = 2001;
    static constexpr int kLastField = 2022;
    static constexpr int kFunctionLabel = 10105;
    static constexpr int kMaxValueLabel = 10106;
    static constexpr int kDirection = 2006;

    MeasuredDisplay();

    // Relay and binary-input states travel in the status bytes from software version 0.22 on.
    static bool ShowsIoStates(double softwareVersion) { return softwareVersion >= 0.22; }

    // Reports 0..3: take the values of the acquired module.
    void apply(MeasuredReport report, const DeviceInfo& info);
    void clear();

    QString text(int controlId) const;
    const std::map<int, QString>& texts() const { return m_texts; }

private:
    void set(int controlId, QString text) { m_texts[controlId] = std::move(text); }

    std::map<int, QString> m_texts;
};

} // namespace rv::gui
