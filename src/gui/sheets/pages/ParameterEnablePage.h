#pragma once

#include <cstdint>
#include <memory>

namespace rv::gui {
class CRV62PropertyPage;
struct SheetContext;
} // namespace rv::gui

namespace rv::gui::pages {

// The rights each access level below the Manufacturer holds on a module: OEM and Customer
// columns edited under the hierarchy, the MicroTerminal column shown and passed through.
std::unique_ptr<CRV62PropertyPage> MakeParameterEnablePage(SheetContext& context, std::uint8_t module);

// Check box of right `bit` in column 0 (OEM), 1 (Customer) or 2 (MicroTerminal).
constexpr int EnableBox(int column, int bit) { return 2751 + 8 * column + bit; }

} // namespace rv::gui::pages
