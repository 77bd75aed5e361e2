// The packed pictures' decoding (PanelAssets.h).

#include "panel/PanelAssets.h"

#include <cstddef>

namespace vantrel::panel {

std::vector<std::uint8_t> DecodeIndices(const PictureData& picture)
{
    const std::size_t size = static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height);
    std::vector<std::uint8_t> indices;
    indices.reserve(size);
    for (std::size_t r = 0; r < static_cast<std::size_t>(picture.runCount); ++r) {
        const std::uint8_t length = picture.runs[2 * r];
        // Checked before the insert, so the vector never outgrows the picture: for 10 pixels, a
        // run of 6 followed by one of 5 is refused.
        if (indices.size() + length > size)
            return {};
        indices.insert(indices.end(), length, picture.runs[2 * r + 1]);
    }
    if (indices.size() != size)
        return {};
    return indices;
}

const std::vector<std::uint8_t>& PanelIndices()
{
    // A function-local static is decoded once and then shared, so a refused picture would stay
    // empty for the program's life.
    static const std::vector<std::uint8_t> indices = DecodeIndices(kPanelPicture);
    return indices;
}

}  // namespace vantrel::panel
