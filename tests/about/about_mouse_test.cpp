// The links under real pointer moves and clicks through the X server:
// underline on hover, underline off, and opening the targets.

#include "tests/about/AboutDriver.h"

#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace vantrel::testing {
namespace {

// Where a move lands and which object is told of it: the element itself, or
// the window for its background and for the bands and lines it shows through.
struct Spot {
    QPoint global;
    const QObject* receiver;
};

Spot SpotOn(const frmAbout& form, const char* name)
{
    if (qstrcmp(name, "background") == 0)
        return {Background(form), &form};
    QWidget* w = Element(form, name);
    const bool passesThrough = w->testAttribute(Qt::WA_TransparentForMouseEvents);
    return {GlobalCentre(w), passesThrough ? static_cast<const QObject*>(&form) : w};
}

TEST(AboutHover, UnderlinesEachLinkThePointerReaches)
{
    AboutTestHost host;
    EventCounter events;
    WhileOpen(host, [&](frmAbout& form) {
        ASSERT_TRUE(events.MoveOnto(Background(form), &form));
        EXPECT_EQ(UnderlinedLinks(form), QList<int>{});

        // Straight from link to link: each one reached is underlined, the
        // others keep their state.
        ASSERT_TRUE(events.MoveOnto(GlobalCentre(Link(form, 2)), Link(form, 2)));
        EXPECT_EQ(UnderlinedLinks(form), QList<int>{2});
        ASSERT_TRUE(events.MoveOnto(GlobalCentre(Link(form, 0)), Link(form, 0)));
        EXPECT_EQ(UnderlinedLinks(form), (QList<int>{0, 2}));
        ASSERT_TRUE(events.MoveOnto(GlobalCentre(Link(form, 1)), Link(form, 1)));
        EXPECT_EQ(UnderlinedLinks(form), (QList<int>{0, 1, 2}));

        const Spot credit = SpotOn(form, "Label1(7)");
        ASSERT_TRUE(events.MoveOnto(credit.global, credit.receiver));
        EXPECT_EQ(UnderlinedLinks(form), QList<int>{});
    });
}

struct LeaveCase {
    int link;
    const char* onto;
    bool staysUnderlined;
};

void PrintTo(const LeaveCase& c, std::ostream* os)
{
    *os << "lblWeb(" << c.link << ") onto " << c.onto;
}

// One jump off an underlined link onto each kind of element: no move is
// reported anywhere in between. All in one window, each case starting from
// its link underlined. (The rule for every element is in the hover table.)
TEST(AboutHover, FastMovesOffALink)
{
    const LeaveCase cases[] = {
        {0, "lblApp", true},      {1, "img1", true},       {2, "cmdOK", true},        {1, "lblApp", true},
        {0, "background", false}, {1, "Label1(0)", false}, {2, "Label1(1)", false},   {0, "Label1(5)", false},
        {1, "Label1(6)", false},  {2, "Label1(7)", false}, {0, "shpAbout(1)", false}, {1, "shpAbout(0)", false},
        {2, "lneShad(1)", false},
    };
    AboutTestHost host;
    EventCounter events;
    WhileOpen(host, [&](frmAbout& form) {
        for (const LeaveCase& c : cases) {
            SCOPED_TRACE(::testing::PrintToString(c));
            ASSERT_TRUE(events.MoveOnto(GlobalCentre(Link(form, c.link)), Link(form, c.link)));
            ASSERT_TRUE(IsUnderlined(form, c.link));

            const Spot spot = SpotOn(form, c.onto);
            ASSERT_TRUE(events.MoveOnto(spot.global, spot.receiver));
            EXPECT_EQ(IsUnderlined(form, c.link), c.staysUnderlined);
        }
    });
}

TEST(AboutHover, MovesThatChangeNothingRepaintNothing)
{
    AboutTestHost host;
    EventCounter events;
    WhileOpen(host, [&](frmAbout& form) {
        QLabel* link = Link(form, 0);
        const QPoint centre = GlobalCentre(link);
        ASSERT_TRUE(events.MoveOnto(centre, link));
        ASSERT_TRUE(QTest::qWaitFor([&] { return events.paints(link) > 0; }, kPatientMs));
        CatchUp();  // every paint the underline brings

        // Each move has been handled once it is seen; any paint it asked for
        // has come once the posted paints have run.
        const int paintsUnderlined = events.paints(link);
        for (int dx : {-3, 2, 4})
            ASSERT_TRUE(events.MoveOnto(centre + QPoint(dx, 0), link));
        CatchUp();
        EXPECT_EQ(events.paints(link), paintsUnderlined);

        ASSERT_TRUE(events.MoveOnto(Background(form), &form));
        ASSERT_TRUE(QTest::qWaitFor([&] { return events.paints(link) > paintsUnderlined; }, kPatientMs));
        CatchUp();
        const int paintsPlain = events.paints(link);
        const Spot credit = SpotOn(form, "Label1(1)");
        ASSERT_TRUE(events.MoveOnto(credit.global, credit.receiver));
        ASSERT_TRUE(events.MoveOnto(Background(form) + QPoint(-5, 3), &form));
        CatchUp();
        EXPECT_EQ(events.paints(link), paintsPlain);
    });
}

struct ClickCase {
    int link;
    long result;
    bool raises;
    const char* expectedMessage;  // nullptr: no message
};

void PrintTo(const ClickCase& c, std::ostream* os)
{
    *os << "lblWeb(" << c.link << ") " << (c.raises ? "raising" : "result ")
        << (c.raises ? "" : std::to_string(c.result));
}

class AboutClickLink : public ::testing::TestWithParam<ClickCase> {};

TEST_P(AboutClickLink, OpensTheTargetAndReportsFailures)
{
    const ClickCase& c = GetParam();
    AboutTestHost host;
    host.openResult = c.result;
    host.openError = c.raises;
    host.openErrorNumber = 53;
    host.openErrorText = "File not found";
    EventCounter events;
    WhileOpen(host, [&](frmAbout& form) {
        QLabel* link = Link(form, c.link);
        const int other = (c.link + 1) % 3;
        ASSERT_TRUE(events.MoveOnto(GlobalCentre(Link(form, other)), Link(form, other)));
        ASSERT_TRUE(events.MoveOnto(GlobalCentre(link), link));
        ASSERT_EQ(UnderlinedLinks(form).size(), 2);

        // The pointer has moved far from any earlier click: this one is no
        // second click of a double-click.
        ASSERT_TRUE(XDo({"click", "1"}));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !host.log.filter("OpenDocument").isEmpty(); }, kPatientMs));
        CatchUp();  // the rest of the click's work

