#pragma once

#include "core/ui/PasswordPrompt.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace rv::test {

// Answers the password requests from a script, in order; an empty script cancels. Every
// request's first line is kept.
struct ScriptedPasswords final : PasswordPrompt {
    std::optional<std::string> requestPassword(WindowRef, std::string_view line) override
    {
        lines.emplace_back(line);
        if (answers.empty())
            return std::nullopt;
        auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
    int asked() const { return static_cast<int>(lines.size()); }

    std::deque<std::optional<std::string>> answers;
    std::vector<std::string> lines;
};

} // namespace rv::test
