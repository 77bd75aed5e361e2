// Vantrel: starts the desktop, loads the main window and runs until it closes.

#include "CommandLine.h"
#include "DesktopScale.h"
#include "DisplayCheck.h"
#include "Form1.h"
#include "QtHostServices.h"
#include "frmAbout.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    if (const auto status = vantrel::AnswerCommandLine(argc, argv))
        return *status;
    if (const auto problem = vantrel::DisplayProblem(argc, argv)) {
        std::fprintf(stderr, "vantrel: %s\n", problem->c_str());
        return 1;
    }
    // The desktop's scale, in whole steps: the window enlarges its pictures
    // pixel by pixel.
    vantrel::DesktopScale scale;
    vantrel::QtHostServices::SilenceQtDiagnostics();
    QApplication app(argc, argv);
    scale.RestoreUserEnvironment();
    // Ties the window to its menu entry and icon on desktops that match by id.
    QGuiApplication::setDesktopFileName(QStringLiteral(VANTREL_APP_ID));
    vantrel::QtHostServices host;
    vantrel::Form1 window(host, [&host, &window] { vantrel::frmAbout::Open(host, &window); });
    QApplication::setWindowIcon(window.windowIcon());

    window.Load();
    // The sounds and the audio output are made ready when the player comes
    // to the window, after its first picture is on the screen.
    QObject::connect(&window, &vantrel::Form1::PlayerArrived, &window, [&host] { host.PreloadSounds(); },
                     Qt::QueuedConnection);
    window.show();
    return app.exec();
}
