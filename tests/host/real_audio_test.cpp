// Plays the embedded sounds through QtHostServices into a private PulseAudio
// null sink and checks what really came out of it, recorded with parec.

#include "host/QtHostServices.h"
#include "main_window/SoundCueTable.h"
#include "tests/host/PrivateSoundServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>

namespace vantrel {
namespace {

using testing::kPatientMs;
using testing::PrivateSoundServer;
using testing::RecordUntil;
using testing::RunFor;
using testing::SinkRecorder;

struct AudioRig {
    PrivateSoundServer server;
    SinkRecorder recorder;
    QString unavailable;  // why the tests skip, when they do
};
AudioRig* rig = nullptr;

constexpr int kLoud = 330;  // about 1% of full scale; the sink's silence is 0

// The key click's length, in seconds, and the next-level cue's (the marker).
constexpr double kClickSeconds = 606.0 / 11025;
constexpr double kNextLevelSeconds = 6295.0 / 11025;
// How much of the sink's time is recorded past where a sound should end: a
// sound that went on longer would be heard in it.
constexpr double kAfterSeconds = 0.3;

// A call that waits for the sound server (a request, or the making or end
// of an output) waits for the output's patience, a second, or for
// libpulse's reply timeout, 30 s, where the server does not answer. One
// that returns at once takes well under a millisecond, and at most about a
// hundred on a heavily loaded machine.
constexpr qint64 kPromptMs = 500;

struct Span {
    double start;  // seconds from the beginning of the recording window
    double end;
    double Length() const { return end - start; }
};

// First to last sample above kLoud in samples [from, end of recording).
std::optional<Span> LoudSpan(std::size_t from)
{
    const auto& s = rig->recorder.Samples();
    std::optional<std::size_t> first;
    std::size_t last = 0;
    for (std::size_t i = from; i < s.size(); ++i) {
        if (std::abs(s[i]) > kLoud) {
            if (!first)
                first = i;
            last = i;
        }
    }
    if (!first)
        return std::nullopt;
    return Span{static_cast<double>(*first - from) / SinkRecorder::kRate,
                static_cast<double>(last + 1 - from) / SinkRecorder::kRate};
}

// Whether the last `seconds` of the recording are all quiet.
bool QuietFor(double seconds)
{
    const auto& s = rig->recorder.Samples();
    const auto span = static_cast<std::size_t>(seconds * SinkRecorder::kRate);
    return s.size() >= span && std::all_of(s.end() - static_cast<std::ptrdiff_t>(span), s.end(), [](qint16 sample) {
               return std::abs(sample) <= kLoud;
           });
}

// Seconds as milliseconds with one decimal, for the test's record.
std::string Ms(double seconds)
{
    return QString::number(seconds * 1000, 'f', 1).toStdString();
}

class RealAudio : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!rig->unavailable.isEmpty())
            GTEST_SKIP() << "no private PulseAudio server: " << rig->unavailable.toStdString();
    }
    // Waits until the sink has been quiet for 150 ms of its own time, then
    // starts a new stretch of recording.
    void BeginTake()
    {
        EXPECT_TRUE(RecordUntil(rig->recorder, [] { return QuietFor(0.15); })) << "the sink never fell quiet";
        from_ = rig->recorder.Samples().size();
    }
    // A request for nothing stops whatever still sounds.
    void TearDown() override { host_.PlayResourceSound("", QtHostServices::kSoundModule, kSoundCueFlags); }

    std::optional<Span> Recorded() const { return LoudSpan(from_); }

    // Seconds of the sink's own time recorded since the take began: the
    // monitor's samples are its clock, however late a loaded machine hands
    // them over.
    double Taken() const { return static_cast<double>(rig->recorder.Samples().size() - from_) / SinkRecorder::kRate; }

    // Records until something has sounded since sample `from` and the sink
    // has played on for kAfterSeconds past where `seconds` from its start
    // end; then what the take holds, first to last loud sample.
    std::optional<Span> RecordSounding(double seconds, std::optional<std::size_t> from = std::nullopt)
    {
        RecordUntil(rig->recorder, [&] {
            const auto span = LoudSpan(from.value_or(from_));
            return span && Taken() >= Offset(from) + span->start + seconds + kAfterSeconds;
        });
        return Recorded();
    }

    // Plays the next-level cue through an output of its own, which cuts off
    // nothing else, and records it: whatever sounded in the take before it
    // has then been recorded too. A take that was silent until now holds
    // that cue alone.
    std::optional<Span> RecordUpToAMarker()
    {
        QtHostServices marker;
        const std::size_t asked = rig->recorder.Samples().size();
        EXPECT_TRUE(marker.PlayResourceSound("Quorbe01", QtHostServices::kSoundModule, kSoundCueFlags));
        return RecordSounding(kNextLevelSeconds, asked);
    }

    // Seconds from the take's beginning to sample `from`.
    double Offset(std::optional<std::size_t> from) const
    {
        return from ? static_cast<double>(*from - from_) / SinkRecorder::kRate : 0.0;
    }

    QtHostServices host_;
    std::size_t from_ = 0;
};

