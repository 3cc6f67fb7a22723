/*
 * Tests printing, preview and PDF export of a configuration end to end, reading the produced PDFs
 * back with pdftotext and pdfinfo. The fixture starts the application and takes its print
 * commands, and SaveInstallation writes a configuration file with modules 1 and 3 for the tests to
 * open through the window. The print commands own a single printer whose settings carry over
 * between commands. Single-shot timers handle the modal print and preview dialogs once their event
 * loops run. The last test runs the program itself from the command line with no display.
 */
#include "GuiHarness.h"

#include "core/model/ConfigurationFile.h"
#include "core/model/RV6200_Document.h"
#include "core/print/PrintLayout.h"
#include "gui/commands/CommandIds.h"
#include "gui/commands/DocumentFiles.h"
#include "gui/commands/PrintCommands.h"
#include "gui/mainwin/RV6200_MainFrame.h"
#include "gui/print/PrintOut.h"
#include "support/TempDir.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>

using namespace rv;
using namespace rv::gui;
using rv::test::AppHarness;

namespace {

// The text of each page of a PDF, as pdftotext reads it back.
QStringList PdfPages(const QString& pdf)
{
    // Runs pdftotext with -layout, writing to stdout, and waits at most 60 s. A timeout or a
    // non-zero exit gives an empty list, which the callers' page-count asserts then reject.
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    // Splitting on form feeds leaves an empty last piece, e.g. two pages give three pieces, so the
    // trailing blank one is dropped.
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty())
        pages.pop_back(); // pdftotext ends every page with a form feed
    return pages;
}

// Each page carries the header of this module and its own page number.
void ExpectHeaders(const QStringList& pages, int module)
{
    for (int i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE("page " + std::to_string(i + 1));
        const QString& page = pages[i];
        EXPECT_TRUE(page.contains(QStringLiteral("Tachometer RV6200")));
        EXPECT_TRUE(page.contains(QStringLiteral("Module Address %1").arg(module)));
        // The total in 'Side i of n' must equal the number of pages read back, so a page count
        // that is wrong anywhere fails every page.
        EXPECT_TRUE(page.contains(QStringLiteral("Side %1 of %2").arg(i + 1).arg(pages.size())));
        EXPECT_TRUE(page.contains(QStringLiteral("Printing Date")));
    }
}

struct PrintFixture : ::testing::Test {
    void SetUp() override
    {
        // A fatal failure in SetUp skips the test body, so no test runs without pdftotext or a
        // started application.
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            << "pdftotext (poppler-utils) is needed";
        ASSERT_TRUE(h.start());
        frame = h.app->MainFrame();
        print = h.app->printCommands();
        ASSERT_NE(print, nullptr);
    }

    // A configuration file with modules 1 and 3, module 3 with a process name to look for.
    QString SaveInstallation()
    {
        // A separate document is saved so the tests load it the way a user file is loaded; 0b1010
        // sets bits 1 and 3.
        CRV6200_Document doc;
        doc.SetInstalledModules(0b1010);
        doc.CommitInstallation();
        doc.CProcess[3].SetProcessName("KILN-3");
        doc.CProcess[1].SetProcessName("FAN-1");
        const auto path = dir.file("plant.rvc");
        EXPECT_TRUE(ConfigurationFile::Save(doc, path, h.prompter));
        return QString::fromStdString(path.string());
    }

    AppHarness h;
    RV6200_MainFrame* frame = nullptr;
    PrintCommands* print = nullptr;
    rv::test::TempDir dir;
};

} // namespace

TEST_F(PrintFixture, PrintCommandsNeedAnInstalledModulePrinterSetupDoesNot)
{
    // With nothing installed only Printer Setup is offered; after the file is opened all four
    // print commands are.
    frame->updateCommandStates();
    for (int id : {cmd::FilePrint, cmd::FilePrintPreview, cmd::FileExportPdf})
        EXPECT_FALSE(frame->action(id)->isEnabled()) << id;
    EXPECT_TRUE(frame->action(cmd::FilePrintSetup)->isEnabled());

    ASSERT_TRUE(frame->files().OpenDocumentFile(SaveInstallation(), false));
    frame->updateCommandStates();
    for (int id : {cmd::FilePrint, cmd::FilePrintPreview, cmd::FileExportPdf, cmd::FilePrintSetup})
        EXPECT_TRUE(frame->action(id)->isEnabled()) << id;
}

