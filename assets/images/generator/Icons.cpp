#include "assets/images/generator/Icons.h"

#include "assets/images/generator/Art.h"

namespace vantrel::imagegen {

// Laid out by hand, one row per line.
// clang-format off

Canvas DrawPadlock32()
{
    Canvas c = CanvasFromArt({
        "................................",
        "...........KKKKKKKKKK...........",
        ".........KKWWSSSSSSSDKK.........",
        "........KWWSSSSSSSSSSDDK........",
        "........KWSSKKKKKKKKSSDK........",
        "........KWSSK......KSSDK........",
        "........KWSSK......KSSDK........",
        "........KWSSK......KSSDK........",
        "........KWSSK......KSSDK........",
        "........KWSSK......KSSDK........",
        "........KWSSK......KSSDK........",
        "........KWSSK......KSSDK........",
        "........KSSDK......KSDDK........",
        "....KKKKKKKKKKKKKKKKKKKKKKKK....",
        "....KWWWWWWWWWWWWWWWWWWWWOOK....",
        "....KWYYYYYYYYYYYYYYYYYYYOOK....",
        "....KWYYYYYYYYYYYYYYYYYYYOOK....",
        "....KWYYYYYYYYYYYYYYYYYYYOOK....",
        "....KWYYYYYYYYYYYYYYYYYYYOOK....",
        "....KWYYYYYYYYYYYYYYYYYYYOOK....",
        "....KWYYYYYYYYYYYYYYYYYYYOOK....",
        "....KWYYYYYYYYYYYYYYYYYYYOOK....",
        "....KWYYYYYYYYYYYYYYYYYYYOOK....",
        "....KWYYYYYYYYYYYYYYYYYYYOOK....",
        "....KWYYYYYYYYYYYYYYYYYYYOOK....",
        "....KWYYYYYYYYYYYYYYYYYYYOOK....",
        "....KWYYYYYYYYYYYYYYYYYYYOOK....",
        "....KOOOOOOOOOOOOOOOOOOOOOOK....",
        "....KOOOOOOOOOOOOOOOOOOOOOOK....",
        "....KKKKKKKKKKKKKKKKKKKKKKKK....",
        "................................",
        "................................",
    });
    // Nine keys, three by three, lit from the top left.
    const std::uint8_t white = ArtInk(c, 'W'), silver = ArtInk(c, 'S'), grey = ArtInk(c, 'D'),
                       black = ArtInk(c, 'K');
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            c.blitArt(8 + 6 * col, 16 + 4 * row, {"WWWS", "WSSD", "SDDD"}, "WSD", {white, silver, grey});
    // Sparks either side: white rays round a black heart, so they show on
    // light and dark desktops alike.
    const std::vector<std::string_view> spark{" W ", " W ", "WKW", " W ", " W "};
    c.blitArt(0, 17, spark, "WK", {white, black});
    c.blitArt(1, 24, {"K"}, "K", {black});
    c.blitArt(29, 20, spark, "WK", {white, black});
    c.blitArt(30, 15, {"K"}, "K", {black});
    // The maker's initial at the top right, white with a black shadow.
    c.blitArt(27, 1, {"WW  ", "WKW ", "WW K", "WKW ", "WW K", " KK "}, "WK", {white, black});
    return c;
}

Canvas DrawPadlock16()
{
    // Drawn anew at this size: the sparks shrink to single twinkles and
    // the initial is left out.
    return CanvasFromArt({
        "................",
        ".....KKKKKK.....",
        "....KWSSSSDK....",
        "....KWKKKKDK....",
        "....KWK..KDK....",
        "....KWK..KDK....",
        "....KSK..KDK....",
        "..KKKKKKKKKKKK..",
        "..KWWWWWWWWWOK..",
        "W.KWSSYSSYSSOK..",
        "K.KWYYYYYYYYOK..",
        "W.KWSSYSSYSSOK.W",
        "..KWYYYYYYYYOK.K",
        "..KWSSYSSYSSOK.W",
        "..KOOOOOOOOOOK..",
        "..KKKKKKKKKKKK..",
    });
}

// clang-format on

Canvas DrawMaskablePadlock(QRgb backdrop)
{
    // Ten times, 320 pixels: the largest whole enlargement whose drawn pixels
    // all lie inside the safe circle's radius of 0.4 * 512 = 204.8 pixels (the
    // farthest, a corner of the maker's initial, is 198.5 from the middle).
    constexpr int kSize = 512;
    constexpr int kFactor = 10;
    const Canvas lock = ScaleUp(DrawPadlock32(), kFactor);
    const int offset = (kSize - lock.width()) / 2;
    Canvas c(kSize, kSize, {backdrop});
    for (int y = 0; y < lock.height(); ++y) {
        for (int x = 0; x < lock.width(); ++x) {
            const QRgb ink = lock.palette()[lock.at(x, y)];
            if (qAlpha(ink) != 0)
                c.set(offset + x, offset + y, c.colour(ink));
        }
    }
    return c;
}

// clang-format off

Canvas DrawDocument()
{
    Canvas c = CanvasFromArt({
        "................................",
        ".....KKKKKKKKKKKKKKK............",
        ".....KWWWWWWWWWWWWWKK...........",
        ".....KWWWWWWWWWWWWWKSK..........",
        ".....KWWWWWWWWWWWWWKSSK.........",
        ".....KWWWWWWWWWWWWWKSSSK........",
        ".....KWWWWWWWWWWWWWKSSSSK.......",
        ".....KWWWWWWWWWWWWWKKKKKKKD.....",
        ".....KWWWWWWWWWWWWWWWWWWWKD.....",
        ".....KWWWWWWWWWWWWWWWWWWWKD.....",
        ".....KWWWWWWWWWWWWWWWWWWWKD.....",
        ".....KWWWWWWWWWWWWWWWWWWWKD.....",
        ".....KWWWWWWWWWWWWWWWWWWWKD.....",
        ".....KWWWWWWWWWWWWWWWWWWWKD.....",
        ".....KWWWWWWWWWWWWWWWWWWWKD.....",
        ".....KWWWWWWWWWWWWWWWWWWWKD.....",
        ".....KWWWWWWWWWWWWWWWWWWWKD.....",
        ".....KWWWWWWWWWWWWWWWWWWWKD.....",
        ".....KWWWWWWWWWWWWWWWWWWWKD.....",
        ".....KWWWWWWWWWWWWWWWWWWWKD.....",
        ".....KWWWWWWWWWWWWWWWWWWWKD.....",
        ".....KWWWWWWWWWWWWWWWWWWWKD.....",
        ".....KWWWWWWWWWWWWWWWWWWWKD.....",
        ".....KWWWWWWWWWWWWWWWWWWWKD.....",
        ".....KWWWWWWWWWWWWWWWWWWWKD.....",
        ".....KWWWWWWWWWWWWWWWWWWWKD.....",
        ".....KWWWWWWWWWWWWWWWWWWWKD.....",
        ".....KWWWWWWWWWWWWWWWWWWWKD.....",
        ".....KKKKKKKKKKKKKKKKKKKKKD.....",
        "......DDDDDDDDDDDDDDDDDDDDD.....",
        "................................",
        "................................",
    });
    const std::uint8_t black = ArtInk(c, 'K'), blue = ArtInk(c, 'B');
    // A heading, then lines of words.
    c.blitArt(8, 4, {"KKKKKKKK"}, "K", {black});
    c.blitArt(8, 9, {"KKKK KKKKKK KKK"}, "K", {black});
    c.blitArt(8, 11, {"KKKKKKK KKKK KK"}, "K", {black});
    c.blitArt(8, 13, {"KKK KKKKKKK KKKK"}, "K", {black});
    c.blitArt(8, 15, {"KKKKKK KKKK KKK"}, "K", {black});
    c.blitArt(8, 17, {"KKKKK KKKKKKK"}, "K", {black});
    // The signature.
    c.blitArt(9, 20, {
        "   BB          ",
        "  B  B   B    B",
        " B   B  B B  B ",
        "B   BB B   BB  ",
        " BBB  B        ",
    }, "B", {blue});
    return c;
}

// clang-format on

}  // namespace vantrel::imagegen
