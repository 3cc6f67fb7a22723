#pragma once

#include "core/link/SerialPort.h"
#include "core/link/TelegramCodec.h"
#include "core/ui/Prompter.h"

#include <atomic>
#include <cstdint>
#include <mutex>

namespace rv {

class StatusIndicator;

// Result codes of one exchange. The module's status byte shares this space: 1..240 are the
// module's own error numbers; a status that happens to equal 241..255 takes the meaning here.
namespace result {
inline constexpr int Done = 0;
inline constexpr int NoAnswerAfterLastSend = 241;
inline constexpr int NoAnswerAfterSecondSend = 242;
inline constexpr int SendAgain = 243;
inline constexpr int FirstSend = 244;
inline constexpr int SecondAnswerTimeout = 245;
inline constexpr int FirstAnswerTimeout = 246;
inline constexpr int ReadAnswer = 247;
inline constexpr int DataIncomplete = 248;
inline constexpr int NoEcho = 249;
inline constexpr int BadEcho = 250;
inline constexpr int Nak = 251;
inline constexpr int Unintelligible = 252;
inline constexpr int WrongCode = 253;
inline constexpr int BadChecksum = 254;
inline constexpr int Busy = 255;
} // namespace result

// The link to the modules: the port, the request/answer exchange with its retries and
// messages, and the telegram buffers with their codecs. One object for the whole run; every
// thread that exchanges telegrams holds LinkLock around them (the service dialogs excepted,
// which run alone on the GUI thread).
class CCommLink : public CTelegramCodec {
public:
    explicit CCommLink(Prompter* prompter = nullptr, StatusIndicator* indicator = nullptr,
                       const SettingsStore* settings = nullptr);
    CCommLink(const CCommLink&) = delete;
    CCommLink& operator=(const CCommLink&) = delete;

    CSerialPort& Port() { return m_port; }

    void SetPrompter(Prompter* prompter) { m_prompter = prompter; }
    void SetNotifyWindow(StatusIndicator* indicator) { m_indicator = indicator; }
    void SetMessageOwner(WindowRef owner) { m_messageOwner = owner; }
    WindowRef MessageOwner() const { return m_messageOwner; }
    void SetQuietMode(bool quiet) { QuietMode = quiet ? 1 : 0; }
    bool IsQuietMode() const { return QuietMode != 0; }

    int Transact(uint8_t address, char code);
    int SendTelegram(uint8_t address, char code);
    int ReceiveForCode(char code);
    int ReceiveAnswer(char code, int length);

    // The complete request frame for the payload now in TxText up to Cursor.
    std::string BuildRequestFrame(uint8_t address, char code) const;

    std::mutex LinkLock;
    // While 1 every request is followed by reading its answer; cleared for exactly one
    // SendTelegram (the presence probe), set again by it whatever the echo.
    std::atomic<int> AnswerExpected{1};
    std::atomic<int> QuietMode{0};
    uint32_t PendingExtraTimeout = 0; // ms granted to the next answer only

    uint8_t AttemptCount() const { return m_attemptCount; }
    uint32_t SendGap() const { return m_sendGap; }

protected:
    void ReportCommError(uint8_t address, int stringId);
    void ReportModuleError(uint8_t address, int number);

private:
    void showPane(int pane, int stringId);
    void clearPane(int pane);
    void waitForSendGap();

    CSerialPort m_port;
    Prompter* m_prompter = nullptr;
    StatusIndicator* m_indicator = nullptr;
    WindowRef m_messageOwner = nullptr;
    uint8_t m_attemptCount = 0;
    uint8_t m_rxTimeoutCount = 0;
    uint32_t m_sendGap = 0;
    uint32_t m_lastRxTick = 0;
};

} // namespace rv
