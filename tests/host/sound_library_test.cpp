// The embedded sounds as the player finds them: by name ignoring case, in
// the module they were embedded under, decoded to their exact samples.

#include "host/QtHostServices.h"
#include "host/SoundLibrary.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

struct Found {
    const char* name;
    int rate;
    int samples;
};

TEST(SoundLibrary, FindsEachSoundIgnoringCase)
{
    const Found cases[] = {
        {"Quorbe01", 11025, 6295},
        {"quorbe02", 11025, 6006},
        {"QUORBE03", 8000, 14171},
        {"QuOrBe04", 11025, 606},
    };
    SoundLibrary library;
    for (const Found& c : cases) {
        SCOPED_TRACE(c.name);
        const SoundClip* clip = library.Find(QtHostServices::kSoundModule, c.name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->format.sampleRate, c.rate);
        EXPECT_EQ(clip->format.channels, 1);
        EXPECT_EQ(clip->format.bitsPerSample, 8);
        EXPECT_EQ(clip->soundBytes, c.samples);
        // Behind the sound only silence goes to the device.
        const QByteArray tail = clip->pcm.mid(clip->soundBytes);
        EXPECT_EQ(tail, QByteArray(tail.size(), char(0x80)));
        EXPECT_GE(tail.size(), c.rate * SoundLibrary::kSilenceTailMs / 1000);
    }
}

// Silence behind a sound is counted in whole frames of its format.
TEST(PcmFormat, BytesForMsCountsWholeFrames)
{
    const struct {
        PcmFormat format;
        int ms;
        qsizetype bytes;
    } cases[] = {
        {{11025, 1, 8}, 250, 2756},  // 2756.25 frames
        {{8000, 1, 8}, 250, 2000},   {{11025, 2, 16}, 250, 2756 * 4},
        {{44100, 2, 16}, 1, 44 * 4},  // 44.1 frames, never half a frame
        {{22050, 1, 16}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format.sampleRate);
        EXPECT_EQ(c.format.BytesForMs(c.ms), c.bytes);
    }
}

TEST(SoundLibrary, FindsNothingElse)
{
    SoundLibrary library;
    for (const char* name : {"", "Quorbe", "Quorbe05", "Quorbe010", " Quorbe01", "Quorbe01.wav"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(library.Find(QtHostServices::kSoundModule, name), nullptr);
    }
    EXPECT_EQ(library.Find(":/nowhere", "Quorbe01"), nullptr);
    EXPECT_EQ(library.Find(":/", "Quorbe01"), nullptr);
}

}  // namespace
}  // namespace vantrel
