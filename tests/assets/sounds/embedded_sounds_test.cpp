// The four embedded sounds, read straight from the program's resources and
// checked byte by byte: names, RIFF layout, format, sample counts, the fill
// byte, and the chunks that follow the samples.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// The expected facts of one sound. The rate and sample count are compared with the header fields,
// while the seconds give the same length from a second source, so the two must agree as well.
struct Sound {
    const char* name;
    quint32 rate;
    quint32 samples;
    double seconds;        // the length as the game's sound table gives it
    const char* trailing;  // the chunk behind the samples, or nullptr
};

// The odd sample counts, 6295 and 14171, bring in the fill byte check; 6006 and 606 pass it by.
// The names also become the suffixes of the generated tests, so they must stay unique and hold
// only letters, digits and underscores.
const Sound kSounds[] = {
    {"QUORBE01", 11025, 6295, 0.571, "LIST"},
    {"QUORBE02", 11025, 6006, 0.545, nullptr},
    {"QUORBE03", 8000, 14171, 1.771, "smpl"},
    {"QUORBE04", 11025, 606, 0.055, nullptr},
};

// A resource that can't be opened comes back empty, which the size assertion in SetUp reports for
// the sounds of the table.
QByteArray Resource(const char* name)
{
    QFile file(QString(":/sounds/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Lowest byte first: the loop shifts in the highest byte before the others, so 11 2B 00 00 gives
// 0x2B11 = 11025. Without the cast to quint8, a byte above 0x7F could spread its sign over the
// upper bits.
quint32 U32(const QByteArray& b, qsizetype at)
{
    quint32 v = 0;
    for (int i = 3; i >= 0; --i)
        v = v << 8 | static_cast<quint8>(b[at + i]);
    return v;
}
quint16 U16(const QByteArray& b, qsizetype at)
{
    return static_cast<quint16>(static_cast<quint8>(b[at]) | static_cast<quint8>(b[at + 1]) << 8);
}
std::string Id(const QByteArray& b, qsizetype at)
{
    return b.mid(at, 4).toStdString();
}

struct ChunkAt {
    std::string id;
    qsizetype offset;  // of the chunk header
    quint32 size;
};

// The chunks inside the RIFF length, and where the walk stopped.
std::vector<ChunkAt> Chunks(const QByteArray& b, qsizetype& stop)
{
    std::vector<ChunkAt> chunks;
    const qsizetype end = 8 + static_cast<qsizetype>(U32(b, 4));
    qsizetype at = 12;
    while (at + 8 <= end) {
        const quint32 size = U32(b, at + 4);
        chunks.push_back({Id(b, at), at, size});
        // The size field counts neither the 8-byte header nor the fill byte. In QUORBE01 the step
        // from "fmt " is 12 + 8 + 16 = 36, and from "data" 36 + 8 + 6295 + 1 = 6340, where LIST
        // begins.
        at += 8 + size + (size % 2);
    }
    stop = at;
    return chunks;
}

class EmbeddedSound : public ::testing::TestWithParam<Sound> {
protected:
    void SetUp() override
    {
        bytes = Resource(GetParam().name);
        // RIFF header (12), format chunk (24) and data header (8) make 44, so the fixed offsets of
        // the parameterised tests can be read. A fatal failure here keeps the test body from
        // running.
        ASSERT_GE(bytes.size(), 44) << "resource missing or short: " << GetParam().name;
    }
    QByteArray bytes;
};

TEST(EmbeddedSounds, AreExactlyTheFourNamesInCapitals)
{
    EXPECT_EQ(QDir(":/sounds").entryList(QDir::AllEntries),
              QStringList({"QUORBE01", "QUORBE02", "QUORBE03", "QUORBE04"}));
}

TEST_P(EmbeddedSound, IsMono8BitPcmAtItsRate)
{
    const Sound& s = GetParam();
    EXPECT_EQ(Id(bytes, 0), "RIFF");
    EXPECT_EQ(Id(bytes, 8), "WAVE");
    EXPECT_EQ(Id(bytes, 12), "fmt ");
    EXPECT_EQ(U32(bytes, 16), 16u);
    EXPECT_EQ(U16(bytes, 20), 1) << "format tag";
    EXPECT_EQ(U16(bytes, 22), 1) << "channels";
    EXPECT_EQ(U32(bytes, 24), s.rate);
    EXPECT_EQ(U32(bytes, 28), s.rate) << "bytes per second";
    EXPECT_EQ(U16(bytes, 32), 1) << "block alignment";
    EXPECT_EQ(U16(bytes, 34), 8) << "bits per sample";
}

TEST_P(EmbeddedSound, DataHoldsExactlyItsSamplesAndAFillByteWhenOdd)
{
    const Sound& s = GetParam();
    ASSERT_EQ(Id(bytes, 36), "data");
    ASSERT_EQ(U32(bytes, 40), s.samples);
    // Half a unit of the table's last decimal: 14171 / 8000 = 1.771375 lies 0.000375 from 1.771.
    EXPECT_NEAR(static_cast<double>(s.samples) / s.rate, s.seconds, 0.0005);

    const QByteArray samples = bytes.mid(44, s.samples);
    EXPECT_NE(samples, QByteArray(samples.size(), char(0x80))) << "the sound is silent";
    const qsizetype afterData = 44 + s.samples;
    if (s.samples % 2) {
        EXPECT_EQ(bytes[afterData], '\0') << "fill byte";
    }
}

TEST_P(EmbeddedSound, ChunksAreInOrderAndFillTheRiffLengthExactly)
{
    const Sound& s = GetParam();
    qsizetype stop = 0;
    const std::vector<ChunkAt> chunks = Chunks(bytes, stop);
    std::vector<std::string> ids;
    for (const ChunkAt& c : chunks)
        ids.push_back(c.id);
    std::vector<std::string> expected = {"fmt ", "data"};
    if (s.trailing)
        expected.push_back(s.trailing);
    EXPECT_EQ(ids, expected);

    const qsizetype imageSize = 8 + static_cast<qsizetype>(U32(bytes, 4));
    EXPECT_EQ(stop, imageSize) << "the last chunk does not end at the RIFF length";
    // Stored like a compiled resource: filled with zeros to a multiple of 4.
    EXPECT_EQ(bytes.size(), (imageSize + 3) / 4 * 4);
    // Empty when the image already ends on a multiple of 4. QUORBE02 ends at 44 + 6006 = 6050 and
    // is stored as 6052 bytes, which leaves two zeros here.
    const QByteArray filler = bytes.mid(imageSize);
    EXPECT_EQ(filler, QByteArray(filler.size(), '\0'));
}

INSTANTIATE_TEST_SUITE_P(EachSound, EmbeddedSound, ::testing::ValuesIn(kSounds),
                         [](const auto& info) { return std::string(info.param.name); });

// Finds the chunk `id` of the named sound.
ChunkAt FindChunk(const QByteArray& bytes, const std::string& id)
{
    qsizetype stop = 0;
    for (const ChunkAt& c : Chunks(bytes, stop)) {
        if (c.id == id)
            return c;
    }
    // No real chunk has a negative offset, so callers assert on it before they compute a body
    // position.
    return {"", -1, 0};
}

TEST(EmbeddedSounds, Quorbe01CarriesACreationDate)
{
    const QByteArray bytes = Resource("QUORBE01");
    const ChunkAt list = FindChunk(bytes, "LIST");
    ASSERT_GE(list.offset, 0);
    const qsizetype body = list.offset + 8;
    EXPECT_EQ(Id(bytes, body), "INFO");
    ASSERT_EQ(Id(bytes, body + 4), "ICRD");
    const quint32 textSize = U32(bytes, body + 8);
    // "INFO" takes 4 bytes and the ICRD header 8. A ten-character date with its closing zero is 11
    // bytes, plus one fill byte, so the size comes to 24.
    EXPECT_EQ(list.size, 4 + 8 + textSize + textSize % 2) << "the date is the only entry";
    const QByteArray text = bytes.mid(body + 12, textSize);
    ASSERT_TRUE(text.endsWith('\0'));
    EXPECT_TRUE(QRegularExpression("^\\d{4}-\\d{2}-\\d{2}$").match(QString::fromLatin1(text.chopped(1))).hasMatch())
        << text.toStdString();
}

TEST(EmbeddedSounds, Quorbe03CarriesSamplerDataWithOneForwardLoop)
{
    const QByteArray bytes = Resource("QUORBE03");
    const ChunkAt smpl = FindChunk(bytes, "smpl");
    ASSERT_GE(smpl.offset, 0);
    // 36 fixed bytes and one loop record of 24.
    ASSERT_EQ(smpl.size, 60u);
    const qsizetype body = smpl.offset + 8;
    EXPECT_EQ(U32(bytes, body + 8), 1000000000u / 8000) << "sample period in ns";
    EXPECT_EQ(U32(bytes, body + 28), 1u) << "loop count";
    EXPECT_EQ(U32(bytes, body + 32), 0u) << "sampler-specific data";
    const qsizetype loop = body + 36;
    EXPECT_EQ(U32(bytes, loop + 4), 0u) << "forward loop";
    const quint32 start = U32(bytes, loop + 8);
    const quint32 end = U32(bytes, loop + 12);
    EXPECT_LT(start, end);
    EXPECT_LT(end, 14171u);
}

}  // namespace
