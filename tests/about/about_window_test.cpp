// The About window as a desktop window: where it opens, its frame, its
// activation and focus, a fresh instance at every opening, and its texts
// laid out without clipping or overlap.

#include "assets/images/Assets.h"
#include "tests/about/AboutDriver.h"

#include <QApplication>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

namespace vantrel::testing {
namespace {

// Checks the About window on a live X server from two sides: the state Qt holds for it, and what
// xwininfo and xprop report for the same window id. Tests of the opened window do their checks in
// a body passed to WhileOpen; the others build the form directly and call Load where geometry or
// activation matters. AboutTestHost stands in for the program around the window: its screen size
// and revision are set before opening, and its log holds the calls the window made. RunTool hands
// back standard output only, so a tool that cannot start gives an empty string.
QString RunTool(const QString& tool, const QStringList& args)
{
    QProcess p;
    p.start(tool, args);
    p.waitForFinished(kPatientMs);
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

// The window's outer corner as the X server has placed it.
QPoint XServerPosition(const QWidget* w)
{
    const QString info = RunTool("xwininfo", {"-id", QString::number(w->winId())});
    const auto x = QRegularExpression(R"(Absolute upper-left X:\s+(-?\d+))").match(info);
    const auto y = QRegularExpression(R"(Absolute upper-left Y:\s+(-?\d+))").match(info);
    // When the tool fails or prints something else, the result is a place no case expects, so the
    // comparison fails instead of matching by chance.
    if (!x.hasMatch() || !y.hasMatch())
        return QPoint(-9999, -9999);
    return QPoint(x.captured(1).toInt(), y.captured(1).toInt());
}

// One screen size and the place it must lead to. For 19200 x 15360 twips, left is (19200 - 5025) /
// 2 = 7087.5 and top is (15360 - 5145) / 2 = 5107.5. At 15 twips a pixel that is 472.5 and 340.5,
// and the halves round up to 473 and 341.
struct CentreCase {
    float screenWidth, screenHeight;  // twips
    float left, top;                  // twips, fraction kept
    int x, y;                         // pixels, rounded to the nearest
};

// GoogleTest finds this through the parameter's type, so it must stay in the same namespace as
// CentreCase.
void PrintTo(const CentreCase& c, std::ostream* os)
{
    *os << "screen " << c.screenWidth << " x " << c.screenHeight << " twips";
}

class Centring : public ::testing::TestWithParam<CentreCase> {};

TEST_P(Centring, PlacesTheWindowInTheMiddleOfTheScreen)
{
    const CentreCase& c = GetParam();
    AboutTestHost host;
    // Must be set before the window opens. The size is the host's claim and need not match the X
    // server's real screen.
    host.screen = TwipsSize{c.screenWidth, c.screenHeight};
    WhileOpen(host, [&](frmAbout& form) {
        // The form keeps the fraction of a twip, while the X server knows whole pixels only, so
        // both are checked.
        EXPECT_FLOAT_EQ(form.LeftTwips(), c.left);
        EXPECT_FLOAT_EQ(form.TopTwips(), c.top);
        EXPECT_EQ(XServerPosition(&form), QPoint(c.x, c.y));
    });
}

// The window is 5025 x 5145 twips; with no window manager its frame adds nothing.
INSTANTIATE_TEST_SUITE_P(ScreenSizes, Centring,
                         ::testing::Values(CentreCase{19200, 15360, 7087.5f, 5107.5f, 473,
                                                      341},  // 1280 x 1024: half pixels
                                           CentreCase{20000, 16001, 7487.5f, 5428.0f, 499, 362},  // not whole pixels
                                           CentreCase{15001, 12001, 4988.0f, 3428.0f, 333, 229},  // odd twips
                                           CentreCase{12345.5f, 9876.25f, 3660.25f, 2365.625f, 244, 158}));

TEST(AboutWindow, HasAFixedToolFrameWithoutIcon)
{
    AboutTestHost host;
    WhileOpen(host, [&](frmAbout& form) {
        EXPECT_EQ(form.windowType(), Qt::Tool);
        EXPECT_FALSE(form.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(form.size(), QSize(335, 343));
        EXPECT_EQ(form.minimumSize(), form.maximumSize());
        EXPECT_TRUE(form.windowTitle().startsWith("   ")) << form.windowTitle().toStdString();
        EXPECT_NE(form.windowTitle().trimmed(), QString());

        const QString props = RunTool("xprop", {"-id", QString::number(form.winId())});
        EXPECT_TRUE(props.contains("_NET_WM_WINDOW_TYPE_UTILITY")) << props.toStdString();
        EXPECT_TRUE(props.contains("program specified minimum size: 335 by 343")) << props.toStdString();
        EXPECT_TRUE(props.contains("program specified maximum size: 335 by 343")) << props.toStdString();
        // An empty answer from xprop would pass this check; the three before it need real output
        // and so guard it.
        EXPECT_FALSE(props.contains("_NET_WM_ICON(CARDINAL)")) << "the window's icon is removed";
    });
}

TEST(AboutWindow, ResetsTheScreenPointerEachTimeItBecomesActive)
{
    AboutTestHost host;
    // Built directly rather than opened through WhileOpen, so that another window can take the
    // activation from it and give it back.
    frmAbout form(host);
    form.Load();
    QWidget other;
    other.setGeometry(10, 10, 100, 100);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other, kPatientMs));
    // Neither building nor loading the form may reset the pointer; only becoming active counts.
    EXPECT_EQ(host.log.count("ResetScreenPointer()"), 0);

    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form, kPatientMs));
    EXPECT_EQ(host.log.count("ResetScreenPointer()"), 1);

    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other, kPatientMs));
    // Losing the activation must not add a reset, so the count stays at 1 until the form is active
    // again.
    EXPECT_EQ(host.log.count("ResetScreenPointer()"), 1);

    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form, kPatientMs));
    EXPECT_EQ(host.log.count("ResetScreenPointer()"), 2);
}

