# Prints, as JSON, what a browser takes from each font file named on the
# command line: its container ("woff2" or none), family and weight, and the
# characters (code points) it has glyphs for.
#   python3 font_facts.py FILE...
import json
import sys

from fontTools.ttLib import TTFont

facts = {}
for path in sys.argv[1:]:
    font = TTFont(path)
    names = font["name"]
    facts[path] = {
        "flavor": font.flavor or "",
        # The typographic family where there is one, else the legacy family.
        "family": str(names.getDebugName(16) or names.getDebugName(1)),
        "weight": font["OS/2"].usWeightClass,
        "characters": sorted(font.getBestCmap().keys()),
    }
json.dump(facts, sys.stdout)
