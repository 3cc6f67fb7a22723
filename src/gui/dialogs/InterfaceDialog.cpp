/*
 * Lets the person pick the COM number in use, from none or 1 to 9, and the device behind each
 * number. Choosing a port refills the device list. Picking a device records it in m_assigned and
 * updates the port's text. OK writes the changed assignments to the "Ports" settings and reopens
 * the link on the chosen port. If the port will not open, the old settings are written back and
 * the previous port is reopened. The dialog then stays open.
 */
#include "gui/dialogs/InterfaceDialog.h"

#include "core/link/CommLink.h"
#include "core/link/PortDevicePath.h"
#include "core/ui/SettingsStore.h"
#include "gui/app/RV6200_App.h"
#include "gui/dialogs/DialogButtons.h"
#include "gui/dialogs/InterfaceStrings.h"
#include "gui/help/HelpTopics.h"
#include "gui/platform/UiText.h"
#include "gui/dialogs/DialogStrings.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace rv::gui {

namespace {
// The list holds "none" at index 0 and then ports 1..9, so a list index is the COM number itself.
constexpr int kPortCount = 9;

// Settings key within the "Ports" section, for example "COM3" for port 3.
std::string portKey(int port)
{
    return "COM" + std::to_string(port);
}

// The device path a port uses while no device is assigned to it.
QString standardPath(int port)
{
    return QString::fromStdString(PortDevicePath(port, nullptr));
}
} // namespace

InterfaceDialog::InterfaceDialog(QWidget* parent, RV6200_App& app, SerialDeviceRoots deviceRoots)
    : QDialog(parent)
    , m_app(app)
    , m_roots(std::move(deviceRoots))
{
    setWindowTitle(uiText(dialog_text::InterfaceTitle));
    auto* group = new QGroupBox(uiText(dialog_text::InterfaceCaptionLine));
    auto* inner = new QVBoxLayout(group);
    m_list = new QComboBox;
    m_list->setObjectName(QStringLiteral("ctl%1").arg(kList));
    m_list->setAccessibleName(group->title().trimmed());
    // Each item keeps its bare name as item data, so updatePortText can rebuild the shown text
    // without the path piling up.
    m_list->addItem(uiText(dialog_text::InterfaceNone), uiText(dialog_text::InterfaceNone));
    for (int port = 1; port <= kPortCount; ++port) {
        const QString name = QString::fromStdString(
            ReplaceFirst(LoadString(dialog_text::SerialInterface), "%d", std::to_string(port)));
        m_list->addItem(name, name);
        // Works because the item just added sits at index port.
        updatePortText(port);
    }
    inner->addWidget(m_list);

    // The port numbers stay those of the modules' documentation; which adapter is behind a
    // number is chosen here, by the name udev keeps for it across re-plugging.
    auto* deviceLabel = new QLabel(uiText(interface_text::DeviceLabel));
    m_devices = new QComboBox;
    m_devices->setObjectName(QStringLiteral("ctlDevice"));
    m_devices->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    deviceLabel->setBuddy(m_devices);
    m_refresh = new QPushButton(uiText(interface_text::RefreshDevices));
    m_refresh->setObjectName(QStringLiteral("ctlRefresh"));
    m_refresh->setAutoDefault(false);
    m_refresh->setAccessibleDescription(uiText(interface_text::RefreshDevicesName));
    m_refresh->setToolTip(uiText(interface_text::RefreshDevicesName));
    auto* deviceRow = new QHBoxLayout;
    deviceRow->addWidget(m_devices, 1);
    deviceRow->addWidget(m_refresh);
    inner->addWidget(deviceLabel);
    inner->addLayout(deviceRow);

    const DialogButtons buttons(this, QLatin1String(help::SettingsInterface));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(buttons.box);
    setTabOrder(m_list, m_devices);
    setTabOrder(m_devices, m_refresh);

    // The list is connected before setSelection below, so choosing a port from here on refills the
    // device list.
    connect(m_list, &QComboBox::currentIndexChanged, this, &InterfaceDialog::showDevicesOf);
    connect(m_devices, &QComboBox::currentIndexChanged, this, &InterfaceDialog::deviceChosen);
    // activated fires even when the current item is chosen again. That is how a device stored by
    // its kernel name gets rewritten to its stable name.
    connect(m_devices, &QComboBox::activated, this, &InterfaceDialog::deviceChosen);
    connect(m_refresh, &QPushButton::clicked, this, &InterfaceDialog::refreshDevices);

    // The present devices are listed once here and again only on Refresh.
    m_present = ListSerialDevices(m_roots);
    setSelection(app.CommPort());
    // Needed as well as the signal: setSelection(0) on a list already at index 0 emits no change.
    showDevicesOf(selection());
}

int InterfaceDialog::selection() const
{
    return m_list->currentIndex();
}

void InterfaceDialog::setSelection(int port)
{
    // Values outside 0..9 leave the list with no current item (-1).
    m_list->setCurrentIndex(port >= 0 && port <= kPortCount ? port : -1);
}

QString InterfaceDialog::assignedPath(int port) const
{
    // A choice made in this dialog wins over the stored setting. An empty result means the
    // standard device.
    if (const auto it = m_assigned.find(port); it != m_assigned.end())
        return it->second;
    return QString::fromStdString(m_app.Settings().readString("Ports", portKey(port), ""));
}

