/*
 * Checks the bounded sample record from both ends. Adding past its capacity drops the oldest
 * passes, while at() still counts from the oldest pass that is kept. toCsv writes a header and
 * then one CRLF-ended line per pass, leaving fields empty for values a sample does not carry.
 */
#include "gui/live/MeasuredRecord.h"

#include <QDateTime>

#include <gtest/gtest.h>

using namespace rv::gui;

namespace {

// Every sample is module 3 with fixed B, C and analog outputs, so only the time and the A value
// differ between lines.
MeasuredSample sample(qint64 ms, double a)
{
    MeasuredSample s;
    s.msecsSinceEpoch = ms;
    s.module = 3;
    s.measured = {a, 960.5, 0.05};
    s.analogOutput = {100.0, 0.005, 55.25};
    return s;
}

std::string header()
{
    return "Time,Module,A,B,C,Function,Max Value,Analog Output 1 %,Analog Output 2 %,"
           "Analog Output 3 %,Relay 1,Relay 2,Relay 3,RVX7720 Relay 1,RVX7720 Relay 2,"
           "RVX7720 Relay 3,RVX7720 Relay 4,Binary Input 1,Binary Input 2,Binary Input 3,"
           "Binary Input 4,Binary Input 5,Binary Input 6,Direction\r\n";
}

} // namespace

TEST(MeasuredRecord, RingKeepsTheNewestPassesInOrder)
{
    MeasuredRecord record(3);
    // Five adds into three slots keep times 3, 4 and 5; at(0) is the oldest of them and latest()
    // is the fifth.
    for (int i = 1; i <= 5; ++i)
        record.add(sample(i, i));
    ASSERT_EQ(record.size(), 3u);
    EXPECT_EQ(record.capacity(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(record.at(i).msecsSinceEpoch, qint64(i + 3));
    EXPECT_EQ(record.latest().measured[0], 5.0);
    record.clear();
    EXPECT_TRUE(record.empty());
    record.add(sample(9, 9));
    EXPECT_EQ(record.at(0).msecsSinceEpoch, 9);
}

TEST(MeasuredRecord, CsvHasOneLinePerPassAndLeavesUnknownValuesEmpty)
{
    const qint64 t = QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7, 89)).toMSecsSinceEpoch();
    MeasuredRecord record;
    // A module before 0.22 without function or max value selected.
    record.add(sample(t, 1500.0));
    // A newer one with everything.
    MeasuredSample full = sample(t + 1000, -2.5e-7);
    full.hasFunction = true;
    full.function = 1234.5;
    full.hasMaxValue = true;
    full.maxValue = 1600.0;
    full.hasIoStates = true;
    // Bits 0, 2 and 6 make Relay 1, Relay 3 and, counting on from bit 3, RVX7720 Relay 4 active;
    // input bits 0 and 5 make Binary Input 1 and 6 active.
    full.relays = 0b1000101;
    full.inputs = 0b100001;
    full.direction = MeasuredSample::Backward;
    record.add(full);

    const std::string csv = record.toCsv().toStdString();
    // Numbers take their shortest form, e.g. 1500 and -2.5e-07, and the older sample leaves
    // function, max value, relay, input and direction fields empty.
    EXPECT_EQ(csv,
              header() +
                  "2026-03-04T05:06:07.089,3,1500,960.5,0.05,,,100,0.005,55.25,,,,,,,,,,,,,,\r\n"
                  "2026-03-04T05:06:08.089,3,-2.5e-07,960.5,0.05,1234.5,1600,100,0.005,55.25,"
                  "Active,Inactive,Active,Inactive,Inactive,Inactive,Active,"
                  "Active,Inactive,Inactive,Inactive,Inactive,Active,Backward\r\n");
}
