#pragma once

#include <QUrl>
#include <QWidget>

class QAction;
class QTextBrowser;

namespace rv::gui {

// The program's manual in a window of its own, with Back, Forward and Home. Topics are page
// names of the bundled manual with an optional "#anchor". The window stays usable while a
// modal dialog is open: a dialog's Help button is of no use if its answer cannot be read.
class HelpWindow final : public QWidget {
    Q_OBJECT
public:
    // Where the bundled pages live.
    static QUrl ManualRoot();
    static QUrl TopicUrl(const QString& topic);
    // True when the page of the topic is part of the manual (the anchor is not checked).
    static bool IsInstalled(const QString& topic);

    explicit HelpWindow(QWidget* parent = nullptr);

    // Goes to the topic and brings the window to the front.
    void showTopic(const QString& topic);

    QTextBrowser* browser() const { return m_browser; }
    QAction* backAction() const { return m_back; }
    QAction* forwardAction() const { return m_forward; }
    QAction* homeAction() const { return m_home; }
    // A modal dialog opened after this window keeps it from input until it is shown again.
    bool isBlockedByModal() const { return m_blocked; }

protected:
    bool event(QEvent* event) override;

private:
    void present();

    QTextBrowser* m_browser = nullptr;
    QAction* m_back = nullptr;
    QAction* m_forward = nullptr;
    QAction* m_home = nullptr;
    bool m_blocked = false;
};

} // namespace rv::gui
