#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace rv {

// One complete exchange of the link, as a person watching the line wants to see it.
struct TelegramExchange {
    std::chrono::system_clock::time_point time; // when the exchange began
    std::uint8_t address = 0;
    char code = 0;
    std::string request;     // payload sent
    std::string answer;      // payload of the accepted answer; empty on failure
    // The result of every send and of every wait for an answer, in order: 247 echo good,
    // 0 answer good, 246 / 245 time-outs, 251..254 bad answers, 255 busy, 1..240 module
    // errors. More than one send means the request was repeated.
    std::vector<int> steps;
    int repeats = 0;         // sends after the first
    bool success = false;
};

// Listens to the link. Called on the thread that ran the exchange, after it ended (and after
// its message box, if it failed); the call must not wait for a window.
class TelegramTap {
public:
    virtual ~TelegramTap() = default;
    virtual void telegramExchanged(const TelegramExchange& exchange) = 0;
};

// What the code (with the request's first payload character as selector) does, e.g.
// "Read System Settings"; empty for a code the link does not know.
std::string TelegramMeaning(char code, char selector);
// A short name of one step result, e.g. "echo", "ok", "timeout", "bad checksum".
std::string TelegramStepName(int result);
// The exchange as one line of text, the same in the monitor window and on the command line:
//   12:04:05.250  Module 3  A  Read System Settings  > "" < "00Pump 1 ..."  echo ok  OK
std::string TelegramTraceLine(const TelegramExchange& exchange);

} // namespace rv
