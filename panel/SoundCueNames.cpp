/*
 * Finds a cue's generated sound by comparing its asked name with the resource names.
 */
#include "panel/SoundCueNames.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace vantrel {
namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b)
{
    // Sizes are compared first because std::equal reads as many characters from b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // std::tolower is undefined for negative char values, hence the casts.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

std::string SoundResource(SoundCue cue)
{
    const std::string_view asked = SoundNameOf(cue);
    for (const design::SoundName& name : design::kSoundNames)
        if (SameIgnoringCase(asked, name.resource))
            return name.resource;
    return {};
}

}  // namespace vantrel
