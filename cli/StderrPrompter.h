#pragma once

#include "core/ui/Prompter.h"

#include <atomic>
#include <mutex>

namespace rv::cli {

// Message boxes as "caption: text" lines on standard error. A question takes the answer that
// lets the command finish without writing anything the person did not ask for: OK where that
// is the only way on, else No.
class StderrPrompter final : public Prompter {
public:
    BoxAnswer ask(WindowRef owner, BoxIcon icon, std::string_view caption, std::string_view text,
                  BoxButtons buttons) override;
    void beep(BeepKind) override {}

    int BoxCount() const { return m_boxes; }

private:
    std::mutex m_mutex;
    std::atomic<int> m_boxes{0};
};

} // namespace rv::cli
