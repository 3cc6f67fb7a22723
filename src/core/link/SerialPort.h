#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace rv {

class SettingsStore;

// The one RS-232 port to the modules. The line is half duplex: every byte sent comes back as
// an echo, and a modem control line (DTR, or RTS) keys the transmitter for the length of each
// transmission. Not thread-safe on its own: telegram traffic runs under the link's LinkLock.
class CSerialPort {
public:
    // Result codes of CheckEcho / TransmitWithEcho.
    static constexpr int kEchoOk = 1;
    static constexpr int kStatusQueryFailed = 7;
    static constexpr int kEchoTimeout = 249;
    static constexpr int kEchoDifferent = 250;

    using PathResolver = std::function<std::string(int port)>;

    // Port numbers are resolved through the settings ("Ports"/"COM<n>"), else /dev/ttyS<n-1>.
    explicit CSerialPort(const SettingsStore* settings = nullptr);
    ~CSerialPort();
    CSerialPort(const CSerialPort&) = delete;
    CSerialPort& operator=(const CSerialPort&) = delete;

    void SetPathResolver(PathResolver resolver);
    std::string ResolvePath(int port) const;

    int Open(int port, bool keyRts, int baud);
    // For tools and tests that name the device themselves; PortInUse is left alone.
    int OpenDevice(const std::string& path, bool keyRts, int baud);
    int Close();
    int Reopen(int port, bool keyRts, int baud);

    bool IsOpen() const { return m_fd >= 0; }
    // The device hung up or failed (adapter pulled, far end closed). Every wait on it ends at
    // once; the next transmission tries the same device path again.
    bool IsLineDead() const { return m_lineDead; }
    int PortInUse() const { return m_portInUse; }
    // The application keeps its selected interface and this copy in step.
    void SetPortInUse(int port) { m_portInUse = port; }
    const std::string& DevicePath() const { return m_devicePath; }
    int Baud() const { return m_baud; }
    bool KeysRts() const { return m_keyRts; }

    uint32_t ExtraReadTimeout = 0; // ms added to ReadExact's per-byte limit

    int WriteBytes(const uint8_t* bytes, int n);
    int ReadAvailable(uint8_t* dest, int max);
    int ReadExact(uint8_t* dest, int n);
    int CheckEcho(const uint8_t* sent, int n);
    int TransmitWithEcho(const uint8_t* bytes, int n);

    // Bytes received and not yet read; -1 when the port is closed or the query fails.
    int QueuedCount();

private:
    static int openLine(const std::string& path, int baud);
    void adoptLine(int fd, const std::string& path, bool keyRts, int baud);
    bool reviveIfDead();
    bool pullFromDevice();
    void purgeReceive();
    void purgeTransmit();
    void setKeyLine(bool on);
    void waitReadable(uint32_t timeoutMs);
    void closeDevice();

    PathResolver m_resolver;
    // Bytes already taken from the driver but not yet consumed. Reading them out of the driver
    // lets poll() sleep until *more* bytes arrive, while to every caller they remain queued.
    std::vector<uint8_t> m_receiveQueue;
    std::vector<uint8_t> m_transmitBuffer;
    int m_keyOnLine = 0;  // TIOCM_DTR or TIOCM_RTS
    int m_portInUse = -1;
    int m_fd = -1;
    int m_baud = 0;
    bool m_keyRts = false;
    bool m_lineDead = false;
    std::string m_devicePath;
};

} // namespace rv
