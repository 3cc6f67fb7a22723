#pragma once

// The PC's end of the simulator's line for tests: raw bytes in and out, with frames built
// here and not by the program's link code, so that the two cannot share a mistake.

#include <string>

namespace rvsim::test {

struct Answer {
    char lead = 0;
    char code = 0;
    int status = -1;
    std::string payload;
    bool checksumOk = false;
};

class TestLine {
public:
    explicit TestLine(const std::string& devicePath);
    ~TestLine();
    TestLine(const TestLine&) = delete;
    TestLine& operator=(const TestLine&) = delete;

    static std::string frame(int address, char code, const std::string& payload, bool goodChecksum = true);
    // Splits an answer frame whose payload is `length` characters long.
    static Answer parse(const std::string& bytes, int length);

    void send(const std::string& bytes);
    // Reads up to `count` bytes, giving up after `timeoutMs` without all of them.
    std::string read(std::size_t count, int timeoutMs = 1000);
    // Everything that arrives until the line stays quiet for `quietMs`.
    std::string readUntilQuiet(int quietMs = 150);

    // Sends a request, checks nothing, returns {echo, what followed}.
    std::pair<std::string, std::string> exchange(int address, char code, const std::string& payload,
                                                 int quietMs = 150);
    // Sends a request, expects a good echo and an answer of `length`; status -1 when none came.
    Answer transact(int address, char code, const std::string& payload, int length);

private:
    int m_fd = -1;
};

} // namespace rvsim::test
