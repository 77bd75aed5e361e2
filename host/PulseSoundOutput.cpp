// The sound output module: plays PCM on the PulseAudio server through
// libpulse's asynchronous API, one sound at a time.
//
// Threads. libpulse runs in a thread of its own (pa_threaded_mainloop), and
// every libpulse call, here and in the callbacks, is made under that loop's
// lock. The caller (the UI thread) only takes the lock, hands over a request
// and returns: it never waits for the server and never runs an event loop, so
// a hung server cannot hold the program up and nothing re-enters the caller.
//
// Streams. One context, and one playback stream per sample format (the game
// has two), kept for as long as the connection lasts. Their target buffer is
// short, so little is left to sound once a stream is flushed. Carrying out a
// request flushes every stream (the server drops what they had queued), then,
// for a sound, writes the whole clip to its format's stream and triggers it,
// so it starts at once instead of after prebuffering.
//
// Requests. At most one request is on its way to the server at a time; the
// newest one waits in a single slot, replacing any older one there. A burst of
// requests thus costs one flush and write per answer of the server, the newest
// sound wins, and a server that stops answering costs no memory. A server
// that leaves us waiting too long is taken for hung: Play then reports
// failure and leaves only a stop in the slot.
//
// Reconnecting. No timers: a Play (or Prepare) that finds the context failed
// frees it with its streams and connects anew. Connecting is asynchronous; a
// missing server fails at once. So when the server goes away and comes back,
// the next sound plays again.

#include "design/Captions.h"
#include "design/Version.h"
#include "host/SoundOutput.h"

#include <QtGlobal>

#include <pulse/pulseaudio.h>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

namespace vantrel {
namespace {

using Clock = std::chrono::steady_clock;

// A stream's target buffer: about what may still sound after a cut-off.
constexpr pa_usec_t kTargetLatency = 40 * PA_USEC_PER_MSEC;
// Waiting this long for any answer from the server means it is hung. Long
// enough for a server that first wakes its device up.
constexpr auto kHungAfter = std::chrono::milliseconds(1000);

class LoopLock {
public:
    explicit LoopLock(pa_threaded_mainloop* loop)
        : loop_(loop)
    {
        pa_threaded_mainloop_lock(loop_);
    }
    ~LoopLock() { pa_threaded_mainloop_unlock(loop_); }
    LoopLock(const LoopLock&) = delete;
    LoopLock& operator=(const LoopLock&) = delete;

private:
    pa_threaded_mainloop* loop_;
};

std::optional<pa_sample_spec> SampleFormatOf(const PcmFormat& format)
{
    pa_sample_spec sample{};
    if (format.bitsPerSample == 8)
        sample.format = PA_SAMPLE_U8;
    else if (format.bitsPerSample == 16)
        sample.format = PA_SAMPLE_S16LE;
    else
        return std::nullopt;
    if (format.sampleRate <= 0 || format.channels <= 0 || format.channels > static_cast<int>(PA_CHANNELS_MAX))
        return std::nullopt;
    sample.rate = static_cast<uint32_t>(format.sampleRate);
    sample.channels = static_cast<uint8_t>(format.channels);
    if (!pa_sample_spec_valid(&sample))
        return std::nullopt;
    return sample;
}

class PulseSoundOutput final : public SoundOutput {
public:
    PulseSoundOutput()
        : loop_(pa_threaded_mainloop_new())
    {
    }

    ~PulseSoundOutput() override
    {
        if (!loop_)
            return;
        {
            LoopLock lock(loop_);
            Disconnect();  // closes the socket; waits for nothing
        }
        pa_threaded_mainloop_stop(loop_);
        pa_threaded_mainloop_free(loop_);
    }

    // Starts libpulse's thread; false when it cannot run.
    bool Start() { return loop_ && pa_threaded_mainloop_start(loop_) == 0; }

    void Prepare() override
    {
        LoopLock lock(loop_);
        Connect();
    }

    // True when the connection is up (or coming up, and not hung) and the
    // sound is on its way to its stream.
    bool Play(const QByteArray& pcm, const PcmFormat& format) override
    {
        const std::optional<pa_sample_spec> sample = SampleFormatOf(format);
        LoopLock lock(loop_);
        if (!Connect()) {
            waiting_.reset();
            return false;
        }
        if (!sample || static_cast<size_t>(pcm.size()) < pa_frame_size(&*sample) || Hung()) {
            Want(Request{});
            return false;
        }
        Want(Request{pcm, *sample, true});
        return true;
    }

