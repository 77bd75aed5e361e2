// The built site's files besides the game, as a browser takes them: the page's
// head (manifest, icons, theme colour), the web app's manifest
// and the icons it names, and the boxes' fonts: the faces the style gives each
// part of a box against the About window's (panel/AboutLayout.h), and every
// character a box can show against the glyphs of the font files. No browser:
// the font files are read with fontTools, as the build made them with it.

#include "core/GameSession.h"
#include "design/Captions.h"
#include "design/PanelLayout.h"
#include "design/Version.h"
#include "panel/AboutLayout.h"
#include "panel/AboutTexts.h"
#include "tests/support/IcoEntries.h"
#include "web/PageIds.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringList>

#include <cstdio>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Failures print Qt's strings and colours as text.
QT_BEGIN_NAMESPACE
void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
void PrintTo(const QColor& colour, std::ostream* out)
{
    *out << colour.name().toStdString();
}
QT_END_NAMESPACE

namespace vantrel::testing {
namespace {

const QDir kSite(QStringLiteral(VANTREL_WEB_SITE_DIR));

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString Page()
{
    return QString::fromUtf8(ReadFile(kSite.filePath(QStringLiteral("index.html"))));
}

using Attributes = std::map<QString, QString>;

// The attributes of every tag of one name in the page, in order.
std::vector<Attributes> Tags(const QString& page, const QString& name)
{
    std::vector<Attributes> tags;
    const QRegularExpression tag(QStringLiteral("<%1\\b([^>]*)>").arg(name));
    const QRegularExpression attribute(QStringLiteral("([a-z-]+)(?:=\"([^\"]*)\")?"));
    for (const QRegularExpressionMatch& t : tag.globalMatch(page)) {
        Attributes attributes;
        for (const QRegularExpressionMatch& a : attribute.globalMatch(t.captured(1)))
            attributes[a.captured(1)] = a.captured(2);
        tags.push_back(attributes);
    }
    return tags;
}

std::vector<Attributes> Links(const QString& rel)
{
    std::vector<Attributes> found;
    for (const Attributes& link : Tags(Page(), QStringLiteral("link")))
        if (link.count(QStringLiteral("rel")) != 0 && link.at(QStringLiteral("rel")) == rel)
            found.push_back(link);
    return found;
}

QColor ColourOf(panel::Rgb c)
{
    return {c.r, c.g, c.b};
}

QJsonObject Manifest()
{
    return QJsonDocument::fromJson(ReadFile(kSite.filePath(QStringLiteral("manifest.webmanifest")))).object();
}

// --- the page's head and the manifest ---------------------------------------

TEST(SiteHead, LinksTheManifestTheFaviconAndATouchIcon)
{
    const std::vector<Attributes> manifest = Links(QStringLiteral("manifest"));
    ASSERT_EQ(manifest.size(), 1u);
    EXPECT_TRUE(QFile::exists(kSite.filePath(manifest[0].at(QStringLiteral("href")))));

    // Browsers ask for /favicon.ico whatever the page says; the link names it too.
    const std::vector<Attributes> icon = Links(QStringLiteral("icon"));
    ASSERT_EQ(icon.size(), 1u);
    EXPECT_EQ(icon[0].at(QStringLiteral("href")), QStringLiteral("favicon.ico"));
    const std::vector<IcoEntry> entries = IcoEntries(ReadFile(kSite.filePath(QStringLiteral("favicon.ico"))));
    QStringList inFile;
    for (const IcoEntry& entry : entries) {
        EXPECT_EQ(entry.picture.size(), QSize(entry.width, entry.height));
        inFile << QStringLiteral("%1x%2").arg(entry.width).arg(entry.height);
    }
    EXPECT_EQ(icon[0].at(QStringLiteral("sizes")).split(QLatin1Char(' ')), inFile);

    // A home screen draws the touch icon on black where it is transparent.
    const std::vector<Attributes> touch = Links(QStringLiteral("apple-touch-icon"));
    ASSERT_EQ(touch.size(), 1u);
    const QImage touchIcon(kSite.filePath(touch[0].at(QStringLiteral("href"))));
    ASSERT_FALSE(touchIcon.isNull());
    EXPECT_GE(touchIcon.width(), 180);
    const QImage argb = touchIcon.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            ASSERT_EQ(qAlpha(argb.pixel(x, y)), 255) << x << "," << y;
}

TEST(SiteHead, ThemeColourIsThePanelsFaceAsInTheManifest)
{
    std::vector<QString> themes;
    for (const Attributes& meta : Tags(Page(), QStringLiteral("meta")))
        if (meta.count(QStringLiteral("name")) != 0 && meta.at(QStringLiteral("name")) == QStringLiteral("theme-color"))
            themes.push_back(meta.at(QStringLiteral("content")));
    ASSERT_EQ(themes.size(), 1u);
    EXPECT_EQ(QColor(themes[0]), ColourOf(panel::kPanelFace)) << themes[0].toStdString();
    EXPECT_EQ(QColor(themes[0]), QColor(Manifest()[QStringLiteral("theme_color")].toString()));
}

// The page's script names every number it shares with the module, as the
// module's C++ has it, and has no template left unfilled.
TEST(PageScript, CarriesTheModulesIdsByName)
{
    const QString script = QString::fromUtf8(ReadFile(kSite.filePath(QStringLiteral("vantrel.js"))));
    const QRegularExpressionMatch found =
        QRegularExpression(QStringLiteral("var vantrelIds = (\\{.*\\});\\n")).match(script);
    ASSERT_TRUE(found.hasMatch()) << "no vantrelIds in vantrel.js";
    EXPECT_FALSE(script.contains(QStringLiteral("@PAGE_IDS@")));
    const QJsonObject ids = QJsonDocument::fromJson(found.captured(1).toUtf8()).object();
    ASSERT_FALSE(ids.isEmpty()) << "vantrelIds is no JSON object";
    int count = 0;
    for (const QString& group : ids.keys())
        count += static_cast<int>(ids[group].toObject().size());
    EXPECT_EQ(count, static_cast<int>(web::kPageIds.size())) << "an id the C++ table does not have, or one lost";
    for (const web::PageId& id : web::kPageIds) {
        const QJsonValue value =
            ids[QString::fromLatin1(id.group.data(), static_cast<qsizetype>(id.group.size()))]
                .toObject()[QString::fromLatin1(id.name.data(), static_cast<qsizetype>(id.name.size()))];
        EXPECT_EQ(value.toInt(-1), id.value) << id.group << '.' << id.name;
    }
}

// The page asks for its script under a name made from its content, and the
// service worker keeps it under that name: no cache can give a page another
// build's script. The script carries the build's module, so the two are
// always of one build.
TEST(PageScript, ScriptIsNamedByItsContentAndCarriesTheModule)
{
    const QByteArray bytes = ReadFile(kSite.filePath(QStringLiteral("vantrel.js")));
    const QString script = QStringLiteral("vantrel.js?v=")
                           + QString::fromLatin1(
                               QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(16));

    std::vector<QString> sources;
    for (const Attributes& tag : Tags(Page(), QStringLiteral("script")))
        if (tag.count(QStringLiteral("src")) != 0)
            sources.push_back(tag.at(QStringLiteral("src")));
    EXPECT_EQ(sources, std::vector<QString>{script});
    EXPECT_TRUE(Links(QStringLiteral("preload")).empty()) << "a preload of a file the page no longer asks for";

    // The module, first in the script, is the one this build compiled.
    const QRegularExpressionMatch carried = QRegularExpression(
                                                QStringLiteral("^var vantrelModule = \"([A-Za-z0-9+/=]+)\";\n"))
                                                .match(QString::fromLatin1(bytes));
    ASSERT_TRUE(carried.hasMatch()) << "vantrel.js does not start with its module";
    const QByteArray module = QByteArray::fromBase64(carried.captured(1).toLatin1(),
                                                     QByteArray::AbortOnBase64DecodingErrors);
    EXPECT_TRUE(module.startsWith(QByteArray("\0asm\1\0\0\0", 8))) << "not a WebAssembly module";
    EXPECT_EQ(module, ReadFile(QStringLiteral(VANTREL_WEB_MODULE)));
    EXPECT_FALSE(kSite.exists(QStringLiteral("vantrel.wasm"))) << "a module file no page asks for";

    const QString worker = QString::fromUtf8(ReadFile(kSite.filePath(QStringLiteral("sw.js"))));
    EXPECT_TRUE(worker.contains(QLatin1Char('\'') + script + QLatin1Char('\''))) << "the script is not kept";
    EXPECT_FALSE(worker.contains(QLatin1String("'vantrel.js'"))) << "the script is kept under a name no page asks for";
    EXPECT_FALSE(worker.contains(QLatin1String("vantrel.wasm")));
}

TEST(Manifest, NamesTheProgramFromDesign)
{
    const QJsonObject manifest = Manifest();
    ASSERT_FALSE(manifest.isEmpty());
    EXPECT_EQ(manifest[QStringLiteral("name")].toString().toStdString(), design::kTitle);
    EXPECT_EQ(manifest[QStringLiteral("short_name")].toString().toStdString(), design::kTitle);
    EXPECT_EQ(manifest[QStringLiteral("description")].toString().toStdString(), design::kSummary);
    EXPECT_EQ(manifest[QStringLiteral("display")].toString(), QStringLiteral("standalone"));
    EXPECT_EQ(manifest[QStringLiteral("start_url")].toString(), QStringLiteral("./"));
    EXPECT_EQ(manifest[QStringLiteral("scope")].toString(), QStringLiteral("./"));
    // The page is in English; the About box's Portuguese is only quoted.
    const QString lang = manifest[QStringLiteral("lang")].toString();
    EXPECT_TRUE(lang.isEmpty() || lang.startsWith(QStringLiteral("en"))) << lang.toStdString();
}

// The colours the browser shows around and before the page are the panel's
// face: in the design and in the generated picture.
TEST(Manifest, ColoursAreThePanelsFace)
{
    const QJsonObject manifest = Manifest();
    const QImage picture(QStringLiteral(VANTREL_IMAGES_DIR "/panel.png"));
    ASSERT_FALSE(picture.isNull());
    const QColor face = picture.pixelColor(0, 0);
    for (const char* key : {"theme_color", "background_color"}) {
        SCOPED_TRACE(key);
        const QColor colour(manifest[QLatin1String(key)].toString());
        ASSERT_TRUE(colour.isValid());
        EXPECT_EQ(colour, face);
        EXPECT_EQ(colour, ColourOf(panel::kPanelFace));
    }
}

TEST(Manifest, IconsAreFilesOfTheirDeclaredSizes)
{
    const QJsonArray icons = Manifest()[QStringLiteral("icons")].toArray();
    std::set<std::pair<QString, int>> kinds;  // (purpose, side)
    for (const QJsonValue& value : icons) {
        const QJsonObject icon = value.toObject();
        const QString src = icon[QStringLiteral("src")].toString();
        SCOPED_TRACE(src.toStdString());
        const QImage image(kSite.filePath(src));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(icon[QStringLiteral("type")].toString(), QStringLiteral("image/png"));
        EXPECT_TRUE(ReadFile(kSite.filePath(src)).startsWith("\x89PNG"));
        EXPECT_EQ(icon[QStringLiteral("sizes")].toString(),
                  QStringLiteral("%1x%2").arg(image.width()).arg(image.height()));
        const QString purpose = icon[QStringLiteral("purpose")].toString(QStringLiteral("any"));
        kinds.insert({purpose, image.width()});
    }
    // What installing asks for: any-purpose icons of 192 and 512, a maskable 512.
    for (const auto& kind : {std::pair{QStringLiteral("any"), 192}, std::pair{QStringLiteral("any"), 512},
                             std::pair{QStringLiteral("maskable"), 512}})
        EXPECT_EQ(kinds.count(kind), 1u) << kind.first.toStdString() << " " << kind.second;
}

// --- the boxes' fonts ---------------------------------------------------------

// Every text a box can show: the About box's (its caption, the version line,
// the credits, the links and OK) and the messages of the game with their title.
std::vector<std::string> BoxTexts()
{
    namespace t = about::text;
    std::vector<std::string> texts{t::kCaption, t::kLeadIn, t::kMaker,  t::kEdition, t::kContact,
                                   t::kMail,    t::kRights, t::kNotice, t::kWebSite, t::kGamesSite,
                                   t::kMore,    t::kOk,     "OK",       "0123456789"};
    texts.push_back(std::string(design::kTitle) + " " + std::to_string(design::kVersionMajor) + "."
                    + std::to_string(design::kVersionMinor));
    texts.push_back(GameSession::kTitle);
    texts.push_back(GameSession::kCongratulation);
    texts.push_back(GameSession::kCheaterMessage);
    return texts;
}

std::set<char32_t> Characters(const std::vector<std::string>& texts)
{
    std::set<char32_t> out;
    for (const std::string& text : texts)
        for (char32_t c : QString::fromStdString(text).toStdU32String())
            if (c >= 0x20)
                out.insert(c);
    return out;
}

// The style inside the page, comments removed.
QString PageStyle()
{
    const QString page = Page();
    QString style;
    const QRegularExpression block(QStringLiteral("<style>(.*?)</style>"),
                                   QRegularExpression::DotMatchesEverythingOption);
    for (const QRegularExpressionMatch& m : block.globalMatch(page))
        style += m.captured(1);
    style.remove(QRegularExpression(QStringLiteral("/\\*.*?\\*/"), QRegularExpression::DotMatchesEverythingOption));
    return style;
}

struct Rule {
    QStringList selectors;  // "@font-face" for a face
    std::vector<std::pair<QString, QString>> declarations;
};

std::vector<Rule> Rules(const QString& style)
{
    std::vector<Rule> rules;
    qsizetype at = 0;
    for (;;) {
        const qsizetype open = style.indexOf(QLatin1Char('{'), at);
        const qsizetype close = style.indexOf(QLatin1Char('}'), open);
        if (open < 0 || close < 0)
            break;
        Rule rule;
        for (const QString& s : style.mid(at, open - at).split(QLatin1Char(',')))
            rule.selectors << s.simplified();
        for (const QString& d : style.mid(open + 1, close - open - 1).split(QLatin1Char(';'))) {
            const qsizetype colon = d.indexOf(QLatin1Char(':'));
            if (colon > 0)
                rule.declarations.emplace_back(d.left(colon).trimmed(), d.mid(colon + 1).trimmed());
        }
        rules.push_back(rule);
        at = close + 1;
    }
    return rules;
}

QStringList Families(const QString& list)
{
    QStringList families;
    for (QString f : list.split(QLatin1Char(','))) {
        f = f.trimmed();
        if (f.startsWith(QLatin1Char('"')) || f.startsWith(QLatin1Char('\'')))
            f = f.mid(1, f.size() - 2);
        families << f;
    }
    return families;
}

int Weight(const QString& value)
{
    if (value == QStringLiteral("bold"))
        return 700;
    if (value == QStringLiteral("normal"))
        return 400;
    return value.toInt();
}

// The family list and weight an element matched by exactly `selector` ends
// with, as the cascade of equally specific rules gives them: the last
// declaration wins, and the `font` shorthand sets both.
struct Used {
    QStringList families;
    int weight = 400;
};
Used UsedFace(const std::vector<Rule>& rules, const QString& selector)
{
    Used used;
    const QRegularExpression size(QStringLiteral("^[0-9.]+(px|pt|em|rem|%)(/\\S+)?$"));
    for (const Rule& rule : rules) {
        if (!rule.selectors.contains(selector))
            continue;
        for (const auto& [property, value] : rule.declarations) {
            if (property == QStringLiteral("font-family")) {
                used.families = Families(value);
            } else if (property == QStringLiteral("font-weight")) {
                used.weight = Weight(value);
            } else if (property == QStringLiteral("font")) {
                const QStringList words = value.split(QLatin1Char(' '), Qt::SkipEmptyParts);
                used.weight = 400;
                for (qsizetype i = 0; i < words.size(); ++i) {
                    if (size.match(words[i]).hasMatch()) {
                        used.families = Families(words.mid(i + 1).join(QLatin1Char(' ')));
                        break;
                    }
                    if (Weight(words[i]) != 0)
                        used.weight = Weight(words[i]);
                }
            }
        }
    }
    return used;
}

struct FontFace {
    QString family;
    int weight = 400;
    QString display;
    QString file;  // in the site
};

std::vector<FontFace> FontFaces(const std::vector<Rule>& rules)
{
    std::vector<FontFace> faces;
    const QRegularExpression url(QStringLiteral("url\\(\"?([^\")]*)\"?\\)"));
    for (const Rule& rule : rules) {
        if (rule.selectors != QStringList{QStringLiteral("@font-face")})
            continue;
        FontFace face;
        for (const auto& [property, value] : rule.declarations) {
            if (property == QStringLiteral("font-family"))
                face.family = Families(value).value(0);
            else if (property == QStringLiteral("font-weight"))
                face.weight = Weight(value);
            else if (property == QStringLiteral("font-display"))
                face.display = value;
            else if (property == QStringLiteral("src"))
                face.file = url.match(value).captured(1);
        }
        faces.push_back(face);
    }
    return faces;
}

struct FontFacts {
    QString flavor;
    QString family;
    int weight = 0;
    std::set<char32_t> characters;
};

// What fontTools reads from the font files.
std::map<QString, FontFacts> ReadFonts(const std::vector<FontFace>& faces)
{
    std::string command = VANTREL_FONTTOOLS_PYTHON " " VANTREL_FONT_FACTS_SCRIPT;
    for (const FontFace& face : faces)
        command += " '" + kSite.filePath(face.file).toStdString() + "'";
    QByteArray json;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        std::size_t n = 0;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
            json.append(buffer, static_cast<qsizetype>(n));
        pclose(pipe);
    }
    std::map<QString, FontFacts> facts;
    const QJsonObject all = QJsonDocument::fromJson(json).object();
    for (const FontFace& face : faces) {
        const QJsonObject one = all[kSite.filePath(face.file)].toObject();
        FontFacts f{one[QStringLiteral("flavor")].toString(),
                    one[QStringLiteral("family")].toString(),
                    one[QStringLiteral("weight")].toInt(),
                    {}};
        for (const QJsonValue& c : one[QStringLiteral("characters")].toArray())
            f.characters.insert(static_cast<char32_t>(c.toInt()));
        facts[face.file] = f;
    }
    return facts;
}

// Each part of a box and the face the About window gives it.
struct Part {
    const char* selector;
    about::Face face;
};

about::Face ElementFace(std::string_view name)
{
    for (const about::Element& e : about::kElements)
        if (name == e.name)
            return e.face;
    ADD_FAILURE() << "no element " << name;
    return about::kNoFace;
}

std::vector<Part> Parts()
{
    return {
        {".box", about::kTahoma},                     // the About window's own font
        {".box h2", about::kTahomaBold},              // its caption bar's
        {".box button", ElementFace("cmdOK")},        // OK
        {".about .app", ElementFace("lblApp")},       // name and version
        {".about .maker", ElementFace("Label1(5)")},  // the maker, large
        {".about a", ElementFace("lblWeb(0)")},       // the three links alike
        {".about a", ElementFace("lblWeb(1)")},
        {".about a", ElementFace("lblWeb(2)")},
    };
}

TEST(BoxFonts, EachPartOfABoxTakesTheAboutWindowsFace)
{
    const std::vector<Rule> rules = Rules(PageStyle());
    for (const Part& part : Parts()) {
        SCOPED_TRACE(part.selector);
        const Used used = UsedFace(rules, QString::fromLatin1(part.selector));
        ASSERT_EQ(used.families.size(), 2);
        EXPECT_EQ(used.families.first(), QString::fromLatin1(part.face.family));
        EXPECT_EQ(used.families.last(), QStringLiteral("sans-serif"));
        EXPECT_EQ(used.weight, part.face.bold ? 700 : 400);
    }
}

// Every face a part takes comes with the page, and is the face it claims to be.
TEST(BoxFonts, EveryFaceUsedIsBundledAndIsThatFace)
{
    const std::vector<FontFace> faces = FontFaces(Rules(PageStyle()));
    std::set<std::pair<std::string, int>> bundled;
    for (const FontFace& face : faces)
        EXPECT_TRUE(bundled.insert({face.family.toStdString(), face.weight}).second) << face.family.toStdString();
    std::set<std::pair<std::string, int>> used;
    for (const Part& part : Parts())
        used.insert({part.face.family, part.face.bold ? 700 : 400});
    EXPECT_EQ(bundled, used);

    const std::map<QString, FontFacts> facts = ReadFonts(faces);
    for (const FontFace& face : faces) {
        SCOPED_TRACE(face.file.toStdString());
        EXPECT_TRUE(face.file.startsWith(QStringLiteral("fonts/")));
        EXPECT_TRUE(ReadFile(kSite.filePath(face.file)).startsWith("wOF2"));
        const FontFacts& f = facts.at(face.file);
        EXPECT_EQ(f.flavor, QStringLiteral("woff2"));
        EXPECT_EQ(f.family, face.family);
        EXPECT_EQ(f.weight >= 600, face.weight >= 600) << f.weight;
        // The text waits for its face rather than moving when it arrives.
        EXPECT_EQ(face.display, QStringLiteral("block"));
    }
}

TEST(BoxFonts, EveryCharacterABoxShowsHasAGlyphInEveryFace)
{
    const std::vector<FontFace> faces = FontFaces(Rules(PageStyle()));
    ASSERT_FALSE(faces.empty());
    const std::set<char32_t> wanted = Characters(BoxTexts());
    ASSERT_TRUE(wanted.count(U'ç') == 1 && wanted.count(U'©') == 1);
    const std::map<QString, FontFacts> facts = ReadFonts(faces);
    for (const FontFace& face : faces) {
        SCOPED_TRACE(face.file.toStdString());
        const std::set<char32_t>& has = facts.at(face.file).characters;
        ASSERT_FALSE(has.empty());
        for (char32_t c : wanted)
            EXPECT_EQ(has.count(c), 1u) << "U+" << std::hex << static_cast<std::uint32_t>(c);
    }
}

}  // namespace
}  // namespace vantrel::testing
