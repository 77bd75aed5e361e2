// Synthesises the game's four sound effects and writes each as a RIFF WAVE
// image named after its resource (design/SoundNames.h) into the folder
// given as the last argument: 8-bit samples, or with --16-bit the same
// sounds with 16-bit samples (Windows' player ends 8-bit data with a click). Every image is filled with zero bytes to a
// multiple of four, as a resource compiler stores it.

#include "assets/sounds/WaveWriter.h"
#include "design/SoundNames.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

using vantrel::design::kSoundNames;
using vantrel::sounds::Bytes;
using vantrel::sounds::RiffChunk;

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// One sample in [-1, 1] at time t seconds of a sound lasting `length` seconds.
using Voice = std::function<double(double t, double length)>;

// Rises over `attack` seconds, falls to silence over the last `release`.
double Edges(double t, double length, double attack, double release)
{
    double gain = 1.0;
    if (t < attack)
        gain = t / attack;
    if (length - t < release)
        gain = std::min(gain, std::max(0.0, (length - t) / release));
    return gain;
}

double Tone(double frequency, double t)
{
    return std::sin(kTwoPi * frequency * t) + 0.3 * std::sin(2.0 * kTwoPi * frequency * t);
}

// Key press: a bright tick over a short noise burst that dies away.
double KeyClick(double t, double length)
{
    // White noise from a hash of the time, so every build gives the same click.
    unsigned noise = static_cast<unsigned>(std::lround(t * 1e6)) * 2654435761u;
    noise ^= noise >> 15;
    noise *= 2246822519u;
    const double hiss = static_cast<double>((noise >> 16) & 0x7FFF) / 16384.0 - 1.0;
    const double decay = std::exp(-t / 0.05);
    const double body = 0.55 * std::sin(kTwoPi * 1800.0 * t) + 0.35 * hiss;
    return 0.9 * decay * body * Edges(t, length, 0.0005, 0.002);
}

// Unlock: four notes rising to the octave, each ringing on under the next.
double Unlocked(double t, double length)
{
    const double notes[] = {523.25, 659.25, 783.99, 1046.5};
    const double step = length / 4.0;
    double sum = 0.0;
    for (int i = 0; i < 4; ++i) {
        const double start = i * step;
        if (t < start)
            break;
        const double local = t - start;
        sum += Tone(notes[i], local) * (0.45 + 0.55 * std::exp(-local / 0.08)) * std::min(1.0, local / 0.004);
    }
    return 0.32 * sum * Edges(t, length, 0.002, 0.012);
}

// Time out: a warbling tone that slides down two octaves.
double TimeOut(double t, double length)
{
    const double start = 880.0;
    const double end = 220.0;
    // Exponential slide: the phase is the integral of the frequency.
    const double k = std::log(end / start) / length;
    const double phase = start * (std::exp(k * t) - 1.0) / k;
    const double warble = 0.75 + 0.25 * std::sin(kTwoPi * 7.0 * t);
    return 0.7 * warble * std::sin(kTwoPi * phase) * Edges(t, length, 0.003, 0.02);
}

// Next level: a quick run up the scale ending on a trill.
double NextLevel(double t, double length)
{
    const double run[] = {392.0, 440.0, 493.88, 523.25, 587.33, 659.25, 783.99};
    const double noteLength = 0.045;
    const int index = static_cast<int>(t / noteLength);
    double frequency = 0.0;
    if (index < 7) {
        frequency = run[index];
    } else {
        const int trill = static_cast<int>((t - 7 * noteLength) / 0.035);
        frequency = (trill % 2 == 0) ? 1046.5 : 987.77;
    }
    const double local = std::fmod(t, noteLength);
    const double pluck = 0.6 + 0.4 * std::exp(-local / 0.02);
    return 0.75 * pluck * Tone(frequency, t) / 1.3 * Edges(t, length, 0.002, 0.012);
}

struct SoundRecipe {
    const char* name;
    unsigned sampleRate;
    unsigned sampleCount;
    Voice voice;
    std::vector<RiffChunk> trailing;
};

Bytes Render(const SoundRecipe& recipe, int bits)
{
    Bytes samples;
    const double length = static_cast<double>(recipe.sampleCount) / recipe.sampleRate;
    for (unsigned i = 0; i < recipe.sampleCount; ++i) {
        const double value = std::clamp(recipe.voice(static_cast<double>(i) / recipe.sampleRate, length), -1.0, 1.0);
        if (bits == 8) {
            samples.push_back(static_cast<std::uint8_t>(std::lround(128.0 + 127.0 * value)));
        } else {
            const auto sample = static_cast<std::int16_t>(std::lround(32767.0 * value));
            vantrel::sounds::PutU16(samples, static_cast<std::uint16_t>(sample));
        }
    }
    return samples;
}

bool Write(const std::string& path, Bytes image)
{
    image.resize((image.size() + 3) / 4 * 4, 0);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
    return static_cast<bool>(file);
}

}  // namespace

int main(int argc, char** argv)
{
    const bool sixteen = argc == 3 && std::string(argv[1]) == "--16-bit";
    if (argc != 2 && !sixteen) {
        std::fprintf(stderr, "usage: %s [--16-bit] OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const int bits = sixteen ? 16 : 8;
    const std::string folder = argv[argc - 1];
    const std::vector<SoundRecipe> sounds = {
        {kSoundNames[0].resource, 11025, 6295, NextLevel, {vantrel::sounds::CreationDateChunk("2004-09-17")}},
        {kSoundNames[1].resource, 11025, 6006, Unlocked, {}},
        {kSoundNames[2].resource, 8000, 14171, TimeOut, {vantrel::sounds::SamplerChunk(8000, 2000, 14170)}},
        {kSoundNames[3].resource, 11025, 606, KeyClick, {}},
    };
    for (const SoundRecipe& sound : sounds) {
        const std::string path = folder + "/" + sound.name;
        const Bytes samples = Render(sound, bits);
        if (!Write(path, vantrel::sounds::BuildWaveImage(sound.sampleRate, samples, sound.trailing,
                                                         static_cast<std::uint16_t>(bits)))) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