TEST_F(PrintFixture, ExportedPdfOfTheCurrentModuleReadsBackPageByPage)
{
    const QString rvc = SaveInstallation();
    ASSERT_TRUE(frame->files().OpenDocumentFile(rvc, false));
    h.app->Document().CurrentModule = 3;
    const QString pdf = QString::fromStdString(dir.file("plant.pdf").string());
    QString suggested;
    // The chooser stands in for the file dialog. It records the suggested name, which is the
    // configuration file's name with .pdf in the same folder, and returns the target.
    print->setFileChooser([&](const QString& suggestion) {
        suggested = suggestion;
        return pdf;
    });
    frame->action(cmd::FileExportPdf)->trigger();
    EXPECT_EQ(suggested, QString::fromStdString(dir.file("plant.pdf").string()));
    EXPECT_EQ(h.prompter.boxCount(), 0u);

    const QStringList pages = PdfPages(pdf);
    // At least three pages come back: system settings with the process name on the first,
    // configuration parameters from the second on, and input card settings on the last, each with
    // the file name and change date.
    ASSERT_GE(pages.size(), 3);
    ExpectHeaders(pages, 3);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("KILN-3")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("< System Settings >")));
    EXPECT_FALSE(pages[0].contains(QStringLiteral("Configuration Parameter")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Configuration Parameter")));
    EXPECT_TRUE(pages.back().contains(QStringLiteral("Input Card Settings")));
    for (const QString& page : pages) {
        EXPECT_TRUE(page.contains(QStringLiteral("plant.rvc")));
        EXPECT_TRUE(page.contains(QStringLiteral("Last changed")));
    }
}

TEST_F(PrintFixture, PrintDialogPrintsTheChosenPagesWithTheirOwnNumbers)
{
    ASSERT_TRUE(frame->files().OpenDocumentFile(SaveInstallation(), false));
    const QString pdf = QString::fromStdString(dir.file("printed.pdf").string());
    // The print commands' single printer is switched to PDF output into the temp folder, so
    // printing produces a file to read back.
    QPrinter& printer = print->printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    bool sawDialog = false;
    // A zero timer fires inside the modal print dialog's event loop. It finds the visible dialog,
    // sets pages 2 to 3 of 3 and accepts it.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QPrintDialog*>(w);
            if (!dialog || !dialog->isVisible())
                continue;
            sawDialog = true;
            EXPECT_EQ(dialog->minPage(), 1);
            EXPECT_EQ(dialog->maxPage(), 3);
            // What choosing "Pages 2 to 3" in the dialog leaves on the printer.
            dialog->printer()->setPrintRange(QPrinter::PageRange);
            dialog->printer()->setFromTo(2, 3);
            dialog->done(QDialog::Accepted);
        }
    });
    frame->action(cmd::FilePrint)->trigger();
    ASSERT_TRUE(sawDialog);
    EXPECT_EQ(h.prompter.boxCount(), 0u);
    const QStringList pages = PdfPages(pdf);
    // Only the two chosen pages are printed, yet each keeps the number it has in the full
    // print-out.
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Side 2 of 3")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Side 3 of 3")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Configuration Parameter")));
}

TEST_F(PrintFixture, PaperChosenForThePrinterHoldsForLaterExports)
{
    ASSERT_TRUE(frame->files().OpenDocumentFile(SaveInstallation(), false));
    // Reads the pdfinfo line 'Page size: W x H pts'. After splitting on spaces the width is word 2
    // and the height word 4, and a shorter line gives an empty size.
    auto pageSize = [](const QString& pdf) {
        QProcess p;
        p.start(QStringLiteral("pdfinfo"), {pdf});
        p.waitForFinished(60000);
        const QString info = QString::fromUtf8(p.readAllStandardOutput());
        const auto at = info.indexOf(QStringLiteral("Page size:"));
        const QStringList words = info.mid(at).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        return words.size() > 4 ? QSizeF(words[2].toDouble(), words[4].toDouble()) : QSizeF();
    };
    // What the page setup dialog does to the one printer of the run.
    print->printer().setPageSize(QPageSize(QPageSize::A4));
    print->printer().setPageOrientation(QPageLayout::Landscape);
    const QString pdf = QString::fromStdString(dir.file("landscape.pdf").string());
    ASSERT_TRUE(print->ExportPdf(pdf));
    const QSizeF size = pageSize(pdf);
    // Landscape set on the shared printer carries over to ExportPdf, so the page is wider than
    // high; the opened file's module 1 is the one exported.
    EXPECT_GT(size.width(), size.height());
    ExpectHeaders(PdfPages(pdf), 1);
}

TEST_F(PrintFixture, AFailedExportSaysSoAndLeavesNoFile)
{
    ASSERT_TRUE(frame->files().OpenDocumentFile(SaveInstallation(), false));
    const QString missingFolder = QString::fromStdString(dir.file("no/such/folder/x.pdf").string());
    // The folder does not exist, so the export fails with one box naming the path and leaves no
    // file behind.
    EXPECT_FALSE(print->ExportPdf(missingFolder));
    ASSERT_EQ(h.prompter.boxCount(), 1u);
    EXPECT_EQ(h.prompter.boxes()[0].text, "The print-out could not be written to " + missingFolder.toStdString() + ".");
    EXPECT_FALSE(std::filesystem::exists(missingFolder.toStdString()));
}

