#include "assets/images/generator/Bezel.h"

#include "design/PanelLayout.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace vantrel::imagegen {
namespace {

// Everything below is in eighths of a pixel.
constexpr int kSub = 8;
constexpr vantrel::panel::Box kOuter = vantrel::panel::kBezelOuter;
constexpr int kLeft = kOuter.x * kSub, kTop = kOuter.y * kSub;
constexpr int kRight = (kOuter.right() + 1) * kSub, kBottom = (kOuter.bottom() + 1) * kSub;
constexpr int kRadius = 10 * kSub;
constexpr int kWidth = vantrel::panel::kBezelWidth * kSub;

std::int64_t ISqrt(std::int64_t n)
{
    std::int64_t r = 0;
    std::int64_t bit = std::int64_t{1} << 40;
    while (bit > n)
        bit >>= 2;
    while (bit != 0) {
        if (n >= r + bit) {
            n -= r + bit;
            r = (r >> 1) + bit;
        } else {
            r >>= 1;
        }
        bit >>= 2;
    }
    return r;
}

// Brightness (0..255) of the frame at a sample point, or -1 off the frame.
int Shade(int sx, int sy)
{
    const int cx = std::clamp(sx, kLeft + kRadius, kRight - kRadius);
    const int cy = std::clamp(sy, kTop + kRadius, kBottom - kRadius);
    const std::int64_t vx = sx - cx, vy = sy - cy;
    const std::int64_t len = ISqrt(vx * vx + vy * vy);
    const std::int64_t depth = kRadius - len;  // distance in from the outer edge
    if (depth <= 0 || depth >= kWidth)
        return -1;

    // Facing of the frame's edge towards the light in the top left, -1414..1414.
    const std::int64_t facing = -(vx + vy) * 1000 / len;
    // Slope across the frame: its outer half rounds away from the panel,
    // its inner half down into it. -1000..1000.
    const std::int64_t slope = std::clamp<std::int64_t>((kWidth / 2 - depth) * 3000 / kWidth, -1000, 1000);

    std::int64_t v = 138;
    v += facing * 40 / 1000;             // lit side lighter overall
    v += facing * slope * 50 / 1000000;  // bevels catch or lose the light
    // A thin bright crest along the middle of the lit sides.
    const std::int64_t crest = std::abs(depth - kWidth / 2);
    if (crest < kSub && facing > 0)
        v += (kSub - crest) * facing * 25 / (std::int64_t{1000} * kSub);
    return static_cast<int>(std::clamp<std::int64_t>(v, 0, 255));
}

// A cool, slightly blue metal.
QRgb Steel(int grey)
{
    return qRgb(std::max(0, grey - 6), grey, std::min(255, grey + 8));
}

}  // namespace

void DrawBezel(Canvas& canvas)
{
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            int sum = 0, hits = 0;
            for (int j = 0; j < 4; ++j) {
                for (int i = 0; i < 4; ++i) {
                    const int v = Shade(x * kSub + 1 + 2 * i, y * kSub + 1 + 2 * j);
                    if (v >= 0) {
                        sum += v;
                        ++hits;
                    }
                }
            }
            if (hits == 0)
                continue;
            // Samples off the frame are black, which softens both edges.
            const int grey = std::min(240, (sum / 16 + 4) / 8 * 8);
            if (grey == 0)
                continue;
            canvas.set(x, y, canvas.colour(Steel(grey)));
        }
    }
}

}  // namespace vantrel::imagegen
