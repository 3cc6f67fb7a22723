#pragma once

// What a module does with one request whose frame and checksum were good: the telegram
// catalogue seen from the module, with the layouts of its software version and the rules of
// its operating modes.

#include "sim/LiveMotion.h"
#include "sim/ModuleData.h"

#include <chrono>
#include <optional>
#include <string>

namespace rvsim {

struct ModuleReply {
    bool answered = false;  // false: the PC reads no answer to this request
    int status = StatusDone;
    std::string payload;    // exactly the answer length of the code and selector
};

struct ModuleContext {
    ModuleData& data;
    StoredGroups& stored;
    LiveMotion& live;
    std::chrono::steady_clock::time_point now;
    std::optional<char> requestedMode;  // set by an accepted mode request
};

class TelegramServer {
public:
    static ModuleReply serve(ModuleContext& ctx, char code, const std::string& payload);

private:
    // Status and unpadded answer payload.
    struct Outcome {
        int status = StatusDone;
        std::string payload;
    };
    static Outcome dispatch(ModuleContext& ctx, char code, const std::string& payload);
    static Outcome modeAndStorage(ModuleContext& ctx, char code, const std::string& payload);
    static Outcome configuration(ModuleContext& ctx, char code, const std::string& payload);
    static Outcome process(ModuleContext& ctx, char code, const std::string& payload);
    static Outcome information(ModuleContext& ctx, char code, const std::string& payload);
    static Outcome calibration(ModuleContext& ctx, char code, const std::string& payload);
    static void writeCalibrationBlock(ModuleContext& ctx, const std::string& payload);
};

} // namespace rvsim
