#pragma once

#include <QString>

class QWidget;

namespace rv {
class Prompter;
}

namespace rv::gui {

class HelpWindow;

// The one help window of the program, shared by "Help Topics" and every dialog's Help
// button, so that the reader keeps his place and his history between them.

// The prompter that tells the person when the manual lacks a page (nullptr: nobody is told).
void SetHelpPrompter(Prompter* prompter);

// Opens the shared window on the topic, creating it on first use. When the manual has no
// such page, the person is told (the box is owned by owner) and nullptr is returned.
HelpWindow* ShowHelp(const QString& topic, QWidget* owner);

// The shared window if it has been opened, else nullptr.
HelpWindow* SharedHelpWindow();

// Closes and deletes the shared window; the next ShowHelp starts a fresh one.
void CloseSharedHelpWindow();

} // namespace rv::gui
