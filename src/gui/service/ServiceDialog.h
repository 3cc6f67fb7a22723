#pragma once

#include <QDialog>

#include <cstdint>
#include <functional>

class QDialogButtonBox;
class QPushButton;
class QVBoxLayout;

namespace rv {
class CCommLink;
class CRV6200_Document;
struct CalibrationData;
} // namespace rv

namespace rv::gui {

// What the three service dialogs that talk to the module share: the current module, its
// calibration record, today's date, the button row and the exchange with the module.
//
// The dialogs own the link while they are open (no job runs then), but an exchange can take
// seconds at 2400 baud with retries: each one runs on a helper thread under LinkLock while
// this thread keeps turning its event loop, so the window repaints and the link's message
// boxes appear; the controls are disabled meanwhile. Cancel, Escape and closing the window
// all return the module to mode "0" and close, whatever the module answers.
class ServiceDialog : public QDialog {
    Q_OBJECT
public:
    ServiceDialog(QWidget* parent, CRV6200_Document& document, CCommLink& link);
    ~ServiceDialog() override;

    std::uint8_t module() const { return m_module; }
    bool isExchanging() const { return m_exchanging; }

    // The date that a write stores, as the module keeps it (DDMMYYYY read as a number).
    std::uint32_t DateToWrite() const { return m_dateToWrite; }

public slots:
    void reject() override;

signals:
    // After every exchange with the module, with its result (1 success, 0 failure).
    void exchangeFinished(int result);

protected:
    using Exchange = std::function<int(CCommLink& link, std::uint8_t module)>;

    // Runs the telegrams of `work` for the current module; 1 on success, 0 after the link
    // reported the failure (or when an exchange is already under way).
    int exchange(const Exchange& work);

    CalibrationData& record();
    const CalibrationData& record() const;
    QString todayText() const;

    // The controls go into body(); finishBody() adds the button row below them. OK carries
    // the write button's text and runs writeToModule(); the second button reads.
    QWidget* body() const { return m_body; }
    QVBoxLayout* bodyLayout() const { return m_layout; }
    void finishBody(int writeTextId, int readTextId, int readControlId, const char* helpTopic);
    QPushButton* okButton() const { return m_ok; }
    QPushButton* readButton() const { return m_read; }

    virtual void readFromModule() = 0;
    // 1 when the module took the values; the dialog then closes.
    virtual int writeToModule() = 0;

    // True while focus comes back to a control after an exchange or a message box, so that
    // controls which act on focus can tell it from the user moving there.
    bool isRestoringFocus() const { return m_restoringFocus; }

private:
    void onWrite();

    CRV6200_Document& m_document;
    CCommLink& m_link;
    const std::uint8_t m_module;
    const std::uint32_t m_dateToWrite;
    QWidget* m_body = nullptr;
    QVBoxLayout* m_layout = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_read = nullptr;
    bool m_exchanging = false;
    bool m_restoringFocus = false;
    bool m_closing = false;
};

} // namespace rv::gui
