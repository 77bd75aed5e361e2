/*
 * Paints the panel picture in layers on one indexed canvas: bezel, rules, texts and wiring first,
 * then the latch boxes, the button and the status box. Positions come from the layout constants in
 * `panel`, while the colours are looked up once as palette indices and handed to the helpers.
 * Later layers overwrite earlier ones, so the order of the calls matters. The texts go through the
 * pixel fonts, which throw when a line does not fit its box.
 */
#include "assets/images/generator/PanelPicture.h"

#include "assets/images/generator/Bezel.h"
#include "assets/images/generator/PixelFont.h"
#include "design/PanelLayout.h"

namespace vantrel::imagegen {
namespace {

namespace panel = vantrel::panel;

// qRgb sets alpha to 255, so colours made here are fully opaque.
QRgb Opaque(panel::Rgb c)
{
    return qRgb(c.r, c.g, c.b);
}

// Palette indices, meaningful only for the canvas whose colour() returned them. DrawPanelPicture
// fills the members by position and they share one type, so a changed order here would still
// compile but swap colours.
struct Inks {
    std::uint8_t black, paleGreen, brightGreen, ruleGrey, yellow, olive, blue, lavender, white;
};

// Two wired bars, hatched with diagonals four pixels apart.
void DrawBar(Canvas& c, const panel::Box& bar, std::uint8_t ink)
{
    c.frameRect(bar.x, bar.y, bar.w, bar.h, 1, ink);
    // right() and bottom() are the last column and row inside the box, so these bounds keep the
    // hatching off the frame. x + y stays constant along a diagonal: (10, 6) and (11, 5) both give
    // 16. As x and y are picture coordinates, both bars' hatches follow one common grid.
    for (int y = bar.y + 1; y < bar.bottom(); ++y)
        for (int x = bar.x + 1; x < bar.right(); ++x)
            if ((x + y) % panel::kHatchSpacing == 0)
                c.set(x, y, ink);
}

void DrawWiring(Canvas& c, std::uint8_t ink)
{
    DrawBar(c, panel::kUpperBar, ink);
    DrawBar(c, panel::kLowerBar, ink);

    // Each column's boxes hang on the bars: top row above the upper bar,
    // middle row between the bars, bottom row below the lower bar.
    const panel::Box top = panel::KeyBox(1), middle = panel::KeyBox(6), bottom = panel::KeyBox(11);
    // Only the vertical extents of keys 1, 6 and 11 are used, each standing for its whole row, so
    // the keys of a row must share their top and height. The pieces start one row below a box and
    // stop one row above the next, leaving the frames untouched.
    for (int x : panel::kColumnWireX) {
        c.vline(x, top.bottom() + 1, panel::kUpperBar.y - 1, ink);
        c.vline(x, panel::kUpperBar.bottom() + 1, middle.y - 1, ink);
        c.vline(x, middle.bottom() + 1, panel::kLowerBar.y - 1, ink);
        c.vline(x, panel::kLowerBar.bottom() + 1, bottom.y - 1, ink);
    }

    // Side wires from the ends of both bars, meeting under the bottom row.
    const int upperJoin = panel::kSideWireTop;
    // Shifted by the distance between the bars, so both joins meet their bars at the same relative
    // height: three rows below the top of one means three rows below the top of the other.
    const int lowerJoin = panel::kSideWireTop + (panel::kLowerBar.y - panel::kUpperBar.y);
    for (int x : {panel::kSideWireLeftX, panel::kSideWireRightX})
        c.vline(x, panel::kSideWireTop, panel::kSideWireBottom, ink);
    // These run onto the bars' own edge columns; the ink is the same, so wire and bar connect
    // without a gap.
    for (int y : {upperJoin, lowerJoin}) {
        c.hline(panel::kSideWireLeftX, panel::kUpperBar.x, y, ink);
        c.hline(panel::kUpperBar.right(), panel::kSideWireRightX, y, ink);
    }
    c.hline(panel::kSideWireLeftX, panel::kSideWireRightX, panel::kSideWireBottom, ink);

    // The feed to the status box: two pixels wide, down, right, then down.
    c.fillRect(panel::kFeedWireX, panel::kUpperBar.bottom() + 1, 2,
               panel::kFeedWireTurnY + 2 - (panel::kUpperBar.bottom() + 1), ink);
    c.fillRect(panel::kFeedWireX, panel::kFeedWireTurnY, panel::kFeedWireDropX + 2 - panel::kFeedWireX, 2, ink);
    c.fillRect(panel::kFeedWireDropX, panel::kFeedWireTurnY, 2, panel::kStatusFrame.y - panel::kFeedWireTurnY, ink);
}

void DrawLatchBoxes(Canvas& c, const Inks& ink)
{
    // Latches count from 1, in step with the row starts 1, 6 and 11 used for the wiring.
    for (int k = 1; k <= 15; ++k) {
        const panel::Box key = panel::KeyBox(k), light = panel::LightBox(k), field = panel::FieldBox(k);
        c.frameRect(key.x, key.y, key.w, key.h, 1, ink.brightGreen);
        c.frameRect(light.x, light.y, light.w, light.h, 1, ink.olive);
        c.fillRect(field.x, field.y, field.w, field.h, ink.blue);
    }
}

void DrawNextLevelButton(Canvas& c, const Inks& ink)
{
    const panel::Box b = panel::kNextLevelButton;
    // The fill covers the whole box, including the pixels of its frame, so the frame has to come
    // second.
    c.fillRect(b.x, b.y, b.w, b.h, ink.lavender);
    c.frameRect(b.x, b.y, b.w, b.h, 1, ink.brightGreen);
    const PixelFont& font = ButtonFont();
    font.drawCentred(c, "NEXT", panel::kButtonTextLeft, panel::kButtonTextRight, panel::kButtonNextTop, 0, ink.white);
    font.drawCentred(c, "LEVEL", panel::kButtonTextLeft, panel::kButtonTextRight, panel::kButtonLevelTop, 0, ink.white);
}

void DrawStatusBox(Canvas& c, const Inks& ink)
{
    const panel::Box f = panel::kStatusFrame, g = panel::kStatusField;
    c.frameRect(f.x, f.y, f.w, f.h, 2, ink.paleGreen);
    c.fillRect(g.x, g.y, g.w, g.h, ink.ruleGrey);
}

void DrawTexts(Canvas& c, const Inks& ink)
{
    const panel::Box title = panel::kTitleText;
    // A title without spaces gives drawJustified nothing to widen, so the box must be exactly as
    // wide as the measured word. A change to a title glyph's width therefore needs a matching
    // change to the box.
    TitleFont().drawJustified(c, "VANTREL", title.x, title.right(), title.y, 0, ink.paleGreen);
    const panel::Box caption = panel::kLevelCaption;
    // Two spaces of at least 4 columns may each grow by 2, so this box can be at most 4 columns
    // wider than the text at its narrowest.
    CaptionFont().drawJustified(c, "Security level :", caption.x, caption.right(), caption.y, 4, ink.brightGreen);
    const panel::Box hint = panel::kHintLine;
    HintFont().drawJustified(c, "<< Unlock the safety bar >>", hint.x, hint.right(), hint.y, 3, ink.yellow);
    const panel::Box credit = panel::kCreditLine;
    CreditFont().drawJustified(c, "(c) 2026 Brennow Softworks - Vantrel", credit.x, credit.right(), credit.y, 3,
                               ink.paleGreen);
}

}  // namespace

Canvas DrawPanelPicture()
{
    // Everything is drawn on the panel's face, index 0.
    Canvas c(panel::kPictureWidth, panel::kPictureHeight, {Opaque(panel::kPanelFace)});
    const Inks ink{
        c.colour(Opaque(panel::kBlack)),     c.colour(Opaque(panel::kPaleGreen)), c.colour(Opaque(panel::kBrightGreen)),
        c.colour(Opaque(panel::kRuleGrey)),  c.colour(Opaque(panel::kYellow)),    c.colour(Opaque(panel::kOlive)),
        c.colour(Opaque(panel::kLatchBlue)), c.colour(Opaque(panel::kLavender)),  c.colour(Opaque(panel::kWhite))};

    DrawBezel(c);
    c.hline(panel::kRuleLeft, panel::kRuleRight, panel::kRuleTopY, ink.ruleGrey);
    c.hline(panel::kRuleLeft, panel::kRuleRight, panel::kRuleBottomY, ink.ruleGrey);
    DrawTexts(c, ink);
    DrawWiring(c, ink.paleGreen);
    // Boxes last, so nothing else can reach into a latch's frame or field.
    DrawLatchBoxes(c, ink);
    DrawNextLevelButton(c, ink);
    DrawStatusBox(c, ink);
    return c;
}

}  // namespace vantrel::imagegen
