/*
 * Reads and writes a module's calibration record through CCommLink. The record covers the value
 * blocks, the selector byte, the calibration words, the calibration date and the serial number.
 * Each request sets Cursor to 0, puts a hex selector digit and sends with Transact, and the answer
 * is parsed into CalibrationData. Modules below version 0.18 carry the date and serial number as
 * eight decimal characters and have no selector-1 value. The set functions put the module in mode
 * '2' and read its software version before these telegrams.
 */
#include "core/link/CommLink.h"

#include "core/link/SoftwareVersions.h"
#include "core/model/RV6200_Document.h"

#include <cmath>

namespace rv {

using link::kVersion018;

namespace {

// Before 0.18 the motherboard's values travel as eight decimal characters.
uint32_t decimalValue(const std::string& text)
{
    double value = CTelegramCodec::ParseDecimal(text);
    // The negated comparison also turns NaN into 0. Values at or above the 32-bit maximum are
    // clamped to 0xFFFFFFFF.
    if (!(value > 0))
        return 0;
    return value >= 4294967295.0 ? 0xFFFFFFFFu : static_cast<uint32_t>(value);
}

// Reported as serial value 1 for modules below 0.18, which are not asked.
constexpr uint32_t kOldConverterSerialNumber = 9608000;

} // namespace

int CCommLink::readIdentNumber(uint8_t address, int selector, char code,
                               std::array<uint32_t, 2>& values, uint32_t oldConverterValue)
{
    if (!hasRecords(address) || selector < 0 || selector > 15)
        return 0;
    const bool hex = versionOf(address) >= kVersion018;
    // Before 0.18, selector 1 is answered locally with oldConverterValue and no telegram goes out.
    if (!hex && selector == 1) {
        values[1] = oldConverterValue;
        return 1;
    }
    Cursor = 0;
    // The selector digit becomes TxText[0], which ExpectedAnswerLength reads back as the answer's
    // selector.
    PutHexDigit(static_cast<unsigned>(selector));
    if (!Transact(address, code))
        return 0;
    beginAnswer(8);
    const uint32_t value = hex ? GetHexLong() : decimalValue(GetText(8));
    // Selectors 2 to 15 are exchanged but their value is discarded; only selectors 0 and 1 have
    // slots.
    if (selector <= 1)
        values[static_cast<size_t>(selector)] = value;
    return 1;
}

int CCommLink::writeIdentNumber(uint8_t address, int selector, char code,
                                const std::array<uint32_t, 2>& values, const std::string& oldText)
{
    if (!hasRecords(address) || selector < 0 || selector > 15)
        return 0;
    const bool hex = versionOf(address) >= kVersion018;
    // Mirrors the read: selector 1 is not sent to an old module and counts as written.
    if (!hex && selector == 1)
        return 1;
    Cursor = 0;
    PutHexDigit(static_cast<unsigned>(selector));
    // Selectors above 1 send only the selector digit.
    if (selector <= 1) {
        if (hex)
            PutHexLong(values[static_cast<size_t>(selector)]);
        else
            PutText(oldText, 8);
    }
    return Transact(address, code);
}

int CCommLink::ReadCalibrationDate(uint8_t address, int selector)
{
    if (!hasRecords(address))
        return 0;
    return readIdentNumber(address, selector, '8',
                           m_document->CalibrationData[address].CalibrationDate, 0);
}

int CCommLink::WriteCalibrationDate(uint8_t address, int selector)
{
    if (!hasRecords(address))
        return 0;
    // Older modules are dated by the PC's clock, not by the stored date.
    return writeIdentNumber(address, selector, '9',
                            m_document->CalibrationData[address].CalibrationDate, m_clock->today().ddmmyyyyText());
}

int CCommLink::ReadSerialNumber(uint8_t address, int selector)
{
    if (!hasRecords(address))
        return 0;
    return readIdentNumber(address, selector, ':', m_document->CalibrationData[address].SerialNumber,
                           kOldConverterSerialNumber);
}

int CCommLink::WriteSerialNumber(uint8_t address, int selector)
{
    if (!hasRecords(address))
        return 0;
    return writeIdentNumber(address, selector, ';',
                            m_document->CalibrationData[address].SerialNumber, "00000000");
}

int CCommLink::WriteCalibrationWords(uint8_t address)
{
    if (!hasRecords(address))
        return 0;
    beginRequest('0');
    // Only the low 16 bits of each stored word are sent.
    for (uint32_t word : m_document->CalibrationData[address].CalibrationWord)
        PutHexWord(word & 0xFFFF);
    return Transact(address, '3');
}

int CCommLink::ReadCalibrationBlock(uint8_t address, int selector)
{
    if (!hasRecords(address) || selector < 0 || selector > 5)
        return 0;
    Cursor = 0;
    PutHexDigit(static_cast<unsigned>(selector));
    if (!Transact(address, '6'))
        return 0;
    CalibrationData& calibration = m_document->CalibrationData[address];
    if (selector == 0) {
        beginAnswer(12);
        calibration.CalibrationValue[0] = GetExpValue();
    } else if (selector == 5) {
        beginAnswer(2);
        calibration.CalibrationSelector = static_cast<uint8_t>(GetHexByte());
    } else {
        beginAnswer(36);
        // Block s holds values 3s-2 to 3s and arrives highest first. For example, selector 2 fills
        // index 6, then 5, then 4.
        const size_t last = 3 * static_cast<size_t>(selector);
        for (size_t i = last; i > last - 3; --i)
            calibration.CalibrationValue[i] = GetExpValue();
    }
    return 1;
}

int CCommLink::WriteCalibrationBlock(uint8_t address, int selector)
{
    if (!hasRecords(address) || selector < 0 || selector > 5)
        return 0;
    const CalibrationData& calibration = m_document->CalibrationData[address];
    Cursor = 0;
    PutHexDigit(static_cast<unsigned>(selector));
    if (selector == 0) {
        PutExpValue(calibration.CalibrationValue[0]);
    } else if (selector == 5) {
        PutHexByte(calibration.CalibrationSelector);
    } else {
        // Writing sends the same three values in ascending order; selector 2 sends indexes 4, 5
        // and 6.
        const size_t first = 3 * static_cast<size_t>(selector) - 2;
        for (size_t i = first; i < first + 3; ++i)
            PutExpValue(calibration.CalibrationValue[i]);
    }
    return Transact(address, '7');
}

int CCommLink::ReadCalibrationSet(uint8_t address, int set)
{
    if (!hasRecords(address) || set < 0 || set > 1)
        return 0;
    if (!SetModuleMode(address, '2') || !ReadSoftwareVersion(address))
        return 0;
    // Set 0 covers block 0 plus date and serial with selector 0. Set 1 covers blocks 1 to 5 plus
    // the date with selector 1, and no serial number is read for it.
    if (set == 0)
        return ReadCalibrationBlock(address, 0) && ReadCalibrationDate(address, 0) &&
                       ReadSerialNumber(address, 0)
                   ? 1
                   : 0;
    for (int block = 1; block <= 5; ++block)
        if (!ReadCalibrationBlock(address, block))
            return 0;
    return ReadCalibrationDate(address, 1);
}

int CCommLink::WriteCalibrationSet(uint8_t address, int set)
{
    if (!hasRecords(address) || set < 0 || set > 1)
        return 0;
    if (!SetModuleMode(address, '2') || !ReadSoftwareVersion(address))
        return 0;
    const int first = set == 0 ? 0 : 1;
    const int last = set == 0 ? 0 : 5;
    for (int block = first; block <= last; ++block)
        if (!WriteCalibrationBlock(address, block))
            return 0;
    // Date and serial are written with the set number as selector, so set 1 sends selector 1,
    // which old modules skip.
    if (!WriteCalibrationDate(address, set) || !WriteSerialNumber(address, set))
        return 0;
    // Any earlier failure has already returned 0. Only a completed store switches the module back
    // to mode '0'.
    return StoreParameters(address, '2') && SetModuleMode(address, '0') ? 1 : 0;
}

} // namespace rv
