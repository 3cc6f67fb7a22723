/*
 * Builds test input files. LegacyFile writes the count-based layout of old versions byte by byte
 * and adds extra fields only when the version is 0.06. CurrentFile fills a document with values
 * that differ per module and writes it with the current codec. Each field gets a distinct value,
 * so tests can tell which file position ended up in which record field.
 */
#include "model/LegacyFiles.h"

#include "core/model/ArchiveWriter.h"
#include "core/model/ConfigFileCodec.h"
#include "core/model/RV6200_Document.h"

namespace rv::test {

std::vector<std::uint8_t> LegacyFile(const std::string& version, std::uint8_t count)
{
    // Any version text other than exactly "0.06" gets the layout without the 0.06 fields, so 0.04
    // and 0.05 files differ only in their version text.
    const bool is06 = version == "0.06";
    ArchiveWriter out;
    out.PutString(ConfigFileCodec::kMagic);
    out.PutString(version);
    // The count installs modules 1 to count, so module 0 never appears in a legacy file.
    out.PutU8(count);
    out.PutU16(0xBEEF); // spare
    for (std::uint8_t m = 1; m <= count; ++m) {
        // Each module record starts with its address byte.
        out.PutU8(m);
        // configuration record
        out.PutU8(m);                             // ModuleConstruction
        out.PutString("Conf" + std::to_string(m));
        if (is06) {
            out.PutU16(0x1234);                   // InstalledModulesCopy
            out.PutU8(0x0F);                      // PermissibleAddressesLow
            out.PutU8(0xF0);                      // PermissibleAddressesHigh
        }
        for (std::uint8_t v : {2, 3, 4, 5})       // card types, converter
            out.PutU8(v);
        for (std::uint8_t v : {10, 11, 12, 13})   // SystemDefinitions
            out.PutU8(v);
        for (std::uint8_t i = 0; i < 21; ++i)     // limit control .. switches
            out.PutU8(static_cast<std::uint8_t>(20 + i));
        for (std::uint8_t i = 0; i < 3; ++i) {    // AnalogTimeConstant
            if (is06)
                out.PutF64(1.5 + i);
            else
                out.PutU8(static_cast<std::uint8_t>(7 + i));
        }
        // 24 bytes valued 50 to 73. The tests find LimitModeBits at the start and
        // RotationDirection at the end.
        for (std::uint8_t i = 0; i < 8 + 7 + 6 + 3; ++i)
            out.PutU8(static_cast<std::uint8_t>(50 + i));

        // process record
        out.PutU8(0x01);                          // in % of nominal speed
        if (is06)
            out.PutF64(0.25);                     // MinMeasuringTime
        out.PutString("Proc" + std::to_string(m));
        for (std::uint8_t v : {1, 2, 3, 1})
            out.PutU8(v);
        for (int i = 0; i < 4; ++i)
            out.PutF64(2.0 + i);                  // MachineFactor
        for (int i = 0; i < 4; ++i)
            out.PutF64(1500.0 + 100.0 * m + i);   // NominalSpeed
        for (int i = 0; i < 4; ++i)
            out.PutF64(30.0 + i);                 // PulsesPerRotation
        for (int i = 0; i < 8; ++i)
            out.PutF64(100.0 + i);                // limits, interleaved
        for (std::uint8_t v : {4, 5, 6})
            out.PutU8(v);                         // LimitPulses
        if (!is06)
            for (std::uint8_t v : {1, 0, 7})      // analog output ranges 1..3
                out.PutU8(v);
        for (int i = 0; i < 6; ++i)
            out.PutF64(200.0 + i);                // analog, interleaved
        out.PutF64(42.0);                         // SpeedDeviation
        if (!is06)
            out.PutU8(0xAA);                      // spare byte
        for (int i = 0; i < 6; ++i)
            out.PutF64(300.0 + i);                // test values, interleaved
        if (is06) {
            // The third code depends on the module, which lets a test see which module's codes the
            // reader took for the password levels.
            for (std::uint32_t v : {11u, 22u, 33u * m})
                out.PutU32(v);
            for (std::uint8_t v : {7, 8, 9})
                out.PutU8(v);
        }
    }
    return out.TakeBytes();
}

std::vector<std::uint8_t> CurrentFile(std::uint16_t installed)
{
    CRV6200_Document doc;
    // Set directly instead of through SetInstalledModules and CommitInstallation, so the current
    // module and the ranks are not adjusted.
    doc.InstalledModules = installed;
    for (std::uint8_t m = 0; m < 16; ++m) {
        auto& c = doc.CConfig[m];
        auto& p = doc.CProcess[m];
        c.SetConfigurationName("C" + std::to_string(m));
        c.SetModuleConstruction(static_cast<std::uint8_t>(0x11 + m));
        c.SetAnalogTimeConstant(2, 0.1 * m);
        c.SetRotationDirection(2, m);
        p.SetProcessFlags(static_cast<std::uint8_t>(0xE1 ^ m));
        // Odd modules get an empty process name, and even ones a name that contains a space.
        p.SetProcessName(m % 2 ? "" : "Pump " + std::to_string(m));
        p.SetNominalSpeed(3, 1234.5 + m);
        // A tiny negative double, which only survives the byte-for-byte round trip if F64 values
        // keep their exact bits.
        p.SetTestLower(2, -1e-300);
        // Codes near the top of the 32-bit range.
        p.SetPasswordCode(3, 0xFFFFFFF0u + m);
        p.SetEnableMask(4, static_cast<std::uint8_t>(m));
    }
    return ConfigFileCodec::Write(doc);
}

} // namespace rv::test
