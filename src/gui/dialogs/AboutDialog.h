#pragma once

#include <QDialog>

class QLabel;

namespace rv::gui {

// The "About" box: the program, its version and its maker.
class AboutDialog final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kVersionLine = 1901;

    explicit AboutDialog(QWidget* parent = nullptr);
    QString versionLine() const;

private:
    QLabel* m_version = nullptr;
};

} // namespace rv::gui
