#pragma once

#include "core/ui/Prompter.h"

#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace rv::test {

// Answers boxes from a script and records every box and beep, in order. A box that finds
// the script empty is answered with the first button (OK / Yes).
class ScriptedPrompter final : public Prompter {
public:
    struct Box {
        WindowRef owner;
        BoxIcon icon;
        std::string caption;
        std::string text;
        BoxButtons buttons;
    };

    void queueAnswer(BoxAnswer answer);
    BoxAnswer ask(WindowRef owner, BoxIcon icon, std::string_view caption, std::string_view text,
                  BoxButtons buttons) override;
    void beep(BeepKind kind) override;

    std::vector<Box> boxes() const;
    std::vector<BeepKind> beeps() const;
    size_t boxCount() const;
    void clear();

private:
    mutable std::mutex m_mutex;
    std::deque<BoxAnswer> m_answers;
    std::vector<Box> m_boxes;
    std::vector<BeepKind> m_beeps;
};

} // namespace rv::test
