#pragma once

#include "core/ui/TelegramTrace.h"

#include <QDockWidget>

class QPlainTextEdit;
class QPushButton;

namespace rv {
class CCommLink;
class Prompter;
} // namespace rv

namespace rv::gui {

// A dock listing every exchange of the link as it happens, one line each. It listens only
// while it is shown and not paused, so a hidden monitor costs the link nothing. The list keeps
// the latest lines only, so it can stay open for days.
class TelegramMonitorDock final : public QDockWidget {
    Q_OBJECT
public:
    static constexpr int kMaxLines = 20000;

    TelegramMonitorDock(CCommLink& link, Prompter& prompter, QWidget* parent);
    ~TelegramMonitorDock() override;

    QPlainTextEdit* list() const { return m_list; }
    QPushButton* pauseButton() const { return m_pause; }
    QPushButton* clearButton() const { return m_clear; }
    QPushButton* saveButton() const { return m_save; }
    bool isListening() const { return m_listening; }

    // Writes the lines to a text file; false (after a message) when that failed.
    bool saveAsText(const QString& path);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Called on the thread of the exchange; hands the line to the window without waiting.
    class Tap final : public TelegramTap {
    public:
        explicit Tap(TelegramMonitorDock& dock) : m_dock(dock) {}
        void telegramExchanged(const TelegramExchange& exchange) override;

    private:
        TelegramMonitorDock& m_dock;
    };

    void updateListening();
    void onSaveAs();

    CCommLink& m_link;
    Prompter& m_prompter;
    Tap m_tap{*this};
    QPlainTextEdit* m_list = nullptr;
    QPushButton* m_pause = nullptr;
    QPushButton* m_clear = nullptr;
    QPushButton* m_save = nullptr;
    bool m_listening = false;
};

} // namespace rv::gui
