// The WAVE reader on hand-made images: layout variants it must accept, and
// everything it must turn down.

#include "host/WaveImage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace vantrel {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Least significant byte goes first, the order RIFF uses for its numbers, whatever the host's own
// byte order: 8000 (0x1F40) becomes 40 1F 00 00.
void Put32(Bytes& b, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void Put16(Bytes& b, std::uint16_t v)
{
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
// Takes exactly four characters and looks for no terminator, so short ids must carry their
// padding, as the space in "fmt " does.
void PutId(Bytes& b, const char* id)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<std::uint8_t>(id[i]));
}

// A chunk with its fill byte when odd.
Bytes Chunk(const char* id, const Bytes& body, std::uint32_t declared = UINT32_MAX)
{
    Bytes b;
    PutId(b, id);
    // UINT32_MAX means "declare the real size", so a case that wants a huge false length passes
    // 0xFFFFFFFE instead.
    Put32(b, declared == UINT32_MAX ? static_cast<std::uint32_t>(body.size()) : declared);
    b.insert(b.end(), body.begin(), body.end());
    // The fill byte follows the real body size, not the declared one, and is not counted in the
    // length field. Six bytes declared as 9 therefore get none.
    if (body.size() % 2)
        b.push_back(0);
    return b;
}

// The 16-byte format body. The two derived fields agree with the others: 44100 Hz, 2 channels and
// 16 bits give 176400 bytes a second and 4 bytes a frame.
Bytes Format(std::uint16_t tag, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits)
{
    Bytes b;
    Put16(b, tag);
    Put16(b, channels);
    Put32(b, rate);
    Put32(b, rate * channels * bits / 8);
    Put16(b, static_cast<std::uint16_t>(channels * bits / 8));
    Put16(b, bits);
    return b;
}

// Bytes run 1, 8, 15 and so on, and depend only on their index. A shorter run is therefore the
// start of a longer one, so Samples(8) is what must be left of a truncated Samples(20).
Bytes Samples(std::size_t n)
{
    Bytes b(n);
    for (std::size_t i = 0; i < n; ++i)
        b[i] = static_cast<std::uint8_t>(i * 7 + 1);
    return b;
}

// "RIFF", the length of `chunks` plus 4, "WAVE", `chunks`, then `after`
// (filler the RIFF length does not cover).
Bytes Riff(const std::vector<Bytes>& chunks, const Bytes& after = {})
{
    Bytes body;
    PutId(body, "WAVE");
    for (const Bytes& c : chunks)
        body.insert(body.end(), c.begin(), c.end());
    Bytes b;
    PutId(b, "RIFF");
    // The length counts "WAVE" and the chunks, but neither the 8 bytes before them nor `after`.
    Put32(b, static_cast<std::uint32_t>(body.size()));
    b.insert(b.end(), body.begin(), body.end());
    b.insert(b.end(), after.begin(), after.end());
    return b;
}

struct Accepted {
    const char* what;
    Bytes image;
    int channels;
    int rate;
    int bits;
    Bytes samples;
};

TEST(WaveImage, ReadsFormatAndExactlyTheSampleData)
{
    const Bytes odd = Samples(7);
    // In the last case a 16-bit stereo frame takes 4 bytes, so 10 bytes of data hold two whole
    // frames and the expected samples stop at 8.
    const Accepted cases[] = {
        {"plain 8-bit mono", Riff({Chunk("fmt ", Format(1, 1, 11025, 8)), Chunk("data", Samples(10))}), 1, 11025, 8,
         Samples(10)},
        {"odd data, fill byte, then a LIST chunk",
         Riff({Chunk("fmt ", Format(1, 1, 11025, 8)), Chunk("data", odd), Chunk("LIST", Bytes(24, 'x'))}), 1, 11025, 8,
         odd},
        {"odd chunk before the format",
         Riff({Chunk("JUNK", Bytes(3, 0xEE)), Chunk("fmt ", Format(1, 1, 8000, 8)), Chunk("data", Samples(4))}), 1,
         8000, 8, Samples(4)},
        {"filler behind the image is not read",
         Riff({Chunk("fmt ", Format(1, 1, 8000, 8)), Chunk("data", odd)}, Bytes{0, 0, 0xFF, 0xFF}), 1, 8000, 8, odd},
        {"data longer than the RIFF length is cut at the RIFF end",
         [] {
             // The chunk declares 9 bytes but the RIFF length ends after 6. The three bytes added
             // next would complete the 9, so a reader that ignores the RIFF end would return them
             // as samples.
             Bytes b = Riff({Chunk("fmt ", Format(1, 1, 8000, 8)), Chunk("data", Samples(6), 9)});
             b.insert(b.end(), {0xAA, 0xBB, 0xCC});  // past the RIFF length
             return b;
         }(),
         1, 8000, 8, Samples(6)},
        {"a file cut short in its data keeps what is there",
         [] {
             Bytes b = Riff({Chunk("fmt ", Format(1, 1, 8000, 8)), Chunk("data", Samples(20))});
             // Takes 12 of the 20 sample bytes away and leaves both length fields as they were, so
             // they now promise more than the image holds.
             b.erase(b.end() - 12, b.end());
             return b;
         }(),
         1, 8000, 8, Samples(8)},
        {"a data chunk declaring 4 GiB reads to the end",
         Riff({Chunk("fmt ", Format(1, 1, 8000, 8)), Chunk("data", Samples(6), 0xFFFFFFFE)}), 1, 8000, 8, Samples(6)},
        {"odd data without its fill byte, then LIST",
         [] {
             // Put together by hand because Chunk would add the fill byte. LIST starts right after
             // the fifth sample, at an odd offset.
             Bytes data;
             PutId(data, "data");
             Put32(data, 5);
             const Bytes five = Samples(5);
             data.insert(data.end(), five.begin(), five.end());
             return Riff({Chunk("fmt ", Format(1, 1, 8000, 8)), data, Chunk("LIST", Bytes(8, 'x'))});
         }(),
         1, 8000, 8, Samples(5)},
        {"a second format chunk is not read",
         Riff({Chunk("fmt ", Format(1, 1, 11025, 8)), Chunk("data", Samples(8)),
               Chunk("fmt ", Format(1, 2, 44100, 16))}),
         1, 11025, 8, Samples(8)},
        {"16-bit stereo keeps whole frames only",
         Riff({Chunk("fmt ", Format(1, 2, 44100, 16)), Chunk("data", Samples(10))}), 2, 44100, 16, Samples(8)},
    };
    for (const Accepted& c : cases) {
        SCOPED_TRACE(c.what);
        const auto wave = ParseWaveImage(c.image);
        // Must be an ASSERT: the lines below dereference the result.
        ASSERT_TRUE(wave.has_value());
        EXPECT_EQ(wave->channels, c.channels);
        EXPECT_EQ(wave->sampleRate, c.rate);
        EXPECT_EQ(wave->bitsPerSample, c.bits);
        EXPECT_EQ(Bytes(wave->samples.begin(), wave->samples.end()), c.samples);
    }
}

