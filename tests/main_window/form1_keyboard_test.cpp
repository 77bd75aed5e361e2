// Playing by keyboard through the X server: Tab, the arrows, Space and
// Enter on the panel's focus, the ring drawn over the panel, and a click of
// the mouse taking the focus away.

#include "panel/PanelFocus.h"
#include "tests/core/SessionState.h"
#include "tests/main_window/Form1Fixture.h"

#include <QStringList>

namespace vantrel::testing {
namespace {

class Form1Keyboard : public Form1Fixture {
protected:
    // Every key of the sequence, then End: the About window it opens shows
    // that the keys before it have been handled (`abouts` of them open one
    // themselves).
    bool Keys(const QStringList& keysyms, int abouts = 0)
    {
        const int before = aboutOpened;
        for (const QString& k : keysyms)
            if (!Key(k))
                return false;
        return Key("End") && WaitUntil([&] { return aboutOpened == before + abouts + 1; });
    }
    bool RingShown(const PanelElement& e)
    {
        return WaitUntil([&] {
            PaintPending();
            const panel::Box ring = PanelFocus::RingBox(e);
            const QImage seen = Grab(QRect(ring.x, ring.y, ring.w, ring.h));
            const QRgb white = qRgb(panel::kFocusRing.r, panel::kFocusRing.g, panel::kFocusRing.b);
            return seen.pixel(0, 0) == white && seen.pixel(ring.w - 1, ring.h - 1) == white
                   && seen.pixel(1, ring.h / 2) == white && seen.pixel(ring.w - 2, ring.h / 2) == white;
        });
    }
};

const LatchBoard kBusyBoard = LatchBoard::FromRows("#.#.#/.#.#./#.#.#");

struct PressCase {
    const char* what;
    QStringList keys;
    bool armed;
    int key;     // the key pressed, 0: none
    int level;   // the level afterwards
    int abouts;  // About windows opened by the keys themselves
};

// Each sequence in a fresh window; the press goes through the same event as a click.
TEST_F(Form1Keyboard, SpaceAndEnterPressTheFocusedElement)
{
    const PressCase cases[] = {
        {"Space before any Tab does nothing", {"space", "Return", "KP_Enter"}, false, 0, 1, 0},
        {"Tab to the grid, then the arrows", {"Tab", "Right", "Down", "space"}, false, 7, 1, 0},
        {"Return presses too", {"Tab", "Down", "Down", "Return"}, false, 11, 1, 0},
        {"and the keypad's Enter", {"Tab", "Down", "Right", "KP_Enter"}, false, 7, 1, 0},
        {"the arrows stop at the grid's edge", {"Tab", "Left", "Up", "space"}, false, 1, 1, 0},
        {"past a covered NEXT LEVEL Tab reaches the icon", {"Tab", "Tab", "space"}, false, 0, 1, 1},
        {"an armed NEXT LEVEL is a stop of its own", {"Tab", "Tab", "Return"}, true, 0, 2, 0},
        {"Shift+Tab goes back to the icon first", {"shift+Tab", "space"}, false, 0, 1, 1},
    };
    bool first = true;
    for (const PressCase& c : cases) {
        SCOPED_TRACE(c.what);
        if (!first) {
            form.reset();
            aboutOpened = 0;
            OpenWindow();
        }
        first = false;
        SessionState::Board(form->Session()) = kBusyBoard;
        if (c.armed) {
            SessionState::NextLevelArmed(form->Session()) = true;
            form->View().ShowNextLevelArmed(true);
        }
        ASSERT_TRUE(Keys(c.keys, c.abouts));
        EXPECT_EQ(KeyClicks(), c.key ? 1 : 0);
        EXPECT_EQ(form->Session().NiveL_AtuaL(), c.level);
        if (c.key) {
            EXPECT_EQ(form->Session().Board(), AfterPress(kBusyBoard, c.key)) << form->Session().Board().ToRows();
        } else if (c.level == 1) {
            EXPECT_EQ(form->Session().Board(), kBusyBoard);
        }
        if (c.level == 2) {
            EXPECT_EQ(form->Focus().Focused(), (PanelElement{PanelElement::Key, 1}))
                << "NEXT LEVEL, covered again, hands the focus back to the grid";
        }
    }
}

// Space presses the focused key once it is let go, as a button takes it;
// held down, it has pressed nothing yet.
TEST_F(Form1Keyboard, SpacePressesWhenItIsLetGo)
{
    SessionState::Board(form->Session()) = kBusyBoard;
    ASSERT_TRUE(Key("Tab"));
    ASSERT_TRUE(Xdotool({"keydown", "space"}));
    ASSERT_TRUE(Keys({}));  // End: what came before it has been handled
    EXPECT_EQ(KeyClicks(), 0) << "nothing is pressed while Space is down";
    ASSERT_TRUE(Xdotool({"keyup", "space"}));
    ASSERT_TRUE(Keys({}));
    EXPECT_EQ(KeyClicks(), 1);
    EXPECT_EQ(form->Session().Board(), AfterPress(kBusyBoard, 1)) << form->Session().Board().ToRows();
}

// The ring lies over the panel; without it the panel's pixels are exactly
// what they were. A click of the mouse takes the focus and the ring away,
// and Space then presses nothing.
TEST_F(Form1Keyboard, TheRingComesWithTabAndGoesWithAClick)
{
    const QRect around(0, 40, panel::kPictureWidth, 160);
    PaintPending();
    const QImage before = Grab(around);

    ASSERT_TRUE(Keys({"Tab", "Right"}));
    ASSERT_TRUE(RingShown({PanelElement::Key, 2}));
    const QImage ringed = Grab(around);
    EXPECT_NE(ringed, before);
    // Only the ring's own pixels differ.
    const panel::Box ring = PanelFocus::RingBox({PanelElement::Key, 2});
    const panel::Box inside{ring.x + panel::kFocusRingWidth, ring.y + panel::kFocusRingWidth,
                            ring.w - 2 * panel::kFocusRingWidth, ring.h - 2 * panel::kFocusRingWidth};
    for (int y = 0; y < around.height(); ++y)
        for (int x = 0; x < around.width(); ++x) {
            const int px = x + around.x();
            const int py = y + around.y();
            if (ring.contains(px, py) && !inside.contains(px, py))
                continue;
            ASSERT_EQ(ringed.pixel(x, y), before.pixel(x, y)) << "at " << px << ", " << py;
        }

    // A click on the panel between the keys: nothing pressed, the focus gone.
    const int clicks = KeyClicks();
    ASSERT_TRUE(ClickAndWait({20, 110}));
    ASSERT_TRUE(WaitUntil([&] {
        PaintPending();
        return Grab(around) == before;
    })) << "the ring is gone and the panel is as it was";
    ASSERT_TRUE(Keys({"space"}));
    EXPECT_EQ(KeyClicks(), clicks) << "Space presses nothing once the focus is gone";
    SessionState::Board(form->Session()) = kBusyBoard;
    ASSERT_TRUE(Keys({"Tab", "space"}));
    EXPECT_EQ(KeyClicks(), clicks + 1);
    EXPECT_EQ(form->Session().Board(), AfterPress(kBusyBoard, 2)) << "the grid kept its key";
}

}  // namespace
}  // namespace vantrel::testing
