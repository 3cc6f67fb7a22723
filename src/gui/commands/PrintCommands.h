#pragma once

#include <QString>

#include <functional>
#include <memory>

class QPrinter;

namespace rv::gui {

class RV6200_App;
class RV6200_MainFrame;

// "Print...", "Print Preview", "Printer Setup..." and "Export PDF...": the print-out of the
// current module. One printer object lives for the run, so the printer, paper and orientation
// chosen in any of the dialogs hold for every later print, preview and PDF.
class PrintCommands {
public:
    // Asks for the PDF file to write; an empty result cancels.
    using FileChooser = std::function<QString(const QString& suggestion)>;

    PrintCommands(RV6200_App& app, RV6200_MainFrame& frame);
    ~PrintCommands();
    PrintCommands(const PrintCommands&) = delete;
    PrintCommands& operator=(const PrintCommands&) = delete;

    void OnFilePrint();
    void OnFilePrintPreview();
    void OnFilePrintSetup();
    void OnFileExportPdf();

    // Writes the print-out to path with the page set up for the printer; a failure is reported
    // in a message box and returns false.
    bool ExportPdf(const QString& path);

    void setFileChooser(FileChooser chooser) { m_chooser = std::move(chooser); }
    // Made on first use: asking the print system for its printers waits for nobody at start-up.
    QPrinter& printer();

private:
    bool printTo(QPrinter& printer);
    void reportNotWritten(const QString& where);

    RV6200_App& m_app;
    RV6200_MainFrame& m_frame;
    std::unique_ptr<QPrinter> m_printer;
    FileChooser m_chooser;
};

} // namespace rv::gui
