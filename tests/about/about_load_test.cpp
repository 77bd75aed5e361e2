// What Load puts in the window: the version line and the icons.

#include "assets/images/Assets.h"
#include "tests/about/AboutDriver.h"

#include <QIcon>
#include <QLabel>

#include <gtest/gtest.h>

namespace vantrel::testing {
namespace {

// One row of the version table: the values the host reports and the exact label text Load must
// build from them.
struct VersionCase {
    const char* title;
    int major;
    int minor;
    int revision;
    const char* line;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// VersionCase. A failing row then prints as, say, "Vantrel 1.0 revision 7".
void PrintTo(const VersionCase& c, std::ostream* os)
{
    *os << c.title << " " << c.major << "." << c.minor << " revision " << c.revision;
}

class VersionLine : public ::testing::TestWithParam<VersionCase> {};

TEST_P(VersionLine, IsTitleVersionAndBuild)
{
    const VersionCase& c = GetParam();
    AboutTestHost host;
    host.appInfo = AppInfo{c.title, c.major, c.minor, c.revision, ":/sounds"};
    frmAbout form(host);
    auto* lblApp = static_cast<QLabel*>(Element(form, "lblApp"));
    // The label starts with its placeholder text, so the check after Load can only pass if Load
    // wrote the line.
    ASSERT_EQ(lblApp->text(), "Application Name and Version");

    form.Load();

    EXPECT_EQ(lblApp->text(), c.line);
    // Sized to the new text, so all of it shows.
    EXPECT_GE(lblApp->width(), lblApp->fontMetrics().horizontalAdvance(c.line));
}

// Revision 0 drops the build part altogether. Other revisions are padded with zeros to at least
// three digits: 7 gives 007, 42 gives 042, and 1234 keeps its four digits.
INSTANTIATE_TEST_SUITE_P(Revisions, VersionLine,
                         ::testing::Values(VersionCase{"Vantrel", 1, 0, 0, "Vantrel 1.0"},
                                           VersionCase{"Vantrel", 1, 0, 7, "Vantrel 1.0 (Build 007)"},
                                           VersionCase{"Vantrel", 1, 0, 42, "Vantrel 1.0 (Build 042)"},
                                           VersionCase{"Vantrel", 1, 0, 999, "Vantrel 1.0 (Build 999)"},
                                           VersionCase{"Vantrel", 1, 0, 1234, "Vantrel 1.0 (Build 1234)"},
                                           VersionCase{"Vantrel", 2, 15, 0, "Vantrel 2.15"},
                                           VersionCase{"Cofre", 10, 3, 5, "Cofre 10.3 (Build 005)"}));

TEST(AboutLoad, ShowsTheDocumentIconAndDropsTheWindowIcon)
{
    AboutTestHost host;
    frmAbout form(host);
    auto* img1 = static_cast<QLabel*>(Element(form, "img1"));
    EXPECT_TRUE(img1->pixmap().isNull()) << "empty until load";
    EXPECT_FALSE(form.windowIcon().isNull());

    form.Load();

    EXPECT_TRUE(form.windowIcon().isNull());
    // QImage equality also compares the pixel format, so both images are brought to the same one
    // first.
    const QImage shown = img1->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage icon = assets::DocumentIcon().toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(shown.size(), QSize(32, 32));
    EXPECT_EQ(shown, icon);
}

TEST(AboutLoad, GoesOnPastAFailingVersionLine)
{
    // Both shapes of the version line are tried, without a build part (0) and with one (7). In
    // either case the label must keep its placeholder text.
    for (int revision : {0, 7}) {
        SCOPED_TRACE(revision);
        AboutTestHost host;
        host.failAppInfo = true;
        host.appInfo.revision = revision;
        frmAbout form(host);

        form.Load();

        EXPECT_EQ(static_cast<QLabel*>(Element(form, "lblApp"))->text(), "Application Name and Version");
        // The steps after the failing one still ran.
        EXPECT_TRUE(form.windowIcon().isNull());
        EXPECT_FALSE(static_cast<QLabel*>(Element(form, "img1"))->pixmap().isNull());
    }
}

}  // namespace
}  // namespace vantrel::testing
