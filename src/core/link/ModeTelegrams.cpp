/*
 * Holds the request helpers shared by the telegram files, together with the version, mode and
 * store telegrams. RequestMode and StoreParameters leave PendingExtraTimeout set so the module's
 * slow next answer gets more time. SetModuleMode combines a mode request with polling the reported
 * mode.
 */
#include "core/link/CommLink.h"

#include "core/link/LinkTiming.h"
#include "core/model/RV6200_Document.h"

namespace rv {

void CCommLink::beginRequest(char selector)
{
    Cursor = 0;
    TxText[Cursor++] = selector;
}

bool CCommLink::hasRecords(uint8_t address) const
{
    return m_document != nullptr && address < kModuleCount;
}

double CCommLink::versionOf(uint8_t address) const
{
    // No range check here; callers test hasRecords first.
    return m_document->DeviceInfo[address].SoftwareVersion;
}

int CCommLink::ReadSoftwareVersion(uint8_t address)
{
    if (!hasRecords(address))
        return 0;
    beginRequest('0');
    if (!Transact(address, '='))
        return 0;
    beginAnswer(4);
    m_document->DeviceInfo[address].SoftwareVersion = ParseDecimal(GetText(4));
    return 1;
}

int CCommLink::ReadModuleMode(uint8_t address)
{
    if (!hasRecords(address))
        return 0;
    beginRequest('0');
    if (!Transact(address, ')'))
        return 0;
    beginAnswer(1);
    // Stored as a character so it compares directly with the mode characters '0'..'2'.
    m_document->DeviceInfo[address].ParameterMode = static_cast<char>('0' + GetHexDigit());
    return 1;
}

int CCommLink::RequestMode(uint8_t address, char mode)
{
    if (!hasRecords(address) || mode < '0' || mode > '2')
        return 0;
    beginRequest(mode);
    if (mode == '1')
        PutText(m_document->CConfig[address].ConfigAccessCode, 6);
    else if (mode == '2')
        PutText(m_document->CalibrationData[address].CalibrationAccessCode, 6);
    // Added to any time still pending rather than assigned. Example: when a store precedes the
    // request, as in WriteConfiguration, this answer gets 5000 + 1000 ms.
    PendingExtraTimeout += link::kModeRequestExtraMs;
    if (!Transact(address, '('))
        return 0;
    // The module is busy switching; its next answer comes late.
    PendingExtraTimeout = link::kAfterModeOrStoreMs;
    return 1;
}

int CCommLink::StoreParameters(uint8_t address, char group)
{
    if (address >= kModuleCount)
        return 0;
    beginRequest(group);
    if (!Transact(address, '*'))
        return 0;
    PendingExtraTimeout = link::kAfterModeOrStoreMs;
    return 1;
}

int CCommLink::SetModuleMode(uint8_t address, char mode)
{
    constexpr int kModeReads = 12;
    if (!RequestMode(address, mode))
        return 0;
    // Polls the reported mode after the request; a failed read ends the wait with 0.
    for (int read = 1; read <= kModeReads; ++read) {
        if (!ReadModuleMode(address))
            return 0;
        if (read == kModeReads)
            return 0;
        if (m_document->DeviceInfo[address].ParameterMode == mode)
            return 1;
    }
    return 0;
}

} // namespace rv
