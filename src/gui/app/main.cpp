/*
 * Starts the program. It picks a display-less Qt platform when only a PDF print is wanted, sets
 * the application's names and version, and parses the command line. A --print-to-pdf or --module
 * request is checked and handed to RunPrintToPdf without building the application object.
 * Otherwise the options fill StartOptions and the application runs on the Qt settings store and
 * prompter; after the event loop, ExitInstance stores the port before the settings are synced.
 */
#include "gui/app/RV6200_App.h"
#include "gui/mainwin/RV6200_MainFrame.h"
#include "gui/platform/QtPrompter.h"
#include "gui/platform/QtSettingsStore.h"
#include "gui/print/PrintToPdf.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// A print to PDF needs no display: unless a platform was named, take the one that has none.
void ChooseHeadlessPlatformForPrintToPdf(int argc, char* argv[])
{
    bool printToPdf = false;
    for (int i = 1; i < argc; ++i) {
        // The lengths 10 and 15 are those of "-platform=" and "--print-to-pdf=". A platform named
        // on the command line always wins, even when it comes after --print-to-pdf.
        if (std::strcmp(argv[i], "-platform") == 0 || std::strncmp(argv[i], "-platform=", 10) == 0)
            return;
        printToPdf = printToPdf || std::strcmp(argv[i], "--print-to-pdf") == 0
                     || std::strncmp(argv[i], "--print-to-pdf=", 15) == 0;
    }
    // The platform must be chosen before QApplication is built, and an already set QT_QPA_PLATFORM
    // is left as it is.
    if (printToPdf && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

} // namespace

int main(int argc, char* argv[])
{
    ChooseHeadlessPlatformForPrintToPdf(argc, argv);
    QApplication qapp(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Morvel"));
    QApplication::setApplicationName(QStringLiteral("RV6200"));
    QApplication::setApplicationVersion(QString::fromLatin1(rv::gui::RV6200_App::kProgramVersion));
    QApplication::setDesktopFileName(QStringLiteral("rv6200"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Tachometer RV6200"));
    parser.addHelpOption();
    parser.addVersionOption();
    QCommandLineOption demo(QStringLiteral("demo"),
                            QStringLiteral("Run on a simulated installation mapped to COM1."));
    QCommandLineOption modules(QStringLiteral("demo-modules"),
                               QStringLiteral("Modules of the demo installation, e.g. 0@0.22,3@0.18."),
                               QStringLiteral("list"));
    QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                  QStringLiteral("Save a picture of the window to <file> after <ms>."),
                                  QStringLiteral("file"));
    QCommandLineOption screenshotDelay(QStringLiteral("screenshot-delay"),
                                       QStringLiteral("Delay before the picture, ms."),
                                       QStringLiteral("ms"), QStringLiteral("1500"));
    QCommandLineOption printToPdf(QStringLiteral("print-to-pdf"),
                                  QStringLiteral("Write the print-out of [file] to <pdf> and exit, without a window."),
                                  QStringLiteral("pdf"));
    QCommandLineOption printModule(QStringLiteral("module"),
                                   QStringLiteral("Module address to print (default: the lowest installed)."),
                                   QStringLiteral("n"));
    parser.addOptions({demo, modules, screenshot, screenshotDelay, printToPdf, printModule});
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("RV6200 configuration file (*.rvc) to open."),
                                 QStringLiteral("[file]"));
    parser.process(qapp);

    // --module alone also enters this branch and is rejected, since it only has a use together
    // with a PDF print.
    if (parser.isSet(printToPdf) || parser.isSet(printModule)) {
        rv::gui::PrintToPdfRequest request;
        request.pdfFile = parser.value(printToPdf);
        bool numeric = true;
        if (parser.isSet(printModule))
            request.module = parser.value(printModule).toInt(&numeric);
        // Usage is printed unless there is an output file, exactly one configuration file and a
        // numeric, non-negative module. So "--module x" fails toInt, and "--module -1" is refused.
        if (!parser.isSet(printToPdf) || parser.positionalArguments().size() != 1 || !numeric
            || (parser.isSet(printModule) && request.module < 0)) {
            std::fputs("usage: rv6200 --print-to-pdf OUT.pdf [--module N] FILE.rvc\n", stderr);
            return rv::gui::kPrintToPdfFailed;
        }
        request.configurationFile = parser.positionalArguments().first();
        return rv::gui::RunPrintToPdf(request);
    }

    rv::gui::StartOptions options;
    options.demo = parser.isSet(demo);
    if (parser.isSet(modules))
        options.demoModules = parser.value(modules).toStdString();
    if (!parser.positionalArguments().isEmpty())
        options.file = parser.positionalArguments().first();

    rv::gui::QtSettingsStore settings;
    rv::gui::QtPrompter prompter;
    rv::gui::RV6200_App app(settings, prompter);
    if (!app.InitInstance(options))
        return 1;
    // Only after InitInstance is there a main window to hand to the prompter.
    prompter.setFallbackOwner(app.MainFrame());

    if (parser.isSet(screenshot)) {
        const QString file = parser.value(screenshot);
        // A delay that is not a number reads as 0, so the picture is taken as soon as the event
        // loop runs. The lambda holds app by reference, and app lives until main returns.
        QTimer::singleShot(parser.value(screenshotDelay).toInt(), &qapp, [&app, file] {
            if (!app.MainFrame()->grab().save(file))
                std::fprintf(stderr, "could not write %s\n", qPrintable(file));
        });
    }

    const int result = qapp.exec();
    // ExitInstance writes the port into the settings, so it must run before sync.
    app.ExitInstance();
    settings.sync();
    return result;
}
