// Writes the web app's manifest (manifest.webmanifest) from design/ and the
// generated icons: the program's name and summary, the panel's face as the
// theme and background colour, and each icon with the size read from its
// file, named as the site holds it (icons/NAME).
// Usage: vantrel_web_manifest ICON_DIR OUTPUT

#include "design/Captions.h"
#include "design/PanelLayout.h"
#include "web/tools/CssColour.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <cstdio>
#include <string_view>

namespace {

namespace design = vantrel::design;

// Launchers show a short name of up to 12 characters under the icon.
static_assert(design::kTitle.size() <= 12);

struct Icon {
    const char* file;
    const char* purpose;  // "any": shown as it is; "maskable": cut to the launcher's shape
};
constexpr Icon kIcons[] = {
    {"icon-192.png", "any"},
    {"icon-512.png", "any"},
    {"icon-maskable-512.png", "maskable"},
};

QString FromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s ICON_DIR OUTPUT\n", argv[0]);
        return 2;
    }
    const QDir icons(QString::fromLocal8Bit(argv[1]));

    QJsonArray list;
    for (const Icon& icon : kIcons) {
        const QString path = icons.filePath(QString::fromLatin1(icon.file));
        const QSize size = QImageReader(path).size();
        if (!size.isValid()) {
            std::fprintf(stderr, "%s: cannot read %s\n", argv[0], qPrintable(path));
            return 1;
        }
        QJsonObject entry{
            {QStringLiteral("src"), QStringLiteral("icons/") + QString::fromLatin1(icon.file)},
            {QStringLiteral("sizes"), QStringLiteral("%1x%2").arg(size.width()).arg(size.height())},
            {QStringLiteral("type"), QStringLiteral("image/png")},
            {QStringLiteral("purpose"), QString::fromLatin1(icon.purpose)},
        };
        list.append(entry);
    }

    const QString face = QString::fromStdString(vantrel::web::CssColour(vantrel::panel::kPanelFace));
    const QJsonObject manifest{
        {QStringLiteral("name"), FromView(design::kTitle)},
        {QStringLiteral("short_name"), FromView(design::kTitle)},
        {QStringLiteral("description"), FromView(design::kSummary)},
        {QStringLiteral("start_url"), QStringLiteral("./")},
        {QStringLiteral("scope"), QStringLiteral("./")},
        {QStringLiteral("display"), QStringLiteral("standalone")},
        {QStringLiteral("theme_color"), face},
        {QStringLiteral("background_color"), face},
        {QStringLiteral("icons"), list},
    };

    QFile out(QString::fromLocal8Bit(argv[2]));
    const QByteArray bytes = QJsonDocument(manifest).toJson(QJsonDocument::Indented);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.flush()) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
