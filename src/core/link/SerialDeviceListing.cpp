#include "core/link/SerialDeviceListing.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <system_error>

namespace rv {

namespace fs = std::filesystem;

namespace {

// The kernel name families offered, in the order they are listed.
constexpr std::array<std::string_view, 3> kFamilies = {"ttyUSB", "ttyACM", "ttyS"};

struct KernelName {
    std::size_t family; // index into kFamilies
    unsigned long number;
};

std::optional<KernelName> parseKernelName(std::string_view name)
{
    for (std::size_t f = 0; f < kFamilies.size(); ++f) {
        if (!name.starts_with(kFamilies[f]))
            continue;
        const auto digits = name.substr(kFamilies[f].size());
        if (digits.empty() || digits.size() > 6
            || !std::all_of(digits.begin(), digits.end(),
                            [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        return KernelName{f, std::stoul(std::string(digits))};
    }
    return std::nullopt;
}

// The first line of a sysfs attribute, without its line end; nothing when it cannot be read.
std::optional<std::string> readAttribute(const fs::path& file)
{
    std::ifstream in(file);
    std::string line;
    if (!in || !std::getline(in, line))
        return std::nullopt;
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r' || line.back() == ' '))
        line.pop_back();
    return line;
}

bool pathExists(const fs::path& p)
{
    std::error_code ec;
    return fs::exists(p, ec);
}

// The 8250 driver registers ttyS0..ttyS31 whether or not a UART answers behind them; only
// those with a device and a known UART type are ports a cable can be plugged into.
bool isRealBuiltInPort(const fs::path& sysEntry)
{
    if (!pathExists(sysEntry / "device"))
        return false;
    const auto type = readAttribute(sysEntry / "type");
    return !type || *type != "0";
}

// Vendor and model as the USB device reports them. The tty's "device" is the USB interface
// (ttyACM) or a port below it (ttyUSB), so the strings sit one or two levels further up.
std::string describeFromSysfs(const fs::path& sysEntry)
{
    std::error_code ec;
    fs::path dir = fs::canonical(sysEntry / "device", ec);
    if (ec)
        return {};
    for (int level = 0; level < 4 && !dir.empty() && dir != dir.root_path();
         ++level, dir = dir.parent_path()) {
        const auto product = readAttribute(dir / "product");
        const auto vendorId = readAttribute(dir / "idVendor");
        if (!product && !vendorId)
            continue;
        const auto maker = readAttribute(dir / "manufacturer");
        std::string text;
        if (maker && !maker->empty() && (!product || !product->starts_with(*maker)))
            text = *maker;
        if (product && !product->empty())
            text += (text.empty() ? "" : " ") + *product;
        if (text.empty() && vendorId) {
            const auto productId = readAttribute(dir / "idProduct");
            text = "USB " + *vendorId + ":" + productId.value_or("????");
        }
        return text;
    }
    return {};
}

bool ordersBefore(const SerialDevice& a, const SerialDevice& b)
{
    if (a.ByIdPath.empty() != b.ByIdPath.empty())
        return !a.ByIdPath.empty();
    if (!a.ByIdPath.empty())
        return a.ByIdPath < b.ByIdPath;
    const auto na = parseKernelName(fs::path(a.KernelPath).filename().string());
    const auto nb = parseKernelName(fs::path(b.KernelPath).filename().string());
    if (na && nb)
        return std::pair(na->family, na->number) < std::pair(nb->family, nb->number);
    return a.KernelPath < b.KernelPath;
}

} // namespace

std::string DescribeByIdName(const std::string& name)
{
    std::string text = name;
    if (const auto dash = text.find('-'); dash != std::string::npos && dash < 10
                                          && text.compare(0, dash, "usb") == 0)
        text.erase(0, dash + 1);
    // "-if00" or "-if00-port0" names the interface, not the adapter.
    if (const auto at = text.rfind("-if"); at != std::string::npos && at > 0)
        text.erase(at);
    std::replace(text.begin(), text.end(), '_', ' ');
    return text;
}

std::vector<SerialDevice> ListSerialDevices(const SerialDeviceRoots& roots)
{
    const fs::path sys(roots.SysClassTty);
    const fs::path dev(roots.Dev);
    std::map<std::string, SerialDevice> byKernelName;

    std::error_code ec;
    for (fs::directory_iterator it(sys, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const auto kernel = parseKernelName(name);
        if (!kernel || !pathExists(dev / name))
            continue;
        if (kFamilies[kernel->family] == "ttyS" && !isRealBuiltInPort(it->path()))
            continue;
        SerialDevice device;
        device.KernelPath = (dev / name).string();
        device.Description = describeFromSysfs(it->path());
        byKernelName.emplace(name, std::move(device));
    }

    std::vector<fs::path> links;
    ec.clear();
    for (fs::directory_iterator it(fs::path(roots.ById), ec), end; !ec && it != end;
         it.increment(ec))
        links.push_back(it->path());
    std::sort(links.begin(), links.end());
    for (const auto& link : links) {
        std::error_code linkError;
        const fs::path target = fs::read_symlink(link, linkError);
        if (linkError)
            continue;
        const std::string name = target.filename().string();
        // A link left behind by an adapter that is gone names no device.
        if (name.empty() || !pathExists(dev / name))
            continue;
        SerialDevice& device = byKernelName[name];
        if (!device.ByIdPath.empty())
            continue;
        device.KernelPath = (dev / name).string();
        device.ByIdPath = link.string();
        if (device.Description.empty())
            device.Description = describeFromSysfs(sys / name);
        if (device.Description.empty())
            device.Description = DescribeByIdName(link.filename().string());
    }

    std::vector<SerialDevice> result;
    result.reserve(byKernelName.size());
    for (auto& [name, device] : byKernelName)
        result.push_back(std::move(device));
    std::sort(result.begin(), result.end(), ordersBefore);
    return result;
}

} // namespace rv
