#pragma once

#include "gui/live/MeasuredSample.h"

#include <QByteArray>

#include <cstddef>
#include <vector>

namespace rv::gui {

// The passes of the live data, oldest first, in a ring of fixed size: when it is full the
// oldest pass makes room, so memory stays bounded however long the acquisition runs.
class MeasuredRecord {
public:
    // About a day at one pass a second, a few megabytes.
    static constexpr std::size_t kDefaultCapacity = 100000;

    explicit MeasuredRecord(std::size_t capacity = kDefaultCapacity);

    void add(const MeasuredSample& sample);
    void clear();
    std::size_t size() const { return m_size; }
    std::size_t capacity() const { return m_capacity; }
    bool empty() const { return m_size == 0; }
    // 0 is the oldest pass kept.
    const MeasuredSample& at(std::size_t index) const;
    const MeasuredSample& latest() const { return at(m_size - 1); }

    // The record as comma-separated values with a header line: time stamp (local time, ISO
    // 8601 with milliseconds), module, A, B, C, function, max value, the analog outputs in %,
    // the relays and inputs ("Active" / "Inactive") and the direction. A value the module did
    // not deliver is an empty field. Numbers carry a decimal point in every locale.
    QByteArray toCsv() const;

private:
    // Grows with the run up to the capacity; from then on the oldest place is reused.
    std::vector<MeasuredSample> m_ring;
    std::size_t m_capacity;
    std::size_t m_first = 0;
    std::size_t m_size = 0;
};

} // namespace rv::gui
