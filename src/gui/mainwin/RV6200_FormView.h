#pragma once

#include <QWidget>

#include <cstdint>
#include <functional>
#include <map>

class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;

namespace rv {
class CRV6200_Document;
}

namespace rv::gui {

// The main view: the measured data of the current Compact Module in read-only fields, the
// previous / next module navigation and the device menu as context menu. The acquisition
// that fills the fields plugs in through setAcquisitionRunning and the stop request.
class RV6200_FormView final : public QWidget {
    Q_OBJECT
public:
    // Control ids of the form; the fields are found by these ids.
    static constexpr int kGroupBox = 10104;
    static constexpr int kFunctionLabel = 10105;
    static constexpr int kMaxValueLabel = 10106;

    explicit RV6200_FormView(CRV6200_Document& document, QWidget* parent = nullptr);

    // The 24 display strings: the value fields 2001..2022 and the two labels above.
    QString displayText(int controlId) const;
    void setDisplayText(int controlId, const QString& text);
    QString groupCaption() const;
    QLineEdit* field(int controlId) const;

    void updateGroupCaption();
    void clearAllDisplayedValues();

    void OnNextModule();
    void OnPreviousModule();

    bool isAcquisitionRunning() const { return m_acquisitionRunning; }
    void setAcquisitionRunning(bool running) { m_acquisitionRunning = running; }
    bool isSwitchPending() const { return m_switchPending; }
    void setSwitchPending(bool pending) { m_switchPending = pending; }
    // Asks a running acquisition to stop; the acquisition restarts for the new module.
    void setStopRequest(std::function<void()> request) { m_stopRequest = std::move(request); }

    void setContextMenu(QMenu* menu) { m_contextMenu = menu; }

signals:
    void moduleChanged();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void step(std::uint8_t target);
    // A read-only value field, announced by name; its visible label, if any, points at it.
    QLineEdit* addField(int controlId, const QString& name, QLabel* label = nullptr);
    QWidget* buildMotherboardGroup();
    QWidget* buildAnalogGroup();
    QWidget* buildRelayCardGroup();

    CRV6200_Document& m_document;
    QGroupBox* m_group = nullptr;
    std::map<int, QLineEdit*> m_fields;
    std::map<int, QLabel*> m_labels;
    QMenu* m_contextMenu = nullptr;
    std::function<void()> m_stopRequest;
    bool m_acquisitionRunning = false;
    bool m_switchPending = false;
};

} // namespace rv::gui
