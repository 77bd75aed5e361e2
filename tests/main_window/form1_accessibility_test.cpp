// With no assistive technology listening, the panel builds nothing for one:
// the game is played through and no accessible element is made, so no event
// is sent either. Qt itself makes the window's own interface when the window
// is shown, as it does for any widget; the elements under it wait for a
// question. (What a screen reader finds is tested on a real accessibility
// bus, tests/app/a11y_*_test.py.)

#include "main_window/PanelAccessible.h"
#include "tests/core/Solver.h"
#include "tests/main_window/Form1Fixture.h"

#include <QAccessible>

namespace vantrel::testing {
namespace {

class Form1Accessibility : public Form1Fixture {
protected:
    LatchBoard Shown() const
    {
        LatchBoard board;
        for (int k = 1; k <= 15; ++k)
            if (form->Display().LightVisible(k))
                board.SetLit(k);
        return board;
    }

    PanelAccessible* Panel() const
    {
        return dynamic_cast<PanelAccessible*>(QAccessible::queryAccessibleInterface(form.get()));
    }
};

TEST_F(Form1Accessibility, NothingIsBuiltOrSentWhileNoAssistiveTechnologyListens)
{
    if (QAccessible::isActive())
        GTEST_SKIP() << "an assistive technology listens on this desktop";

    // Level 1 played to the unlock with real clicks, a tick, NEXT LEVEL and
    // a level key: every display operation runs.
    const Solver solver(*RuleSetForLevel(1));
    for (int presses = 0; !Shown().AllDark() && presses < 30; ++presses) {
        const int key = solver.BestKey(Shown());
        ASSERT_TRUE(ClickAndWait(Centre(panel::KeyBox(key))));
        ASSERT_TRUE(WaitUntil([&] { return KeyClicks() > presses; }));
    }
    ASSERT_TRUE(WaitUntil([this] { return form->Display().StatusText() == "Unlocked"; }));
    ASSERT_TRUE(form->Display().BannerVisible());
    ASSERT_TRUE(ClickAt(Centre(panel::kNextLevelCover)));
    ASSERT_TRUE(WaitUntil([this] { return form->Display().LevelText() == "2"; }));
    ASSERT_TRUE(ClickAndWait(Centre(panel::KeyBox(1))));
    ASSERT_TRUE(ticks->Tick());
    ASSERT_EQ(form->Display().CountdownText(), "03:19");
    ASSERT_TRUE(Key("KP_Add"));
    ASSERT_TRUE(WaitUntil([this] { return form->Display().LevelText() == "3"; }));

    PanelAccessible* panel = Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->PartsMade());

    // The first question makes them.
    ASSERT_EQ(panel->childCount(), 20);
    EXPECT_EQ(panel->child(3)->text(QAccessible::Name), "Key 1");
    EXPECT_TRUE(panel->PartsMade());
}

}  // namespace
}  // namespace vantrel::testing
