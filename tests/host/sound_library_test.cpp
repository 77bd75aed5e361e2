// The embedded sounds as the player finds them: by name ignoring case, in
// the module they were embedded under, decoded to their exact samples.

#include "QtHostServices.h"
#include "SoundLibrary.h"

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
        {"Quorbe01", 11025, 6295}, {"quorbe02", 11025, 6006}, {"QUORBE03", 8000, 14171}, {"QuOrBe04", 11025, 606},
    };
    SoundLibrary library;
    for (const Found& c : cases) {
        SCOPED_TRACE(c.name);
        const SoundClip* clip = library.Find(QtHostServices::kSoundModule, c.name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->format.sampleRate(), c.rate);
        EXPECT_EQ(clip->format.channelCount(), 1);
        EXPECT_EQ(clip->format.sampleFormat(), QAudioFormat::UInt8);
        EXPECT_EQ(clip->soundBytes, c.samples);
        // Behind the sound only silence goes to the device.
        const QByteArray tail = clip->pcm.mid(clip->soundBytes);
        EXPECT_EQ(tail, QByteArray(tail.size(), char(0x80)));
        EXPECT_GE(tail.size(), clip->format.bytesForDuration(SoundLibrary::kSilenceTailMs * 1000));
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

} // namespace
} // namespace vantrel
