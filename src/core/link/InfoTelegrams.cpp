/*
 * Fills a module's DeviceInfo record from the identification, status, measured-value,
 * switch-selection and command telegrams, writes the command bytes, and sends the presence probe.
 * Reads follow the pattern of the other telegram files: a request with its selector, Transact,
 * then Cursor set to the end of the decoded answer and the fields taken from last to first. The
 * identification and status layouts depend on the software version already stored for the address.
 */
#include "core/link/CommLink.h"

#include "core/link/SoftwareVersions.h"
#include "core/model/RV6200_Document.h"

namespace rv {

using link::kVersion017;
using link::kVersion018;

namespace {
constexpr uint8_t kProbeAddress = 25; // no module has it
} // namespace

int CCommLink::ReadDeviceIdent(uint8_t address)
{
    if (!hasRecords(address))
        return 0;
    beginRequest('0');
    if (!Transact(address, '<'))
        return 0;
    DeviceInfo& info = m_document->DeviceInfo[address];
    if (versionOf(address) >= kVersion018) {
        // 34 characters: 4 for the ident word, two texts of 8, three card codes of 2 and the
        // motherboard text of 8.
        beginAnswer(34);
        unsigned high = GetHexByte();
        unsigned low = GetHexByte();
        info.IdentWord = static_cast<uint16_t>(256 * high + low);
        info.ExtraIdentText[1] = GetText(8);
        info.ExtraIdentText[0] = GetText(8);
        info.RelayModuleCode = static_cast<uint8_t>(GetHexByte());
        info.ConverterCode = static_cast<uint8_t>(GetHexByte());
        info.InputCardCode = static_cast<uint8_t>(GetHexByte());
        info.MotherboardType = GetText(8);
    } else {
        // Older modules identify only their motherboard.
        beginAnswer(8);
        info.MotherboardType = GetText(8);
        info.IdentWord = 0;
        info.ExtraIdentText = {};
        // Codes missing from the older answer get fixed values: 255 for the relay module and the
        // converter, 0 for the input card.
        info.RelayModuleCode = 255;
        info.ConverterCode = 255;
        info.InputCardCode = 0;
    }
    return 1;
}

int CCommLink::ReadStatus(uint8_t address)
{
    if (!hasRecords(address))
        return 0;
    beginRequest('0');
    if (!Transact(address, '>'))
        return 0;
    auto& status = m_document->DeviceInfo[address].StatusByte;
    const size_t carried = versionOf(address) >= kVersion017 ? 7 : 4;
    beginAnswer(static_cast<int>(2 * carried));
    // Bytes beyond those the version carries are zeroed, so no value from an earlier read stays
    // behind. Example: before 0.17, the 8 characters fill StatusByte[3] down to [0] and the rest
    // become 0.
    for (size_t i = status.size(); i-- > carried;)
        status[i] = 0;
    for (size_t i = carried; i-- > 0;)
        status[i] = static_cast<uint8_t>(GetHexByte());
    return 1;
}

int CCommLink::ReadMeasuredValues(uint8_t address, int selector)
{
    if (!hasRecords(address) || selector < 0 || selector > 2)
        return 0;
    // The selector is a number sent as one hex digit, so beginRequest, which takes a character, is
    // not used here.
    Cursor = 0;
    PutHexDigit(static_cast<unsigned>(selector));
    if (!Transact(address, '?'))
        return 0;
    DeviceInfo& info = m_document->DeviceInfo[address];
    beginAnswer(36);
    double* targets[3];
    if (selector == 0)
        targets[0] = &info.MeasuredValue[0], targets[1] = &info.MeasuredValue[1],
        targets[2] = &info.MeasuredValue[2];
    else if (selector == 1)
        targets[0] = &info.FunctionValue, targets[1] = &info.MaxValue,
        targets[2] = &info.ThirdValue;
    else
        targets[0] = &info.AnalogOutput[0], targets[1] = &info.AnalogOutput[1],
        targets[2] = &info.AnalogOutput[2];
    // The three targets chosen by the selector are filled from the last value in the answer back
    // to the first.
    for (int i = 3; i-- > 0;)
        *targets[i] = GetExpValue();
    return 1;
}

int CCommLink::ReadSwitchSelections(uint8_t address)
{
    if (!hasRecords(address))
        return 0;
    beginRequest('1');
    if (!Transact(address, 'C'))
        return 0;
    DeviceInfo& info = m_document->DeviceInfo[address];
    // Only the last two digits of the 18-character answer are decoded: the max-value selection is
    // the last one and the function selection the one before it.
    beginAnswer(18);
    info.MaxValueSelection = static_cast<uint8_t>(GetHexDigit());
    info.FunctionSelection = static_cast<uint8_t>(GetHexDigit());
    return 1;
}

int CCommLink::ReadCommand(uint8_t address)
{
    if (!hasRecords(address))
        return 0;
    beginRequest('0');
    if (!Transact(address, 'Y'))
        return 0;
    auto& command = m_document->DeviceInfo[address].CommandByte;
    beginAnswer(4);
    command[1] = static_cast<uint8_t>(GetHexByte());
    command[0] = static_cast<uint8_t>(GetHexByte());
    return 1;
}

int CCommLink::WriteCommand(uint8_t address)
{
    if (!hasRecords(address))
        return 0;
    const auto& command = m_document->DeviceInfo[address].CommandByte;
    beginRequest('0');
    // Command byte 0 goes first, matching ReadCommand, which decodes byte 1 from the end.
    PutHexByte(command[0]);
    PutHexByte(command[1]);
    return Transact(address, 'Z');
}

int CCommLink::ReadDeviceInformation(uint8_t address)
{
    return ReadSoftwareVersion(address) && ReadDeviceIdent(address) &&
                   ReadSerialNumber(address, 0) && ReadCalibrationDate(address, 0) &&
                   ReadSerialNumber(address, 1) && ReadCalibrationDate(address, 1)
               ? 1
               : 0;
}

int CCommLink::ProbeLink()
{
    // Only the echo counts; the module's reaction is of no interest, so the probe carries
    // no payload and reads no answer.
    Cursor = 0;
    AnswerExpected = 0;
    return SendTelegram(kProbeAddress, '#');
}

} // namespace rv
