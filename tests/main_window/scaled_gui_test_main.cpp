// GoogleTest on a QApplication at twice the size, as a user asks for it
// with QT_SCALE_FACTOR=2 (set here, before Qt starts).

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
