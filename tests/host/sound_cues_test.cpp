// PlayCue: the sound each cue asks for, from where, with which flags, and
// that a failing sound never reaches the caller.

#include "main_window/SoundCueTable.h"
#include "tests/support/RecordingHostServices.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

using testing::RecordingHostServices;

// The expected text is the host's whole log entry for one request: sound name, module path and
// flags, parted by bars.
struct CueCase {
    SoundCue cue;
    const char* expectedCall;
};

TEST(PlayCue, AsksForTheCuesEmbeddedSound)
{
    const CueCase cases[] = {
        {SoundCue::CueNextLevel, "PlayResourceSound(Quorbe01|:/sounds|0x40007)"},
        {SoundCue::CueUnlocked, "PlayResourceSound(Quorbe02|:/sounds|0x40007)"},
        {SoundCue::CueTimeOut, "PlayResourceSound(Quorbe03|:/sounds|0x40007)"},
        {SoundCue::CueKeyClick, "PlayResourceSound(Quorbe04|:/sounds|0x40007)"},
    };
    for (const CueCase& c : cases) {
        // A new host for each cue keeps earlier requests out of the log, so comparing the whole
        // list also catches a cue that asks twice.
        RecordingHostServices host;
        PlayCue(host, c.cue);
        EXPECT_EQ(host.log, QStringList{c.expectedCall});
    }
}

TEST(PlayCue, TakesTheModuleFromTheAppInfo)
{
    RecordingHostServices host;
    // Only the module part of the logged request changes with this; name and flags stay as in the
    // table above.
    host.appInfo.soundModule = ":/other";
    PlayCue(host, SoundCue::CueKeyClick);
    EXPECT_EQ(host.log, QStringList{"PlayResourceSound(Quorbe04|:/other|0x40007)"});
}

TEST(PlayCue, SwallowsAFailingSound)
{
    RecordingHostServices host;
    host.failSound = true;
    EXPECT_NO_THROW(PlayCue(host, SoundCue::CueTimeOut));
    // The request is logged even though it fails, which shows that PlayCue did ask and didn't just
    // skip the sound.
    EXPECT_EQ(host.log, QStringList{"PlayResourceSound(Quorbe03|:/sounds|0x40007)"});
}

TEST(PlayCue, SwallowsAFailingAppInfo)
{
    // Here the exception comes before any sound is requested, so PlayCue's guard has to cover the
    // module lookup too, and the log stays empty.
    struct NoInfo : RecordingHostServices {
        AppInfo GetAppInfo() override { throw std::runtime_error("no module"); }
    } host;
    EXPECT_NO_THROW(PlayCue(host, SoundCue::CueUnlocked));
    EXPECT_TRUE(host.log.isEmpty());
}

}  // namespace
}  // namespace vantrel
