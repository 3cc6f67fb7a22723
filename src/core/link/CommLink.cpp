/*
 * Runs one request/answer exchange with a module over the serial port. Transact frames TxText into
 * a telegram with a checksum, waits out the send gap, transmits with an echo check and reads the
 * answer. The answer length comes from ExpectedAnswerLength, and the answer's frame, checksum and
 * status are checked. runTransaction drives this as a state machine over result codes: it resends
 * on echo, checksum and format faults and reports through the prompter once the attempts run out.
 * When a TelegramTap is installed, it receives a record of each Transact.
 */
#include "core/link/CommLink.h"

#include "core/link/AnswerLength.h"
#include "core/link/LinkTiming.h"
#include "core/ui/StatusIndicator.h"
#include "core/ui/TelegramTrace.h"
#include "res/StringTable.h"
#include "core/link/LinkStrings.h"

#include <algorithm>
#include <cstdio>
#include <poll.h>

namespace rv {

namespace {

constexpr uint8_t EOT = 0x04;
constexpr uint8_t SOH = 0x01;
constexpr uint8_t STX = 0x02;
constexpr uint8_t ETX = 0x03;
constexpr uint8_t NAK = 0x15;

constexpr int kIndicatorTextId = 0; // panes 2 and 3 show their fixed texts whatever the id

void sleepMs(uint32_t ms)
{
    // poll with no descriptors serves as a millisecond sleep, with the wait clamped to the int
    // range.
    if (ms > 0)
        ::poll(nullptr, 0, static_cast<int>(std::min<uint32_t>(ms, 0x7fffffff)));
}

char hexUpper(unsigned v)
{
    // Only the low four bits are used, so hexUpper(0x3C) gives 'C'.
    return "0123456789ABCDEF"[v & 0xF];
}

// A status digit as the modules' firmware reads it: anything that is not a digit or an
// upper-case hex letter after the subtraction counts as 0.
unsigned statusDigit(uint8_t c)
{
    // Example: 'A' gives 17 and then 10, while 'a' gives 49, then 42, and ends as 0.
    uint8_t v = static_cast<uint8_t>(c - '0');
    if (v > 9)
        v = static_cast<uint8_t>(v - 7);
    return v > 15 ? 0 : v;
}

} // namespace

CCommLink::CCommLink(Prompter* prompter, StatusIndicator* indicator,
                     const SettingsStore* settings)
    : m_port(settings), m_prompter(prompter), m_indicator(indicator)
{
}

void CCommLink::showPane(int pane, int stringId)
{
    if (m_indicator)
        m_indicator->showPane(pane, stringId);
}

void CCommLink::clearPane(int pane)
{
    if (m_indicator)
        m_indicator->clearPane(pane);
}

std::string CCommLink::BuildRequestFrame(uint8_t address, char code) const
{
    char digits[3];
    // Only the last two decimal digits of the address are sent: 7 becomes "07" and 123 becomes
    // "23".
    std::snprintf(digits, sizeof digits, "%02u", static_cast<unsigned>(address % 100));
    std::string frame;
    // Nine framing bytes: EOT, SOH, two address digits, STX, the code, ETX and two checksum
    // digits.
    frame.reserve(Cursor + 9u);
    frame += static_cast<char>(EOT);
    frame += static_cast<char>(SOH);
    frame += digits;
    frame += static_cast<char>(STX);
    frame += code;
    frame.append(TxText, Cursor);
    frame += static_cast<char>(ETX);
    uint8_t sum = 0;
    // The checksum is the 8-bit sum from SOH through ETX, leaving EOT out, and is sent as two
    // upper-case hex digits.
    for (size_t i = 1; i < frame.size(); ++i)
        sum = static_cast<uint8_t>(sum + static_cast<uint8_t>(frame[i]));
    frame += hexUpper(sum >> 4);
    frame += hexUpper(sum);
    return frame;
}

void CCommLink::waitForSendGap()
{
    // Unsigned subtraction keeps the elapsed time right across a tick wrap. m_sendGap is set only
    // after a bad echo and is reset here, so it delays just one send, while the line-silence pause
    // is applied on each call.
    uint32_t sinceAnswer = link::TickCount() - m_lastRxTick;
    if (sinceAnswer < m_sendGap)
        sleepMs(m_sendGap - sinceAnswer);
    sleepMs(link::kLineSilenceMs);
    m_sendGap = 0;
}

int CCommLink::SendTelegram(uint8_t address, char code)
{
    // Ending the payload with 0 makes TxText[0] read '\0' for a request without payload, and
    // ExpectedAnswerLength then sees '\0' as the selector.
    TxText[Cursor] = 0;
    std::string frame = BuildRequestFrame(address, code);
    waitForSendGap();
    int echo = m_port.TransmitWithEcho(reinterpret_cast<const uint8_t*>(frame.data()),
                                       static_cast<int>(frame.size()));
    const bool echoFailed = echo == result::NoEcho || echo == result::BadEcho;
    // exchange(1) re-arms the flag after one use. A request marked by Begin ends on its first good
    // echo, and later requests return ReadAnswer.
    if (AnswerExpected.exchange(1) == 0 && !echoFailed)
        return result::Done;
    return echoFailed ? echo : result::ReadAnswer;
}

int CCommLink::ReceiveForCode(char code)
{
    // A wait time taken from a Busy answer extends this read's time-out.
    m_port.ExtraReadTimeout = PendingExtraTimeout;
    int length = ExpectedAnswerLength(code, TxText[0]);
    if (length < 0)
        return result::Done;
    return ReceiveAnswer(code, length);
}

int CCommLink::ReceiveAnswer(char code, int length)
{
    uint8_t frame[kRxPayloadMax + 8 + 1];
    if (length < 0 || length > kRxPayloadMax - 1)
        return result::Unintelligible;
    // The first time-out after a send returns FirstAnswerTimeout and the next one returns a value
    // one lower, because runTransaction counts m_rxTimeoutCount between reads.
    if (!m_port.ReadExact(frame, length + 8))
        return result::FirstAnswerTimeout - m_rxTimeoutCount;
    if (frame[0] == NAK)
        return result::Nak;
    if (frame[0] != STX)
        return result::Unintelligible;
    if (frame[1] != static_cast<uint8_t>(code))
        return result::WrongCode;
    uint8_t sum = 0;
    // The frame is STX, the code, a byte at index 2, two status digits, length + 1 payload bytes
    // and two checksum digits. The sum covers everything before the checksum, STX included.
    for (int i = 0; i <= length + 5; ++i)
        sum = static_cast<uint8_t>(sum + frame[i]);
    if (frame[length + 6] != static_cast<uint8_t>(hexUpper(sum >> 4)) ||
        frame[length + 7] != static_cast<uint8_t>(hexUpper(sum)))
        return result::BadChecksum;
    // length + 1 bytes from index 5 are kept, and RxText is terminated with 0 after them.
    std::copy_n(frame + 5, length + 1, reinterpret_cast<uint8_t*>(RxText));
    RxText[length + 1] = 0;
    // The extra time-out is dropped only after a well-formed answer.
    PendingExtraTimeout = 0;
    // Two hex status digits, so '1' and '2' give 0x12, which is 18.
    const int status = static_cast<int>(16 * statusDigit(frame[3]) + statusDigit(frame[4]));
    // A module status equal to one of the engine's send steps would send again without
    // counting an attempt, for as long as the module keeps answering so, with LinkLock held.
    // Such an answer is unintelligible and is retried and reported as one. The time-out and
    // read-again statuses end on their own and keep their meaning.
    if (status >= result::NoAnswerAfterSecondSend && status <= result::FirstSend)
        return result::Unintelligible;
    return status;
}

int CCommLink::Transact(uint8_t address, char code)
{
    // The tap pointer is loaded once per exchange, so installing or removing a tap takes effect
    // with the next Transact.
    if (TelegramTap* tap = m_tap.load(std::memory_order_acquire))
        return tappedTransaction(*tap, address, code);
    return runTransaction(address, code);
}

int CCommLink::tappedTransaction(TelegramTap& tap, uint8_t address, char code)
{
    TelegramExchange x;
    x.time = std::chrono::system_clock::now();
    x.address = address;
    x.code = code;
    x.request.assign(TxText, Cursor);
    // The selector is taken before the exchange, because ExpectedAnswerLength needs it to know how
    // much of RxText is the answer.
    const char selector = Cursor > 0 ? TxText[0] : '\0';
    // m_steps points at the local record only while runTransaction runs, so noteStep records the
    // steps of this exchange alone.
    m_steps = &x.steps;
    const int ok = runTransaction(address, code);
    m_steps = nullptr;
    x.success = ok != 0;
    x.repeats = m_attemptCount;
    const int length = ExpectedAnswerLength(code, selector);
    if (x.success && length > 0)
        x.answer.assign(RxText, static_cast<size_t>(length));
    tap.telegramExchanged(x);
    return ok;
}

int CCommLink::runTransaction(uint8_t address, char code)
{
    showPane(pane::ModuleName, link_text::ModuleName0 + address);
    m_attemptCount = 0;
    // Each sending state resets m_rxTimeoutCount, and each counted resend raises m_attemptCount.
    int state = result::FirstSend;
    for (;;) {
        switch (state) {
        case result::NoAnswerAfterSecondSend:
            if (IsQuietMode())
                return 0;
            [[fallthrough]];
        case result::SendAgain:
            ++m_attemptCount;
            [[fallthrough]];
        case result::FirstSend:
            showPane(pane::Txd, kIndicatorTextId);
            state = SendTelegram(address, code);
            noteStep(state);
            clearPane(pane::Txd);
            m_rxTimeoutCount = 0;
            break;
        case result::FirstAnswerTimeout:
            ++m_rxTimeoutCount;
            [[fallthrough]];
        case result::ReadAnswer:
            showPane(pane::Rxd, kIndicatorTextId);
            state = ReceiveForCode(code);
            noteStep(state);
            clearPane(pane::Rxd);
            m_lastRxTick = link::TickCount();
            break;
        case result::SecondAnswerTimeout:
            if (IsQuietMode())
                return 0;
            // With no counted resend this gives SendAgain. Each resend already counted lowers the
            // next state by one, never below NoAnswerAfterLastSend.
            state = std::max(result::SendAgain - m_attemptCount,
                             result::NoAnswerAfterLastSend);
            break;
        case result::Done:
            return 1;
        case result::NoAnswerAfterLastSend:
            ReportCommError(address, link_text::NotResponding);
            return 0;
        case result::DataIncomplete:
            // Trace: the first send has an attempt count of 0 and each SendAgain adds 1. The check
            // fires only once the count exceeds 2, so on these error paths a telegram goes out at
            // most four times.
            if (m_attemptCount > 2) {
                ReportCommError(address, link_text::AnswerIncomplete);
                return 0;
            }
            state = result::SendAgain;
            break;
        case result::NoEcho:
            if (IsQuietMode()) {
                // The searching worker reads this to stop probing further addresses.
                SetQuietMode(false);
                ReportCommError(address, link_text::NoEcho);
                return 0;
            }
            if (m_attemptCount > 2) {
                ReportCommError(address, link_text::NoEcho);
                return 0;
            }
            state = result::SendAgain;
            break;
        case result::BadEcho:
            if (m_attemptCount > 2) {
                ReportCommError(address, link_text::BadEcho);
                return 0;
            }
            // The next send waits this long after the last received answer.
            m_sendGap = link::kBadEchoSendGapMs;
            state = result::SendAgain;
            break;
        case result::Nak:
        case result::Unintelligible:
        case result::WrongCode:
        case result::BadChecksum:
            if (m_attemptCount > 2) {
                // Indexed by state - Nak, so the four result codes from Nak to BadChecksum must
                // stay consecutive and in this order.
                static constexpr int kTexts[] = {link_text::ModuleGotBadChecksum, link_text::Unintelligible,
                                                 link_text::WrongCommand, link_text::PcGotBadChecksum};
                ReportCommError(address, kTexts[state - result::Nak]);
                return 0;
            }
            state = result::SendAgain;
            break;
        case result::Busy: {
            uint32_t waitMs = 0;
            // The answer's leading decimal digits give the module's wait in milliseconds, capped
            // at 99999999; "250" gives 250. The answer is then read again without resending.
            for (int i = 0; i < kRxPayloadMax && RxText[i] >= '0' && RxText[i] <= '9'; ++i)
                waitMs = std::min<uint32_t>(waitMs * 10 + static_cast<uint32_t>(RxText[i] - '0'),
                                            99999999u);
            PendingExtraTimeout = waitMs;
            state = result::ReadAnswer;
            break;
        }
        default:
            // Any other value is a module status and is shown as a module error.
            ReportModuleError(address, state);
            return 0;
        }
    }
}

void CCommLink::ReportCommError(uint8_t address, int stringId)
{
    // Without a prompter the error is dropped without a message.
    if (!m_prompter)
        return;
    std::string caption = FormatString(link_text::CommErrorCaption, {LoadString(link_text::ModuleName0 + address)});
    m_prompter->beepAndAsk(m_messageOwner, BeepKind::Asterisk, BoxIcon::Information, caption,
                           LoadString(stringId), BoxButtons::Ok);
}

void CCommLink::ReportModuleError(uint8_t address, int number)
{
    if (!m_prompter)
        return;
    std::string caption = FormatString(link_text::CommErrorCaption, {LoadString(link_text::ModuleName0 + address)});
    // The number is shown as two upper-case hex digits, so 47 appears as "2F".
    const char hex[3] = {hexUpper(static_cast<unsigned>(number) >> 4),
                         hexUpper(static_cast<unsigned>(number)), 0};
    m_prompter->beepAndAsk(m_messageOwner, BeepKind::Asterisk, BoxIcon::Information, caption,
                           FormatString(link_text::ModuleError, {hex}), BoxButtons::Ok);
}

} // namespace rv
