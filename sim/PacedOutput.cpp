/*
 * Keeps outgoing bytes in a deque sorted by due time. Echo bytes are chained back to back after
 * the previous echo, and answer bytes are spaced one byte time apart from their start. takeDue()
 * hands out everything due by now, in order, and remembers which answer last began, so that
 * cancelUnstartedAnswers() spares it.
 */
#include "sim/PacedOutput.h"

#include <algorithm>

namespace rvsim {

PacedOutput::PacedOutput(int baud)
{
    if (baud > 0)
        m_byteTime = std::chrono::duration_cast<Clock::duration>(std::chrono::microseconds(10'000'000LL / baud));
}

void PacedOutput::insert(const Item& item)
{
    // upper_bound keeps bytes with equal due times in the order they were inserted.
    auto at = std::upper_bound(m_queue.begin(), m_queue.end(), item.due,
                               [](Clock::time_point due, const Item& i) { return due < i.due; });
    m_queue.insert(at, item);
}

void PacedOutput::scheduleEcho(char byte, Clock::time_point now)
{
    m_echoFreeAt = std::max(now, m_echoFreeAt) + m_byteTime;
    insert({m_echoFreeAt, byte, 0});
}

void PacedOutput::scheduleAnswer(const std::string& bytes, Clock::time_point start)
{
    const long id = m_nextAnswer++;
    Clock::time_point due = start;
    for (char c : bytes) {
        due += m_byteTime;
        insert({due, c, id});
    }
}

void PacedOutput::cancelUnstartedAnswers()
{
    std::erase_if(m_queue, [this](const Item& i) { return i.answer != 0 && i.answer != m_startedAnswer; });
}

std::optional<PacedOutput::Clock::time_point> PacedOutput::nextDue() const
{
    if (m_queue.empty())
        return std::nullopt;
    return m_queue.front().due;
}

std::string PacedOutput::takeDue(Clock::time_point now)
{
    std::string out;
    while (!m_queue.empty() && m_queue.front().due <= now) {
        if (m_queue.front().answer != 0)
            m_startedAnswer = m_queue.front().answer;
        out += m_queue.front().byte;
        m_queue.pop_front();
    }
    return out;
}

} // namespace rvsim
