#pragma once

// The bytes the module side puts on the line, each with the moment it is due. With a baud
// rate every byte costs 10 bit times, so echo and answers leave no faster than the real line
// would carry them; the serving thread sleeps in poll() until the next byte is due.

#include <chrono>
#include <deque>
#include <optional>
#include <string>

namespace rvsim {

class PacedOutput {
public:
    using Clock = std::chrono::steady_clock;

    explicit PacedOutput(int baud);

    Clock::duration byteTime() const { return m_byteTime; }

    // Echo bytes follow each other without gaps, never before they were received.
    void scheduleEcho(char byte, Clock::time_point now);
    Clock::time_point echoDoneAt() const { return m_echoFreeAt; }

    // An answer's first byte is complete one byte time after `start`.
    void scheduleAnswer(const std::string& bytes, Clock::time_point start);
    // A new request makes the module forget answers it has not begun to send.
    void cancelUnstartedAnswers();

    std::optional<Clock::time_point> nextDue() const;
    std::string takeDue(Clock::time_point now);
    bool empty() const { return m_queue.empty(); }

private:
    struct Item {
        Clock::time_point due;
        char byte;
        long answer;  // 0 for echo bytes, else the answer it belongs to
    };
    void insert(const Item& item);

    Clock::duration m_byteTime{};
    Clock::time_point m_echoFreeAt{};
    std::deque<Item> m_queue;
    long m_nextAnswer = 1;
    long m_startedAnswer = 0;  // the answer whose first byte went out last
};

} // namespace rvsim
