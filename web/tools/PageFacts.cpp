// Writes the facts the web page needs before its module runs to the file
// named on the command line, one NAME=value a line, from design/: the title,
// the one-line summary, the panel's size in pixels and its face's colour
// (the browser's theme colour, as in the manifest), and the numbers that
// cross between the page's script and the module (web/PageIds.h) as one
// object of objects. scripts/build-web writes them into index.html and the
// page's script.

#include "design/Captions.h"
#include "design/PanelLayout.h"
#include "web/PageIds.h"
#include "web/tools/CssColour.h"

#include <fstream>
#include <string>
#include <string_view>

namespace {

// {"part":{"firstKey":1,...},...}: the groups in the order they first come.
std::string PageIdsJson()
{
    std::string json = "{";
    std::string_view group;
    for (const vantrel::web::PageId& id : vantrel::web::kPageIds) {
        if (id.group != group) {
            if (!group.empty())
                json += "},";
            group = id.group;
            json += '"' + std::string(group) + "\":{";
        } else {
            json += ',';
        }
        json += '"' + std::string(id.name) + "\":" + std::to_string(id.value);
    }
    return json + "}}";
}

}  // namespace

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
        << "THEME_COLOR=" << vantrel::web::CssColour(p::kPanelFace) << '\n'
        << "PAGE_IDS=" << PageIdsJson() << '\n';
    return out.flush() ? 0 : 1;
}
