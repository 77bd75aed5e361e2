// Vantrel: starts the desktop, loads the main window and runs until it closes.

#include "about/frmAbout.h"
#include "app/CommandLine.h"
#include "app/DesktopScale.h"
#include "app/DisplayCheck.h"
#include "host/QtHostServices.h"
#include "host/QuitSignals.h"
#include "main_window/Form1.h"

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

    window.Load();
    // The sounds and the audio output are made ready when the player comes
    // to the window, after its first picture is on the screen.
    QObject::connect(
        &window, &vantrel::Form1::PlayerArrived, &window, [&host] { host.PreloadSounds(); }, Qt::QueuedConnection);
    // However the program ends, the window's place is saved: closing the
    // window saves it; a signal (logout, shutdown) or the session manager's
    // quit ends the event loop, and aboutToQuit saves it then. Before the
    // session ends, the session manager may also ask to save data now.
    vantrel::CallOnQuitSignals([] { QCoreApplication::quit(); });
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &window, [&window] { window.Finish(); });
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &window, [&window] { window.SavePlace(); });
    window.show();
    // The same icon for the program's other windows. Given after the window
    // exists: given before, the window would send its pictures to the X
    // server twice, once as the program's icon and once as its own.
    QApplication::setWindowIcon(window.windowIcon());
    return app.exec();
}
