/*
 * Subclasses fill the body, call finishBody once for the button row, and implement readFromModule
 * and writeToModule by passing telegram sequences to exchange. exchange returns only after its
 * helper thread has ended, so callers use its result like that of a plain call while the nested
 * loop keeps the window alive. OK closes the dialog only when writeToModule returns nonzero; every
 * rejection sends mode '0' before closing.
 */
#include "gui/service/ServiceDialog.h"

#include "core/entry/DisplayFormat.h"
#include "core/link/CommLink.h"
#include "core/model/RV6200_Document.h"
#include "gui/help/HelpLauncher.h"
#include "gui/platform/UiText.h"

#include <QDialogButtonBox>
#include <QEventLoop>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <mutex>
#include <thread>

namespace rv::gui {

// The module and date are fixed here, so every exchange and write of one dialog uses the module
// that was current when it opened and a single date.
ServiceDialog::ServiceDialog(QWidget* parent, CRV6200_Document& document, CCommLink& link)
    : QDialog(parent)
    , m_document(document)
    , m_link(link)
    , m_module(document.CurrentModule)
    , m_dateToWrite(link.Clock().today().ddmmyyyyNumber())
{
    setModal(true);
    m_body = new QWidget;
    m_body->setObjectName(QStringLiteral("body"));
    m_layout = new QVBoxLayout(m_body);
    m_layout->setContentsMargins(0, 0, 0, 0);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(m_body);
}

ServiceDialog::~ServiceDialog() = default;

void ServiceDialog::finishBody(int writeTextId, int readTextId, int readControlId,
                               const char* helpTopic)
{
    auto* box = new QDialogButtonBox;
    m_ok = box->addButton(uiText(writeTextId), QDialogButtonBox::AcceptRole);
    m_ok->setObjectName(QStringLiteral("ctl1"));
    m_ok->setDefault(true);
    // OK stays disabled until a subclass enables it after an edit.
    m_ok->setEnabled(false);
    m_read = box->addButton(uiText(readTextId), QDialogButtonBox::ActionRole);
    m_read->setObjectName(QStringLiteral("ctl%1").arg(readControlId));
    QPushButton* cancel = box->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName(QStringLiteral("ctl2"));
    connect(m_ok, &QPushButton::clicked, this, [this] { onWrite(); });
    connect(m_read, &QPushButton::clicked, this, [this] { readFromModule(); });
    connect(cancel, &QPushButton::clicked, this, &ServiceDialog::reject);
    if (helpTopic) {
        QPushButton* help = box->addButton(QDialogButtonBox::Help);
        help->setObjectName(QStringLiteral("ctl57670"));
        const QString topic = QLatin1String(helpTopic);
        connect(help, &QPushButton::clicked, this, [this, topic] { ShowHelp(topic, this); });
    }
    // Only OK may become the default button, so Enter never presses a focused Read or Help button.
    for (QAbstractButton* button : box->buttons())
        if (auto* push = qobject_cast<QPushButton*>(button); push && push != m_ok)
            push->setAutoDefault(false);
    m_layout->addWidget(box);
}

CalibrationData& ServiceDialog::record()
{
    return m_document.CalibrationData[m_module];
}

const CalibrationData& ServiceDialog::record() const
{
    return m_document.CalibrationData[m_module];
}

QString ServiceDialog::todayText() const
{
    return QString::fromStdString(FormatDottedNumber(m_dateToWrite));
}

int ServiceDialog::exchange(const Exchange& work)
{
    // A nested call, such as one from a click served by the loop below, returns 0 without touching
    // the link.
    if (m_exchanging)
        return 0;
    m_exchanging = true;
    // The QPointer becomes null if the focused widget is deleted meanwhile.
    QPointer<QWidget> focus = focusWidget();
    // The button row sits in the body too, so Read, OK and Cancel are disabled during the
    // exchange.
    m_body->setEnabled(false);

    int result = 0;
    QEventLoop loop;
    // The link's message boxes are owned by this dialog; QtPrompter shows them on this thread
    // while the helper waits, served by the loop below.
    const WindowRef owner = static_cast<const QWidget*>(this);
    // work, result and loop are captured by reference; the join below keeps them alive until the
    // thread ends.
    std::thread helper([this, &work, &result, &loop, owner] {
        {
            std::lock_guard lock(m_link.LinkLock);
            const WindowRef previous = m_link.MessageOwner();
            m_link.SetMessageOwner(owner);
            result = work(m_link, m_module);
            // The previous message owner is restored before the lock is released.
            m_link.SetMessageOwner(previous);
        }
        // The quit is queued to the loop's thread; if the helper finishes before exec starts, the
        // quit waits in the queue and ends the loop at once.
        QMetaObject::invokeMethod(&loop, [&loop] { loop.quit(); }, Qt::QueuedConnection);
    });
    loop.exec();
    helper.join();

    m_body->setEnabled(true);
    // Focus returns only to a widget that still exists and is enabled; m_restoringFocus lets
    // subclasses tell this from the user.
    if (focus && focus->isEnabled()) {
        m_restoringFocus = true;
        focus->setFocus(Qt::OtherFocusReason);
        m_restoringFocus = false;
    }
    m_exchanging = false;
    // Emitted after m_exchanging is cleared, so a connected slot may start another exchange.
    emit exchangeFinished(result);
    return result;
}

void ServiceDialog::onWrite()
{
    // Enter or a click is ignored during an exchange and while OK is disabled.
    if (m_exchanging || !m_ok->isEnabled())
        return;
    if (writeToModule())
        QDialog::accept();
}

void ServiceDialog::reject()
{
    // Closing while a telegram is under way would leave the helper thread without its loop.
    if (m_exchanging || m_closing)
        return;
    // From here on, any later reject returns at once.
    m_closing = true;
    // Reading or measuring may have left the module in calibration mode; it goes back to
    // normal operation however the dialog ends, and closes even if the module does not answer.
    exchange([](CCommLink& link, std::uint8_t module) { return link.SetModuleMode(module, '0'); });
    QDialog::reject();
}

} // namespace rv::gui
