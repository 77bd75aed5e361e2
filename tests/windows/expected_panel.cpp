// Writes the panel as the shared raster paints it, as a binary PPM on
// standard output: a fresh game's level, countdown and lock, with the lights
// of the board given as bits (bit k-1 for light k). The Windows tests
// compare the screen with it.

#include "design/PanelLayout.h"
#include "panel/PanelRaster.h"
#include "panel/PanelState.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s LIT_BITS LEVEL_TEXT COUNTDOWN_TEXT\n", argv[0]);
        return 2;
    }
    using vantrel::PanelRaster;
    vantrel::PanelState state(&PanelRaster::LevelWidth);
    state.SetLatches(vantrel::LatchBoard::FromBits(static_cast<unsigned>(std::strtoul(argv[1], nullptr, 0))));
    state.SetLevel(argv[2]);
    state.SetCountdown(argv[3]);
    PanelRaster raster(state);
    raster.Paint({0, 0, PanelRaster::kWidth, PanelRaster::kHeight});
    std::printf("P6\n%d %d\n255\n", PanelRaster::kWidth, PanelRaster::kHeight);
    for (int i = 0; i < PanelRaster::kWidth * PanelRaster::kHeight; ++i)
        std::fwrite(raster.Pixels() + 4 * i, 1, 3, stdout);
    return 0;
}