struct CueLength {
    SoundCue cue;
    double seconds;
};

TEST_F(RealAudio, EachCueSoundsForItsWholeLength)
{
    const CueLength cases[] = {
        {SoundCue::CueKeyClick, kClickSeconds},
        {SoundCue::CueUnlocked, 6006.0 / 11025},
        {SoundCue::CueTimeOut, 14171.0 / 8000},
        {SoundCue::CueNextLevel, kNextLevelSeconds},
    };
    for (const CueLength& c : cases) {
        SCOPED_TRACE(SoundNameOf(c.cue));
        BeginTake();
        PlayCue(host_, c.cue);
        const auto span = RecordSounding(c.seconds);
        ASSERT_TRUE(span.has_value()) << "nothing reached the sink";
        // Within 10 ms: the sink neither cuts the sound nor plays past it.
        EXPECT_NEAR(span->Length(), c.seconds, 0.01);
        RecordProperty(std::string(SoundNameOf(c.cue)) + "_heard_ms", Ms(span->Length()));
    }
}

// The client as desktop mixers read it from the server: `pactl list clients`
// gives each client's properties as `key = "value"` lines.
std::map<QString, QString> PlayerClientProperties(const QString& listing)
{
    for (const QString& block : listing.split(QRegularExpression("\\n(?=Client #)"))) {
        std::map<QString, QString> properties;
        const QRegularExpression line(R"re(^\s+([\w.]+) = "(.*)"$)re", QRegularExpression::MultilineOption);
        for (auto it = line.globalMatch(block); it.hasNext();) {
            const auto match = it.next();
            properties[match.captured(1)] = match.captured(2);
        }
        if (properties["application.process.id"] == QString::number(QCoreApplication::applicationPid()))
            return properties;
    }
    return {};
}

TEST_F(RealAudio, TheClientNamesTheGameItsIconAndAnEventRole)
{
    BeginTake();
    PlayCue(host_, SoundCue::CueKeyClick);
    ASSERT_TRUE(RecordSounding(kClickSeconds).has_value()) << "the click did not sound";
    // It has played, so its client is on the server.
    QProcess pactl;
    pactl.start("pactl", {"-s", rig->server.ServerAddress(), "list", "clients"});
    ASSERT_TRUE(pactl.waitForFinished(kPatientMs));
    const auto properties = PlayerClientProperties(QString::fromUtf8(pactl.readAllStandardOutput()));
    ASSERT_FALSE(properties.empty()) << "the game's client is not on the server";
    const std::pair<const char*, const char*> expected[] = {
        {"application.name", "Vantrel"},
        {"application.id", VANTREL_APP_ID},
        {"application.icon_name", VANTREL_APP_ID},
        {"media.role", "event"},
    };
    for (const auto& [key, value] : expected) {
        const auto found = properties.find(key);
        ASSERT_NE(found, properties.end()) << key;
        EXPECT_EQ(found->second, value) << key;
    }
}

TEST_F(RealAudio, NameIsMatchedIgnoringCase)
{
    for (const char* name : {"quorbe04", "QUORBE04", "qUoRbE04"}) {
        SCOPED_TRACE(name);
        BeginTake();
        EXPECT_TRUE(host_.PlayResourceSound(name, QtHostServices::kSoundModule, kSoundCueFlags));
        const auto span = RecordSounding(kClickSeconds);
        ASSERT_TRUE(span.has_value());
        EXPECT_NEAR(span->Length(), kClickSeconds, 0.01);
    }
}

TEST_F(RealAudio, UnknownNamePlaysNothing)
{
    BeginTake();
    EXPECT_FALSE(host_.PlayResourceSound("Quorbe05", QtHostServices::kSoundModule, kSoundCueFlags));
    EXPECT_FALSE(host_.PlayResourceSound("Quorbe04", ":/elsewhere", kSoundCueFlags));
    EXPECT_FALSE(host_.PlayResourceSound("Quorbe04", QtHostServices::kSoundModule, kSndAsync | kSndNoDefault))
        << "only embedded sounds are played";
    // Time enough for a sound to start; then the marker shows that none did.
    RunFor(rig->recorder, 500);
    const auto span = RecordUpToAMarker();
    ASSERT_TRUE(span.has_value()) << "the marker did not sound";
    EXPECT_NEAR(span->Length(), kNextLevelSeconds, 0.01) << "more than the marker sounded";
}

