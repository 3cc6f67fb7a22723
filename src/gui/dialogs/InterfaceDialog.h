#pragma once

#include "core/link/SerialDeviceListing.h"

#include <QDialog>

#include <map>
#include <vector>

class QComboBox;
class QPushButton;

namespace rv::gui {

class RV6200_App;

// "Settings < Interface >": the choice of the serial interface and of the device behind each
// COM number. OK stores the devices chosen and opens the chosen port at once; a port that
// cannot be opened is reported, the stored devices stay as they were and the dialog stays open
// on the old port.
class InterfaceDialog final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kList = 1911;

    InterfaceDialog(QWidget* parent, RV6200_App& app,
                    SerialDeviceRoots deviceRoots = SerialDeviceRoots());

    int selection() const;
    void setSelection(int port);
    QComboBox* list() const { return m_list; }
    QComboBox* devices() const { return m_devices; }
    QPushButton* refreshButton() const { return m_refresh; }
    // The device the dialog holds for a COM number: chosen here, else stored; empty for the
    // standard device.
    QString assignedPath(int port) const;

    void accept() override;

private:
    void refreshDevices();
    void showDevicesOf(int port);
    void deviceChosen(int index);
    void updatePortText(int port);
    // Stores the choices made here; returns what was stored before, to be put back.
    std::map<int, QString> storeAssignments();
    void restoreAssignments(const std::map<int, QString>& stored);

    RV6200_App& m_app;
    SerialDeviceRoots m_roots;
    std::vector<SerialDevice> m_present;
    std::map<int, QString> m_assigned; // COM number -> device chosen in this dialog
    QComboBox* m_list = nullptr;
    QComboBox* m_devices = nullptr;
    QPushButton* m_refresh = nullptr;
    bool m_filling = false;
};

} // namespace rv::gui
