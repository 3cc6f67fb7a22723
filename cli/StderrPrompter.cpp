/*
 * Answers message boxes without a person. It writes the caption and text as one escaped line to
 * stderr under a mutex and counts the box. It answers Ok to Ok and OkCancel boxes and No to YesNo
 * and YesNoCancel boxes. The count lets callers see whether any box appeared.
 */
#include "cli/StderrPrompter.h"

#include "cli/JsonText.h"

#include <cstdio>
#include <string>

namespace rv::cli {

BoxAnswer StderrPrompter::ask(WindowRef, BoxIcon, std::string_view caption,
                              std::string_view text, BoxButtons buttons)
{
    const std::string line = EscapedLine(caption) + ": " + EscapedLine(text) + "\n";
    {
        std::lock_guard lock(m_mutex);
        std::fputs(line.c_str(), stderr);
        std::fflush(stderr);
    }
    ++m_boxes;
    switch (buttons) {
    case BoxButtons::Ok:
    case BoxButtons::OkCancel:
        return BoxAnswer::Ok;
    case BoxButtons::YesNo:
    case BoxButtons::YesNoCancel:
        break;
    }
    return BoxAnswer::No;
}

} // namespace rv::cli
