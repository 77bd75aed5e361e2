// The window's pictures are read without Qt's image format plugins: guessing
// a picture's format loads every plugin (and libjpeg with one of them), a
// start-up cost the window does not need. Its own process, so that nothing
// else has loaded a plugin first.

#include "assets/images/Assets.h"
#include "assets/images/GlyphAtlas.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QString>
#include <QStringList>

namespace vantrel::testing {
namespace {

// The image format plugins mapped into this process.
QStringList LoadedImagePlugins()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("(cannot read /proc/self/maps)")};
    QStringList plugins;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QString path = QString::fromLocal8Bit(line.mid(line.indexOf('/')));
        if (path.contains(QStringLiteral("/imageformats/")) && !plugins.contains(path))
            plugins << path;
    }
    return plugins;
}

TEST(WindowPictures, LoadWithoutImageFormatPlugins)
{
    ASSERT_TRUE(LoadedImagePlugins().isEmpty()) << LoadedImagePlugins().join(u' ').toStdString();
    EXPECT_FALSE(assets::PanelPicture().isNull());
    EXPECT_EQ(assets::PadlockIcon().availableSizes().size(), 5);
    EXPECT_FALSE(assets::DocumentIcon().isNull());
    EXPECT_FALSE(assets::MainHandCursor().bitmap().isNull());
    EXPECT_FALSE(assets::AboutHandCursor().bitmap().isNull());
    for (const char* face : {assets::kLevelFace, assets::kCountdownFace, assets::kCaptionFace})
        EXPECT_FALSE(assets::LoadGlyphFace(QString::fromLatin1(face)).glyphs.isEmpty()) << face;
    EXPECT_TRUE(LoadedImagePlugins().isEmpty()) << LoadedImagePlugins().join(u' ').toStdString();
}

}  // namespace
}  // namespace vantrel::testing

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
