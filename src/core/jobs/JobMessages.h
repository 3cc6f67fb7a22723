#pragma once

#include "core/ui/Prompter.h"

#include <string>

namespace rv {

class StatusIndicator;

// Caption of the boxes that name no caption of their own: the program's title.
std::string ProgramCaption();

// The job's way to the person: progress texts in the main window's panes and the
// information boxes owned by the window that started the job.
class JobMessages {
public:
    JobMessages(Prompter& prompter, StatusIndicator* statusWindow, WindowRef owner)
        : m_prompter(prompter), m_status(statusWindow), m_owner(owner)
    {
    }

    // Id 0 clears the pane.
    void ShowStatus(int pane, int stringId) const;
    void Inform(int textId, int captionId) const;
    // The text is string formatId with %1 = string insertId (empty when insertId is 0).
    void InformFormatted(int insertId, int formatId, int captionId) const;

private:
    Prompter& m_prompter;
    StatusIndicator* m_status;
    WindowRef m_owner;
};

} // namespace rv
