#include "gui/dialogs/InterfaceDialog.h"

#include "core/link/CommLink.h"
#include "core/link/PortDevicePath.h"
#include "gui/app/RV6200_App.h"
#include "gui/dialogs/DialogButtons.h"
#include "gui/help/HelpTopics.h"
#include "gui/platform/UiText.h"
#include "gui/dialogs/DialogStrings.h"

#include <QComboBox>
#include <QGroupBox>
#include <QVBoxLayout>

namespace rv::gui {

namespace {
constexpr int kPortCount = 9;
} // namespace

InterfaceDialog::InterfaceDialog(QWidget* parent, RV6200_App& app)
    : QDialog(parent)
    , m_app(app)
{
    setWindowTitle(uiText(dialog_text::InterfaceTitle));
    auto* group = new QGroupBox(uiText(dialog_text::InterfaceCaptionLine));
    auto* inner = new QVBoxLayout(group);
    m_list = new QComboBox;
    m_list->setObjectName(QStringLiteral("ctl%1").arg(kList));
    m_list->setAccessibleName(group->title().trimmed());
    m_list->addItem(uiText(dialog_text::InterfaceNone), uiText(dialog_text::InterfaceNone));
    for (int port = 1; port <= kPortCount; ++port) {
        const QString name = QString::fromStdString(
            ReplaceFirst(LoadString(dialog_text::SerialInterface), "%d", std::to_string(port)));
        // The port numbers stay those of the modules' documentation; the device behind each
        // is shown beside it.
        const QString path = QString::fromStdString(PortDevicePath(port, &app.Settings()));
        m_list->addItem(QStringLiteral("%1    %2").arg(name, path), name);
    }
    inner->addWidget(m_list);

    const DialogButtons buttons(this, QLatin1String(help::SettingsInterface));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(buttons.box);
    setSelection(app.CommPort());
}

int InterfaceDialog::selection() const
{
    return m_list->currentIndex();
}

void InterfaceDialog::setSelection(int port)
{
    m_list->setCurrentIndex(port >= 0 && port <= kPortCount ? port : -1);
}

void InterfaceDialog::accept()
{
    CSerialPort& port = m_app.Link().Port();
    const int previous = m_app.CommPort();
    const int chosen = selection();
    if (chosen < 0 || chosen == previous) {
        QDialog::accept();
        return;
    }
    if (chosen == 0) {
        port.Close();
        port.SetPortInUse(0);
        QDialog::accept();
        return;
    }
    if (port.Reopen(chosen, false, RV6200_App::kBaud)) {
        port.SetPortInUse(chosen);
        QDialog::accept();
        return;
    }
    m_app.ShowInterfaceError(chosen);
    // Opening the new port closed the old one first; the user keeps the port he had.
    bool reopened = previous <= 0 || port.Reopen(previous, false, RV6200_App::kBaud);
    port.SetPortInUse(reopened ? std::max(previous, 0) : 0);
    if (!reopened)
        m_app.SetCommPort(0);
    setSelection(m_app.CommPort());
}

} // namespace rv::gui
