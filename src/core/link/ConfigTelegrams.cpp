/*
 * Moves a module's configuration record between the document and the module, using one telegram
 * code per parameter group. Each write puts selector '0' and the group's fields into TxText and
 * sends them through Transact. Each read sends selector '0'; once the exchange succeeds, it sets
 * Cursor to the end of the decoded part of the answer and takes the fields from last to first, the
 * reverse of the write order, storing them through the CConfig setters. The system-settings layout
 * depends on the software version already in DeviceInfo, so ReadSoftwareVersion has to run for the
 * address first, as both chained operations at the end do.
 */
#include "core/link/CommLink.h"

#include "core/link/SoftwareVersions.h"
#include "core/model/RV6200_Document.h"

namespace rv {

using link::kVersion017;
using link::kVersion018;

// Fields go out in this order: construction, name, the version 0.18 bytes, card types, relay card
// digits, system definitions. ReadSystemSettings decodes the same order backwards, so a field
// added here needs its counterpart there and a new answer length.
int CCommLink::WriteSystemSettings(uint8_t address)
{
    if (!hasRecords(address))
        return 0;
    CConfig& config = m_document->CConfig[address];
    // A copy of the committed installation, not a user change: assigned, not set.
    config.InstalledModulesCopy = m_document->InstalledModules;
    const double v = versionOf(address);
    beginRequest('0');
    PutHexByte(config.ModuleConstruction);
    PutText(config.ConfigurationName, 8);
    // The installed-modules word goes low byte first, followed by the permissible addresses low
    // then high.
    if (v >= kVersion018) {
        PutHexByte(config.InstalledModulesCopy & 0xFF);
        PutHexByte(config.InstalledModulesCopy >> 8);
        PutHexByte(config.PermissibleAddressesLow);
        PutHexByte(config.PermissibleAddressesHigh);
    }
    // From version 0.17 the input card type and converter settings take two hex characters each;
    // before that they take one digit each.
    if (v >= kVersion017) {
        PutHexByte(config.InputCardType);
        PutHexByte(config.ConverterSettings);
    } else {
        PutHexDigit(config.InputCardType);
        PutHexDigit(config.ConverterSettings);
    }
    PutHexDigit(config.RelayCardType);
    PutHexDigit(config.RelayCard2Type);
    for (uint8_t definition : config.SystemDefinitions)
        PutHexByte(definition);
    return Transact(address, 'B');
}

int CCommLink::ReadSystemSettings(uint8_t address)
{
    if (!hasRecords(address))
        return 0;
    beginRequest('0');
    if (!Transact(address, 'A'))
        return 0;
    CConfig& config = m_document->CConfig[address];
    const double v = versionOf(address);
    // Answer lengths in characters: from 0.18, 32 = 2 construction + 8 name + 8 for the four
    // address and module bytes + 4 card types + 2 relay digits + 8 system definitions. Version
    // 0.17 lacks the four bytes (24), and older versions send the card types as single digits
    // (22).
    beginAnswer(v >= kVersion018 ? 32 : v >= kVersion017 ? 24 : 22);
    // Decoding starts with the last field written, so the definitions are filled from the highest
    // index down and each lands at the index it was sent from.
    for (size_t i = config.SystemDefinitions.size(); i-- > 0;)
        config.SetSystemDefinitions(i, static_cast<uint8_t>(GetHexByte()));
    config.SetRelayCard2Type(static_cast<uint8_t>(GetHexDigit()));
    config.SetRelayCardType(static_cast<uint8_t>(GetHexDigit()));
    if (v >= kVersion017) {
        config.SetConverterSettings(static_cast<uint8_t>(GetHexByte()));
        config.SetInputCardType(static_cast<uint8_t>(GetHexByte()));
    } else {
        config.SetConverterSettings(static_cast<uint8_t>(GetHexDigit()));
        config.SetInputCardType(static_cast<uint8_t>(GetHexDigit()));
    }
    if (v >= kVersion018) {
        config.SetPermissibleAddressesHigh(static_cast<uint8_t>(GetHexByte()));
        config.SetPermissibleAddressesLow(static_cast<uint8_t>(GetHexByte()));
        // These are the installed-modules bytes written low first, now met in reverse, so the
        // first read is the high byte. Example: 0x0102 goes out as "02" then "01" and comes back
        // as high 1, low 2, giving 258.
        unsigned high = GetHexByte();
        unsigned low = GetHexByte();
        config.SetInstalledModulesCopy(static_cast<uint16_t>(256 * high + low));
    }
    config.SetConfigurationName(GetText(8));
    config.SetModuleConstruction(static_cast<uint8_t>(GetHexByte()));
    return 1;
}

// Every value is one hex digit. ReadLimitControl reads them back in reverse with a fixed answer
// length of 21 characters, so changing an array size here means changing that length too.
int CCommLink::WriteLimitControl(uint8_t address)
{
    if (!hasRecords(address))
        return 0;
    const CConfig& config = m_document->CConfig[address];
    beginRequest('0');
    for (uint8_t v : config.LimitControlMode)
        PutHexDigit(v);
    for (uint8_t v : config.LimitInput)
        PutHexDigit(v);
    for (uint8_t v : config.LimitFunction)
        PutHexDigit(v);
    PutHexDigit(config.Limit4Function);
    for (uint8_t v : config.AnalogControl)
        PutHexDigit(v);
    for (uint8_t v : config.Switches)
        PutHexDigit(v);
    return Transact(address, 'D');
}

int CCommLink::ReadLimitControl(uint8_t address, char selector)
{
    // Selector '1' reads the switch selections into DeviceInfo instead of the configuration. Any
    // selector other than '0' or '1' fails without an exchange and without a message.
    if (selector == '1')
        return ReadSwitchSelections(address);
    if (!hasRecords(address) || selector != '0')
        return 0;
    beginRequest('0');
    if (!Transact(address, 'C'))
        return 0;
    CConfig& config = m_document->CConfig[address];
    beginAnswer(21);
    auto digit = [this] { return static_cast<uint8_t>(GetHexDigit()); };
    for (size_t i = config.Switches.size(); i-- > 0;)
        config.SetSwitches(i, digit());
    for (size_t i = config.AnalogControl.size(); i-- > 0;)
        config.SetAnalogControl(i, digit());
    config.SetLimit4Function(digit());
    for (size_t i = config.LimitFunction.size(); i-- > 0;)
        config.SetLimitFunction(i, digit());
    for (size_t i = config.LimitInput.size(); i-- > 0;)
        config.SetLimitInput(i, digit());
    for (size_t i = config.LimitControlMode.size(); i-- > 0;)
        config.SetLimitControlMode(i, digit());
    return 1;
}

int CCommLink::WriteAnalogTimeConstants(uint8_t address)
{
    if (!hasRecords(address))
        return 0;
    beginRequest('0');
    // Each time constant in seconds travels as one scaled byte with scale 1, and
    // ReadAnalogTimeConstants takes them back with the same scale.
    for (double seconds : m_document->CConfig[address].AnalogTimeConstant)
        PutScaledByte(seconds, 1);
    return Transact(address, 'F');
}

int CCommLink::ReadAnalogTimeConstants(uint8_t address)
{
    if (!hasRecords(address))
        return 0;
    beginRequest('0');
    if (!Transact(address, 'E'))
        return 0;
    CConfig& config = m_document->CConfig[address];
    beginAnswer(6);
    for (size_t i = config.AnalogTimeConstant.size(); i-- > 0;)
        config.SetAnalogTimeConstant(i, GetScaledByte(1));
    return 1;
}

int CCommLink::WriteLimitTimeControl(uint8_t address)
{
    if (!hasRecords(address))
        return 0;
    const CConfig& config = m_document->CConfig[address];
    beginRequest('0');
    for (uint8_t bits : config.LimitModeBits)
        PutHexByte(bits);
    for (uint8_t time : config.LimitTime)
        PutHexByte(time);
    return Transact(address, 'H');
}

int CCommLink::ReadLimitTimeControl(uint8_t address)
{
    if (!hasRecords(address))
        return 0;
    beginRequest('0');
    if (!Transact(address, 'G'))
        return 0;
    CConfig& config = m_document->CConfig[address];
    // The times were written last, so they are decoded first, each array from its highest index
    // down.
    beginAnswer(16);
    for (size_t i = config.LimitTime.size(); i-- > 0;)
        config.SetLimitTime(i, static_cast<uint8_t>(GetHexByte()));
    for (size_t i = config.LimitModeBits.size(); i-- > 0;)
        config.SetLimitModeBits(i, static_cast<uint8_t>(GetHexByte()));
    return 1;
}

int CCommLink::WriteRelayControl(uint8_t address)
{
    if (!hasRecords(address))
        return 0;
    beginRequest('0');
    for (uint8_t v : m_document->CConfig[address].RelayControl)
        PutHexByte(v);
    return Transact(address, 'J');
}

int CCommLink::ReadRelayControl(uint8_t address)
{
    if (!hasRecords(address))
        return 0;
    beginRequest('0');
    if (!Transact(address, 'I'))
        return 0;
    CConfig& config = m_document->CConfig[address];
    beginAnswer(14);
    for (size_t i = config.RelayControl.size(); i-- > 0;)
        config.SetRelayControl(i, static_cast<uint8_t>(GetHexByte()));
    return 1;
}

int CCommLink::WriteBinaryInputs(uint8_t address)
{
    if (!hasRecords(address))
        return 0;
    beginRequest('0');
    for (uint8_t v : m_document->CConfig[address].BinaryInput)
        PutHexByte(v);
    return Transact(address, 'L');
}

int CCommLink::ReadBinaryInputs(uint8_t address)
{
    if (!hasRecords(address))
        return 0;
    beginRequest('0');
    if (!Transact(address, 'K'))
        return 0;
    CConfig& config = m_document->CConfig[address];
    beginAnswer(12);
    for (size_t i = config.BinaryInput.size(); i-- > 0;)
        config.SetBinaryInput(i, static_cast<uint8_t>(GetHexByte()));
    return 1;
}

int CCommLink::WriteRotationDirection(uint8_t address)
{
    if (!hasRecords(address))
        return 0;
    beginRequest('0');
    for (uint8_t v : m_document->CConfig[address].RotationDirection)
        PutHexByte(v);
    return Transact(address, 'N');
}

int CCommLink::ReadRotationDirection(uint8_t address)
{
    if (!hasRecords(address))
        return 0;
    beginRequest('0');
    if (!Transact(address, 'M'))
        return 0;
    CConfig& config = m_document->CConfig[address];
    beginAnswer(6);
    for (size_t i = config.RotationDirection.size(); i-- > 0;)
        config.SetRotationDirection(i, static_cast<uint8_t>(GetHexByte()));
    return 1;
}

// Writing needs the module in mode '1', which RequestMode opens with the configuration access
// code. The version is read again so WriteSystemSettings uses the module's current layout.
// StoreParameters with group '1' follows the groups, and mode '0' ends the sequence.
int CCommLink::WriteConfiguration(uint8_t address)
{
    if (!hasRecords(address))
        return 0;
    const bool ok = SetModuleMode(address, '1') && ReadSoftwareVersion(address) &&
                    WriteSystemSettings(address) && WriteLimitControl(address) &&
                    WriteAnalogTimeConstants(address) && WriteLimitTimeControl(address) &&
                    WriteRelayControl(address) && WriteBinaryInputs(address) &&
                    WriteRotationDirection(address) && StoreParameters(address, '1') &&
                    SetModuleMode(address, '0');
    // The first failing step ends the chain. The document's written marks for the group are
    // cleared only when every step, including the store and the change back to mode '0', has
    // succeeded.
    if (!ok)
        return 0;
    m_document->ClearWritten(kConfigGroup, address);
    return 1;
}

int CCommLink::ReadConfiguration(uint8_t address)
{
    // The version is read first because ReadSystemSettings picks its answer length from it. A
    // failure stops the chain, and groups read before it stay stored.
    return ReadSoftwareVersion(address) && ReadSystemSettings(address) &&
                   ReadLimitControl(address, '0') && ReadAnalogTimeConstants(address) &&
                   ReadLimitTimeControl(address) && ReadRelayControl(address) &&
                   ReadBinaryInputs(address) && ReadRotationDirection(address)
               ? 1
               : 0;
}

} // namespace rv
