#include "gui/app/RV6200_App.h"
#include "gui/mainwin/RV6200_MainFrame.h"
#include "gui/platform/QtPrompter.h"
#include "gui/platform/QtSettingsStore.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[])
{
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
    parser.addOptions({demo, modules, screenshot, screenshotDelay});
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("RV6200 configuration file (*.rvc) to open."),
                                 QStringLiteral("[file]"));
    parser.process(qapp);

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
    prompter.setFallbackOwner(app.MainFrame());

    if (parser.isSet(screenshot)) {
        const QString file = parser.value(screenshot);
        QTimer::singleShot(parser.value(screenshotDelay).toInt(), &qapp, [&app, file] {
            if (!app.MainFrame()->grab().save(file))
                std::fprintf(stderr, "could not write %s\n", qPrintable(file));
        });
    }

    const int result = qapp.exec();
    app.ExitInstance();
    settings.sync();
    return result;
}
