/*
 * Collects flags for each running event on a stack and turns them into one line of text when the
 * event ends. Begin and End must come in pairs, as the notes in between go to the innermost event
 * alone.
 */
#include "panel/PanelSpeech.h"

#include "design/Captions.h"
#include "panel/AccessibleNames.h"

namespace vantrel {

std::string LitText(const LitLights& lit)
{
    std::string text(design::kLitPrefix);
    bool any = false;
    for (std::size_t i = 0; i < lit.size(); ++i) {
        if (!lit[i])
            continue;
        if (any)
            text += design::kLitSeparator;
        text += std::to_string(i + 1);
        any = true;
    }
    if (!any)
        text += design::kLitNone;
    return text;
}

void PanelSpeech::Begin()
{
    running_.emplace_back();
}

std::string PanelSpeech::End(const LitLights& lit, const std::string& levelText)
{
    if (running_.empty())
        return {};
    // Copied, since pop_back destroys the entry.
    const Event event = running_.back();
    running_.pop_back();
    std::vector<std::string> texts;
    if (event.levelChanged)
        texts.push_back(LevelAccessibleName(levelText));
    // An opened lock silences the board even if latches were shown too.
    if (event.unlocked) {
        texts.emplace_back(design::kUnlockedCaption);
        texts.emplace_back(design::kBannerCaption);
    } else if (event.latchesShown) {
        texts.push_back(LitText(lit));
    }
    std::string said;
    for (const std::string& text : texts)
        said += (said.empty() ? "" : std::string(design::kSaidSeparator)) + text;
    return said;
}

void PanelSpeech::LatchesShown()
{
    if (!running_.empty())
        running_.back().latchesShown = true;
}

void PanelSpeech::LevelChanged()
{
    if (!running_.empty())
        running_.back().levelChanged = true;
}

void PanelSpeech::LockShown(bool locked)
{
    // The last call wins: a lock shown again within the same event takes the unlock back.
    if (!running_.empty())
        running_.back().unlocked = !locked;
}

}  // namespace vantrel