void InterfaceDialog::updatePortText(int port)
{
    const QString assigned = assignedPath(port);
    // For example, COM3 with nothing stored shows its name followed by the standard path for port
    // 3.
    const QString path = assigned.isEmpty() ? standardPath(port) : assigned;
    m_list->setItemText(port, QStringLiteral("%1    %2").arg(m_list->itemData(port).toString(),
                                                             path));
}

void InterfaceDialog::refreshDevices()
{
    m_present = ListSerialDevices(m_roots);
    showDevicesOf(selection());
}

void InterfaceDialog::showDevicesOf(int port)
{
    // clear, addItem and setCurrentIndex all emit currentIndexChanged. The flag makes deviceChosen
    // ignore them, so refilling records nothing.
    m_filling = true;
    m_devices->clear();
    const bool hasDevice = port >= 1 && port <= kPortCount;
    // "None" and no selection have no device, so the list stays empty and greyed.
    m_devices->setEnabled(hasDevice);
    if (hasDevice) {
        // The first entry's data is empty, the same value assignedPath returns for the standard
        // device.
        m_devices->addItem(uiText(interface_text::StandardDevice,
                                  {standardPath(port).toStdString()}),
                           QString());
        const QString assigned = assignedPath(port);
        // 0 picks the standard entry when nothing is assigned. -1 means the assigned device has
        // not been found yet.
        int current = assigned.isEmpty() ? 0 : -1;
        for (const SerialDevice& device : m_present) {
            const QString stable = QString::fromStdString(device.StablePath());
            const QString description = QString::fromStdString(device.Description);
            QString text = QString::fromStdString(device.KernelPath);
            if (!description.isEmpty())
                text = description + QStringLiteral(" \u2014 ") + text;
            m_devices->addItem(text, stable);
            // The stable name is long; it shows beside the port once chosen, and here on hover.
            m_devices->setItemData(m_devices->count() - 1, stable, Qt::ToolTipRole);
            // A port stored by its kernel name is recognised; it moves to the stable name
            // when the person chooses it again.
            if (current < 0
                && (assigned == stable || assigned == QString::fromStdString(device.KernelPath)))
                current = m_devices->count() - 1;
        }
        // Something is assigned, but it matches no device present.
        if (current < 0) {
            // The adapter is unplugged now; its choice is kept, not silently replaced.
            m_devices->addItem(uiText(interface_text::DeviceNotPresent, {assigned.toStdString()}),
                               assigned);
            current = m_devices->count() - 1;
        }
        m_devices->setCurrentIndex(current);
    }
    m_filling = false;
}

void InterfaceDialog::deviceChosen(int index)
{
    const int port = selection();
    // Ignores refills, a cleared list and ports without a device.
    if (m_filling || index < 0 || port < 1 || port > kPortCount)
        return;
    // The stored value is the item's data: the stable path, the kept unplugged choice, or empty
    // for the standard device.
    m_assigned[port] = m_devices->itemData(index).toString();
    updatePortText(port);
}

// Writes only assignments that differ from the stored value, and returns the previous value of
// each. For example, if COM2 held "/dev/ttyUSB0" and a stable path was chosen, the result is {2:
// "/dev/ttyUSB0"}.
std::map<int, QString> InterfaceDialog::storeAssignments()
{
    std::map<int, QString> stored;
    SettingsStore& settings = m_app.Settings();
    for (const auto& [port, path] : m_assigned) {
        const QString before =
            QString::fromStdString(settings.readString("Ports", portKey(port), ""));
        if (before == path)
            continue;
        stored[port] = before;
        settings.writeString("Ports", portKey(port), path.toStdString());
    }
    return stored;
}

void InterfaceDialog::restoreAssignments(const std::map<int, QString>& stored)
{
    // Writes the earlier values back, undoing storeAssignments.
    for (const auto& [port, path] : stored)
        m_app.Settings().writeString("Ports", portKey(port), path.toStdString());
}

void InterfaceDialog::accept()
{
    CSerialPort& port = m_app.Link().Port();
    const int previous = m_app.CommPort();
    const int chosen = selection();
    // Assignments are stored before the port is opened, presumably so that Reopen finds the new
    // device in the settings.
    const std::map<int, QString> before = storeAssignments();
    // A new device behind the port in use counts as a new port.
    const bool deviceChanged = before.count(chosen) > 0;
    // With no item chosen, or the same port on the same device, there is nothing to reopen.
    // Assignments for other ports are already stored.
    if (chosen < 0 || (chosen == previous && !deviceChanged)) {
        QDialog::accept();
        return;
    }
    // "None" closes the link and records that no port is in use.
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
    // Opening failed, so the settings go back to what they were before OK.
    restoreAssignments(before);
    m_app.ShowInterfaceError(chosen);
    // Opening the new port closed the old one first; the user keeps the port he had.
    bool reopened = previous <= 0 || port.Reopen(previous, false, RV6200_App::kBaud);
    port.SetPortInUse(reopened ? std::max(previous, 0) : 0);
    if (!reopened)
        m_app.SetCommPort(0);
    // QDialog::accept is not called, so the dialog stays open with the list back on the app's
    // current port.
    setSelection(m_app.CommPort());
}

} // namespace rv::gui
