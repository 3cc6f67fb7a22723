/*
 * Brings job texts to the person: status panes of the main window when one was given, and beeping
 * information boxes owned by the job's window, with captions and texts loaded by string id.
 */
#include "core/jobs/JobMessages.h"

#include "core/ui/StatusIndicator.h"
#include "core/jobs/JobStrings.h"
#include "res/StringTable.h"

namespace rv {

std::string ProgramCaption()
{
    std::string title = LoadString(job_text::AppTitle);
    // An empty title falls back to the fixed name, so a box never gets a blank caption.
    return title.empty() ? std::string("RV6200") : title;
}

void JobMessages::ShowStatus(int pane, int stringId) const
{
    // A job started without a status window skips its pane texts without any message.
    if (!m_status)
        return;
    if (stringId != 0)
        m_status->showPane(pane, stringId);
    else
        m_status->clearPane(pane);
}

void JobMessages::Inform(int textId, int captionId) const
{
    m_prompter.beepAndAsk(m_owner, BeepKind::Asterisk, BoxIcon::Information,
                          LoadString(captionId), LoadString(textId), BoxButtons::Ok);
}

void JobMessages::InformFormatted(int insertId, int formatId, int captionId) const
{
    // Id 0 inserts an empty string instead of loading string 0.
    const std::string insert = insertId != 0 ? LoadString(insertId) : std::string();
    m_prompter.beepAndAsk(m_owner, BeepKind::Asterisk, BoxIcon::Information,
                          LoadString(captionId), FormatString(formatId, {insert}),
                          BoxButtons::Ok);
}

} // namespace rv
