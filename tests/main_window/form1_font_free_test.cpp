// Showing the main window must not start Qt's font machinery: its texts come
// from glyph masks made at build time. The entry points of fontconfig,
// FreeType and HarfBuzz that Qt's font code goes through are wrapped here
// (this executable exports them, so they take the place of the libraries'
// own) and every call is recorded before it is passed on.

#include "main_window/Form1.h"
#include "tests/main_window/Waiting.h"
#include "tests/support/RecordingHostServices.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdio>

namespace {

QStringList& FontCalls()
{
    static QStringList calls;
    return calls;
}

template <typename Fn>
Fn Real(const char* name)
{
    return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, name));
}

}  // namespace

// Only the pointer-sized shapes matter here; the real prototypes stay out so
// that nothing else in this file can call these libraries by accident.
extern "C" {
int FcInit()
{
    FontCalls() << QStringLiteral("FcInit");
    return Real<int (*)()>("FcInit")();
}
void* FcConfigGetCurrent()
{
    FontCalls() << QStringLiteral("FcConfigGetCurrent");
    return Real<void* (*)()>("FcConfigGetCurrent")();
}
void* FcFontList(void* config, void* pattern, void* objects)
{
    FontCalls() << QStringLiteral("FcFontList");
    return Real<void* (*)(void*, void*, void*)>("FcFontList")(config, pattern, objects);
}
void* FcFontMatch(void* config, void* pattern, void* result)
{
    FontCalls() << QStringLiteral("FcFontMatch");
    return Real<void* (*)(void*, void*, void*)>("FcFontMatch")(config, pattern, result);
}
int FT_Init_FreeType(void* library)
{
    FontCalls() << QStringLiteral("FT_Init_FreeType");
    return Real<int (*)(void*)>("FT_Init_FreeType")(library);
}
void* hb_buffer_create()
{
    FontCalls() << QStringLiteral("hb_buffer_create");
    return Real<void* (*)()>("hb_buffer_create")();
}
}

namespace vantrel {
namespace {

class PaintWatch : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        painted = painted || event->type() == QEvent::Paint;
        return QObject::eventFilter(watched, event);
    }
};

TEST(Form1FontFree, FirstPaintUsesNoFontLibrary)
{
    ASSERT_EQ(FontCalls(), QStringList()) << "the application alone already used the font system";

    testing::RecordingHostServices host;
    QElapsedTimer clock;
    clock.start();
    const auto noAbout = [] {};
    const auto seed = [] { return std::uint64_t{20240601}; };
    Form1 form(host, noAbout, seed);
    PaintWatch watch;
    form.installEventFilter(&watch);
    form.Load();
    form.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return watch.painted; }, vantrel::testing::kPatientMs));
    QApplication::processEvents();  // the paint the filter saw has finished
    std::printf("from constructing the window to its first paint: %.2f ms\n", clock.nsecsElapsed() / 1e6);

    EXPECT_EQ(FontCalls(), QStringList()) << "font calls: " << FontCalls().join(u' ').toStdString();

    // The watch itself sees the font system when it is used.
    const QFontMetrics metrics(QFont(QStringLiteral("Liberation Sans")));
    EXPECT_GT(metrics.horizontalAdvance(QStringLiteral("3:20")), 0);
    EXPECT_TRUE(FontCalls().contains(QStringLiteral("FcInit")) || FontCalls().contains(QStringLiteral("FcFontList")))
        << FontCalls().join(u' ').toStdString();
}

}  // namespace
}  // namespace vantrel

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
