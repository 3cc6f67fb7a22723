#pragma once

#include <cstdint>

namespace rv {

// How device work running on a worker thread tells a window what happened. Two kinds of
// call, as the window messages they replace:
//   sent   - the worker waits until the receiver has handled it (the GUI implements these
//            with a blocking queued call); the receiver may read the document meanwhile;
//   posted - the worker does not wait (a queued call). A job posts only as its last act, so
//            after a posted call it touches nothing any more.

// The window that started a read or write job: the main window, or the close-time progress
// dialog for the write it starts.
class TransferReceiver {
public:
    virtual ~TransferReceiver() = default;
    // Sent by the read job: the document's modified flag must be recomputed.
    virtual void recomputeModified() = 0;
    // Posted: the job has ended.
    virtual void transferEnded() = 0;
};

// The close-time progress dialog, for the presence probe.
class PresenceReceiver {
public:
    virtual ~PresenceReceiver() = default;
    // Posted: link result code, 0 = the installation answered with an intact echo.
    virtual void presenceChecked(int result) = 0;
};

// The dialogs that search the installation.
class SearchReceiver {
public:
    virtual ~SearchReceiver() = default;
    // Sent once per address probed, in ascending order.
    virtual void moduleSearched(std::uint8_t address, bool answered) = 0;
    // Posted: the search has ended.
    virtual void searchFinished() = 0;
};

// The information, status and command pages.
class ModuleReadReceiver {
public:
    virtual ~ModuleReadReceiver() = default;
    // Sent: the single-module read has finished.
    virtual void moduleReadFinished(bool success) = 0;
};

// The command sheet.
class CommandReceiver {
public:
    virtual ~CommandReceiver() = default;
    // Sent: the command of one module was sent, whatever the result.
    virtual void commandExecuted() = 0;
    // Posted: the commands of all installed modules were sent.
    virtual void allCommandsExecuted() = 0;
};

// What the live acquisition thread reports to the view.
enum class MeasuredReport : int {
    MeasuredValues = 0, // A, B, C are fresh
    DerivedValues = 1,  // function and max value are fresh
    AnalogOutputs = 2,  // analog outputs and the status bytes are fresh
    NotOperating = 3,   // the module is not in normal operation: blank the values
    ShowValues = 4,     // copy everything into the controls
    Failed = 5,         // an exchange failed; the thread has ended
    Stopped = 6,        // stopped on request; the thread has ended
};

class MeasuredDataReceiver {
public:
    virtual ~MeasuredDataReceiver() = default;
    // Sent: reports 0..4, the thread waits until the view took the values.
    virtual void measuredReport(MeasuredReport report) = 0;
    // Posted: report 5 or 6, the thread's last act.
    virtual void acquisitionEnded(MeasuredReport report) = 0;
};

} // namespace rv
