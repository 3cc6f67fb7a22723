/*
 * Runs the document's lifetime steps and its module navigation. Construction binds each module's
 * configuration and process record to this document's change masks, and one constructor also reads
 * the service unlocks from the settings. New resets the records, codes and masks. The installation
 * helpers keep CurrentModule on a set bit of EditedInstalledModules. Navigation reads only the
 * edited mask, so it follows the working installation until CommitInstallation copies that mask
 * into InstalledModules.
 */
#include "core/model/RV6200_Document.h"

#include "core/ui/SettingsStore.h"

#include <bit>

namespace rv {

namespace {

// The unlock codes a service technician stores in the "Service" section.
constexpr const char* kServiceSection = "Service";
constexpr const char* kModuleAddressEntry = "PW-ModuleAdress";
constexpr const char* kModuleAddressCode = "5704239918263";
constexpr const char* kSerialNumberEntry = "PW-SerialNumber";
constexpr const char* kSerialNumberCode = "3149962507718";
constexpr const char* kCalibrationEntry = "PW-Calibration";
constexpr const char* kCalibrationCode = "9026471385524";

// A missing entry counts as not equal, so an absent Service section leaves that unlock false. A
// present entry must match its code exactly.
bool entryEquals(const SettingsStore& settings, const char* key, const char* code)
{
    const auto stored = settings.readString(kServiceSection, key);
    return stored && *stored == code;
}

} // namespace

CRV6200_Document::CRV6200_Document()
{
    bindRecords();
}

CRV6200_Document::CRV6200_Document(const SettingsStore& settings)
{
    bindRecords();
    readServiceUnlocks(settings);
}

// Must run before any setter is used, because an unbound record changes without marking. The
// module address written here is the number each setter passes to MarkChanged.
void CRV6200_Document::bindRecords()
{
    for (int m = 0; m < kModuleCount; ++m) {
        CConfig[m].ModuleAddress = static_cast<std::uint8_t>(m);
        CConfig[m].BindChangeTracking(this);
        CProcess[m].ModuleAddress = static_cast<std::uint8_t>(m);
        CProcess[m].BindChangeTracking(this);
    }
}

void CRV6200_Document::readServiceUnlocks(const SettingsStore& settings)
{
    ModuleAddressUnlocked = entryEquals(settings, kModuleAddressEntry, kModuleAddressCode);
    SerialNumberUnlocked = entryEquals(settings, kSerialNumberEntry, kSerialNumberCode);
    CalibrationUnlocked = entryEquals(settings, kCalibrationEntry, kCalibrationCode);
}

void CRV6200_Document::OnNewDocument()
{
    InstalledModules = 0;
    EditedInstalledModules = 0;
    CurrentModule = 0;
    PasswordManager.SetStandardCodes();
    ClearSaved();
    ClearWritten();
    LimitRangeError = 0;
    AccessLevel = kNoPasswordLevel;
    NewConfiguration = true;
    for (int m = 0; m < kModuleCount; ++m) {
        CConfig[m].SetStandardValues();
        CProcess[m].SetStandardValues();
    }
    // Runs after the records are restored, so CurrentModule ends at 0 and every InstalledRank is
    // reset to 0.
    SetInstalledModules(0);
}

void CRV6200_Document::ResetModuleToStandardValues(std::uint8_t module)
{
    if (module >= kModuleCount)
        return;
    CConfig[module].SetStandardValues();
    CProcess[module].SetStandardValues();
    CalibrationData[module].SetStandardValues();
}

void CRV6200_Document::SetInstalledModules(std::uint16_t mask)
{
    EditedInstalledModules = mask;
    // Example: with mask 0b1010, CurrentModule 0 moves up to 1. CurrentModule 2 lies between the
    // installed modules 1 and 3, so it steps back to 1. With mask 0, lowest and highest are both
    // 0, so the current module ends at 0.
    const std::uint8_t lowest = LowestInstalledModule();
    const std::uint8_t highest = HighestInstalledModule();
    if (CurrentModule < lowest)
        CurrentModule = lowest;
    if (CurrentModule > highest)
        CurrentModule = highest;
    if (mask != 0 && !IsInstalled(mask, CurrentModule))
        CurrentModule = PreviousInstalledModule();

    // Ranks count installed modules upward from the lowest address. For mask 0b1010, module 1 gets
    // rank 0 and module 3 gets rank 1; every uninstalled module also gets 0.
    std::uint8_t rank = 0;
    for (int m = 0; m < kModuleCount; ++m)
        CConfig[m].InstalledRank = IsInstalled(mask, static_cast<std::uint8_t>(m)) ? rank++ : 0;
}

void CRV6200_Document::CommitInstallation()
{
    InstalledModules = EditedInstalledModules;
}

std::uint8_t CRV6200_Document::NextInstalledModule() const
{
    for (int m = CurrentModule + 1; m < kModuleCount; ++m)
        if (IsInstalled(EditedInstalledModules, static_cast<std::uint8_t>(m)))
            return static_cast<std::uint8_t>(m);
    return CurrentModule;
}

std::uint8_t CRV6200_Document::PreviousInstalledModule() const
{
    for (int m = CurrentModule - 1; m >= 0; --m)
        if (IsInstalled(EditedInstalledModules, static_cast<std::uint8_t>(m)))
            return static_cast<std::uint8_t>(m);
    return CurrentModule;
}

std::uint8_t CRV6200_Document::LowestInstalledModule() const
{
    if (EditedInstalledModules == 0)
        return 0;
    return static_cast<std::uint8_t>(std::countr_zero(EditedInstalledModules));
}

std::uint8_t CRV6200_Document::HighestInstalledModule() const
{
    if (EditedInstalledModules == 0)
        return 0;
    // Example: 0b1010 has twelve leading zero bits out of 16, so 15 - 12 gives 3.
    return static_cast<std::uint8_t>(15 - std::countl_zero(EditedInstalledModules));
}

bool CRV6200_Document::IsFirstModule() const
{
    return CurrentModule == LowestInstalledModule();
}

bool CRV6200_Document::IsLastModule() const
{
    return CurrentModule == HighestInstalledModule();
}

} // namespace rv
