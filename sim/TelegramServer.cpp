/*
 * Plays a module's side of each telegram. serve() looks up the answer length: telegrams that get
 * no answer go to writeCalibrationBlock when their code is '7' and are otherwise ignored, and all
 * others pass through dispatch() to one handler per code group. Each handler returns a status and
 * a payload. serve() keeps the payload only for StatusDone and pads or cuts it with '0' to the
 * answer length. Writes parse into a copy of the fields and assign it only after the whole payload
 * has been read, so a malformed write changes nothing. The module's version, in hundredths,
 * selects layouts and the telegrams allowed.
 */
#include "sim/TelegramServer.h"

#include "sim/FrameFormat.h"
#include "sim/WireReader.h"
#include "sim/WireWriter.h"


namespace rvsim {

namespace {

int version(const ModuleContext& ctx)
{
    // The handlers compare this with 17 and 18, which their comments tie to versions 0.17 and
    // 0.18.
    return versionHundredths(ctx.data.version);
}

char selectorOf(const std::string& payload)
{
    return payload.empty() ? '\0' : payload[0];
}

bool isRead(const std::string& payload)
{
    // A read request carries exactly the selector '0' and nothing after it.
    return payload == "0";
}

// Selector k = 1..4 as an index 0..3, or -1.
int oneToFour(char selector)
{
    return selector >= '1' && selector <= '4' ? selector - '1' : -1;
}

// The layout grows with the version: from 18 it has four address bytes, and from 17 the input card
// and converter settings are bytes instead of digits.
std::string systemSettings(const ConfigFields& c, int v)
{
    WireWriter w;
    w.byte(c.moduleConstruction).text(c.configurationName, 8);
    // installedModulesCopy goes out low byte first.
    if (v >= 18)
        w.byte(c.installedModulesCopy & 0xFF).byte(c.installedModulesCopy >> 8)
            .byte(c.permissibleAddressesLow).byte(c.permissibleAddressesHigh);
    if (v >= 17)
        w.byte(c.inputCardType).byte(c.converterSettings);
    else
        w.digit(c.inputCardType).digit(c.converterSettings);
    w.digit(c.relayCardType).digit(c.relayCard2Type);
    for (auto b : c.systemDefinitions)
        w.byte(b);
    return w.str();
}

std::string limitControl(const ConfigFields& c)
{
    WireWriter w;
    for (auto d : c.limitControlMode) w.digit(d);
    for (auto d : c.limitInput) w.digit(d);
    for (auto d : c.limitFunction) w.digit(d);
    w.digit(c.limit4Function);
    for (auto d : c.analogControl) w.digit(d);
    for (auto d : c.switches) w.digit(d);
    return w.str();
}

template <std::size_t N>
std::string bytes(const std::array<std::uint8_t, N>& values)
{
    WireWriter w;
    for (auto b : values)
        w.byte(b);
    return w.str();
}

template <std::size_t N>
bool readBytes(WireReader& r, std::array<std::uint8_t, N>& into)
{
    for (auto& b : into)
        b = static_cast<std::uint8_t>(r.byte());
    // Every element is read first; success is decided once, by the reader's completeness after the
    // last read.
    return r.complete();
}

} // namespace

ModuleReply TelegramServer::serve(ModuleContext& ctx, char code, const std::string& payload)
{
    const int length = FrameFormat::answerLength(code, selectorOf(payload));
    // A negative length marks a telegram that gets no answer, so the reply stays unanswered.
    if (length < 0) {
        if (code == '7')
            writeCalibrationBlock(ctx, payload);
        return {};
    }
    Outcome outcome = dispatch(ctx, code, payload);
    ModuleReply reply;
    reply.answered = true;
    reply.status = outcome.status;
    // Error statuses send only padding: with answer length 4, a bad payload gives "0000".
    reply.payload = outcome.status == StatusDone ? outcome.payload : std::string();
    // A longer StatusDone payload is cut and a shorter one padded with '0'.
    reply.payload.resize(static_cast<std::size_t>(length), '0');
    return reply;
}

TelegramServer::Outcome TelegramServer::dispatch(ModuleContext& ctx, char code, const std::string& payload)
{
    switch (code) {
    case '=': case ')': case '(': case '*':
        return modeAndStorage(ctx, code, payload);
    case 'A': case 'B': case 'C': case 'D': case 'E': case 'F': case 'G':
    case 'H': case 'I': case 'J': case 'K': case 'L': case 'M': case 'N':
        return configuration(ctx, code, payload);
    case 'O': case 'P': case 'Q': case 'R': case 'S': case 'T': case 'U':
    case 'V': case 'W': case 'X': case 'Y': case 'Z':
        return process(ctx, code, payload);
    case '<': case '>': case '?':
        return information(ctx, code, payload);
    default:
        // Every other code, unknown ones included, goes to calibration(), which answers
        // StatusNotSupported for codes it does not handle.
        return calibration(ctx, code, payload);
    }
}

TelegramServer::Outcome TelegramServer::modeAndStorage(ModuleContext& ctx, char code, const std::string& payload)
{
    ModuleData& d = ctx.data;
    switch (code) {
    case '=': {
        if (!isRead(payload))
            return {StatusBadPayload, {}};
        return {StatusDone, WireWriter().fixed(d.version, 2, 4).str()};
    }
    case ')':
        if (!isRead(payload))
            return {StatusBadPayload, {}};
        // The mode character as a digit, e.g. mode '2' gives 2.
        return {StatusDone, WireWriter().digit(static_cast<unsigned>(d.mode - '0')).str()};
    case '(': {
        const char m = selectorOf(payload);
        // Going back to mode '0' needs no access code, but the payload must be exactly "0".
        if (m == '0') {
            if (payload.size() != 1)
                return {StatusBadPayload, {}};
            ctx.requestedMode = '0';
            return {};
        }
        if (m != '1' && m != '2')
            return {StatusNotSupported, {}};
        // Reading starts after the selector: six characters of access code, and nothing more.
        WireReader r(payload, 1);
        const std::string given = r.text(6);
        if (!r.complete())
            return {StatusBadPayload, {}};
        if (given != (m == '1' ? d.configAccessCode : d.calibrationAccessCode))
            return {StatusWrongAccessCode, {}};
        // Only ctx.requestedMode is set here; data.mode is left unchanged by this function.
        ctx.requestedMode = m;
        return {};
    }
    case '*': {
        const char g = selectorOf(payload);
        if (payload.size() != 1 || g < '0' || g > '2')
            return {StatusNotSupported, {}};
        // Each group is stored in the mode in which it is written.
        if (d.mode != g)
            return {StatusWrongMode, {}};
        // The selected group's live fields are copied to the stored copy.
        if (g == '0')
            ctx.stored.process = d.process;
        else if (g == '1')
            ctx.stored.config = d.config;
        else
            ctx.stored.calibration = d.calibration;
        return {};
    }
    }
    return {StatusNotSupported, {}};
}

TelegramServer::Outcome TelegramServer::configuration(ModuleContext& ctx, char code, const std::string& payload)
{
    ConfigFields& c = ctx.data.config;
    const int v = version(ctx);
    // Writes are B, D, F, H, J, L and N; each read code is the letter just before its write.
    const bool isWrite = code == 'B' || code == 'D' || code == 'F' || code == 'H' || code == 'J'
                         || code == 'L' || code == 'N';
    // The selector must be '0'; only 'C' also accepts '1'.
    if (selectorOf(payload) != '0' && !(code == 'C' && selectorOf(payload) == '1'))
        return {StatusNotSupported, {}};
    if (!isWrite && payload.size() != 1)
        return {StatusBadPayload, {}};
    // Configuration writes are accepted only in mode '1'.
    if (isWrite && ctx.data.mode != '1')
        return {StatusWrongMode, {}};

    WireReader r(payload, 1);
    // Writes fill n and reach c only at the end, after every check has passed.
    ConfigFields n = c;
    switch (code) {
    case 'A':
        return {StatusDone, systemSettings(c, v)};
    case 'B':
        n.moduleConstruction = static_cast<std::uint8_t>(r.byte());
        n.configurationName = r.text(8);
        if (v >= 18) {
            const unsigned low = r.byte();
            // Low byte first: 0x34 then 0x12 gives 0x1234.
            n.installedModulesCopy = static_cast<std::uint16_t>(r.byte() * 256 + low);
            n.permissibleAddressesLow = static_cast<std::uint8_t>(r.byte());
            n.permissibleAddressesHigh = static_cast<std::uint8_t>(r.byte());
        }
        if (v >= 17) {
            n.inputCardType = static_cast<std::uint8_t>(r.byte());
            n.converterSettings = static_cast<std::uint8_t>(r.byte());
        } else {
            n.inputCardType = static_cast<std::uint8_t>(r.digit());
            n.converterSettings = static_cast<std::uint8_t>(r.digit());
        }
        n.relayCardType = static_cast<std::uint8_t>(r.digit());
        n.relayCard2Type = static_cast<std::uint8_t>(r.digit());
        // This single completeness check covers every read of 'B', the earlier fields included.
        if (!readBytes(r, n.systemDefinitions))
            return {StatusBadPayload, {}};
        break;
    case 'C':
        // Selector 1 reports the switch selections in force, which are the configured ones.
        return {StatusDone, limitControl(c)};
    case 'D': {
        auto digit = [&r] { return static_cast<std::uint8_t>(r.digit()); };
        for (auto& x : n.limitControlMode) x = digit();
        for (auto& x : n.limitInput) x = digit();
        for (auto& x : n.limitFunction) x = digit();
        n.limit4Function = digit();
        for (auto& x : n.analogControl) x = digit();
        for (auto& x : n.switches) x = digit();
        if (!r.complete())
            return {StatusBadPayload, {}};
        break;
    }
    case 'E':
        return {StatusDone, bytes(c.analogTimeConstant)};
    case 'F':
        if (!readBytes(r, n.analogTimeConstant))
            return {StatusBadPayload, {}};
        break;
    case 'G':
        return {StatusDone, bytes(c.limitModeBits) + bytes(c.limitTime)};
    case 'H':
        for (auto& x : n.limitModeBits) x = static_cast<std::uint8_t>(r.byte());
        if (!readBytes(r, n.limitTime))
            return {StatusBadPayload, {}};
        break;
    case 'I':
        return {StatusDone, bytes(c.relayControl)};
    case 'J':
        if (!readBytes(r, n.relayControl))
            return {StatusBadPayload, {}};
        break;
    case 'K':
        return {StatusDone, bytes(c.binaryInput)};
    case 'L':
        if (!readBytes(r, n.binaryInput))
            return {StatusBadPayload, {}};
        break;
    case 'M':
        return {StatusDone, bytes(c.rotationDirection)};
    case 'N':
        if (!readBytes(r, n.rotationDirection))
            return {StatusBadPayload, {}};
        break;
    }
    // Only writes get here, because every read returned above.
    c = n;
    return {};
}

TelegramServer::Outcome TelegramServer::process(ModuleContext& ctx, char code, const std::string& payload)
{
    ProcessFields& p = ctx.data.process;
    const int v = version(ctx);
    const char s = selectorOf(payload);
    const int k = oneToFour(s);
    const bool isWrite = code == 'P' || code == 'R' || code == 'T' || code == 'V' || code == 'X'
                         || code == 'Z';
    // 'Z' with selector '0' is a command and is allowed in any mode.
    const bool isCommand = code == 'Z' && s == '0';
    if (!isWrite && payload.size() != 1)
        return {StatusBadPayload, {}};
    // The access telegrams came with 0.18.
    if ((code == 'O' || code == 'P') && v <= 17)
        return {StatusNotSupported, {}};
    // The analog range bits have their own telegram pair only before 0.17.
    if ((code == 'U' || code == 'V') && s == '0' && v >= 17)
        return {StatusNotSupported, {}};
    // Process writes are accepted only in mode '0'.
    if (isWrite && !isCommand && ctx.data.mode != '0')
        return {StatusWrongMode, {}};

    WireReader r(payload, 1);
    ProcessFields n = p;
    // Commits n to the live fields only when the reader consumed the payload exactly.
    auto done = [&]() -> Outcome {
        if (!r.complete())
            return {StatusBadPayload, {}};
        p = n;
        return {};
    };
    auto notSupported = Outcome{StatusNotSupported, {}};

    switch (code) {
    case 'O': case 'P': {
        // Selector '0' addresses the enable masks, 'D' password level 1, '1' level 2 and '2' level
        // 3.
        const int level = s == '1' ? 2 : s == '2' ? 3 : s == 'D' ? 1 : s == '0' ? 0 : -1;
        if (level < 0)
            return notSupported;
        if (code == 'O') {
            if (level == 0)
                return {StatusDone, WireWriter().byte(p.enableMask[2]).byte(p.enableMask[3]).byte(p.enableMask[4]).str()};
            return {StatusDone, WireWriter().longValue(p.passwordCode[level]).str()};
        }
        if (level == 0)
            for (int i = 2; i <= 4; ++i)
                n.enableMask[i] = static_cast<std::uint8_t>(r.byte());
        else
            n.passwordCode[level] = r.longValue();
        return done();
    }
    case 'Q': case 'R':
        if (s == '0') {
            if (code == 'Q') {
                WireWriter w;
                // Below 17 only the low five flag bits are sent; bits 5..7 then have their own
                // telegram pair, 'U' and 'V' with selector '0'.
                w.byte(v >= 17 ? p.processFlags : p.processFlags & 0x1F).text(p.processName, 8);
                for (auto u : p.speedUnit)
                    w.byte(u);
                if (v >= 17)
                    w.byte(p.minMeasuringTime);
                return {StatusDone, w.str()};
            }
            const unsigned flags = r.byte();
            // Below 17 the top three bits are kept: current 0xA0 and received 0x3F give 0xA0 |
            // 0x1F = 0xBF.
            n.processFlags = static_cast<std::uint8_t>(v >= 17 ? flags : (p.processFlags & 0xE0) | (flags & 0x1F));
            n.processName = r.text(8);
            for (auto& u : n.speedUnit)
                u = static_cast<std::uint8_t>(r.byte());
            if (v >= 17)
                n.minMeasuringTime = static_cast<std::uint8_t>(r.byte());
            return done();
        }
        if (k < 0)
            return notSupported;
        // Selectors '1'..'4' pick channel k = 0..3.
        if (code == 'Q')
            return {StatusDone, WireWriter().exp(p.machineFactor[k]).exp(p.pulsesPerRotation[k]).exp(p.nominalSpeed[k]).str()};
        n.machineFactor[k] = r.exp();
        n.pulsesPerRotation[k] = r.exp();
        n.nominalSpeed[k] = r.exp();
        return done();
    case 'S': case 'T':
        if (s == '0') {
            if (code == 'S')
                return {StatusDone, bytes(p.limitPulses)};
            // done() makes the completeness check for this read.
            readBytes(r, n.limitPulses);
            return done();
        }
        if (k < 0)
            return notSupported;
        if (code == 'S')
            return {StatusDone, WireWriter().exp(p.limitLower[k]).exp(p.limitUpper[k]).str()};
        n.limitLower[k] = r.exp();
        n.limitUpper[k] = r.exp();
        return done();
    case 'U': case 'V': {
        if (s == '0') {
            if (code == 'U') {
                WireWriter w;
                // Bits 5..7 are sent as one byte each, 0 or 1: flags 0xA0 give 1, 0, 1.
                for (int bit = 5; bit <= 7; ++bit)
                    w.byte((p.processFlags >> bit) & 1);
                return {StatusDone, w.str()};
            }
            // The low five bits are kept, and any nonzero received byte sets its bit.
            unsigned flags = p.processFlags & 0x1F;
            for (int bit = 5; bit <= 7; ++bit)
                if (r.byte() != 0)
                    flags |= 1u << bit;
            n.processFlags = static_cast<std::uint8_t>(flags);
            return done();
        }
        if (s != '1' && s != '2')
            return notSupported;
        // values refers into n, which is still an exact copy of p when a read uses it.
        auto& values = s == '1' ? n.analogStart : n.analogFinal;
        if (code == 'U')
            return {StatusDone, WireWriter().exp(values[0]).exp(values[1]).exp(values[2]).str()};
        for (auto& x : values)
            x = r.exp();
        return done();
    }
    case 'W': case 'X':
        if (s != '0')
            return notSupported;
        if (code == 'W')
            return {StatusDone, WireWriter().exp(p.speedDeviation).str()};
        n.speedDeviation = r.exp();
        return done();
    case 'Y': case 'Z': {
        if (s == '0') {
            // The command bytes sit outside ProcessFields and are assigned directly, not through
            // done().
            std::array<std::uint8_t, 2>& cmd = ctx.data.command;
            if (code == 'Y')
                return {StatusDone, bytes(cmd)};
            std::array<std::uint8_t, 2> given{};
            if (!readBytes(r, given))
                return {StatusBadPayload, {}};
            cmd = given;
            // Every accepted command with bit 0x02 of its first byte set calls resetMemory(), not
            // only the first.
            if (cmd[0] & 0x02)  // ResetMaxMem
                ctx.live.resetMemory();
            return {};
        }
        if (s != '1' && s != '2')
            return notSupported;
        auto& values = s == '1' ? n.testLower : n.testUpper;
        if (code == 'Y')
            return {StatusDone, WireWriter().exp(values[0]).exp(values[1]).exp(values[2]).str()};
        for (auto& x : values)
            x = r.exp();
        return done();
    }
    }
    return notSupported;
}

TelegramServer::Outcome TelegramServer::information(ModuleContext& ctx, char code, const std::string& payload)
{
    const ModuleData& d = ctx.data;
    const int v = version(ctx);
    // '?' carries a selector; '<' and '>' need exactly "0".
    if (code != '?' && !isRead(payload))
        return {StatusBadPayload, {}};
    switch (code) {
    case '<': {
        WireWriter w;
        w.text(d.ident.motherboardType, 8);
        // Older modules only know their own type.
        if (v >= 18)
            w.byte(d.ident.inputCardCode).byte(d.ident.converterCode).byte(d.ident.relayModuleCode)
                .text(d.ident.extraIdentText[0], 8).text(d.ident.extraIdentText[1], 8)
                .byte(d.ident.identWord & 0xFF).byte(d.ident.identWord >> 8);
        return {StatusDone, w.str()};
    }
    case '>': {
        const auto status = ctx.live.statusBytes(d, ctx.now);
        WireWriter w;
        // Version 17 and later send seven status bytes, older modules four.
        for (int i = 0; i < (v >= 17 ? 7 : 4); ++i)
            w.byte(status[i]);
        return {StatusDone, w.str()};
    }
    case '?': {
        const char s = selectorOf(payload);
        if (payload.size() != 1 || s < '0' || s > '2')
            return {StatusNotSupported, {}};
        // The values are computed for ctx.now, so two requests at different times can answer
        // differently.
        const Measurement m = ctx.live.measure(d, ctx.now);
        WireWriter w;
        if (s == '0')
            w.exp(m.speed[0]).exp(m.speed[1]).exp(m.speed[2]);
        else if (s == '1')
            w.exp(m.function).exp(m.maxValue).exp(m.minValue);
        else
            w.exp(m.analogPercent[0]).exp(m.analogPercent[1]).exp(m.analogPercent[2]);
        return {StatusDone, w.str()};
    }
    }
    return {StatusNotSupported, {}};
}

TelegramServer::Outcome TelegramServer::calibration(ModuleContext& ctx, char code, const std::string& payload)
{
    CalibrationFields& c = ctx.data.calibration;
    const int v = version(ctx);
    const char s = selectorOf(payload);
    // Writes to calibration fields need mode '2'.
    const bool inCalibration = ctx.data.mode == '2';

    switch (code) {
    case '8': case ':': case '9': case ';': {
        // Codes '8' and '9' read and write the calibration date; ':' and ';' do the same for the
        // serial number.
        auto& values = (code == '8' || code == '9') ? c.calibrationDate : c.serialNumber;
        const int i = s == '0' ? 0 : s == '1' ? 1 : -1;
        // Below 0.18 the module keeps only the motherboard's values, as eight decimal digits.
        if (i < 0 || (v < 18 && i == 1))
            return {StatusNotSupported, {}};
        const bool isWrite = code == '9' || code == ';';
        if (!isWrite) {
            if (payload.size() != 1)
                return {StatusBadPayload, {}};
            // From 18 the value is sent as a long value, before that as eight decimal digits.
            return {StatusDone, v >= 18 ? WireWriter().longValue(values[i]).str()
                                        : WireWriter().decimal(values[i], 8).str()};
        }
        if (!inCalibration)
            return {StatusWrongMode, {}};
        WireReader r(payload, 1);
        const std::uint32_t value = v >= 18 ? r.longValue() : r.decimal(8);
        if (!r.complete())
            return {StatusBadPayload, {}};
        values[i] = value;
        return {};
    }
    case '3': {
        // '3' is write-only and takes three words after selector '0'.
        if (!inCalibration)
            return {StatusWrongMode, {}};
        if (s != '0')
            return {StatusNotSupported, {}};
        WireReader r(payload, 1);
        std::array<std::uint16_t, 3> words{};
        for (auto& w : words)
            w = r.word();
        if (!r.complete())
            return {StatusBadPayload, {}};
        c.calibrationWord = words;
        return {};
    }
    case '6': {
        if (!inCalibration)
            return {StatusWrongMode, {}};
        // Even these reads need calibration mode.
        if (payload.size() != 1)
            return {StatusBadPayload, {}};
        if (s == '0')
            return {StatusDone, WireWriter().exp(c.calibrationValue[0]).str()};
        if (s == '5')
            return {StatusDone, WireWriter().byte(c.calibrationSelector).str()};
        // Selector '2' gives k = 2 and values 4, 5 and 6; value 0 and the selector byte have their
        // own selectors.
        const int k = s - '0';
        return {StatusDone, WireWriter().exp(c.calibrationValue[3 * k - 2]).exp(c.calibrationValue[3 * k - 1])
                                .exp(c.calibrationValue[3 * k]).str()};
    }
    }
    return {StatusNotSupported, {}};
}

void TelegramServer::writeCalibrationBlock(ModuleContext& ctx, const std::string& payload)
{
    // No answer is read to this telegram, so a refused block can only be left unstored.
    if (ctx.data.mode != '2')
        return;
    CalibrationFields& c = ctx.data.calibration;
    const char s = selectorOf(payload);
    WireReader r(payload, 1);
    CalibrationFields n = c;
    // The same selector mapping as the '6' reads, so a block written with '2' fills values 4..6.
    if (s == '0') {
        n.calibrationValue[0] = r.exp();
    } else if (s >= '1' && s <= '4') {
        const int k = s - '0';
        for (int i = 3 * k - 2; i <= 3 * k; ++i)
            n.calibrationValue[i] = r.exp();
    } else if (s == '5') {
        n.calibrationSelector = static_cast<std::uint8_t>(r.byte());
    } else {
        return;
    }
    // The block is stored only if the payload was consumed exactly; otherwise it is silently
    // dropped.
    if (r.complete())
        c = n;
}

} // namespace rvsim
