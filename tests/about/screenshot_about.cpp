// Opens the About window as the player sees it and saves a picture of it,
// read from the X server, to the file named on the command line.

#include "about/frmAbout.h"
#include "tests/support/RecordingHostServices.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 2)
        return 2;
    const QString file = QString::fromLocal8Bit(argv[1]);
    vantrel::testing::RecordingHostServices host;
    bool saved = false;
    QTimer::singleShot(0, [&] {
        QWidget* form = nullptr;
        const bool up = QTest::qWaitFor(
            [&] { return (form = QApplication::activeModalWidget()) && form->isActiveWindow(); });
        if (up) {
            QTest::qWait(200);
            const QRect r = form->frameGeometry();
            saved = QGuiApplication::primaryScreen()->grabWindow(0, r.x(), r.y(), r.width(), r.height()).save(file);
            form->close();
        }
    });
    vantrel::frmAbout::Open(host, nullptr);
    return saved ? 0 : 1;
}
