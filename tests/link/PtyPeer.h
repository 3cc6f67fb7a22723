#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace rv::test {

// The far end of a pseudo-terminal, played from a script: each complete request frame is
// echoed (or not, or corrupted) and answered with the next scripted reply. With the script
// empty the line stays silent apart from the echo.
class PtyPeer {
public:
    // WithAnswer: the echo and the answer leave in one write, as a module that answers at once
    // looks to a process that wakes a little late.
    enum class Echo { Normal, None, Corrupt, WithAnswer };
    struct Reply {
        Echo echo = Echo::Normal;
        std::string answer;      // raw bytes sent after the echo; empty: no answer
        int delayMs = 0;         // before the answer
        std::string lateAnswer;  // a second answer, lateDelayMs after the first
        int lateDelayMs = 0;
    };
    struct Request {
        std::string frame;
        std::chrono::steady_clock::time_point at;
    };

    PtyPeer();
    ~PtyPeer();

    const std::string& slavePath() const { return m_slavePath; }

    void queue(Reply reply);
    // A well-formed answer frame; the checksum can be spoiled on purpose.
    static std::string answerFrame(char code, int status, const std::string& payload,
                                   char first = 0x02, bool spoilChecksum = false);
    static Reply answer(char code, int status, const std::string& payload)
    {
        return Reply{Echo::Normal, answerFrame(code, status, payload), 0, {}, 0};
    }

    // Closes the far end, as a pulled adapter: the program's side of the line hangs up.
    void hangUp();

    // Writes raw bytes to the program's receive line.
    void inject(const std::string& bytes);
    std::vector<Request> requests() const;
    void clearRequests();
    // Blocks until n requests arrived or the time is up.
    bool waitForRequests(size_t n, std::chrono::milliseconds limit);

private:
    void stopServing();
    void serve();
    void handleFrame(const std::string& frame);
    void writeAll(const std::string& bytes);
    void waitUntilConsumed();

    int m_master = -1;
    int m_slaveHold = -1; // keeps the line alive while the program closes and reopens it
    int m_stopPipe[2] = {-1, -1};
    std::string m_slavePath;
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::condition_variable m_arrived;
    std::deque<Reply> m_script;
    std::vector<Request> m_requests;
};

} // namespace rv::test
