#pragma once

#include "core/ui/TelegramTrace.h"

#include <cstdio>

namespace rv::cli {

// --trace: each exchange as one line on standard error, the same line the telegram monitor
// of the window shows.
class StderrTraceTap final : public TelegramTap {
public:
    void telegramExchanged(const TelegramExchange& exchange) override
    {
        const std::string line = TelegramTraceLine(exchange) + '\n';
        std::fputs(line.c_str(), stderr);
    }
};

} // namespace rv::cli