        const QString target = link->property("tag").toString();
        EXPECT_EQ(host.log.filter("OpenDocument"), QStringList{QString("OpenDocument(Open|%1|||3)").arg(target)});
        EXPECT_EQ(host.owners, QList<QWidget*>{&form});
        const QStringList expected = c.expectedMessage
                                         ? QStringList{QString("ShowMessage(%1|16|Web Access)").arg(c.expectedMessage)}
                                         : QStringList{};
        EXPECT_EQ(host.log.filter("ShowMessage"), expected);
        EXPECT_EQ(UnderlinedLinks(form), QList<int>{}) << "although the pointer is still over the link";
        EXPECT_TRUE(form.isVisible());

        // The next move over it underlines it again.
        ASSERT_TRUE(events.MoveOnto(GlobalCentre(link) + QPoint(2, 0), link));
        EXPECT_EQ(UnderlinedLinks(form), QList<int>{c.link});
    });
}

INSTANTIATE_TEST_SUITE_P(Results, AboutClickLink,
                         ::testing::Values(ClickCase{2, 42, false, nullptr}, ClickCase{1, 33, false, nullptr},
                                           ClickCase{0, 32, false, "Unable to open document (32)"},
                                           ClickCase{2, 2, false, "Unable to open document (2)"},
                                           ClickCase{1, 0, false, "Unable to open document (0)"},
                                           ClickCase{0, 42, true, "File not found (53)"}));

TEST(AboutClick, AFailingMessageBoxStillLeavesTheWindowOpenAndTheLinksPlain)
{
    AboutTestHost host;
    host.openResult = 2;
    host.failMessage = true;
    EventCounter events;
    WhileOpen(host, [&](frmAbout& form) {
        // Over the background first, far from any earlier click.
        ASSERT_TRUE(events.MoveOnto(Background(form), &form));
        ASSERT_TRUE(events.MoveOnto(GlobalCentre(Link(form, 1)), Link(form, 1)));
        ASSERT_TRUE(XDo({"click", "1"}));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !host.log.filter("ShowMessage").isEmpty(); }, kPatientMs));
        CatchUp();  // the rest of the click's work
        EXPECT_EQ(UnderlinedLinks(form), QList<int>{});
        EXPECT_TRUE(form.isVisible());
    });
}

TEST(AboutClick, PressOnALinkAndReleaseElsewhereOpensNothing)
{
    AboutTestHost host;
    EventCounter events;
    WhileOpen(host, [&](frmAbout& form) {
        ASSERT_TRUE(events.MoveOnto(Background(form), &form));  // far from any earlier click
        ASSERT_TRUE(events.MoveOnto(GlobalCentre(Link(form, 2)), Link(form, 2)));
        ASSERT_TRUE(XDo({"mousedown", "1"}));
        const QPoint away = Background(form) + QPoint(0, 5);
        ASSERT_TRUE(events.MoveOnto(away, Link(form, 2)));  // the pressed link holds the pointer
        ASSERT_TRUE(XDo({"mouseup", "1"}));
        // The release has been handled once a move after it arrives.
        ASSERT_TRUE(events.MoveOnto(away + QPoint(0, 5), &form));
        EXPECT_EQ(host.log.filter("OpenDocument"), QStringList{});
    });
}

}  // namespace
}  // namespace vantrel::testing
