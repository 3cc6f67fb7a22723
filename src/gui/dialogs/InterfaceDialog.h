#pragma once

#include <QDialog>

class QComboBox;

namespace rv::gui {

class RV6200_App;

// "Settings < Interface >": the choice of the serial interface. OK opens the chosen port at
// once; a port that cannot be opened is reported and the dialog stays open on the old one.
class InterfaceDialog final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kList = 1911;

    InterfaceDialog(QWidget* parent, RV6200_App& app);

    int selection() const;
    void setSelection(int port);
    QComboBox* list() const { return m_list; }

    void accept() override;

private:
    RV6200_App& m_app;
    QComboBox* m_list = nullptr;
};

} // namespace rv::gui