// The 1.771 s time-out sound plays; `afterMs` later a second request comes.
// What is heard is the first sound up to the request, then the second one
// (if any) whole.
struct Interruption {
    const char* what;
    const char* second;
    int afterMs;
    bool secondPlays;
    double secondLength;
};

TEST_F(RealAudio, AnyRequestCutsOffThePlayingSound)
{
    const Interruption cases[] = {
        {"another cue", "Quorbe04", 400, true, kClickSeconds},
        {"the same cue starts over", "Quorbe03", 500, true, 14171.0 / 8000},
        {"an unknown name", "Quorbe09", 300, false, 0.0},
    };
    for (const Interruption& c : cases) {
        SCOPED_TRACE(c.what);
        BeginTake();
        QElapsedTimer clock;
        clock.start();
        ASSERT_TRUE(host_.PlayResourceSound("Quorbe03", QtHostServices::kSoundModule, kSoundCueFlags));
        RunFor(rig->recorder, c.afterMs);
        const double gap = static_cast<double>(clock.nsecsElapsed()) / 1e9;
        EXPECT_EQ(host_.PlayResourceSound(c.second, QtHostServices::kSoundModule, kSoundCueFlags), c.secondPlays);
        // A stream takes a few tens of milliseconds to start sounding, while
        // stopping is at once: the first sound may be heard for less than the
        // gap, never for more.
        const double expected = gap + c.secondLength;
        const auto span = RecordSounding(expected);
        ASSERT_TRUE(span.has_value());
        EXPECT_GT(span->Length(), expected - 0.1);
        EXPECT_LT(span->Length(), expected + 0.03);
        RecordProperty(std::string(c.what) + ": heard less expected, ms", Ms(span->Length() - expected));
    }
}

// The audio output module is loaded from the given absolute paths only;
// where none of them holds it, every sound is silent.
TEST_F(RealAudio, SoundsComeOnlyFromTheModuleAtAGivenAbsolutePath)
{
    const QFileInfo module(SOUND_OUTPUT_MODULE);
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString notALibrary = scratch.filePath(module.fileName());
    QFile text(notALibrary);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a library\n");
    text.close();
    // A relative path would name the real module from the current folder.
    const QString previousFolder = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(module.absolutePath()));

    const struct {
        const char* what;
        QStringList paths;
        bool plays;
    } cases[] = {
        {"no place at all", {}, false},
        {"a missing file", {scratch.filePath("missing/" + module.fileName())}, false},
        {"a file that is no library", {notALibrary}, false},
        {"the module by a relative path", {module.fileName(), "./" + module.fileName()}, false},
        {"the module after a missing file", {scratch.filePath("none.so"), module.absoluteFilePath()}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BeginTake();
        QtHostServices host(c.paths);
        host.PreloadSounds();
        EXPECT_EQ(host.PlayResourceSound("Quorbe04", QtHostServices::kSoundModule, kSoundCueFlags), c.plays);
        if (c.plays) {
            const auto span = RecordSounding(kClickSeconds);
            ASSERT_TRUE(span.has_value()) << "nothing reached the sink";
            EXPECT_NEAR(span->Length(), kClickSeconds, 0.01);
        } else {
            // Time enough for a sound to start; then the marker shows that
            // none did.
            RunFor(rig->recorder, 400);
            const auto span = RecordUpToAMarker();
            ASSERT_TRUE(span.has_value()) << "the marker did not sound";
            EXPECT_NEAR(span->Length(), kNextLevelSeconds, 0.01) << "more than the marker sounded";
        }
    }
    QDir::setCurrent(previousFolder);
}

