/*
 * Carries out File Open and Save for the document. Open reads the whole file through FileAccess,
 * decodes it with ConfigFileCodec and, only on an Ok status, hands the fresh records to Apply.
 * Save refuses while LimitRangeError has any bit set, encodes the document and replaces the file
 * atomically. Every failure shows a stop box built from string-table texts and returns false with
 * the document untouched. Both successful paths end in markSavedState, which leaves nothing marked
 * as saved-pending and drops the access level to no password.
 */
#include "core/model/ConfigurationFile.h"

#include "core/model/FileAccess.h"
#include "core/model/RV6200_Document.h"
#include "res/StringTable.h"

namespace rv {

namespace {

constexpr int kConsistencyCaption = 5194;
constexpr int kConsistencyText = 5195;
constexpr int kOpenCaption = 5240;
constexpr int kNotConfigurationFile = 5241;
constexpr int kNewerVersion = 5242;
constexpr int kDamagedFile = 5243;
constexpr int kCannotOpen = 5244;
constexpr int kSaveCaption = 5245;
constexpr int kCannotSave = 5246;

// Every failure box of Open and Save goes through here; the answer of the box is not used.
void stop(Prompter& prompter, WindowRef owner, int caption, const std::string& text)
{
    prompter.beepAndAsk(owner, BeepKind::Stop, BoxIcon::Stop, LoadString(caption), text);
}

// Saving and opening both leave a clean document with no password entered.
void markSavedState(CRV6200_Document& doc)
{
    doc.ClearSaved();
    doc.NewConfiguration = false;
    doc.AccessLevel = kNoPasswordLevel;
}

} // namespace

bool ConfigurationFile::Open(CRV6200_Document& doc, const std::filesystem::path& path,
                             Prompter& prompter, WindowRef owner)
{
    const std::string name = path.string();
    std::vector<std::uint8_t> bytes;
    // A read error, or a file larger than kMaxFileSize, is reported with the path and the error's
    // message before anything is decoded.
    if (auto error = FileAccess::ReadAll(path, kMaxFileSize, bytes)) {
        stop(prompter, owner, kOpenCaption, FormatString(kCannotOpen, {name, error.message()}));
        return false;
    }

    const auto result = ConfigFileCodec::Read(bytes);
    // Each status other than Ok returns before Apply, so a file that is not a configuration, is
    // newer than kFormatVersion or is damaged leaves the document as it was.
    switch (result.Status) {
    case ConfigFileCodec::ReadStatus::NotConfigurationFile:
        stop(prompter, owner, kOpenCaption, LoadString(kNotConfigurationFile));
        return false;
    case ConfigFileCodec::ReadStatus::NewerVersion:
        stop(prompter, owner, kOpenCaption,
             FormatString(kNewerVersion, {result.VersionText, ConfigFileCodec::kFormatVersion}));
        return false;
    case ConfigFileCodec::ReadStatus::Damaged:
        stop(prompter, owner, kOpenCaption, FormatString(kDamagedFile, {name}));
        return false;
    case ConfigFileCodec::ReadStatus::Ok:
        break;
    }
    Apply(doc, result.Data);
    return true;
}

void ConfigurationFile::Apply(CRV6200_Document& doc, const ConfigFileCodec::Contents& contents)
{
    const std::uint16_t installed = contents.InstalledModules;
    for (std::uint8_t m = 0; m < kModuleCount; ++m) {
        // Assignment keeps the document records bound to the change masks.
        doc.CConfig[m] = contents.Config[m];
        doc.CProcess[m] = contents.Process[m];
        // The module address follows the array slot, whatever the file's record held.
        doc.CConfig[m].ModuleAddress = m;
        doc.CProcess[m].ModuleAddress = m;
        doc.CProcess[m].RecomputePercentFactors();
        // Installed modules are visited in ascending order and each overwrites levels 1 to 3, so
        // the highest installed one wins: with modules 0 and 5 installed, module 5's codes remain;
        // with none installed, the codes are left alone.
        if (CRV6200_Document::IsInstalled(installed, m))
            for (std::size_t level = 1; level <= 3; ++level)
                doc.PasswordManager.Code[level] = doc.CProcess[m].PasswordCode[level];
    }
    doc.InstalledModules = installed;
    doc.SetInstalledModules(installed);
    doc.ClearWritten();
    markSavedState(doc);
}

bool ConfigurationFile::Save(CRV6200_Document& doc, const std::filesystem::path& path,
                             Prompter& prompter, WindowRef owner)
{
    if (doc.LimitRangeError != 0) {
        prompter.beepAndAsk(owner, BeepKind::Asterisk, BoxIcon::Information,
                            LoadString(kConsistencyCaption), FormatString(kConsistencyText, {""}));
        return false;
    }

    const std::vector<std::uint8_t> bytes = ConfigFileCodec::Write(doc);
    if (auto error = FileAccess::ReplaceAtomically(path, bytes)) {
        stop(prompter, owner, kSaveCaption, FormatString(kCannotSave, {path.string(), error.message()}));
        return false;
    }

    // The file holds the installation in every module block; the records follow only now
    // that the file is safely written.
    for (std::uint8_t m = 0; m < kModuleCount; ++m)
        if (CRV6200_Document::IsInstalled(doc.InstalledModules, m))
            doc.CConfig[m].InstalledModulesCopy = doc.InstalledModules;
    markSavedState(doc);
    return true;
}

} // namespace rv