TEST_F(PrintFixture, PreviewShowsTheSamePagesAsTheLayoutAndANewConfigurationIsNotSaved)
{
    // Module 0 is installed straight in the application's document, so this configuration has
    // never been saved to a file.
    h.app->Document().SetInstalledModules(0b1);
    h.app->Document().CommitInstallation();
    frame->updateCommandStates();
    int previewPages = -1;
    bool sawPreview = false;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QPrintPreviewDialog*>(w);
            if (!dialog || !dialog->isVisible())
                continue;
            sawPreview = true;
            if (auto* preview = dialog->findChild<QPrintPreviewWidget*>())
                previewPages = preview->pageCount();
            dialog->reject();
        }
    });
    frame->action(cmd::FilePrintPreview)->trigger();
    ASSERT_TRUE(sawPreview);
    // The preview must show as many pages as the layout computes for module 0 on the print
    // commands' printer.
    const int expected = CPrintLayout(h.app->Document(), 0, PrintOut::DeviceOf(print->printer()), {}).PageCount();
    EXPECT_EQ(previewPages, expected);

    // The same never-saved configuration as a PDF: its footer says so.
    const QString pdf = QString::fromStdString(dir.file("new.pdf").string());
    ASSERT_TRUE(print->ExportPdf(pdf));
    const QStringList pages = PdfPages(pdf);
    ASSERT_FALSE(pages.isEmpty());
    ExpectHeaders(pages, 0);
    for (const QString& page : pages)
        EXPECT_TRUE(page.contains(QStringLiteral("File not saved!")));
}

TEST_F(PrintFixture, CommandLinePrintsWithoutADisplayAndRefusesWhatItCannotPrint)
{
    const QString rvc = SaveInstallation();
    const QString program = QString::fromStdString(
        (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "rv6200").string());
    // The program is expected next to the test executable, located through the /proc/self/exe
    // link.
    ASSERT_TRUE(QFileInfo::exists(program));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With the platform and display variables removed no display is available, so printing must
    // work headless.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("HOME"), QString::fromStdString(dir.path().string())); // no settings touched

    struct Run {
        int exitCode;
        QString err;
    };
    auto run = [&](QStringList args) {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(program, args);
        // Each run waits up to 120 s and returns the exit code together with everything written to
        // standard error.
        EXPECT_TRUE(p.waitForFinished(120000));
        return Run{p.exitCode(), QString::fromUtf8(p.readAllStandardError())};
    };
    const QString out = QString::fromStdString(dir.file("cli.pdf").string());

    // Without --module: the lowest installed module.
    Run r = run({QStringLiteral("--print-to-pdf"), out, rvc});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    QStringList pages = PdfPages(out);
    ASSERT_GE(pages.size(), 3);
    ExpectHeaders(pages, 1);
    // FAN-1 on the first page confirms that module 1, not module 3, was printed.
    EXPECT_TRUE(pages[0].contains(QStringLiteral("FAN-1")));

    r = run({QStringLiteral("--print-to-pdf"), out, QStringLiteral("--module"), QStringLiteral("3"), rvc});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    pages = PdfPages(out);
    ASSERT_GE(pages.size(), 3);
    ExpectHeaders(pages, 3);

    const QString refused = QString::fromStdString(dir.file("refused.pdf").string());
    struct Case {
        QStringList args;
        const char* message;
    };
    // Each refusal must exit with 2, name its cause on standard error and write no PDF. Module 2
    // is not among the installed 1 and 3, module 16 is refused the same way, the configuration
    // file is missing, and a module that is not a number gets the usage text.
    const Case cases[] = {
        {{QStringLiteral("--print-to-pdf"), refused, QStringLiteral("--module"), QStringLiteral("2"), rvc},
         "module 2 is not installed"},
        {{QStringLiteral("--print-to-pdf"), refused, QStringLiteral("--module"), QStringLiteral("16"), rvc},
         "module 16 is not installed"},
        {{QStringLiteral("--print-to-pdf"), refused, QString::fromStdString(dir.file("missing.rvc").string())},
         "missing.rvc"},
        {{QStringLiteral("--print-to-pdf"), refused, QStringLiteral("--module"), QStringLiteral("x"), rvc},
         "usage"},
    };
    for (const Case& c : cases) {
        r = run(c.args);
        EXPECT_EQ(r.exitCode, 2) << c.message;
        EXPECT_TRUE(r.err.contains(QLatin1String(c.message))) << r.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(refused)) << c.message;
    }
}
