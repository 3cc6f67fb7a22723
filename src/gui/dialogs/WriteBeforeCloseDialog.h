#pragma once

#include <QDialog>

#include <functional>

namespace rv::gui {

// "Parameter PC => RV6200": the progress window shown while the program checks for the
// installation and writes the changes not yet written before a configuration is closed. It
// has no buttons and cannot be closed by the user; the work started on opening ends it with
// finish(): true lets the configuration close, false keeps it open.
class WriteBeforeCloseDialog final : public QDialog {
    Q_OBJECT
public:
    using Starter = std::function<void(WriteBeforeCloseDialog&)>;

    WriteBeforeCloseDialog(QWidget* parent, Starter starter);

    void finish(bool mayClose);

    int exec() override;
    void reject() override {}

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Starter m_starter;
};

} // namespace rv::gui
