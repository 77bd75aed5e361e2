// Every text the main window can show must find each of its characters in
// the glyph face it is drawn with: the window draws nothing for a character
// its face lacks, so a gap here is a blank on the panel.

#include "assets/images/GlyphAtlas.h"
#include "core/GameSession.h"
#include "design/Captions.h"

#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantrel {
namespace {

QString Latin1(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

struct FaceTexts {
    const char* face;
    std::vector<std::string> texts;
};

std::vector<FaceTexts> EveryShownText()
{
    FaceTexts countdown{assets::kCountdownFace, {"3:20"}};
    for (int s = 0; s <= GameSession::kCountdownSeconds; ++s)
        countdown.texts.push_back(GameSession::CountdownText(s));
    FaceTexts level{assets::kLevelFace, {}};
    for (int n = GameSession::kFirstLevel; n <= GameSession::kLastLevel; ++n)
        level.texts.push_back(GameSession::LevelText(n));
    FaceTexts caption{assets::kCaptionFace, {}};
    for (std::string_view text : design::kCaptionTexts)
        caption.texts.emplace_back(text);
    return {countdown, level, caption};
}

TEST(GlyphAtlas, EveryTextTheWindowShowsHasAllItsGlyphs)
{
    for (const FaceTexts& f : EveryShownText()) {
        SCOPED_TRACE(f.face);
        const assets::GlyphFace face = assets::LoadGlyphFace(QString::fromLatin1(f.face));
        ASSERT_FALSE(face.glyphs.isEmpty()) << "the face is not embedded";
        EXPECT_GT(face.height, 0);
        for (const std::string& text : f.texts) {
            for (QChar c : Latin1(text)) {
                const auto glyph = face.glyphs.constFind(c.unicode());
                ASSERT_NE(glyph, face.glyphs.constEnd())
                    << "no glyph for '" << c.toLatin1() << "' of \"" << text << '"';
                EXPECT_GT(glyph->advance, 0) << c.toLatin1();
                // Only the space between words draws nothing.
                EXPECT_EQ(glyph->mask.isNull(), c == u' ') << c.toLatin1();
            }
        }
    }
}

// The faces hold what they were made for and nothing that no text needs:
// a character missing from the design's lists would be a silent gap.
TEST(GlyphAtlas, FacesHoldExactlyTheCharactersOfTheirTexts)
{
    for (const FaceTexts& f : EveryShownText()) {
        SCOPED_TRACE(f.face);
        QString needed;
        for (const std::string& text : f.texts)
            for (QChar c : Latin1(text))
                if (!needed.contains(c))
                    needed += c;
        const assets::GlyphFace face = assets::LoadGlyphFace(QString::fromLatin1(f.face));
        EXPECT_EQ(face.glyphs.size(), needed.size());
    }
}

}  // namespace
}  // namespace vantrel
