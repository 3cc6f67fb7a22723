/*
 * Turns a typed password into an access level for one module. A text that fails the password scan,
 * or a module out of range, is refused. The text is packed and compared with the module's codes
 * from level 0 up, and the first equal code sets AccessLevel. When nothing matches, the level
 * stays as it was.
 */
#include "core/access/PasswordEntry.h"

#include "core/access/RVPasswordManager.h"
#include "core/entry/EntryGrammar.h"
#include "core/model/RV6200_Document.h"

namespace rv {

bool PasswordEntry::Accept(CRV6200_Document& document, std::uint8_t module, std::string_view text)
{
    if (module >= kModuleCount)
        return false;
    if (ScanPasswordEntry(text, CRVPasswordManager::kMaxPasswordLength))
        return false;
    const std::uint32_t code = CRVPasswordManager::Pack(text);
    const auto& codes = document.CProcess[module].PasswordCode;
    for (std::uint8_t level = 0; level < codes.size(); ++level) {
        if (codes[level] == code) {
            document.AccessLevel = level;
            return true;
        }
    }
    return false;
}

} // namespace rv
