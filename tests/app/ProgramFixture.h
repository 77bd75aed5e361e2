#pragma once

// The real program, started as a user starts it: on the test's X server with
// a private settings folder, found and closed through the X server.

#include "core/LatchBoard.h"
#include "design/PanelLayout.h"
#include "tests/main_window/GuiTestSupport.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

// Rectangles in failure messages as "x, y w x h".
inline void PrintTo(const QRect& r, std::ostream* os)
{
    *os << r.x() << ", " << r.y() << " " << r.width() << " x " << r.height();
}

namespace vantrel::testing {

// The longest a prompt answer of the program may take: a key press to show,
// the window's close to end it. A program that waits for a sound server
// that does not answer waits for the sound output's patience, a second, or
// for libpulse's reply timeout, 30 s; one that does not wait answers within
// a few tens of milliseconds, a few hundred on a heavily loaded machine.
inline constexpr qint64 kPromptMs = 500;

class VantrelProgram : public ::testing::Test {
protected:
    QString ConfFile() const { return config.path() + "/Brennow/Vantrel.conf"; }

    void WriteSaved(const QString& top, const QString& left)
    {
        QSettings conf(ConfFile(), QSettings::IniFormat);
        conf.setValue("Top", top);
        conf.setValue("Left", left);
    }
    QString Saved(const char* key) const { return QSettings(ConfFile(), QSettings::IniFormat).value(key).toString(); }

    QProcessEnvironment Environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // A desktop session's usual folders, private to this test.
        env.insert("XDG_CONFIG_HOME", config.path());
        env.insert("XDG_RUNTIME_DIR", runtime.path());
        return env;
    }

    // Starts the program and waits for its window; 0 when none appears.
    unsigned long Start(const QStringList& extraEnvironment = {})
    {
        QProcessEnvironment env = Environment();
        for (const QString& setting : extraEnvironment)
            env.insert(setting.section('=', 0, 0), setting.section('=', 1));
        program.setProcessEnvironment(env);
        program.start(VANTREL_PROGRAM, {});
        if (!program.waitForStarted(kPatientMs))
            return 0;
        return FindWindow("^Vantrel$");
    }

    // The program's first visible window whose name matches (both must hold:
    // xdotool takes either by default); 0 when none appears.
    unsigned long FindWindow(const QString& name)
    {
        QProcess search;
        search.start("xdotool", {"search", "--sync", "--all", "--onlyvisible", "--pid",
                                 QString::number(program.processId()), "--name", name});
        if (!search.waitForFinished(kPatientMs)) {
            search.kill();
            search.waitForFinished();
            return 0;
        }
        return search.readAllStandardOutput().split('\n').value(0).trimmed().toULong();
    }

    static QRect Geometry(unsigned long window)
    {
        QProcess xdotool;
        xdotool.start("xdotool", {"getwindowgeometry", "--shell", QString::number(window)});
        xdotool.waitForFinished(kPatientMs);
        QRect r;
        for (const QByteArray& line : xdotool.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> kv = line.split('=');
            if (kv.size() != 2)
                continue;
            const int v = kv[1].toInt();
            if (kv[0] == "X")
                r.moveLeft(v);
            if (kv[0] == "Y")
                r.moveTop(v);
            if (kv[0] == "WIDTH")
                r.setWidth(v);
            if (kv[0] == "HEIGHT")
                r.setHeight(v);
        }
        return r;
    }

    void CloseAndWait(unsigned long window)
    {
        ASSERT_TRUE(SendDeleteWindow(window));
        ASSERT_TRUE(program.waitForFinished(kPatientMs)) << "the program ends when its window closes";
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
        EXPECT_EQ(program.readAllStandardOutput(), "");
        EXPECT_EQ(program.readAllStandardError(), "") << "the program prints nothing";
    }

    // The latches as the screen shows them, for a window whose client area
    // starts at `origin`: a red field is lit, the picture's blue is dark.
    // Empty when a field shows anything else (a repaint half done).
    static std::optional<LatchBoard> ShownBoard(const QPoint& origin)
    {
        const QImage screen = GrabScreen(QRect(origin, QSize(panel::kPictureWidth, panel::kPictureHeight)));
        LatchBoard board;
        for (int k = 1; k <= LatchBoard::kLatchCount; ++k) {
            const panel::Box field = panel::FieldBox(k);
            const QRgb pixel = screen.pixel(field.x + field.w / 2, field.y + field.h / 2);
            if (pixel == qRgb(panel::kLitField.r, panel::kLitField.g, panel::kLitField.b))
                board.SetLit(k);
            else if (pixel != qRgb(panel::kLatchBlue.r, panel::kLatchBlue.g, panel::kLatchBlue.b))
                return std::nullopt;
        }
        return board;
    }

    void TearDown() override
    {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished();
        }
    }

    QTemporaryDir config;
    QTemporaryDir runtime;  // created 0700, as a session's runtime folder is
    QProcess program;
};

// How many scale x scale blocks of `shot` are not exactly the matching
// pixel of `picture`. Where the picture is transparent and `seeThrough`
// holds, the screen beneath shows, so the block need only be uniform.
inline int BlocksNotMatching(const QImage& shot, const QImage& picture, int scale, bool seeThrough)
{
    int wrong = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb want = picture.pixel(x, y);
            const QRgb first = shot.pixel(scale * x, scale * y);
            bool ok = (seeThrough && qAlpha(want) == 0) || first == want;
            for (int d = 1; d < scale * scale; ++d)
                ok = ok && shot.pixel(scale * x + d % scale, scale * y + d / scale) == first;
            wrong += !ok;
        }
    return wrong;
}

}  // namespace vantrel::testing
