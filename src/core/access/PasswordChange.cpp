/*
 * Backs the three-column password dialog, where columns 0..2 map to the password manager's codes
 * 1..3 and code 0 is never touched. Open fills the texts from the packed codes and sets the access
 * module. Confirm checks the ticked columns and copies them into the actual texts, and Store packs
 * those back into every installed module and into the manager. The calls run in that order, with
 * Store following a Confirm that returned -1.
 */
#include "core/access/PasswordChange.h"

#include "core/access/RVPasswordManager.h"
#include "core/entry/EntryGrammar.h"
#include "core/model/RV6200_Document.h"

namespace rv {

PasswordChange::Texts PasswordChange::Open(CRV6200_Document& document)
{
    const auto& codes = document.PasswordManager.Code;
    document.AccessModule = document.HighestInstalledModule();
    return {CRVPasswordManager::Unpack(codes[1]), CRVPasswordManager::Unpack(codes[2]),
            CRVPasswordManager::Unpack(codes[3])};
}

int PasswordChange::Confirm(Texts& actual, const std::array<Column, 3>& columns)
{
    for (int i = 0; i < 3; ++i) {
        const Column& column = columns[i];
        if (!column.ticked)
            continue;
        // The packed codes are compared, not the texts, so two texts that pack to the same code
        // count as confirmed.
        if (ScanPasswordEntry(column.newText, CRVPasswordManager::kMaxPasswordLength) ||
            CRVPasswordManager::Pack(column.newText) != CRVPasswordManager::Pack(column.confirmText))
            return i;
        // Columns before a failing one are already updated; when OK is pressed again they are
        // rewritten with the same texts.
        actual[i] = column.newText;
    }
    return -1;
}

bool PasswordChange::Store(CRV6200_Document& document, const Texts& actual,
                           const std::array<Column, 3>& columns)
{
    std::array<std::uint32_t, 3> codes;
    for (std::size_t i = 0; i < 3; ++i)
        codes[i] = columns[i].ticked ? CRVPasswordManager::Pack(actual[i])
                                     : document.PasswordManager.Code[i + 1];
    bool changed = false;
    for (std::uint8_t m = 0; m < kModuleCount; ++m) {
        if (!CRV6200_Document::IsInstalled(document.InstalledModules, m))
            continue;
        for (std::size_t i = 0; i < 3; ++i)
            changed |= !document.CProcess[m].SetPasswordCode(i + 1, codes[i]);
    }
    // The manager takes the new codes even when no module is installed.
    for (std::size_t i = 0; i < 3; ++i)
        document.PasswordManager.Code[i + 1] = codes[i];
    return changed;
}

} // namespace rv
