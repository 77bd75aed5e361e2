// Vantrel: starts the desktop, loads the main window and runs until it closes.

#include "DisplayCheck.h"
#include "Form1.h"
#include "QtHostServices.h"
#include "frmAbout.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    if (const auto problem = vantrel::DisplayProblem(argc, argv)) {
        std::fprintf(stderr, "vantrel: %s\n", problem->c_str());
        return 1;
    }
    // The panel is a pixel picture: it is shown unscaled whatever the DPI.
    if (qEnvironmentVariableIsEmpty("QT_ENABLE_HIGHDPI_SCALING"))
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");

    vantrel::QtHostServices::SilenceQtDiagnostics();
    QApplication app(argc, argv);
    vantrel::QtHostServices host;
    vantrel::Form1 window(host, [&host, &window] { vantrel::frmAbout::Open(host, &window); });
    QApplication::setWindowIcon(window.windowIcon());

    window.Load();
    window.show();
    // The sounds are read once the first picture is up.
    QTimer::singleShot(0, &window, [&host] { host.PreloadSounds(); });
    return app.exec();
}
