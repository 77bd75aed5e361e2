#include "app/CommandLine.h"

#include "design/Version.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

namespace vantrel {
namespace {

QStringList Arguments(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

}  // namespace

std::optional<int> AnswerCommandLine(int argc, char** argv)
{
    QCommandLineParser parser;
    // Qt's own options are single-dash words (-display, -platform, -reverse):
    // read them as words, never as bundles of one-letter options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Open a digital safe by putting out its fifteen latch lights.\n"
                       "The game takes no options of its own; Qt's options choose where its window is shown."));
    // --help-all names the same text: the Qt options that matter are listed here.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("help-all")},
                                  QStringLiteral("Displays help on commandline options."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    // Handled by Qt when the window starts; declared so that their values
    // are read as values and so that the help lists them.
    parser.addOption({QStringLiteral("platform"),
                      QStringLiteral("Qt's platform plugin: xcb (X11, also through XWayland) or wayland."),
                      QStringLiteral("name")});
    parser.addOption({QStringLiteral("display"), QStringLiteral("The X display to show the window on (xcb)."),
                      QStringLiteral("display")});

    // Anything unknown is left for Qt, or ignored, as it always was.
    parser.parse(Arguments(argc, argv));
    const bool wantsHelp = parser.isSet(help);
    if (!wantsHelp && !parser.isSet(version))
        return std::nullopt;

    QCoreApplication::setApplicationName(QStringLiteral("Vantrel"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(design::kVersion));
    const QCoreApplication app(argc, argv);  // the program's name in the usage line
    const QString text = wantsHelp ? parser.helpText()
                                   : QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion()
                                         + u'\n';
    std::fputs(text.toLocal8Bit().constData(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace vantrel