// A sound server that hangs (stopped, its socket still open) holds nothing
// up: requests and the end of an output return at once, whether the output
// was connected before the server stopped answering or connects while it
// does not answer. Once the server goes on, both play again.
TEST_F(RealAudio, AHungServerHoldsNothingUp)
{
    QElapsedTimer clock;
    qint64 slowest = 0;
    const auto timed = [&](const auto& call) {
        clock.start();
        call();
        slowest = std::max(slowest, clock.elapsed());
    };
    const auto play = [](QtHostServices& host, const char* name) {
        return host.PlayResourceSound(name, QtHostServices::kSoundModule, kSoundCueFlags);
    };

    BeginTake();
    auto before = std::make_unique<QtHostServices>();
    before->PreloadSounds();
    ASSERT_TRUE(play(*before, "Quorbe03"));  // still sounding when the server stops
    ASSERT_TRUE(RecordUntil(rig->recorder, [&] { return Recorded().has_value(); }));

    ASSERT_TRUE(rig->server.Pause());
    std::unique_ptr<QtHostServices> during;
    std::unique_ptr<QtHostServices> shortLived;
    timed([&] { during = std::make_unique<QtHostServices>(); });
    timed([&] { during->PreloadSounds(); });
    timed([&] { shortLived = std::make_unique<QtHostServices>(); });
    timed([&] { shortLived->PreloadSounds(); });
    QElapsedTimer hung;
    hung.start();
    for (int i = 0; hung.elapsed() < 1500; ++i) {  // past the output's patience too
        const char* name = i % 3 == 2 ? "" : i % 3 == 1 ? "Quorbe03" : "Quorbe04";
        for (QtHostServices* host : {before.get(), during.get(), shortLived.get()})
            timed([&] { play(*host, name); });
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    timed([&] { shortLived.reset(); });
    const qint64 slowestConnecting = slowest;
    ASSERT_TRUE(rig->server.Resume());
    EXPECT_LT(slowestConnecting, kPromptMs) << "ms of the slowest call while the server hung";

    const struct {
        const char* what;
        QtHostServices& host;
    } outputs[] = {{"connected before it hung", *before}, {"connected while it hung", *during}};
    for (const auto& o : outputs) {
        SCOPED_TRACE(o.what);
        BeginTake();
        EXPECT_TRUE(play(o.host, "Quorbe04"));
        const auto span = RecordSounding(kClickSeconds);
        ASSERT_TRUE(span.has_value());
        EXPECT_NEAR(span->Length(), kClickSeconds, 0.01) << "only the last sound asked for sounds";
    }

    // Both are connected now, with streams; they end at once all the same.
    ASSERT_TRUE(play(*before, "Quorbe03"));
    ASSERT_TRUE(rig->server.Pause());
    slowest = 0;
    timed([&] { play(*during, "Quorbe03"); });
    timed([&] { before.reset(); });
    timed([&] { during.reset(); });
    ASSERT_TRUE(rig->server.Resume());
    EXPECT_LT(slowest, kPromptMs) << "ms of the slowest call while the server hung";
    RecordProperty("slowest_ms_while_hung", static_cast<int>(std::max(slowest, slowestConnecting)));
}

// Last, as it takes the server away: when the sound server goes and comes
// back, sounds play again (asked for while it is gone, they are refused at
// once).
TEST_F(RealAudio, SoundsPlayAgainWhenTheServerComesBack)
{
    BeginTake();
    ASSERT_TRUE(host_.PlayResourceSound("Quorbe04", QtHostServices::kSoundModule, kSoundCueFlags));
    ASSERT_TRUE(RecordSounding(kClickSeconds).has_value());

    rig->recorder.Stop();
    rig->server.Stop();
    QElapsedTimer gone;
    gone.start();
    QElapsedTimer call;
    qint64 slowest = 0;
    bool refused = false;
    int played = 0;
    while (gone.elapsed() < 5000) {
        // Until the output has seen the connection's end, a request may
        // still be taken; once one is refused, every one is.
        call.start();
        const bool plays = host_.PlayResourceSound("Quorbe04", QtHostServices::kSoundModule, kSoundCueFlags);
        slowest = std::max(slowest, call.elapsed());
        played += plays && refused;
        refused = refused || !plays;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    }
    EXPECT_TRUE(refused) << "requests were still taken 5 s after the server went";
    EXPECT_LT(slowest, kPromptMs) << "ms of the slowest request while the server was gone";
    EXPECT_EQ(played, 0) << "requests that claimed to play after one was refused";

    QString why;
    ASSERT_TRUE(rig->server.Start(why)) << why.toStdString();
    ASSERT_TRUE(rig->recorder.Start(rig->server.ServerAddress(), why)) << why.toStdString();
    // The audio layer may take a few seconds to find the server again; a
    // player keeps clicking meanwhile.
    QElapsedTimer back;
    back.start();
    bool heard = false;
    while (!heard && back.elapsed() < kPatientMs) {
        BeginTake();
        host_.PlayResourceSound("Quorbe04", QtHostServices::kSoundModule, kSoundCueFlags);
        RunFor(rig->recorder, 400);
        heard = Recorded().has_value();
    }
    EXPECT_TRUE(heard) << "still silent " << back.elapsed() << " ms after the server came back";
    RecordProperty("ms_until_heard_again", static_cast<int>(back.elapsed()));
}

}  // namespace
}  // namespace vantrel

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    vantrel::AudioRig rig;
    vantrel::rig = &rig;
    // The server must be up, and PULSE_SERVER set, before Qt's audio layer
    // first looks for a device.
    QString why;
    if (!rig.server.Start(why) || !rig.recorder.Start(rig.server.ServerAddress(), why))
        rig.unavailable = why.isEmpty() ? QString("unknown failure") : why;
    const int result = RUN_ALL_TESTS();
    rig.recorder.Stop();
    rig.server.Stop();
    return result;
}
