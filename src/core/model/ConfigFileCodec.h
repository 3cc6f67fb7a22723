#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/Config.h"
#include "core/model/Process.h"

namespace rv {

class CRV6200_Document;

// The bytes of a configuration file (*.rvc), without files, prompts or document effects.
// Reading fills fresh records so that a file that is not read whole never reaches the
// document.
class ConfigFileCodec {
public:
    static constexpr std::string_view kMagic = "RV6200-Configuration-File";
    static constexpr std::string_view kFormatVersion = "0.11";

    enum class ReadStatus { Ok, NotConfigurationFile, NewerVersion, Damaged };

    struct Contents {
        Contents();
        std::uint16_t InstalledModules = 0;
        // Modules the file does not hold are at standard values.
        std::array<CConfig, 16> Config;
        std::array<CProcess, 16> Process;
    };

    struct ReadResult {
        ReadStatus Status = ReadStatus::Damaged;
        std::string VersionText; // as stored in the file
        Contents Data;
    };

    static ReadResult Read(std::span<const std::uint8_t> bytes);
    // Always the current format; every module's InstalledModulesCopy is written as the
    // document's InstalledModules.
    static std::vector<std::uint8_t> Write(const CRV6200_Document& doc);

    // The leading decimal number of a version text; 0 when the text does not start with one.
    static double VersionNumber(std::string_view text);
};

} // namespace rv
