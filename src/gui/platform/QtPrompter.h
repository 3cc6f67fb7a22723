#pragma once

#include "core/ui/Prompter.h"

#include <QObject>

class QWidget;

namespace rv::gui {

// Message boxes for the core on QMessageBox. Worker threads are served too: the box is shown
// on the GUI thread and the worker waits until it was answered, as the device jobs expect.
class QtPrompter final : public QObject, public Prompter {
    Q_OBJECT
public:
    explicit QtPrompter(QObject* parent = nullptr);

    BoxAnswer ask(WindowRef owner, BoxIcon icon, std::string_view caption, std::string_view text,
                  BoxButtons buttons) override;
    void beep(BeepKind kind) override;

    // The window that owns boxes for which the core named no owner.
    void setFallbackOwner(QWidget* owner) { m_fallbackOwner = owner; }

    static WindowRef ref(const QWidget* widget) { return widget; }

private:
    BoxAnswer askOnGuiThread(WindowRef owner, BoxIcon icon, const QString& caption,
                             const QString& text, BoxButtons buttons);
    QWidget* m_fallbackOwner = nullptr;
};

} // namespace rv::gui
