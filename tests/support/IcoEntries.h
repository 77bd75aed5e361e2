#pragma once

// Reads a Windows icon file (.ico) as a browser does for a favicon: the
// directory, then each entry's picture, which may be a PNG.

#include <QByteArray>
#include <QImage>

#include <cstdint>
#include <vector>

namespace vantrel::testing {

struct IcoEntry {
    int width = 0, height = 0;  // as the directory declares them (0 stands for 256)
    QImage picture;             // the decoded entry; null if it is not a PNG
};

inline std::uint32_t IcoField(const QByteArray& bytes, qsizetype at, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

// The entries, or none if the bytes are not an icon file.
inline std::vector<IcoEntry> IcoEntries(const QByteArray& bytes)
{
    std::vector<IcoEntry> entries;
    if (bytes.size() < 6 || IcoField(bytes, 0, 2) != 0 || IcoField(bytes, 2, 2) != 1)
        return entries;
    const auto count = static_cast<qsizetype>(IcoField(bytes, 4, 2));
    if (bytes.size() < 6 + 16 * count)
        return entries;
    for (qsizetype i = 0; i < count; ++i) {
        const qsizetype at = 6 + 16 * i;
        IcoEntry entry;
        entry.width = static_cast<int>(IcoField(bytes, at, 1));
        entry.height = static_cast<int>(IcoField(bytes, at + 1, 1));
        const auto size = static_cast<qsizetype>(IcoField(bytes, at + 8, 4));
        const auto offset = static_cast<qsizetype>(IcoField(bytes, at + 12, 4));
        if (offset + size <= bytes.size())
            entry.picture = QImage::fromData(bytes.mid(offset, size), "PNG");
        entries.push_back(entry);
    }
    return entries;
}

}  // namespace vantrel::testing