TEST(AboutWindow, LinksShowTheAboutHand)
{
    AboutTestHost host;
    frmAbout form(host);
    const QCursor hand = assets::AboutHandCursor();
    for (QWidget* w : form.findChildren<QWidget*>()) {
        SCOPED_TRACE(w->objectName().toStdString());
        if (w->objectName().startsWith("lblWeb(")) {
            const QCursor cursor = w->cursor();
            EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
            EXPECT_EQ(cursor.hotSpot(), QPoint(12, 5));
            // A cursor holds either a bitmap with a mask or a pixmap, so all three images are
            // compared.
            EXPECT_EQ(cursor.bitmap().toImage(), hand.bitmap().toImage());
            EXPECT_EQ(cursor.mask().toImage(), hand.mask().toImage());
            EXPECT_EQ(cursor.pixmap().toImage(), hand.pixmap().toImage());
        } else {
            EXPECT_EQ(w->cursor().shape(), Qt::ArrowCursor);
        }
    }
}

TEST(AboutWindow, OpensActiveWithTheFocusOnOk)
{
    AboutTestHost host;
    EventCounter events;
    WhileOpen(host, [&](frmAbout& form) {
        // The whole log is compared: opening makes exactly one call to the host, and no other.
        EXPECT_EQ(host.log, QStringList{"ResetScreenPointer()"});
        QWidget* ok = Element(form, "cmdOK");
        EXPECT_EQ(QApplication::focusWidget(), ok);
        for (QWidget* w : form.findChildren<QWidget*>()) {
            if (w != ok) {
                EXPECT_EQ(w->focusPolicy(), Qt::NoFocus) << w->objectName().toStdString();
            }
        }
        // With every other child refusing focus, Tab has nowhere to go. The check after it would
        // also pass on a key not yet handled, hence the wait for a later pointer move.
        ASSERT_TRUE(PressKey("Tab"));
        // The key has been handled once a pointer move after it arrives.
        ASSERT_TRUE(events.MoveOnto(Background(form), &form));
        CatchUp();
        EXPECT_EQ(QApplication::focusWidget(), ok);
    });
}

TEST(AboutWindow, EveryOpeningBuildsAFreshWindow)
{
    AboutTestHost host;
    EventCounter events;
    // Becomes null by itself when the window is destroyed, which the check after the first opening
    // relies on.
    QPointer<frmAbout> first;
    WhileOpen(host, [&](frmAbout& form) {
        first = &form;
        // Leaves a visible trace, an underlined link, that a reused window would carry into the
        // second opening.
        ASSERT_TRUE(events.MoveOnto(GlobalCentre(Link(form, 1)), Link(form, 1)));
        ASSERT_TRUE(IsUnderlined(form, 1));
        ASSERT_TRUE(PressKey("Escape"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !form.isVisible(); }, kPatientMs));
    });
    EXPECT_TRUE(first.isNull()) << "the closed window is discarded";

    // Changed between the openings: the second window must take its place and build number from
    // the new values.
    host.screen = TwipsSize{15001, 12001};
    host.appInfo.revision = 3;
    WhileOpen(host, [&](frmAbout& form) {
        EXPECT_EQ(UnderlinedLinks(form), QList<int>{});
        EXPECT_EQ(XServerPosition(&form), QPoint(333, 229));
        EXPECT_EQ(static_cast<QLabel*>(Element(form, "lblApp"))->text(), "Vantrel 1.0 (Build 003)");
    });
}

