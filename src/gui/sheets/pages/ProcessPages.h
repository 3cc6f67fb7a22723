#pragma once

#include <cstdint>
#include <memory>

namespace rv::gui {
class CRV62PropertyPage;
struct SheetContext;
} // namespace rv::gui

namespace rv::gui::pages {

// The process parameter pages whose rules go beyond their control table.
std::unique_ptr<CRV62PropertyPage> MakeLimitValuesPage(SheetContext& context, std::uint8_t module);
std::unique_ptr<CRV62PropertyPage> MakeAnalogOutputPage(SheetContext& context, std::uint8_t module);
std::unique_ptr<CRV62PropertyPage> MakeTestValuesPage(SheetContext& context, std::uint8_t module);

// Control ids of the Limit Values page, limit k = 0..3.
constexpr int LimitLowerEdit(int k) { return 2401 + 10 * k; }
constexpr int LimitUpperEdit(int k) { return 2402 + 10 * k; }
constexpr int LimitPulsesEdit(int k) { return 2403 + 10 * k; }
// The Analog Output page, output k = 0..2; the range radio pair is OutputRangeRadio, + 1.
constexpr int AnalogStartEdit(int k) { return 2501 + 3 * k; }
constexpr int AnalogFinalEdit(int k) { return 2502 + 3 * k; }
constexpr int OutputRangeRadio(int k) { return 10041 + 2 * k; }
// The Test page, test value k = 0..2.
constexpr int TestUpperEdit(int k) { return 2602 + 2 * k; }
constexpr int TestLowerEdit(int k) { return 2601 + 2 * k; }

} // namespace rv::gui::pages