    void Stop() override
    {
        LoopLock lock(loop_);
        if (context_ && PA_CONTEXT_IS_GOOD(pa_context_get_state(context_)))
            Want(Request{});
        else
            waiting_.reset();
    }

private:
    struct Request {
        QByteArray pcm;
        pa_sample_spec sample{};
        bool play = false;  // false: stop
    };
    using FormatKey = std::tuple<int, uint32_t, uint8_t>;

    static FormatKey KeyOf(const pa_sample_spec& sample) { return {sample.format, sample.rate, sample.channels}; }

    // Makes sure there is a context that is connected or connecting; false
    // when there is none (no server, or it refused us at once).
    bool Connect()
    {
        if (context_) {
            if (PA_CONTEXT_IS_GOOD(pa_context_get_state(context_)))
                return true;
            Disconnect();
        }
        context_ = NewContext();
        if (!context_)
            return false;
        asked_ = Clock::now();
        pa_context_set_state_callback(context_, &PulseSoundOutput::OnContextState, this);
        // Never start a server of our own: that would wait for it here.
        if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
            Disconnect();
            return false;
        }
        return PA_CONTEXT_IS_GOOD(pa_context_get_state(context_));
    }

    // A context that tells the server who plays: desktop mixers list the
    // client under its name and icon, and sort its sounds as event sounds.
    pa_context* NewContext()
    {
        pa_proplist* properties = pa_proplist_new();
        const std::string name(design::kTitle);
        pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, name.c_str());
        pa_proplist_sets(properties, PA_PROP_APPLICATION_ID, VANTREL_APP_ID);
        pa_proplist_sets(properties, PA_PROP_APPLICATION_ICON_NAME, VANTREL_APP_ID);
        pa_proplist_sets(properties, PA_PROP_APPLICATION_VERSION, design::kVersion);
        pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "event");
        pa_context* context = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(loop_), name.c_str(),
                                                           properties);
        pa_proplist_free(properties);
        return context;
    }

    // Frees the context and everything on it. Clears the callbacks first, so
    // none of them runs for what is being freed.
    void Disconnect()
    {
        waiting_.reset();
        if (sent_) {
            pa_operation_set_state_callback(sent_, nullptr, nullptr);
            pa_operation_unref(sent_);
            sent_ = nullptr;
        }
        for (auto& [key, stream] : streams_)
            DropStream(stream);
        streams_.clear();
        if (context_) {
            pa_context_set_state_callback(context_, nullptr, nullptr);
            pa_context_disconnect(context_);
            pa_context_unref(context_);
            context_ = nullptr;
        }
    }

    static void DropStream(pa_stream* stream)
    {
        pa_stream_set_state_callback(stream, nullptr, nullptr);
        if (PA_STREAM_IS_GOOD(pa_stream_get_state(stream)))
            pa_stream_disconnect(stream);
        pa_stream_unref(stream);
    }

    // Whether something asked of the server is still unanswered.
    bool Waiting() const
    {
        if (!context_)
            return false;
        const pa_context_state_t state = pa_context_get_state(context_);
        if (state != PA_CONTEXT_READY)
            return PA_CONTEXT_IS_GOOD(state);  // still connecting
        if (sent_)
            return true;
        for (const auto& [key, stream] : streams_) {
            if (pa_stream_get_state(stream) == PA_STREAM_CREATING)
                return true;
        }
        return false;
    }

    bool Hung() const { return Waiting() && Clock::now() - asked_ > kHungAfter; }

    // Called before asking the server for something: the wait starts now,
    // unless we were waiting already.
    void Asking()
    {
        if (!Waiting())
            asked_ = Clock::now();
    }

    void Want(Request request)
    {
        waiting_ = std::move(request);
        Pump();
    }

    // Sends the waiting request when the server is ready for it.
    void Pump()
    {
        if (!waiting_ || sent_ || !context_ || pa_context_get_state(context_) != PA_CONTEXT_READY)
            return;
        pa_stream* target = nullptr;
        if (waiting_->play) {
            target = StreamFor(waiting_->sample);
            if (!target) {
                waiting_.reset();
                return;
            }
            if (pa_stream_get_state(target) != PA_STREAM_READY)
                return;  // OnStreamState pumps again once it is
        }
        const Request request = std::move(*waiting_);
        waiting_.reset();

        Asking();
        pa_operation* last = nullptr;
        const auto keep = [&last](pa_operation* operation) {
            if (!operation)
                return;
            if (last)
                pa_operation_unref(last);
            last = operation;
        };
        for (const auto& [key, stream] : streams_) {
            if (pa_stream_get_state(stream) == PA_STREAM_READY)
                keep(pa_stream_flush(stream, nullptr, nullptr));
        }
        if (target) {
            const size_t frame = pa_frame_size(&request.sample);
            const size_t bytes = static_cast<size_t>(request.pcm.size()) / frame * frame;
            if (pa_stream_write(target, request.pcm.constData(), bytes, nullptr, 0, PA_SEEK_RELATIVE) == 0)
                keep(pa_stream_trigger(target, nullptr, nullptr));
        }
        // The server answers in order: once it has answered the last of
        // these, it has carried out all of them.
        if (last) {
            sent_ = last;
            pa_operation_set_state_callback(sent_, &PulseSoundOutput::OnSentState, this);
        }
    }

    // The format's stream, made when there is none; null when the server
    // cannot have one.
    pa_stream* StreamFor(const pa_sample_spec& sample)
    {
        const FormatKey key = KeyOf(sample);
        if (const auto found = streams_.find(key); found != streams_.end()) {
            if (PA_STREAM_IS_GOOD(pa_stream_get_state(found->second)))
                return found->second;
            DropStream(found->second);
            streams_.erase(found);
        }
        pa_stream* stream = pa_stream_new(context_, "Vantrel sound", &sample, nullptr);
        if (!stream)
            return nullptr;
        Asking();
        pa_stream_set_state_callback(stream, &PulseSoundOutput::OnStreamState, this);
        pa_buffer_attr attr{};
        attr.maxlength = static_cast<uint32_t>(-1);
        attr.tlength = static_cast<uint32_t>(pa_usec_to_bytes(kTargetLatency, &sample));
        attr.prebuf = static_cast<uint32_t>(-1);
        attr.minreq = static_cast<uint32_t>(-1);
        attr.fragsize = static_cast<uint32_t>(-1);
        if (pa_stream_connect_playback(stream, nullptr, &attr, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr) < 0) {
            DropStream(stream);
            return nullptr;
        }
        streams_.emplace(key, stream);
        return stream;
    }

    // The callbacks run on libpulse's thread with the lock held (or, for a
    // connection refused at once, inside the call that connects). They free
    // nothing: a failed context or stream is freed by the next request.
    static void OnContextState(pa_context* context, void* self)
    {
        auto* output = static_cast<PulseSoundOutput*>(self);
        output->asked_ = Clock::now();
        if (pa_context_get_state(context) == PA_CONTEXT_READY)
            output->Pump();
    }

    static void OnStreamState(pa_stream* stream, void* self)
    {
        auto* output = static_cast<PulseSoundOutput*>(self);
        output->asked_ = Clock::now();
        const pa_stream_state_t state = pa_stream_get_state(stream);
        if (state == PA_STREAM_READY) {
            output->Pump();
        } else if (!PA_STREAM_IS_GOOD(state) && output->waiting_ && output->waiting_->play) {
            // A sound waiting for this stream will not play; the next request
            // makes the stream anew.
            const auto found = output->streams_.find(KeyOf(output->waiting_->sample));
            if (found != output->streams_.end() && found->second == stream)
                output->waiting_.reset();
        }
    }

    static void OnSentState(pa_operation* operation, void* self)
    {
        auto* output = static_cast<PulseSoundOutput*>(self);
        if (operation != output->sent_ || pa_operation_get_state(operation) == PA_OPERATION_RUNNING)
            return;
        output->asked_ = Clock::now();
        pa_operation_set_state_callback(operation, nullptr, nullptr);
        pa_operation_unref(operation);
        output->sent_ = nullptr;
        output->Pump();
    }

    pa_threaded_mainloop* loop_;
    // All below only under the loop's lock.
    pa_context* context_ = nullptr;
    std::map<FormatKey, pa_stream*> streams_;
    std::optional<Request> waiting_;  // the newest request not yet sent
    pa_operation* sent_ = nullptr;    // the request sent, until the server has answered it
    Clock::time_point asked_;         // since when we wait for the server, or when it last answered
};

}  // namespace
}  // namespace vantrel

extern "C" Q_DECL_EXPORT vantrel::SoundOutput* vantrel_create_sound_output(int version)
{
    if (version != vantrel::kSoundOutputVersion)
        return nullptr;
    auto output = std::make_unique<vantrel::PulseSoundOutput>();
    if (!output->Start())
        return nullptr;
    return output.release();
}
