#pragma once

#include <vector>

#include "platform/scene/node.h"

namespace sudsway::level {

/// What water must clear off a gate or a bottle, as the player sees and hears it.
class Cover : public Component {
public:
    /// Loops while water hits the cover.
    Ref<AudioSource> hitAudio;

    /// `dirtyPercent` is the share that is left, from 1 down to 0. The first call gives the share at the start.
    virtual void Clear(float dirtyPercent) = 0;
    virtual void Hide() { node().SetActive(false); }
    /// Whether so small a share leaves anything to see.
    virtual bool Shows(float /*dirtyPercent*/) const { return true; }

    void PlayAudio(bool play);
    bool IsAudioPlaying() const;
};

/// The covers that an object can wear. Only the one that it needs is ever built.
template <typename Style, typename Part>
struct CoverChoice {
    Style style;
    TemplateOf<Part> part;
};

/// How much water a cover takes.
struct CoverAmount {
    float whole = 0;
    float left = 10;

    static CoverAmount Of(float whole, float share) { return {whole, whole > 0 ? whole * share : 0}; }

    bool isClean() const { return left <= 0; }
    float share() const { return isClean() || whole <= 0 ? 0 : left / whole; }
};

/// Builds the first cover of `style` on `object`. Null when there is nothing to wash or nothing to show for it, and
/// `amount` is then clean.
template <typename Style, typename Part>
Part* PutOnCover(Node& object, const std::vector<CoverChoice<Style, Part>>& choices, Style style, CoverAmount& amount) {
    const auto choice = std::ranges::find(choices, style, &CoverChoice<Style, Part>::style);
    if (choice != choices.end() && !amount.isClean()) {
        Part& part = choice->part.Instantiate(&object);
        part.style = style;
        if (part.Shows(amount.share())) return &part;
        part.node().SetActive(false).Destroy();
    }
    amount.left = 0;
    return nullptr;
}

}  // namespace sudsway::level