// Where a label's letters fall, in window pixels: a single line's inked
// pixels, or the whole box of a label whose text wraps.
QRect Ink(const QLabel* label)
{
    if (label->wordWrap())
        return label->geometry();
    const QFontMetrics fm(label->font());
    const QRect tight = fm.tightBoundingRect(label->text());
    // Centres the inked pixels, not the advance width. With a label 100 wide and ink 60 wide
    // starting at 1, the shift is 20 - 1 = 19, so the ink begins at 20. Other alignments count as
    // starting at the left edge.
    const int left = label->alignment() & Qt::AlignHCenter ? (label->width() - tight.width()) / 2 - tight.left() : 0;
    // The tight rectangle is measured from the baseline, so its top is usually negative; adding
    // the ascent turns it into a distance from the label's top.
    return tight.translated(label->pos() + QPoint(left, fm.ascent()));
}

TEST(AboutTexts, FitTheWindowWithoutOverlapping)
{
    AboutTestHost host;
    frmAbout form(host);
    form.Load();
    const QRect client = form.rect();
    const QRect bottomBand(0, 305, client.width(), client.height() - 305);
    const QRect leftBand(0, 0, 51, 308);

    QList<QLabel*> texts;
    for (auto* label : form.findChildren<QLabel*>())
        if (!label->text().isEmpty())
            texts << label;
    // Pins the number of labels checked, since one that lost its text would otherwise drop out
    // unnoticed.
    ASSERT_EQ(texts.size(), 12);

    for (QLabel* label : texts) {
        SCOPED_TRACE(label->objectName().toStdString());
        const QRect r = label->geometry();
        EXPECT_FALSE(r.intersects(bottomBand));
        EXPECT_FALSE(r.intersects(leftBand));
        if (label->wordWrap()) {
            // Fixed size: the wrapped text must not run past the bottom, nor
            // past the window's right edge.
            EXPECT_LE(label->heightForWidth(label->width()), label->height());
            QFontMetrics fm(label->font());
            // Wraps the text again in the width left between the label's left edge and the
            // window's right edge. If that takes more lines than the label is high, some text is
            // cut off. The 1000 only leaves room for the lines.
            const QRect ink = fm.boundingRect(QRect(0, 0, client.width() - r.x(), 1000), Qt::TextWordWrap,
                                              label->text());
            EXPECT_LE(ink.height(), label->height()) << "text clipped by the window's edge";
        } else {
            EXPECT_GE(r.width(), label->fontMetrics().horizontalAdvance(label->text()));
            EXPECT_LE(r.right(), client.right());
        }
    }
    // The maker's name is drawn twice on purpose; nothing else overlaps.
    for (int i = 0; i < texts.size(); ++i)
        for (int j = i + 1; j < texts.size(); ++j) {
            const QString a = texts[i]->objectName(), b = texts[j]->objectName();
            // Compared as sets, so the order in which the two labels were found does not matter.
            if (QSet<QString>{a, b} == QSet<QString>{"Label1(5)", "Label1(3)"})
                continue;
            EXPECT_FALSE(Ink(texts[i]).intersects(Ink(texts[j]))) << a.toStdString() << " overlaps " << b.toStdString();
        }
}

TEST(AboutTexts, LinksOpenWhatTheyShow)
{
    AboutTestHost host;
    frmAbout form(host);
    for (int i = 0; i < 3; ++i) {
        const QString caption = Link(form, i)->text();
        const QString target = Link(form, i)->property("tag").toString();
        SCOPED_TRACE(target.toStdString());
        // A web link adds the scheme and a closing slash to its caption, a mail link only the
        // scheme, so the text shown cannot differ from the address opened.
        EXPECT_TRUE(target == "http://" + caption + "/" || target == "mailto:" + caption);
        EXPECT_TRUE(caption.endsWith(".example")) << "reserved domain only";
    }
}

}  // namespace
}  // namespace vantrel::testing
