#pragma once

// Finds request frames (EOT SOH aa STX code payload ETX cc) in the bytes the PC sends, one
// byte at a time, so that the line can act on a frame while its bytes still arrive.

#include <string>

namespace rvsim {

struct ParsedRequest {
    int address = -1;      // -1 when the two address characters are not decimal digits
    char code = 0;
    std::string payload;
    bool checksumOk = false;
};

class RequestParser {
public:
    enum class Event {
        None,     // byte taken, nothing to act on yet
        Start,    // the byte began a new frame (an unfinished one is dropped)
        Head,     // address and code are known
        Frame,    // the frame is complete: see request()
        Dropped,  // the bytes since Start turned out not to be a frame
    };

    Event feed(char byte);
    bool inFrame() const { return m_state != State::Idle; }
    const ParsedRequest& request() const { return m_request; }

    // Longer than any payload the PC can build; a frame that never ends is dropped.
    static constexpr std::size_t kMaxPayload = 64;

private:
    enum class State { Idle, Soh, Addr1, Addr2, Stx, Code, Payload, Sum1, Sum2 };

    Event drop();

    State m_state = State::Idle;
    std::string m_summed;  // SOH up to ETX, the bytes the checksum covers
    std::string m_sum;
    char m_addr1 = 0;
    ParsedRequest m_request;
};

} // namespace rvsim
