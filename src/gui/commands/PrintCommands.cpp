/*
 * Prints, previews, sets up pages for and exports as PDF the current module's pages. All four
 * share one lazily created QPrinter, so a page setup chosen once also applies to later prints and
 * to the PDF page layout. printTo passes any page range and a footer from the document's path to
 * PrintOut::Print. A failed print or export is reported with NotWritten, naming the printer or
 * file.
 */
#include "gui/commands/PrintCommands.h"

#include "core/model/RV6200_Document.h"
#include "core/print/PrintStrings.h"
#include "core/ui/Prompter.h"
#include "gui/app/RV6200_App.h"
#include "gui/commands/CommandIds.h"
#include "gui/commands/DocumentFiles.h"
#include "gui/mainwin/RV6200_MainFrame.h"
#include "gui/platform/UiText.h"
#include "gui/print/PrintOut.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace rv::gui {

namespace {

// The list exists so the destructor can clear all four handlers.
constexpr int kCommands[] = {cmd::FilePrint, cmd::FilePrintPreview, cmd::FilePrintSetup, cmd::FileExportPdf};

} // namespace

PrintCommands::PrintCommands(RV6200_App& app, RV6200_MainFrame& frame)
    : m_app(app)
    , m_frame(frame)
{
    frame.setCommandHandler(cmd::FilePrint, [this] { OnFilePrint(); });
    frame.setCommandHandler(cmd::FilePrintPreview, [this] { OnFilePrintPreview(); });
    frame.setCommandHandler(cmd::FilePrintSetup, [this] { OnFilePrintSetup(); });
    frame.setCommandHandler(cmd::FileExportPdf, [this] { OnFileExportPdf(); });
    // The default PDF chooser; setDefaultSuffix appends ".pdf" to a name typed without one.
    m_chooser = [this](const QString& suggestion) {
        QFileDialog dialog(&m_frame, uiText(print_text::ExportPdfPrompt), suggestion);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setMimeTypeFilters({QStringLiteral("application/pdf")});
        dialog.setDefaultSuffix(QStringLiteral("pdf"));
        return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()
                   ? dialog.selectedFiles().first()
                   : QString();
    };
}

PrintCommands::~PrintCommands()
{
    for (int id : kCommands)
        m_frame.setCommandHandler(id, {});
}

QPrinter& PrintCommands::printer()
{
    // Created on first use and then kept, so the user's settings persist between commands.
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_printer->setDocName(uiText(print_text::ProgramTitle));
    }
    return *m_printer;
}

bool PrintCommands::printTo(QPrinter& target)
{
    const CRV6200_Document& doc = m_app.Document();
    int first = 0;
    int last = 0;
    // Only an explicit page range passes bounds; any other range passes first and last as 0.
    if (target.printRange() == QPrinter::PageRange) {
        first = target.fromPage();
        last = target.toPage();
    }
    return PrintOut::Print(target, doc, doc.CurrentModule, PrintOut::FooterFor(m_frame.files().pathName()),
                           first, last);
}

void PrintCommands::reportNotWritten(const QString& where)
{
    m_app.prompter().beepAndAsk(&m_frame, BeepKind::Stop, BoxIcon::Stop, LoadString(print_text::ProgramTitle),
                                FormatString(print_text::NotWritten, {where.toStdString()}));
}

void PrintCommands::OnFilePrint()
{
    const CRV6200_Document& doc = m_app.Document();
    // The page count depends on the paper, so the dialog offers the range of the current setup.
    QPrinter& chosen = printer();
    const int pages = CPrintLayout(doc, doc.CurrentModule, PrintOut::DeviceOf(chosen), {}).PageCount();
    // Clearing the range keeps an earlier print's range from being preselected.
    chosen.setFromTo(0, 0);
    QPrintDialog dialog(&chosen, &m_frame);
    dialog.setMinMax(1, pages);
    // printTo handles only all pages or a page range, so the other two choices are hidden.
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!printTo(chosen))
        reportNotWritten(chosen.outputFileName().isEmpty() ? chosen.printerName() : chosen.outputFileName());
}

void PrintCommands::OnFilePrintPreview()
{
    QPrintPreviewDialog dialog(&printer(), &m_frame);
    // The preview repaints through printTo on each request; its result is ignored there.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [this](QPrinter* printer) { printTo(*printer); });
    dialog.exec();
}

void PrintCommands::OnFilePrintSetup()
{
    QPageSetupDialog dialog(&printer(), &m_frame);
    dialog.exec();
}

void PrintCommands::OnFileExportPdf()
{
    const QString document = m_frame.files().pathName();
    // The suggestion keeps the document's folder and base name: "/d/plant.cfg" gives
    // "/d/plant.pdf", and "a.b.cfg" keeps "a.b". An untitled document gets no suggestion.
    const QString suggestion = document.isEmpty()
                                   ? QString()
                                   : QFileInfo(document).path() + QLatin1Char('/')
                                         + QFileInfo(document).completeBaseName() + QStringLiteral(".pdf");
    const QString path = m_chooser ? m_chooser(suggestion) : QString();
    if (!path.isEmpty())
        ExportPdf(path);
}

bool PrintCommands::ExportPdf(const QString& path)
{
    const CRV6200_Document& doc = m_app.Document();
    // printer() supplies the page layout, so the PDF matches the current page setup; it creates
    // the printer if none exists yet.
    if (PrintOut::WritePdf(path, printer().pageLayout(), doc, doc.CurrentModule,
                           PrintOut::FooterFor(m_frame.files().pathName())))
        return true;
    reportNotWritten(path);
    return false;
}

} // namespace rv::gui
