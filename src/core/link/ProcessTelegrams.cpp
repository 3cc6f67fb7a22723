/*
 * Moves one module's process parameters between the document's CProcess record at that address and
 * telegrams on the link. Each Write method resets Cursor, puts a selector digit and the record's
 * fields, then sends them with its letter through Transact. Each Read method sends only the
 * selector, and after a successful Transact parses the answer into the record through setters,
 * taking fields in the reverse of the order its writer puts them. The module's software version
 * decides which blocks travel and how long answers are. WriteProcess and ReadProcess chain every
 * block and stop at the first call that returns 0.
 */
#include "core/link/CommLink.h"

#include "core/link/SoftwareVersions.h"
#include "core/model/RV6200_Document.h"

namespace rv {

using link::kVersion017;

namespace {

// Older modules keep the three analog output range bits apart from the other flags.
constexpr uint8_t kAnalogRangeBits = 0xE0;

// Password level in PasswordCode / the password manager for a P or O selector; -1 if none.
int passwordLevel(int selector)
{
    switch (selector) {
    case 1: return 2;  // OEM
    case 2: return 3;  // Customer
    case 13: return 1; // Manufacturer
    default: return -1;
    }
}

} // namespace

int CCommLink::WriteProcessAccess(uint8_t address, int selector)
{
    if (!hasRecords(address))
        return 0;
    // Modules at or below 0.17 have no access telegram; returning 1 rather than 0 lets
    // WriteProcess and ReadProcess carry on past it, e.g. version 0.17 gives CarriesProcessAccess
    // false and so 1.
    if (!link::CarriesProcessAccess(versionOf(address)))
        return 1;
    CProcess& process = m_document->CProcess[address];
    const int level = passwordLevel(selector);
    // Selector 0 carries the enable masks and has no level; any other selector without a level,
    // such as 5, is refused before anything is sent.
    if (selector != 0 && level < 0)
        return 0;
    // passwordLevel never yields 0, so this holds for each of selectors 1, 2 and 13 and copies the
    // password manager's code into the record, making the code sent below the manager's.
    if (level > 0)
        process.SetPasswordCode(static_cast<size_t>(level),
                                m_document->PasswordManager.Code[static_cast<size_t>(level)]);
    Cursor = 0;
    PutHexDigit(static_cast<unsigned>(selector));
    if (selector == 0) {
        // Sends enable mask entries 2 to 4 as three hex bytes; ReadProcessAccess expects the
        // matching 6 characters and stores them from entry 4 down to 2.
        for (size_t i = 2; i <= 4; ++i)
            PutHexByte(process.EnableMask[i]);
    } else {
        PutHexLong(process.PasswordCode[static_cast<size_t>(level)]);
    }
    return Transact(address, 'P');
}

int CCommLink::ReadProcessAccess(uint8_t address, int selector)
{
    if (!hasRecords(address))
        return 0;
    if (!link::CarriesProcessAccess(versionOf(address)))
        return 1;
    const int level = passwordLevel(selector);
    if (selector != 0 && level < 0)
        return 0;
    Cursor = 0;
    PutHexDigit(static_cast<unsigned>(selector));
    if (!Transact(address, 'O'))
        return 0;
    CProcess& process = m_document->CProcess[address];
    if (selector == 0) {
        beginAnswer(6);
        // The bound is 2, so the unsigned counter stops at 1 and never wraps.
        for (size_t i = 4; i >= 2; --i)
            process.SetEnableMask(i, static_cast<uint8_t>(GetHexByte()));
        return 1;
    }
    beginAnswer(8);
    const uint32_t code = GetHexLong();
    process.SetPasswordCode(static_cast<size_t>(level), code);
    // The code read goes into both the record and the password manager, so a later
    // WriteProcessAccess sends the same value back.
    m_document->PasswordManager.Code[static_cast<size_t>(level)] = code;
    return 1;
}

int CCommLink::WriteProcessSettings(uint8_t address, int selector)
{
    // Selector 0 is the general block; selectors 1 to 4 address per-channel arrays at index
    // selector - 1.
    if (!hasRecords(address) || selector < 0 || selector > 4)
        return 0;
    const CProcess& process = m_document->CProcess[address];
    Cursor = 0;
    PutHexDigit(static_cast<unsigned>(selector));
    if (selector == 0) {
        PutHexByte(process.ProcessFlags);
        PutText(process.ProcessName, 8);
        for (uint8_t unit : process.SpeedUnit)
            PutHexByte(unit);
        // MinMeasuringTime travels only from version 0.17 on, which is why ReadProcessSettings
        // expects 20 characters there and 18 below.
        if (versionOf(address) >= kVersion017)
            PutScaledByte(process.MinMeasuringTime, 2);
    } else {
        const size_t k = static_cast<size_t>(selector - 1);
        PutExpValue(process.MachineFactor[k]);
        PutExpValue(process.PulsesPerRotation[k]);
        PutExpValue(process.NominalSpeed[k]);
    }
    return Transact(address, 'R');
}

int CCommLink::ReadProcessSettings(uint8_t address, int selector)
{
    if (!hasRecords(address) || selector < 0 || selector > 4)
        return 0;
    Cursor = 0;
    PutHexDigit(static_cast<unsigned>(selector));
    if (!Transact(address, 'Q'))
        return 0;
    CProcess& process = m_document->CProcess[address];
    if (selector == 0) {
        const bool current = versionOf(address) >= kVersion017;
        beginAnswer(current ? 20 : 18);
        if (current)
            process.SetMinMeasuringTime(GetScaledByte(2));
        // The post-decrement test walks indices from size - 1 down to 0 without wrapping.
        for (size_t i = process.SpeedUnit.size(); i-- > 0;)
            process.SetSpeedUnit(i, static_cast<uint8_t>(GetHexByte()));
        process.SetProcessName(GetText(8));
        uint8_t flags = static_cast<uint8_t>(GetHexByte());
        // Older modules do not report the analog range bits here, so the record keeps the ones it
        // already holds: answer 0x3F with stored flags 0xA0 gives (0x3F & 0x1F) | 0xA0 = 0xBF.
        if (!current)
            flags = static_cast<uint8_t>((flags & ~kAnalogRangeBits) |
                                         (process.ProcessFlags & kAnalogRangeBits));
        process.SetProcessFlags(flags);
        return 1;
    }
    const size_t k = static_cast<size_t>(selector - 1);
    // Three exponent values of 12 characters each, the same width ReadSensorMonitor expects for
    // one.
    beginAnswer(36);
    process.SetNominalSpeed(k, GetExpValue());
    process.SetPulsesPerRotation(k, GetExpValue());
    process.SetMachineFactor(k, GetExpValue());
    return 1;
}

int CCommLink::WriteLimitValues(uint8_t address, int selector)
{
    if (!hasRecords(address) || selector < 0 || selector > 4)
        return 0;
    const CProcess& process = m_document->CProcess[address];
    Cursor = 0;
    PutHexDigit(static_cast<unsigned>(selector));
    if (selector == 0) {
        for (uint8_t pulses : process.LimitPulses)
            PutHexByte(pulses);
    } else {
        const size_t k = static_cast<size_t>(selector - 1);
        PutExpValue(process.LimitLower[k]);
        PutExpValue(process.LimitUpper[k]);
    }
    return Transact(address, 'T');
}

int CCommLink::ReadLimitValues(uint8_t address, int selector)
{
    if (!hasRecords(address) || selector < 0 || selector > 4)
        return 0;
    Cursor = 0;
    PutHexDigit(static_cast<unsigned>(selector));
    if (!Transact(address, 'S'))
        return 0;
    CProcess& process = m_document->CProcess[address];
    if (selector == 0) {
        beginAnswer(6);
        for (size_t i = process.LimitPulses.size(); i-- > 0;)
            process.SetLimitPulses(i, static_cast<uint8_t>(GetHexByte()));
        return 1;
    }
    const size_t k = static_cast<size_t>(selector - 1);
    // Two exponent values of 12 characters each.
    beginAnswer(24);
    process.SetLimitUpper(k, GetExpValue());
    process.SetLimitLower(k, GetExpValue());
    return 1;
}

int CCommLink::WriteAnalogOutputs(uint8_t address, int selector)
{
    if (!hasRecords(address) || selector < 0 || selector > 2)
        return 0;
    const CProcess& process = m_document->CProcess[address];
    if (selector == 0 && versionOf(address) >= kVersion017)
        return 1; // newer modules carry the range bits in the process flags
    Cursor = 0;
    PutHexDigit(static_cast<unsigned>(selector));
    if (selector == 0) {
        // Each range bit goes out as its own byte, 0 or 1: flags 0xA0 send 1, 0, 1 for bits 5, 6
        // and 7.
        for (int bit = 5; bit <= 7; ++bit)
            PutHexByte((process.ProcessFlags >> bit) & 1u);
    } else {
        const auto& values = selector == 1 ? process.AnalogStart : process.AnalogFinal;
        for (double value : values)
            PutExpValue(value);
    }
    return Transact(address, 'V');
}

int CCommLink::ReadAnalogOutputs(uint8_t address, int selector)
{
    if (!hasRecords(address) || selector < 0 || selector > 2)
        return 0;
    if (selector == 0 && versionOf(address) >= kVersion017)
        return 1;
    Cursor = 0;
    PutHexDigit(static_cast<unsigned>(selector));
    if (!Transact(address, 'U'))
        return 0;
    CProcess& process = m_document->CProcess[address];
    if (selector == 0) {
        beginAnswer(6);
        // The range bits are cleared first, so a bit is set only when its answer byte is nonzero;
        // the bytes are taken for bit 7 down to bit 5.
        uint8_t flags = process.ProcessFlags & static_cast<uint8_t>(~kAnalogRangeBits);
        for (int bit = 7; bit >= 5; --bit)
            if (GetHexByte() != 0)
                flags = static_cast<uint8_t>(flags | (1u << bit));
        process.SetProcessFlags(flags);
        return 1;
    }
    beginAnswer(36);
    // Index 2 is filled first and index 0 last, the reverse of the write order.
    for (size_t i = 3; i-- > 0;) {
        if (selector == 1)
            process.SetAnalogStart(i, GetExpValue());
        else
            process.SetAnalogFinal(i, GetExpValue());
    }
    return 1;
}

int CCommLink::WriteSensorMonitor(uint8_t address)
{
    if (!hasRecords(address))
        return 0;
    beginRequest('0');
    PutExpValue(m_document->CProcess[address].SpeedDeviation);
    return Transact(address, 'X');
}

int CCommLink::ReadSensorMonitor(uint8_t address)
{
    if (!hasRecords(address))
        return 0;
    beginRequest('0');
    if (!Transact(address, 'W'))
        return 0;
    beginAnswer(12);
    m_document->CProcess[address].SetSpeedDeviation(GetExpValue());
    return 1;
}

int CCommLink::WriteTestValues(uint8_t address, int selector)
{
    // Selector 0 goes to the command telegram; WriteProcess does not send it, while ReadProcess
    // reads it.
    if (selector == 0)
        return WriteCommand(address);
    if (!hasRecords(address) || selector < 1 || selector > 2)
        return 0;
    const CProcess& process = m_document->CProcess[address];
    Cursor = 0;
    PutHexDigit(static_cast<unsigned>(selector));
    for (double value : selector == 1 ? process.TestLower : process.TestUpper)
        PutExpValue(value);
    return Transact(address, 'Z');
}

int CCommLink::ReadTestValues(uint8_t address, int selector)
{
    if (selector == 0)
        return ReadCommand(address);
    if (!hasRecords(address) || selector < 1 || selector > 2)
        return 0;
    Cursor = 0;
    PutHexDigit(static_cast<unsigned>(selector));
    if (!Transact(address, 'Y'))
        return 0;
    CProcess& process = m_document->CProcess[address];
    beginAnswer(36);
    for (size_t i = 3; i-- > 0;) {
        if (selector == 1)
            process.SetTestLower(i, GetExpValue());
        else
            process.SetTestUpper(i, GetExpValue());
    }
    return 1;
}

int CCommLink::WriteProcess(uint8_t address)
{
    if (!hasRecords(address))
        return 0;
    // The version must be read before any block, because access, settings and analog layouts all
    // depend on it.
    bool ok = SetModuleMode(address, '0') && ReadSoftwareVersion(address);
    for (int selector : {0, 1, 2, 13})
        ok = ok && WriteProcessAccess(address, selector);
    for (int k = 0; k <= 4; ++k)
        ok = ok && WriteProcessSettings(address, k) && WriteLimitValues(address, k);
    for (int selector = 0; selector <= 2; ++selector)
        ok = ok && WriteAnalogOutputs(address, selector);
    // Parameters are stored and the mode set again only after every block went through.
    ok = ok && WriteSensorMonitor(address) && WriteTestValues(address, 1) &&
         WriteTestValues(address, 2) && StoreParameters(address, '0') &&
         SetModuleMode(address, '0');
    if (!ok)
        return 0;
    // The written marks are cleared only on full success, so a failed run leaves the group still
    // marked.
    m_document->ClearWritten(kProcessGroup, address);
    return 1;
}

// No hasRecords check here: each step checks the address itself and returns 0 when there is no
// record.
int CCommLink::ReadProcess(uint8_t address)
{
    bool ok = ReadSoftwareVersion(address);
    for (int selector : {0, 1, 2, 13})
        ok = ok && ReadProcessAccess(address, selector);
    for (int k = 0; k <= 4; ++k)
        ok = ok && ReadProcessSettings(address, k) && ReadLimitValues(address, k);
    for (int selector = 0; selector <= 2; ++selector)
        ok = ok && ReadAnalogOutputs(address, selector);
    ok = ok && ReadSensorMonitor(address);
    // Unlike WriteProcess this includes selector 0, so the command state is read too.
    for (int selector = 0; selector <= 2; ++selector)
        ok = ok && ReadTestValues(address, selector);
    return ok ? 1 : 0;
}

} // namespace rv
