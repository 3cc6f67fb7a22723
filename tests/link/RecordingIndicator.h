#pragma once

#include "core/ui/StatusIndicator.h"

#include <mutex>
#include <vector>

namespace rv::test {

// Records every pane the link lights, so a test can count sends (TXD) and answer waits (RXD).
class RecordingIndicator final : public StatusIndicator {
public:
    struct Show {
        int pane;
        int stringId;
    };
    void showPane(int pane, int stringId) override
    {
        std::lock_guard lock(m_mutex);
        m_shows.push_back({pane, stringId});
    }
    void clearPane(int) override {}

    int count(int pane) const
    {
        std::lock_guard lock(m_mutex);
        int n = 0;
        for (const auto& s : m_shows)
            n += s.pane == pane;
        return n;
    }
    std::vector<Show> shows() const
    {
        std::lock_guard lock(m_mutex);
        return m_shows;
    }
    void clear()
    {
        std::lock_guard lock(m_mutex);
        m_shows.clear();
    }

private:
    mutable std::mutex m_mutex;
    std::vector<Show> m_shows;
};

} // namespace rv::test
