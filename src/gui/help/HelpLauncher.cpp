/*
 * Keeps the program's single help window in file-level state, created on first use, together with
 * an optional prompter for reporting missing pages. Because the window is held by a QPointer, one
 * that has been deleted reads as null and gets recreated.
 */
#include "gui/help/HelpLauncher.h"

#include "core/ui/Prompter.h"
#include "gui/help/HelpWindow.h"
#include "gui/platform/UiText.h"
#include "gui/help/HelpStrings.h"

#include <QCoreApplication>
#include <QPointer>

namespace rv::gui {

namespace {

Prompter* g_prompter = nullptr;
QPointer<HelpWindow> g_window;
bool g_cleanupRegistered = false;

} // namespace

void SetHelpPrompter(Prompter* prompter)
{
    g_prompter = prompter;
}

HelpWindow* ShowHelp(const QString& topic, QWidget* owner)
{
    if (!HelpWindow::IsInstalled(topic)) {
        if (g_prompter) {
            // Only the page part before '#' is named in the message, so
            // "parameters.html#password-entry" is reported as "parameters.html".
            const std::string page = topic.section(QLatin1Char('#'), 0, 0).toStdString();
            g_prompter->beepAndAsk(owner, BeepKind::Exclamation, BoxIcon::Exclamation,
                                   LoadString(help_text::HelpCaption),
                                   FormatString(help_text::HelpNotInstalled, {page}));
        }
        return nullptr;
    }
    if (!g_window) {
        // No parent: the window outlives the dialog that opened it and is not hidden with
        // it. It goes before the application's widgets do.
        g_window = new HelpWindow(nullptr);
        if (!g_cleanupRegistered) {
            // The post routine runs when the application object is destroyed. The flag registers
            // it once, even if the window is later deleted and created again.
            qAddPostRoutine(CloseSharedHelpWindow);
            g_cleanupRegistered = true;
        }
    }
    g_window->showTopic(topic);
    return g_window.data();
}

HelpWindow* SharedHelpWindow()
{
    return g_window.data();
}

void CloseSharedHelpWindow()
{
    delete g_window.data();
}

} // namespace rv::gui
