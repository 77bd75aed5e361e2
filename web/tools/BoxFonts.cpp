// Writes what the page needs to show its message boxes and About box in the
// faces of the desktop's About window (panel/AboutLayout.h), at build time:
//   fonts.css           @font-face rules for those faces, and which face each
//                       part of a box takes (after page.css in the page)
//   characters.txt      every character a box can show, for the subsetter
//   faces.txt           "NAME.woff2<TAB>installed font file", a face a line
// web/tools/subset-box-fonts then makes fonts/NAME.woff2 from those.
// Usage: vantrel_web_box_fonts OUTPUT_DIR

#include "core/GameSession.h"
#include "design/Captions.h"
#include "design/Version.h"
#include "panel/AboutLayout.h"
#include "panel/AboutTexts.h"

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace about = vantrel::about;
using about::Face;

constexpr Face FaceOf(std::string_view element)
{
    for (const about::Element& e : about::kElements)
        if (element == e.name)
            return e.face;
    return about::kNoFace;
}

constexpr bool SameFace(Face a, Face b)
{
    return std::string_view(a.family) == b.family && a.bold == b.bold;
}

// The three links share one face, so one rule serves them all.
static_assert(SameFace(FaceOf("lblWeb(0)"), FaceOf("lblWeb(1)")) && SameFace(FaceOf("lblWeb(0)"), FaceOf("lblWeb(2)")));

// Each part of a box (selectors as page.js builds them) and the About
// window's face it takes.
struct Part {
    const char* selector;
    Face face;
};
constexpr Part kParts[] = {
    {".box", about::kTahoma},                // the window's own font
    {".box h2", about::kTahomaBold},         // its caption bar: the window's font, bold
    {".box button", FaceOf("cmdOK")},        // OK
    {".about .app", FaceOf("lblApp")},       // the program's name and version
    {".about .maker", FaceOf("Label1(5)")},  // the maker's name, large
    {".about a", FaceOf("lblWeb(0)")},       // the links
};

constexpr bool EveryPartHasAFace()
{
    for (const Part& part : kParts)
        if (part.face.family == nullptr)
            return false;
    return true;
}
static_assert(EveryPartHasAFace(), "a part names an element that AboutLayout.h does not have");

// Every text a box can show: the About window's words, the core's messages
// and their title, the version line, OK and any digit.
std::vector<std::string> BoxTexts()
{
    namespace t = about::text;
    namespace d = vantrel::design;
    std::vector<std::string> texts{t::kCaption, t::kAppPlaceholder, t::kOk,           t::kLeadIn,
                                   t::kMaker,   t::kEdition,        t::kContact,      t::kRights,
                                   t::kNotice,  t::kMore,           t::kWebSite,      t::kGamesSite,
                                   t::kMail,    t::kWebAccess,      t::kUnableToOpen, "0123456789"};
    texts.emplace_back(d::kTitle);
    texts.emplace_back(std::string(d::kTitle) + " " + d::kVersion);
    texts.push_back(vantrel::GameSession::kTitle);
    texts.push_back(vantrel::GameSession::kCongratulation);
    texts.push_back(vantrel::GameSession::kCheaterMessage);
    return texts;
}

// The characters of UTF-8 texts, each once, in code point order; line
// breaks and other control characters are left out.
std::set<char32_t> CodePoints(const std::vector<std::string>& texts)
{
    std::set<char32_t> points;
    for (const std::string& text : texts) {
        for (std::size_t i = 0; i < text.size();) {
            const auto lead = static_cast<unsigned char>(text[i]);
            const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
            char32_t point = length == 1 ? lead : lead & (0x7F >> length);
            for (int k = 1; k < length && i + static_cast<std::size_t>(k) < text.size(); ++k)
                point = (point << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
            i += static_cast<std::size_t>(length);
            if (point >= 0x20 && point != 0x7F)
                points.insert(point);
        }
    }
    return points;
}

std::string Utf8(char32_t point)
{
    std::string out;
    if (point < 0x80) {
        out += static_cast<char>(point);
    } else if (point < 0x800) {
        out += static_cast<char>(0xC0 | (point >> 6));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        out += static_cast<char>(0xE0 | (point >> 12));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (point >> 18));
        out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    }
    return out;
}

// "DejaVu Sans", bold -> "dejavu-sans-bold.woff2".
std::string FileName(Face face)
{
    std::string name;
    for (const char* c = face.family; *c != '\0'; ++c)
        name += *c == ' ' ? '-' : static_cast<char>(*c >= 'A' && *c <= 'Z' ? *c - 'A' + 'a' : *c);
    return name + (face.bold ? "-bold" : "") + ".woff2";
}

int Weight(Face face)
{
    return face.bold ? 700 : 400;
}

// The installed file of exactly this family and weight, or empty: fontconfig
// always answers with some font, which may be another family altogether.
std::string FontFile(Face face)
{
    using PatternPtr = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
    PatternPtr wanted(FcPatternCreate(), &FcPatternDestroy);
    const int weight = face.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR;
    FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(face.family));
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, weight);
    FcPatternAddInteger(wanted.get(), FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    PatternPtr match(FcFontMatch(nullptr, wanted.get(), &result), &FcPatternDestroy);
    FcChar8* family = nullptr;
    FcChar8* file = nullptr;
    int found = -1;
    if (!match || FcPatternGetString(match.get(), FC_FAMILY, 0, &family) != FcResultMatch
        || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch
        || FcPatternGetInteger(match.get(), FC_WEIGHT, 0, &found) != FcResultMatch)
        return {};
    if (std::string_view(reinterpret_cast<const char*>(family)) != face.family || found != weight)
        return {};
    return reinterpret_cast<const char*>(file);
}

std::string CssFamily(Face face)
{
    return std::string("\"") + face.family + "\", sans-serif";
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];

    // Each face once, in the order the parts first name it.
    std::vector<Face> faces;
    for (const Part& part : kParts) {
        bool known = false;
        for (Face face : faces)
            known = known || SameFace(face, part.face);
        if (!known)
            faces.push_back(part.face);
    }

    std::ofstream list(dir + "/faces.txt");
    for (Face face : faces) {
        const std::string file = FontFile(face);
        if (file.empty()) {
            std::fprintf(stderr, "%s: no installed font \"%s\" of weight %d\n", argv[0], face.family, Weight(face));
            return 1;
        }
        list << FileName(face) << '\t' << file << '\n';
    }

    std::ofstream characters(dir + "/characters.txt");
    for (char32_t point : CodePoints(BoxTexts()))
        characters << Utf8(point);

    // The page loads the faces once its panel is painted, so they are in
    // place before any box can open (a box opens only on the player's input)
    // without slowing the first paint. font-display: block: should a box
    // still come first, its text waits unseen for its face instead of
    // showing in another font and then moving when the face arrives.
    std::ofstream css(dir + "/fonts.css");
    css << "/* The About window's faces (panel/AboutLayout.h) for the boxes, subset to their characters. */\n";
    for (Face face : faces) {
        css << "@font-face { font-family: \"" << face.family << "\"; font-style: normal; font-weight: " << Weight(face)
            << "; font-display: block; src: url(\"fonts/" << FileName(face) << "\") format(\"woff2\"); }\n";
    }
    for (const Part& part : kParts)
        css << part.selector << " { font-family: " << CssFamily(part.face) << "; font-weight: " << Weight(part.face)
            << "; }\n";

    for (std::ofstream* out : {&list, &characters, &css}) {
        if (!out->flush()) {
            std::fprintf(stderr, "%s: cannot write into %s\n", argv[0], dir.c_str());
            return 1;
        }
    }
    return 0;
}
