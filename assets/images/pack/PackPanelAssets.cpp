// Packs the generated panel picture, the About icon and the three glyph
// faces into a C++ source of plain arrays for the shared raster
// (panel/PanelAssets.h), so that every edition draws the same pixels without
// decoding a PNG or knowing a toolkit's picture types.
// Runs natively at build time; usage: PackPanelAssets IMAGE_DIR OUTPUT.cpp

#include "assets/images/GlyphAtlas.h"

#include <QFile>
#include <QImage>
#include <QList>
#include <QString>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace {

using vantrel::assets::GlyphFace;

// Values go out in decimal, 32 to a row, and the name is used as it stands, so it has to be a
// valid C++ identifier. Each value must lie in 0 to 255, because braces reject a constant that
// doesn't fit std::uint8_t. An empty list would give an array without elements, which standard C++
// does not allow.
void WriteBytes(QTextStream& out, const QString& name, const QList<int>& bytes)
{
    out << "const std::uint8_t " << name << "[] = {";
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out << (i % 32 == 0 ? "\n    " : "") << bytes[i] << ',';
    out << "\n};\n";
}

// Both failures, an image that did not load and a 257th colour, return before anything is written
// to the stream.
bool WritePicture(QTextStream& out, const QImage& loaded)
{
    if (loaded.isNull())
        return false;
    // The picture has at most 256 colours: the palette is built from them.
    const QImage picture = loaded.convertToFormat(QImage::Format_RGB32);
    QList<QRgb> palette;
    QList<int> indices;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // With alpha forced to 255, two pixels share a palette entry exactly when their red,
            // green and blue agree.
            const QRgb rgb = picture.pixel(x, y) | 0xFF000000u;
            qsizetype at = palette.indexOf(rgb);
            if (at < 0) {
                // An index has to fit one byte, so 256 entries (0 to 255) are the limit.
                if (palette.size() == 256)
                    return false;
                palette.append(rgb);
                at = palette.size() - 1;
            }
            indices.append(static_cast<int>(at));
        }
    }
    // Runs of one index, row after row: the picture is large areas of a few
    // colours, and these bytes go into the module every page downloads.
    QList<int> runs;
    // Writes pairs of count and index, with the count capped at 255 to fit a byte: 300 equal
    // pixels become 255, i, 45, i. A run may continue across the end of a row, so a reader needs
    // the width to find the rows again.
    for (qsizetype i = 0; i < indices.size();) {
        qsizetype n = 1;
        while (n < 255 && i + n < indices.size() && indices[i + n] == indices[i])
            ++n;
        runs << static_cast<int>(n) << indices[i];
        i += n;
    }
    QList<int> colours;
    for (QRgb rgb : palette)
        colours << qRed(rgb) << qGreen(rgb) << qBlue(rgb);
    WriteBytes(out, "kPanelRuns", runs);
    WriteBytes(out, "kPanelPalette", colours);
    // Each run takes two bytes, so half the list size is the number of runs.
    out << "const PictureData kPanelPicture{" << picture.width() << ", " << picture.height() << ", kPanelRuns, "
        << runs.size() / 2 << ", kPanelPalette};\n";
    return true;
}

bool WriteFace(QTextStream& out, const QString& name, const GlyphFace& face)
{
    if (face.glyphs.isEmpty())
        return false;
    QList<char16_t> codes = face.glyphs.keys();
    // Sorting fixes the table's order by character code, whatever order keys() returns.
    std::sort(codes.begin(), codes.end());
    QString table;
    for (char16_t code : codes) {
        const vantrel::assets::Glyph& glyph = face.glyphs[code];
        const QString mask = QStringLiteral("k%1Mask%2").arg(name).arg(int(code));
        QList<int> bits;
        for (int y = 0; y < glyph.mask.height(); ++y)
            for (int x = 0; x < glyph.mask.width(); ++x)
                bits << (qGray(glyph.mask.pixel(x, y)) >= 128 ? 1 : 0);
        // A glyph without ink, such as a space, has no mask pixels. The single 0 only keeps its
        // array from being empty; the table still records width and height 0.
        if (bits.isEmpty())
            bits << 0;
        WriteBytes(out, mask, bits);
        // Rows are collected here and written after the loop, because they name mask arrays that
        // must be declared first.
        table += QStringLiteral("    {%1, %2, %3, %4, %5, %6, %7},\n")
                     .arg(int(code))
                     .arg(glyph.left)
                     .arg(glyph.top)
                     .arg(glyph.advance)
                     .arg(glyph.mask.width())
                     .arg(glyph.mask.height())
                     .arg(mask);
    }
    out << "const GlyphData k" << name << "Glyphs[] = {\n" << table << "};\n";
    out << "const FaceData k" << name << "Face{" << face.ascent << ", " << face.height << ", k" << name << "Glyphs, "
        << codes.size() << "};\n";
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s IMAGE_DIR OUTPUT.cpp\n", argv[0]);
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]) + u'/';
    QFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    // Declared after the file, so it is destroyed first and flushes its text while the file is
    // still open.
    QTextStream out(&file);
    out << "// Made at build time by assets/images/pack/PackPanelAssets.cpp from the generated pictures.\n\n"
           "#include \"panel/PanelAssets.h\"\n\n// clang-format off\nnamespace vantrel::panel {\n";
    bool ok = WritePicture(out, QImage(dir + QStringLiteral("panel.png")));
    const QImage icon = QImage(dir + QStringLiteral("document.png")).convertToFormat(QImage::Format_ARGB32);
    // An icon that failed to load is 0 x 0, so the size test catches that too.
    ok = ok && icon.width() == 32 && icon.height() == 32;
    QList<int> rgba;
    // Testing ok here keeps pixel() away from an icon of another size.
    for (int y = 0; ok && y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const QRgb p = icon.pixel(x, y);
            rgba << qRed(p) << qGreen(p) << qBlue(p) << qAlpha(p);
        }
    // A const array at namespace scope is private to its source file by default; declaring it
    // extern first gives the definition below external linkage.
    out << "extern const std::uint8_t kDocumentIcon[32 * 32 * 4];\n";
    WriteBytes(out, "kDocumentIcon", rgba);
    const struct {
        const char* name;
        const char* file;
    } faces[] = {{"Countdown", vantrel::assets::kCountdownFace},
                 {"Caption", vantrel::assets::kCaptionFace},
                 {"Level", vantrel::assets::kLevelFace}};
    // After the first failure no further face is loaded or written.
    for (const auto& face : faces)
        ok = ok
             && WriteFace(out, QString::fromLatin1(face.name),
                          vantrel::assets::LoadGlyphFace(dir + QString::fromLatin1(face.file)));
    out << "}  // namespace vantrel::panel\n";
    // The output was already opened and partly written by now, so the exit status tells whether it
    // is complete.
    if (!ok) {
        std::fprintf(stderr, "PackPanelAssets: a picture or face in %s is missing or unusable\n", argv[1]);
        return 1;
    }
    return 0;
}
