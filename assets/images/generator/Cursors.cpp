/*
 * Draws the two hand cursors from 32 x 32 letter art and pairs each with its hot spot. Both go
 * through CursorFromArt, which checks the art and maps letters to a fixed four-colour palette.
 * Those colours must be exactly the ones in CursorColours.h, since LoadCursor compares pixels with
 * them to rebuild the bitmap and mask.
 */
#include "assets/images/generator/Cursors.h"

#include "assets/images/CursorColours.h"
#include "assets/images/generator/Art.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::imagegen {

// Laid out by hand, one row per line.
// clang-format off
namespace {

namespace cursor = vantrel::assets::cursor;

// '.' transparent, K black, W white, I inverts the screen.
Canvas CursorFromArt(const std::vector<std::string_view>& rows)
{
    // The order of this palette is tied to the string ".KWI" below: a letter's position there is
    // used directly as its palette index. Transparent is at 0, which is also the canvas's fill.
    Canvas c(32, 32, {cursor::kTransparent, cursor::kBlack, cursor::kWhite, cursor::kInvert});
    // The loops index rows and columns 0 to 31 directly, so the row count and each row's width are
    // checked before they are used; a short row would otherwise be read past its end.
    if (rows.size() != 32)
        throw std::logic_error("cursor art must have 32 rows");
    for (int y = 0; y < 32; ++y) {
        const std::string_view row = rows[static_cast<std::size_t>(y)];
        if (row.size() != 32)
            throw std::logic_error("cursor art row " + std::to_string(y) + " is not 32 wide");
        for (int x = 0; x < 32; ++x) {
            // 'W' is found at 2, and palette entry 2 is kWhite. The npos test must come before the
            // cast, which would turn npos into index 255, far outside the palette.
            const auto role = std::string_view(".KWI").find(row[static_cast<std::size_t>(x)]);
            if (role == std::string_view::npos)
                throw std::logic_error("unknown cursor art letter");
            c.set(x, y, static_cast<std::uint8_t>(role));
        }
    }
    return c;
}

} // namespace

CursorPicture DrawMainHand()
{
    // The 3 x 5 initial added after this art covers columns 10 to 12 and rows 17 to 21, all white
    // here, so its spaces leave white gaps. Its index 1 is black by the palette order in
    // CursorFromArt. If the hand is moved, the initial's position must move too.
    Canvas c = CursorFromArt({
        "..I..II..I......................",
        "...I....I.......................",
        "....KKKK........................",
        "...KWWWWK.......................",
        ".I.KWWWWK.I.....................",
        "...KWWWWK.......................",
        "...KWWWWK.......................",
        "...KWWWWK.......................",
        "...KWWWWKKKK....................",
        "...KWWWWKWWWKKKK................",
        "...KWWWWKWWWKWWWKKK.............",
        "...KWWWWKWWWKWWWKWWK............",
        "...KWWWWKWWWKWWWKWWK............",
        ".KKKWWWWKWWWKWWWKWWK............",
        "KWWKWWWWWWWWWWWWWWWK............",
        "KWWWKWWWWWWWWWWWWWWK............",
        "KWWWWWWWWWWWWWWWWWWK............",
        ".KWWWWWWWWWWWWWWWWWK............",
        "..KWWWWWWWWWWWWWWWWK............",
        "..KWWWWWWWWWWWWWWWWK............",
        "...KWWWWWWWWWWWWWWWK............",
        "...KWWWWWWWWWWWWWWK.............",
        "....KWWWWWWWWWWWWWK.............",
        "....KWWWWWWWWWWWWK..............",
        ".....KWWWWWWWWWWWK..............",
        ".....KKKKKKKKKKKKK..............",
        ".....KWWWWWWWWWWWK..............",
        ".....KKKKKKKKKKKKK..............",
        "................................",
        "................................",
        "................................",
        "................................",
    });
    // The maker's initial on the palm.
    c.blitArt(10, 17, {"KK ", "K K", "KK ", "K K", "KK "}, "K", {1});
    // The point that clicks is the picture's corner, not the finger, whose outline starts at row
    // 2, column 4. Being zero, it stays at the corner at any scale.
    return {c, QPoint(0, 0)};
}

CursorPicture DrawAboutHand()
{
    Canvas c = CursorFromArt({
        "................................",
        "................................",
        "................................",
        "................................",
        "................................",
        "............KK..................",
        "...........KWWK.................",
        "..........KWWWWK................",
        "..........KWWWWK................",
        "..........KWWWWK................",
        "..........KWWWWK................",
        "..........KWWWWKKKK.............",
        "..........KWWWWKWWWKKKK.........",
        "..........KWWWWKWWWKWWWK........",
        "..........KWWWWKWWWKWWWKKK......",
        "..........KWWWWKWWWKWWWKWWK.....",
        "......KKK.KWWWWKWWWKWWWKWWK.....",
        ".....KWWWKKWWWWWWWWWWWWWWWK.....",
        ".....KWWWWWWWWWWWWWWWWWWWWK.....",
        "......KWWWWWWWWWWWWWWWWWWWK.....",
        ".......KWWWWWWWWWWWWWWWWWWK.....",
        "........KWWWWWWWWWWWWWWWWWK.....",
        ".........KWWWWWWWWWWWWWWWWK.....",
        "..........KWWWWWWWWWWWWWWK......",
        "..........KWWWWWWWWWWWWWWK......",
        "...........KWWWWWWWWWWWWK.......",
        "...........KKKKKKKKKKKKKK.......",
        "...........KWWWWWWWWWWWWK.......",
        "...........KWWWWWWWWWWWWK.......",
        "...........KKKKKKKKKKKKKK.......",
        "................................",
        "................................",
    });
    // Column 12, row 5 is the left of the two black pixels that top the finger, so shifting the
    // art means changing this point. It is in unscaled pixels: LoadCursor multiplies it, giving
    // (24, 10) at scale 2.
    return {c, QPoint(12, 5)};
}

// clang-format on

}  // namespace vantrel::imagegen
