// Writes every picture of the game as a PNG file into the folder named on
// the command line. Run at build time; the files are then embedded.

#include "assets/images/CursorColours.h"
#include "assets/images/generator/Art.h"
#include "assets/images/generator/CurFile.h"
#include "assets/images/generator/Cursors.h"
#include "assets/images/generator/IcoFile.h"
#include "assets/images/generator/Icons.h"
#include "assets/images/generator/PanelPicture.h"
#include "design/PanelLayout.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace vantrel::imagegen;

bool Save(const QImage& image, const QDir& dir, const char* name)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    if (image.save(path, "PNG"))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

bool SaveBytes(const QByteArray& bytes, const QDir& dir, const char* name)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile file(path);
    if (!bytes.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush())
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

// The web edition's icons, in their own folder: the padlock at the sizes a
// web app's manifest asks for (6 and 16 times the 32), the maskable one on
// the status field's grey, against which the padlock's black outline shows,
// and the favicon with the hand-drawn 16 and the 32.
bool SaveWebIcons(const QDir& dir, const Canvas& padlock)
{
    if (!dir.exists() && !QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(dir.path()));
        return false;
    }
    const vantrel::panel::Rgb grey = vantrel::panel::kRuleGrey;
    bool ok = Save(ScaleUp(padlock, 6).toImage(), dir, "icon-192.png");
    ok = Save(ScaleUp(padlock, 16).toImage(), dir, "icon-512.png") && ok;
    ok = Save(DrawMaskablePadlock(qRgb(grey.r, grey.g, grey.b)).toImage(), dir, "icon-maskable-512.png") && ok;
    ok = SaveBytes(IcoFile({DrawPadlock16().toImage(), padlock.toImage()}), dir, "favicon.ico") && ok;
    return ok;
}

// The Windows edition's icon (the padlock at every size the main window's
// icon has) and its two hands at one, two and three times their size, for
// the display's whole-number scale.
bool SaveWindowsFiles(const QDir& dir, const Canvas& padlock)
{
    if (!dir.exists() && !QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(dir.path()));
        return false;
    }
    const std::vector<QImage> sizes{DrawPadlock16().toImage(), padlock.toImage(), ScaleUp(padlock, 2).toImage(),
                                    ScaleUp(padlock, 4).toImage(), ScaleUp(padlock, 8).toImage()};
    bool ok = SaveBytes(IcoFile(sizes), dir, "vantrel.ico");
    for (int scale = 1; scale <= 3; ++scale) {
        const std::string n = std::to_string(scale);
        ok = SaveBytes(CurFile(DrawMainHand(), scale), dir, ("hand-main-" + n + ".cur").c_str()) && ok;
        ok = SaveBytes(CurFile(DrawAboutHand(), scale), dir, ("hand-about-" + n + ".cur").c_str()) && ok;
    }
    return ok;
}

QImage WithHotSpot(const CursorPicture& cursor)
{
    QImage image = cursor.picture.toImage();
    image.setText(QString::fromLatin1(vantrel::assets::cursor::kHotSpotKey),
                  QStringLiteral("%1,%2").arg(cursor.hotSpot.x()).arg(cursor.hotSpot.y()));
    return image;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.exists() && !QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }

    const Canvas padlock = DrawPadlock32();
    bool ok = Save(DrawPanelPicture().toImage(), dir, "panel.png");
    ok = Save(DrawPadlock16().toImage(), dir, "padlock-16.png") && ok;
    ok = Save(padlock.toImage(), dir, "padlock-32.png") && ok;
    ok = Save(ScaleUp(padlock, 2).toImage(), dir, "padlock-64.png") && ok;
    ok = Save(ScaleUp(padlock, 4).toImage(), dir, "padlock-128.png") && ok;
    ok = Save(ScaleUp(padlock, 8).toImage(), dir, "padlock-256.png") && ok;
    ok = Save(DrawDocument().toImage(), dir, "document.png") && ok;
    ok = Save(WithHotSpot(DrawMainHand()), dir, "hand-main.png") && ok;
    ok = Save(WithHotSpot(DrawAboutHand()), dir, "hand-about.png") && ok;
    ok = SaveWebIcons(QDir(dir.filePath(QStringLiteral("web"))), padlock) && ok;
    ok = SaveWindowsFiles(QDir(dir.filePath(QStringLiteral("windows"))), padlock) && ok;
    return ok ? 0 : 1;
}
