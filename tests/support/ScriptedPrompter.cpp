/*
 * Stands in for message boxes and beeps. ask records each box, then returns the next queued
 * answer; when nothing is queued it returns Yes for yes/no boxes and Ok otherwise. One mutex
 * guards all three lists, so answers can be queued and records read from other threads, and the
 * readers return copies.
 */
#include "support/ScriptedPrompter.h"

namespace rv::test {

void ScriptedPrompter::queueAnswer(BoxAnswer answer)
{
    std::lock_guard lock(m_mutex);
    m_answers.push_back(answer);
}

BoxAnswer ScriptedPrompter::ask(WindowRef owner, BoxIcon icon, std::string_view caption,
                                std::string_view text, BoxButtons buttons)
{
    std::lock_guard lock(m_mutex);
    // The box is recorded whether its answer comes from the script or from the default.
    m_boxes.push_back({owner, icon, std::string(caption), std::string(text), buttons});
    if (!m_answers.empty()) {
        BoxAnswer answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }
    return buttons == BoxButtons::YesNo || buttons == BoxButtons::YesNoCancel ? BoxAnswer::Yes
                                                                              : BoxAnswer::Ok;
}

void ScriptedPrompter::beep(BeepKind kind)
{
    std::lock_guard lock(m_mutex);
    m_beeps.push_back(kind);
}

std::vector<ScriptedPrompter::Box> ScriptedPrompter::boxes() const
{
    std::lock_guard lock(m_mutex);
    return m_boxes;
}

std::vector<BeepKind> ScriptedPrompter::beeps() const
{
    std::lock_guard lock(m_mutex);
    return m_beeps;
}

size_t ScriptedPrompter::boxCount() const
{
    std::lock_guard lock(m_mutex);
    return m_boxes.size();
}

void ScriptedPrompter::clear()
{
    std::lock_guard lock(m_mutex);
    m_boxes.clear();
    m_beeps.clear();
    // Queued answers are cleared as well, so a later box falls back to the default answer.
    m_answers.clear();
}

} // namespace rv::test
