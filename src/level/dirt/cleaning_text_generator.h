#pragma once

#include <string>
#include <vector>

#include "platform/scene/node.h"

namespace sudsway::platform {
class ChannelCounterText;
}

namespace sudsway::level {

/// Words for a range of cleaned shares, both ends included.
struct TextGroupPerPercentageRange {
    float percentMin = 0, percentMax = 0;
    std::vector<std::string> Texts;
    Color color;

    bool IsInRange(float share) const { return percentMin <= share && share <= percentMax; }
    /// Empty when the group is.
    std::string GetRandomText() const;
};

/// Praises a washed floor, and gives a hint to a player who keeps leaving floors or gates dirty.
class CleaningTextGenerator final : public Component {
public:
    static inline StaticRef<CleaningTextGenerator> instance;

    TemplateOf<Text> textTemplate;
    /// The first that covers a share is used.
    std::vector<TextGroupPerPercentageRange> textGroups;
    TextGroupPerPercentageRange lowDirtFloorCleanTexts, lowDirtGateCleanTexts;
    Ref<ChannelCounterText> dirtyAreaClearCounter;

    // In a scene without a generator these show nothing.
    static void GenerateDirtAreaText();
    /// Also starts the count of dirty gates again.
    static void GenerateGateText();

    void GenerateText(std::string text, Color color);

private:
    void Awake() override { instance = this; }
    void Show(const TextGroupPerPercentageRange& group);
};

}  // namespace sudsway::level
