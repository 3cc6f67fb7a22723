/*
 * Keeps the live passes in a fixed-capacity ring and writes them out as CSV. add grows the vector
 * until it reaches the capacity, then overwrites the oldest slot and moves m_first on, so at(0) is
 * always the oldest pass kept. toCsv walks at(0) through at(size - 1) and writes one
 * CRLF-terminated line per pass under the header from the string table.
 */
#include "gui/live/MeasuredRecord.h"

#include "gui/live/LiveStrings.h"
#include "res/StringTable.h"

#include <QDateTime>

#include <charconv>
#include <string>

namespace rv::gui {

namespace {

void appendNumber(std::string& line, double value)
{
    char text[32];
    // to_chars writes the shortest form that reads back to the same double, with a '.' decimal
    // point whatever the locale. 32 chars hold any such double.
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    line.append(text, end);
}

void appendState(std::string& line, bool known, unsigned bits, int bit)
{
    // The comma is always written, so an unknown state still takes its column as an empty field
    // and the columns stay aligned.
    line += ',';
    if (known)
        line += LoadString((bits >> bit) & 1 ? live_text::Active : live_text::Inactive);
}

} // namespace

MeasuredRecord::MeasuredRecord(std::size_t capacity)
    : m_capacity(capacity > 0 ? capacity : 1)
{
}

void MeasuredRecord::add(const MeasuredSample& sample)
{
    if (m_ring.size() < m_capacity) {
        m_ring.push_back(sample);
        ++m_size;
        return;
    }
    // The ring is full: with capacity 3 after adding s1 to s4, the ring holds [s4, s2, s3] and
    // m_first is 1, so at(0) is s2.
    m_ring[m_first] = sample;
    m_first = (m_first + 1) % m_ring.size();
}

void MeasuredRecord::clear()
{
    m_ring.clear();
    m_first = 0;
    m_size = 0;
}

const MeasuredSample& MeasuredRecord::at(std::size_t index) const
{
    // The index counts from the oldest slot and wraps, e.g. m_first 1, index 2 in a ring of 3
    // reads slot 0.
    return m_ring[(m_first + index) % m_ring.size()];
}

QByteArray MeasuredRecord::toCsv() const
{
    std::string text = LoadString(live_text::CsvHeader);
    text += "\r\n";
    for (std::size_t i = 0; i < m_size; ++i) {
        const MeasuredSample& s = at(i);
        // The time stamp is local time in ISO form with milliseconds, taken from the stored epoch
        // milliseconds.
        std::string line = QDateTime::fromMSecsSinceEpoch(s.msecsSinceEpoch)
                               .toString(Qt::ISODateWithMs)
                               .toStdString();
        line += ',' + std::to_string(s.module);
        for (double v : s.measured) {
            line += ',';
            appendNumber(line, v);
        }
        line += ',';
        // A pass without a selected function or max value leaves that field empty, not 0.
        if (s.hasFunction)
            appendNumber(line, s.function);
        line += ',';
        if (s.hasMaxValue)
            appendNumber(line, s.maxValue);
        for (double v : s.analogOutput) {
            line += ',';
            appendNumber(line, v);
        }
        for (int bit = 0; bit < 7; ++bit)
            appendState(line, s.hasIoStates, s.relays, bit);
        for (int bit = 0; bit < 6; ++bit)
            appendState(line, s.hasIoStates, s.inputs, bit);
        line += ',';
        // NoDirection writes an empty last field after the comma.
        if (s.direction != MeasuredSample::NoDirection)
            line += LoadString(s.direction == MeasuredSample::Forward ? live_text::Forward
                                                                      : live_text::Backward);
        text += line + "\r\n";
    }
    return QByteArray::fromStdString(text);
}

} // namespace rv::gui
