// Writes the facts the web page needs before its module runs to the file
// named on the command line, one NAME=value a line, from design/: the title,
// the one-line summary, the panel's size in pixels and its face's colour
// (the browser's theme colour, as in the manifest). scripts/build-web
// writes them into index.html.

#include "Captions.h"
#include "CssColour.h"
#include "PanelLayout.h"

#include <fstream>

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    std::ofstream out(argv[1]);
    namespace d = vantrel::design;
    namespace p = vantrel::panel;
    out << "TITLE=" << d::kTitle << '\n'
        << "SUMMARY=" << d::kSummary << '\n'
        << "PANEL_WIDTH=" << p::kOuterWidth << '\n'
        << "PANEL_HEIGHT=" << p::kOuterHeight << '\n'
        << "THEME_COLOR=" << vantrel::web::CssColour(p::kPanelFace) << '\n';
    return out.flush() ? 0 : 1;
}
