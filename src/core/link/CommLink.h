#pragma once

#include "core/link/SerialPort.h"
#include "core/link/TelegramCodec.h"
#include "core/ui/LocalClock.h"
#include "core/ui/Prompter.h"

#include <atomic>
#include <array>
#include <cstdint>
#include <mutex>
#include <vector>

namespace rv {

class StatusIndicator;
class CRV6200_Document;
class TelegramTap;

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
    // Today's date for the calibration dates of older modules and for the service dialogs.
    void SetClock(const LocalClock* clock) { m_clock = clock ? clock : &SystemLocalClock(); }
    const LocalClock& Clock() const { return *m_clock; }
    void SetQuietMode(bool quiet) { QuietMode = quiet ? 1 : 0; }
    bool IsQuietMode() const { return QuietMode != 0; }

    int Transact(uint8_t address, char code);
    // Every exchange is also reported to the tap while one is set; without one the link
    // pays a single pointer test per exchange. The tap must outlive the exchanges it sees.
    void SetTelegramTap(TelegramTap* tap) { m_tap.store(tap); }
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

    // The records the telegrams read into and write from; set once the document exists.
    void AttachDocument(CRV6200_Document* document) { m_document = document; }
    CRV6200_Document* Document() const { return m_document; }

    // Telegram operations: one exchange each, 1 on success, 0 after the failure was reported.
    // Values read into CConfig and CProcess go through their setters; DeviceInfo and
    // CalibrationData are written directly. Nothing is stored from a failed exchange.

    // Operating mode and storage
    int ReadSoftwareVersion(uint8_t address);                    // =
    int ReadModuleMode(uint8_t address);                         // )
    int RequestMode(uint8_t address, char mode);                 // ( "0", "1", "2"
    int StoreParameters(uint8_t address, char group);            // * "0" process, "1" config, "2" calibration
    int SetModuleMode(uint8_t address, char mode);

    // Configuration Parameters
    int WriteSystemSettings(uint8_t address);                    // B
    int WriteLimitControl(uint8_t address);                      // D
    int WriteAnalogTimeConstants(uint8_t address);               // F
    int WriteLimitTimeControl(uint8_t address);                  // H
    int WriteRelayControl(uint8_t address);                      // J
    int WriteBinaryInputs(uint8_t address);                      // L
    int WriteRotationDirection(uint8_t address);                 // N
    int ReadSystemSettings(uint8_t address);                     // A
    int ReadLimitControl(uint8_t address, char selector = '0');  // C ("1": switch selections)
    int ReadAnalogTimeConstants(uint8_t address);                // E
    int ReadLimitTimeControl(uint8_t address);                   // G
    int ReadRelayControl(uint8_t address);                       // I
    int ReadBinaryInputs(uint8_t address);                       // K
    int ReadRotationDirection(uint8_t address);                  // M
    int WriteConfiguration(uint8_t address);
    int ReadConfiguration(uint8_t address);

    // Process Parameters; the selector is a number, sent as one hex digit
    int WriteProcessAccess(uint8_t address, int selector);      // P 0, 1, 2, 13
    int WriteProcessSettings(uint8_t address, int selector);    // R 0..4
    int WriteLimitValues(uint8_t address, int selector);        // T 0..4
    int WriteAnalogOutputs(uint8_t address, int selector);      // V 0..2
    int WriteSensorMonitor(uint8_t address);                    // X
    int WriteTestValues(uint8_t address, int selector);         // Z 1, 2 (0: command bytes)
    int ReadProcessAccess(uint8_t address, int selector);       // O 0, 1, 2, 13
    int ReadProcessSettings(uint8_t address, int selector);     // Q 0..4
    int ReadLimitValues(uint8_t address, int selector);         // S 0..4
    int ReadAnalogOutputs(uint8_t address, int selector);       // U 0..2
    int ReadSensorMonitor(uint8_t address);                     // W
    int ReadTestValues(uint8_t address, int selector);          // Y 1, 2 (0: command bytes)
    int WriteProcess(uint8_t address);
    int ReadProcess(uint8_t address);

    // Identification, status, measured data, commands
    int ReadDeviceIdent(uint8_t address);                        // <
    int ReadStatus(uint8_t address);                             // >
    int ReadMeasuredValues(uint8_t address, int selector);       // ? 0..2
    int ReadSwitchSelections(uint8_t address);                   // C "1"
    int ReadCommand(uint8_t address);                            // Y "0"
    int WriteCommand(uint8_t address);                           // Z "0"
    int ReadDeviceInformation(uint8_t address);
    // The presence probe to address 25: echo only, no answer, no retries, no message.
    // Returns 0 for a good echo, else 249 or 250.
    int ProbeLink();

    // Calibration data and serial numbers
    int ReadCalibrationDate(uint8_t address, int selector);      // 8
    int WriteCalibrationDate(uint8_t address, int selector);     // 9
    int ReadSerialNumber(uint8_t address, int selector);         // :
    int WriteSerialNumber(uint8_t address, int selector);        // ;
    int WriteCalibrationWords(uint8_t address);                  // 3
    int ReadCalibrationBlock(uint8_t address, int selector);     // 6 0..5
    int WriteCalibrationBlock(uint8_t address, int selector);    // 7 0..5
    int ReadCalibrationSet(uint8_t address, int set);            // 0 motherboard, 1 converter
    int WriteCalibrationSet(uint8_t address, int set);

    uint8_t AttemptCount() const { return m_attemptCount; }
    uint32_t SendGap() const { return m_sendGap; }

protected:
    void ReportCommError(uint8_t address, int stringId);
    void ReportModuleError(uint8_t address, int number);

private:
    // Cursor to 0 and the selector as first payload character.
    void beginRequest(char selector);
    // Cursor to the end of the part of the answer that is decoded.
    void beginAnswer(int length) { Cursor = static_cast<uint8_t>(length); }
    // False when no document is attached or the address is no module address.
    bool hasRecords(uint8_t address) const;
    double versionOf(uint8_t address) const;
    // Calibration dates and serial numbers travel alike: selector 0 the motherboard, 1 the
    // converter module; hex from 0.18, eight decimal characters and no converter value before.
    int readIdentNumber(uint8_t address, int selector, char code,
                        std::array<uint32_t, 2>& values, uint32_t oldConverterValue);
    int writeIdentNumber(uint8_t address, int selector, char code,
                         const std::array<uint32_t, 2>& values, const std::string& oldText);

    int runTransaction(uint8_t address, char code);
    int tappedTransaction(TelegramTap& tap, uint8_t address, char code);
    void noteStep(int result)
    {
        if (m_steps)
            m_steps->push_back(result);
    }
    void showPane(int pane, int stringId);
    void clearPane(int pane);
    void waitForSendGap();

    CSerialPort m_port;
    CRV6200_Document* m_document = nullptr;
    Prompter* m_prompter = nullptr;
    StatusIndicator* m_indicator = nullptr;
    WindowRef m_messageOwner = nullptr;
    const LocalClock* m_clock = &SystemLocalClock();
    uint8_t m_attemptCount = 0;
    uint8_t m_rxTimeoutCount = 0;
    uint32_t m_sendGap = 0;
    uint32_t m_lastRxTick = 0;
    std::atomic<TelegramTap*> m_tap{nullptr};
    std::vector<int>* m_steps = nullptr; // the tapped exchange's steps
};

} // namespace rv
