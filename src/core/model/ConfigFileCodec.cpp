/*
 * Turns a configuration file into sixteen configuration and process records and back. Read checks
 * the magic string and the version text, derives a Layout from the version to decide which fields
 * the blocks hold, reads the installed-modules mask, then reads an address byte, a config block
 * and a process block for each module that IsInstalled accepts. The reader's failure flag stays
 * set once tripped, so Read checks it only after each block and at the end. Write always produces
 * the kFormatVersion layout, in the same module order, so the blocks line up on reading.
 */
#include "core/model/ConfigFileCodec.h"

#include "core/entry/TextToNumber.h"
#include "core/model/ArchiveReader.h"
#include "core/model/ArchiveWriter.h"
#include "core/model/RV6200_Document.h"

namespace rv {

namespace {

// Format history: 0.06 added the installed-modules copy, the permissible addresses, the
// minimum measuring time, the passwords and the rights and stored the time constants as
// doubles; 0.07 replaced the module count by the installed-modules mask; up to 0.05 the
// analog output ranges were separate bytes and a spare byte followed the speed deviation.
struct Layout {
    // Example: version 0.05 sets all three flags, 0.06 sets only countInsteadOfMask, and 0.07 or
    // later sets none.
    explicit Layout(double version)
        : countInsteadOfMask(version < 0.07), beforeRelease06(version < 0.06),
          upTo05(version <= 0.05)
    {
    }
    bool countInsteadOfMask;
    bool beforeRelease06;
    bool upTo05;
};

// The ProcessFlags bits that the three separate bytes of files up to 0.05 set or clear, in this
// order.
constexpr std::uint8_t kAnalogRangeBits[3] = {0x20, 0x40, 0x80};

template <std::size_t N>
void getBytes(ArchiveReader& in, std::array<std::uint8_t, N>& values)
{
    for (auto& v : values)
        v = in.GetU8();
}

template <std::size_t N>
void putBytes(ArchiveWriter& out, const std::array<std::uint8_t, N>& values)
{
    for (auto v : values)
        out.PutU8(v);
}

template <std::size_t N>
void getDoubles(ArchiveReader& in, std::array<double, N>& values)
{
    for (auto& v : values)
        v = in.GetF64();
}

template <std::size_t N>
void putDoubles(ArchiveWriter& out, const std::array<double, N>& values)
{
    for (auto v : values)
        out.PutF64(v);
}

// Pairs alternate in the file, so with N = 2 the order is first[0], second[0], first[1],
// second[1].
template <std::size_t N>
void getInterleaved(ArchiveReader& in, std::array<double, N>& first, std::array<double, N>& second)
{
    for (std::size_t i = 0; i < N; ++i) {
        first[i] = in.GetF64();
        second[i] = in.GetF64();
    }
}

template <std::size_t N>
void putInterleaved(ArchiveWriter& out, const std::array<double, N>& first,
                    const std::array<double, N>& second)
{
    for (std::size_t i = 0; i < N; ++i) {
        out.PutF64(first[i]);
        out.PutF64(second[i]);
    }
}

// The field order must match writeConfig exactly, because nothing in the stream marks where a
// field starts. The installed mask stands in for InstalledModulesCopy when a file has none.
void readConfig(ArchiveReader& in, const Layout& layout, std::uint16_t installed, CConfig& c)
{
    c.ModuleConstruction = in.GetU8();
    c.ConfigurationName = in.GetString();
    if (layout.beforeRelease06) {
        c.InstalledModulesCopy = installed;
        c.PermissibleAddressesLow = 255;
        c.PermissibleAddressesHigh = 255;
    } else {
        c.InstalledModulesCopy = in.GetU16();
        c.PermissibleAddressesLow = in.GetU8();
        c.PermissibleAddressesHigh = in.GetU8();
    }
    c.InputCardType = in.GetU8();
    c.ConverterSettings = in.GetU8();
    c.RelayCardType = in.GetU8();
    c.RelayCard2Type = in.GetU8();
    getBytes(in, c.SystemDefinitions);
    getBytes(in, c.LimitControlMode);
    getBytes(in, c.LimitInput);
    getBytes(in, c.LimitFunction);
    c.Limit4Function = in.GetU8();
    getBytes(in, c.AnalogControl);
    getBytes(in, c.Switches);
    if (layout.beforeRelease06) {
        // Before 0.06 each time constant was one byte of whole seconds, widened here to a double.
        for (auto& seconds : c.AnalogTimeConstant)
            seconds = in.GetU8();
    } else {
        getDoubles(in, c.AnalogTimeConstant);
    }
    getBytes(in, c.LimitModeBits);
    getBytes(in, c.LimitTime);
    getBytes(in, c.RelayControl);
    getBytes(in, c.BinaryInput);
    getBytes(in, c.RotationDirection);
}

void readProcess(ArchiveReader& in, const Layout& layout, CProcess& p)
{
    p.ProcessFlags = in.GetU8();
    // Files before 0.06 hold no minimum measuring time, so such records get 0.01.
    p.MinMeasuringTime = layout.beforeRelease06 ? 0.01 : in.GetF64();
    p.ProcessName = in.GetString();
    getBytes(in, p.SpeedUnit);
    getDoubles(in, p.MachineFactor);
    getDoubles(in, p.NominalSpeed);
    getDoubles(in, p.PulsesPerRotation);
    getInterleaved(in, p.LimitLower, p.LimitUpper);
    getBytes(in, p.LimitPulses);
    // Each of the three bytes overrides the matching range bit read with the flags byte: a nonzero
    // byte sets it and a zero byte clears it.
    if (layout.upTo05) {
        for (std::uint8_t bit : kAnalogRangeBits) {
            if (in.GetU8() != 0)
                p.ProcessFlags |= bit;
            else
                p.ProcessFlags &= static_cast<std::uint8_t>(~bit);
        }
    }
    getInterleaved(in, p.AnalogStart, p.AnalogFinal);
    p.SpeedDeviation = in.GetF64();
    // Drops the spare byte that followed the speed deviation in these files.
    if (layout.upTo05)
        in.Skip(1);
    getInterleaved(in, p.TestUpper, p.TestLower);
    if (!layout.beforeRelease06) {
        // Only password levels 1-3 and enable levels 2-4 are stored; the other entries keep what
        // the record already holds.
        for (std::size_t level = 1; level <= 3; ++level)
            p.PasswordCode[level] = in.GetU32();
        for (std::size_t level = 2; level <= 4; ++level)
            p.EnableMask[level] = in.GetU8();
    }
    // Older files keep the standard codes and rights of the fresh record.
}

// Writes the installed parameter instead of c.InstalledModulesCopy, so every block carries the
// mask the file header states. The time constants always go out as doubles, the 0.06 and later
// form.
void writeConfig(ArchiveWriter& out, const CConfig& c, std::uint16_t installed)
{
    out.PutU8(c.ModuleConstruction);
    out.PutString(c.ConfigurationName);
    out.PutU16(installed);
    out.PutU8(c.PermissibleAddressesLow);
    out.PutU8(c.PermissibleAddressesHigh);
    out.PutU8(c.InputCardType);
    out.PutU8(c.ConverterSettings);
    out.PutU8(c.RelayCardType);
    out.PutU8(c.RelayCard2Type);
    putBytes(out, c.SystemDefinitions);
    putBytes(out, c.LimitControlMode);
    putBytes(out, c.LimitInput);
    putBytes(out, c.LimitFunction);
    out.PutU8(c.Limit4Function);
    putBytes(out, c.AnalogControl);
    putBytes(out, c.Switches);
    putDoubles(out, c.AnalogTimeConstant);
    putBytes(out, c.LimitModeBits);
    putBytes(out, c.LimitTime);
    putBytes(out, c.RelayControl);
    putBytes(out, c.BinaryInput);
    putBytes(out, c.RotationDirection);
}

void writeProcess(ArchiveWriter& out, const CProcess& p)
{
    out.PutU8(p.ProcessFlags);
    out.PutF64(p.MinMeasuringTime);
    out.PutString(p.ProcessName);
    putBytes(out, p.SpeedUnit);
    putDoubles(out, p.MachineFactor);
    putDoubles(out, p.NominalSpeed);
    putDoubles(out, p.PulsesPerRotation);
    putInterleaved(out, p.LimitLower, p.LimitUpper);
    putBytes(out, p.LimitPulses);
    putInterleaved(out, p.AnalogStart, p.AnalogFinal);
    out.PutF64(p.SpeedDeviation);
    putInterleaved(out, p.TestUpper, p.TestLower);
    for (std::size_t level = 1; level <= 3; ++level)
        out.PutU32(p.PasswordCode[level]);
    for (std::size_t level = 2; level <= 4; ++level)
        out.PutU8(p.EnableMask[level]);
}

// Builds the mask for a module count from old files, starting at bit 1: a count of 3 gives 0x000E.
// Bit 0 is never set, and any count of 15 or more stops at 0xFFFE.
std::uint16_t modulesOneTo(std::uint8_t count)
{
    std::uint16_t mask = 0;
    for (unsigned m = 1; m <= count && m < 16; ++m)
        mask |= static_cast<std::uint16_t>(1u << m);
    return mask;
}

} // namespace

// Gives each record its slot number as ModuleAddress, because readConfig and readProcess never set
// it and the setters use it to pick the module's change bit.
ConfigFileCodec::Contents::Contents()
{
    for (std::uint8_t m = 0; m < 16; ++m) {
        Config[m].ModuleAddress = m;
        Process[m].ModuleAddress = m;
    }
}

double ConfigFileCodec::VersionNumber(std::string_view text)
{
    // The same leading-number reading as every number a person types: "0.11beta" is 0.11,
    // "1e-1" is 0.1, and "inf", "nan" or hex are no numbers at all.
    return TextToDouble(text);
}

// Each early return leaves Data at its fresh defaults. A missing or wrong magic string means
// NotConfigurationFile, an unreadable version text means Damaged, and a version above
// kFormatVersion means NewerVersion.
ConfigFileCodec::ReadResult ConfigFileCodec::Read(std::span<const std::uint8_t> bytes)
{
    ReadResult result;
    ArchiveReader in(bytes);

    const std::string magic = in.GetString();
    if (in.Failed() || magic != kMagic) {
        result.Status = ReadStatus::NotConfigurationFile;
        return result;
    }
    result.VersionText = in.GetString();
    if (in.Failed()) {
        result.Status = ReadStatus::Damaged;
        return result;
    }
    const double version = VersionNumber(result.VersionText);
    // Both sides go through VersionNumber, so versions are compared as numbers, not as text.
    if (version > VersionNumber(kFormatVersion)) {
        result.Status = ReadStatus::NewerVersion;
        return result;
    }

    const Layout layout(version);
    Contents& data = result.Data;
    // Files before 0.07 hold a one-byte module count and then two bytes that are skipped.
    if (layout.countInsteadOfMask) {
        data.InstalledModules = modulesOneTo(in.GetU8());
        in.Skip(2);
    } else {
        data.InstalledModules = in.GetU16();
    }

    // Stops at the first failed read. Modules that IsInstalled rejects keep the defaults that
    // Contents gave them.
    for (std::uint8_t m = 0; m < 16 && !in.Failed(); ++m) {
        if (!CRV6200_Document::IsInstalled(data.InstalledModules, m))
            continue;
        in.GetU8(); // the block belongs to the next set bit, whatever address it names
        readConfig(in, layout, data.InstalledModules, data.Config[m]);
        readProcess(in, layout, data.Process[m]);
    }
    // This single check covers every field, because every read after a failure returns zero and
    // leaves the flag set.
    result.Status = in.Failed() ? ReadStatus::Damaged : ReadStatus::Ok;
    return result;
}

// The output always carries kFormatVersion and the newest layout, whatever version the document
// was loaded from.
std::vector<std::uint8_t> ConfigFileCodec::Write(const CRV6200_Document& doc)
{
    ArchiveWriter out;
    out.PutString(kMagic);
    out.PutString(kFormatVersion);
    const std::uint16_t installed = doc.InstalledModules;
    out.PutU16(installed);
    for (std::uint8_t m = 0; m < 16; ++m) {
        if (!CRV6200_Document::IsInstalled(installed, m))
            continue;
        // Writes the slot number as the address byte, which Read reads and then ignores.
        out.PutU8(m);
        writeConfig(out, doc.CConfig[m], installed);
        writeProcess(out, doc.CProcess[m]);
    }
    return out.TakeBytes();
}

} // namespace rv
