// GoogleTest on a QApplication shown natively on a Wayland compositor of its
// own (weston, headless, at twice the size), with a private settings folder.

#include "tests/support/HeadlessWeston.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

namespace vantrel::testing {
namespace {
std::unique_ptr<HeadlessWeston> weston;
}

HeadlessWeston& TestWeston()
{
    return *weston;
}

}  // namespace vantrel::testing

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    using vantrel::testing::weston;
    weston = std::make_unique<vantrel::testing::HeadlessWeston>(2);
    if (!weston->Running()) {
        std::fprintf(stderr, "weston did not start:\n%s\n", qPrintable(weston->Log()));
        return 1;
    }
    weston->BecomeClient();
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    int status = 0;
    {
        QApplication app(argc, argv);
        status = RUN_ALL_TESTS();
    }
    weston.reset();
    return status;
}