struct Rejected {
    const char* what;
    Bytes image;
};

TEST(WaveImage, TurnsDownWhatItCannotPlay)
{
    // Sound chunks shared by the cases, so that each image differs from a playable one in the
    // point its name gives.
    const Bytes fmt = Chunk("fmt ", Format(1, 1, 8000, 8));
    const Bytes data = Chunk("data", Samples(8));
    Bytes notRiff = Riff({fmt, data});
    notRiff[0] = 'X';
    Bytes notWave = Riff({fmt, data});
    // Offset 8 is the first letter of "WAVE", after the 4-byte id and the 4-byte length.
    notWave[8] = 'X';
    Bytes cutInFormat = Riff({fmt, data});
    // The format body starts at offset 20 (12 for the header, 8 for the chunk's own) and ends at
    // 36, so cutting at 30 leaves 10 of its 16 bytes.
    cutInFormat.erase(cutInFormat.begin() + 30, cutInFormat.end());
    const Bytes hugeFormat = Riff({Chunk("fmt ", Format(1, 1, 8000, 8), 0xFFFFFFFE), data});
    // This chunk covers offsets 12 to 22, so "fmt " starts at 23. A reader that skips a fill byte
    // goes on at 24, sees "mt " and a length byte as the id, and finds no format.
    Bytes oddJunk;
    PutId(oddJunk, "JUNK");
    Put32(oddJunk, 3);
    oddJunk.insert(oddJunk.end(), {1, 2, 3});
    const Bytes hiddenFormat = Riff({oddJunk, Chunk("fmt ", Format(1, 1, 8000, 8)), Chunk("data", Samples(8))});
    // Adding this length to an offset of 8 in 32 bits would wrap round to 7, so the case also
    // covers the bounds arithmetic.
    const Bytes hugeRiff{'R', 'I', 'F', 'F', 0xFF, 0xFF, 0xFF, 0xFF, 'W', 'A', 'V', 'E'};
    const Rejected cases[] = {
        {"empty", {}},
        {"shorter than a header", Bytes{'R', 'I', 'F', 'F', 4, 0, 0}},
        {"not RIFF", notRiff},
        {"not WAVE", notWave},
        {"no format", Riff({data})},
        {"no data", Riff({fmt})},
        {"empty data", Riff({fmt, Chunk("data", {})})},
        {"floating point", Riff({Chunk("fmt ", Format(3, 1, 8000, 32)), data})},
        {"24-bit", Riff({Chunk("fmt ", Format(1, 1, 8000, 24)), data})},
        {"no channels", Riff({Chunk("fmt ", Format(1, 0, 8000, 8)), data})},
        {"zero rate", Riff({Chunk("fmt ", Format(1, 1, 0, 8)), data})},
        {"format too short", Riff({Chunk("fmt ", Bytes(12, 1)), data})},
        {"data only behind the RIFF end", Riff({fmt}, data)},
        {"cut short inside the format chunk", cutInFormat},
        {"a format chunk declaring 4 GiB hides what follows", hugeFormat},
        {"an odd chunk without its fill byte hides the format", hiddenFormat},
        {"RIFF length of 4 GiB and nothing behind the header", hugeRiff},
    };
    for (const Rejected& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(ParseWaveImage(c.image).has_value());
    }
}

}  // namespace
}  // namespace vantrel
