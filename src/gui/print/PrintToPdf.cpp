/*
 * Prints a configuration file to a PDF without a window. RunPrintToPdf opens the file with a
 * prompter that writes each message box to standard error, then picks the requested module or else
 * the lowest installed one. It writes that module's print-out on A4 portrait with 10 mm margins.
 * Each failure prints one line and returns kPrintToPdfFailed; success returns kPrintToPdfDone.
 */
#include "gui/print/PrintToPdf.h"

#include "core/model/ConfigurationFile.h"
#include "core/model/RV6200_Document.h"
#include "core/ui/Prompter.h"
#include "gui/print/PrintOut.h"

#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>

#include <cstdio>
#include <string>

namespace rv::gui {

namespace {

// The file checks' message boxes as "caption: text" lines; nobody is there to answer, so a
// question gets the answer that changes nothing.
class StderrLines final : public Prompter {
public:
    BoxAnswer ask(WindowRef, BoxIcon, std::string_view caption, std::string_view text,
                  BoxButtons buttons) override
    {
        std::string line(caption);
        line += ": ";
        // Newlines become spaces, so each box makes exactly one stderr line.
        for (char c : text)
            line += c == '\n' ? ' ' : c;
        Complain(line);
        // Ok and OkCancel boxes answer Ok. YesNo and YesNoCancel boxes answer No.
        return buttons == BoxButtons::Ok || buttons == BoxButtons::OkCancel ? BoxAnswer::Ok : BoxAnswer::No;
    }
    void beep(BeepKind) override {}

    static void Complain(const std::string& line) { std::fprintf(stderr, "rv6200: %s\n", line.c_str()); }
};

} // namespace

int RunPrintToPdf(const PrintToPdfRequest& request)
{
    // The absolute path is used so that the footer and the messages name the file fully, whatever
    // the working directory.
    const QString input = QFileInfo(request.configurationFile).absoluteFilePath();
    CRV6200_Document doc;
    StderrLines prompter;
    if (!ConfigurationFile::Open(doc, QFile::encodeName(input).toStdString(), prompter))
        return kPrintToPdfFailed;

    int module = request.module;
    // A negative module means none was asked for, and the choice falls to the lowest installed
    // module.
    if (module < 0) {
        if (doc.InstalledModules == 0) {
            StderrLines::Complain("no module is installed in " + input.toStdString());
            return kPrintToPdfFailed;
        }
        module = doc.LowestInstalledModule();
    } else if (module >= kModuleCount || !CRV6200_Document::IsInstalled(doc.InstalledModules, std::uint8_t(module))) {
        StderrLines::Complain("module " + std::to_string(module) + " is not installed in " + input.toStdString());
        return kPrintToPdfFailed;
    }

    // The paper of the installations' home market; the GUI prints on what the printer is set to.
    const QPageLayout page(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                           QPageLayout::Millimeter);
    // The footer is made from the absolute input path, with the current time.
    if (!PrintOut::WritePdf(request.pdfFile, page, doc, std::uint8_t(module), PrintOut::FooterFor(input))) {
        StderrLines::Complain("could not write " + request.pdfFile.toStdString());
        return kPrintToPdfFailed;
    }
    return kPrintToPdfDone;
}

} // namespace rv::gui
