/*
 * Turns the PC's bytes into request frames with a state machine that moves one state per byte. It
 * collects the checksummed bytes from SOH to ETX and reports Start, Head, Frame or Dropped, so the
 * caller can react while a frame is still arriving. request() keeps the last frame's fields until
 * the next EOT resets them.
 */
#include "sim/RequestParser.h"

#include "sim/FrameFormat.h"

namespace rvsim {

RequestParser::Event RequestParser::drop()
{
    m_state = State::Idle;
    return Event::Dropped;
}

RequestParser::Event RequestParser::feed(char byte)
{
    // EOT never occurs inside a frame: it always starts a new one.
    if (byte == kEot) {
        m_state = State::Soh;
        m_summed.clear();
        m_sum.clear();
        m_request = ParsedRequest{};
        return Event::Start;
    }
    switch (m_state) {
    case State::Idle:
        return Event::None;
    case State::Soh:
        if (byte != kSoh)
            return drop();
        m_summed += byte;
        m_state = State::Addr1;
        return Event::None;
    case State::Addr1:
        m_summed += byte;
        m_addr1 = byte;
        m_state = State::Addr2;
        return Event::None;
    case State::Addr2: {
        m_summed += byte;
        const bool digits = m_addr1 >= '0' && m_addr1 <= '9' && byte >= '0' && byte <= '9';
        // Both characters must be decimal digits: '0','7' gives 7 and '1','5' gives 15. Anything
        // else gives -1.
        m_request.address = digits ? (m_addr1 - '0') * 10 + (byte - '0') : -1;
        m_state = State::Stx;
        return Event::None;
    }
    case State::Stx:
        if (byte != kStx)
            return drop();
        m_summed += byte;
        m_state = State::Code;
        return Event::None;
    case State::Code:
        m_summed += byte;
        m_request.code = byte;
        m_state = State::Payload;
        return Event::Head;
    case State::Payload:
        m_summed += byte;
        if (byte == kEtx) {
            m_state = State::Sum1;
        } else if (m_request.payload.size() >= kMaxPayload) {
            return drop();
        } else {
            m_request.payload += byte;
        }
        return Event::None;
    case State::Sum1:
        m_sum += byte;
        m_state = State::Sum2;
        return Event::None;
    case State::Sum2:
        m_sum += byte;
        // A mismatch still reports Frame, with checksumOk false, so the caller can answer it with
        // a NAK.
        m_request.checksumOk = m_sum == FrameFormat::checksumText(m_summed);
        m_state = State::Idle;
        return Event::Frame;
    }
    return Event::None;
}

} // namespace rvsim
