#pragma once

#include "platform/math.h"

namespace sudsway::content {

/// What sets one pair of gloves and sleeves apart.
struct HandLook {
    enum class Cuff { Rolled, Fluffy, Plated, Spiked };
    /// On the back of the hand.
    enum class Emblem { Seams, Stripes, Lamp, Scales, Bones, Heart, Gem };
    enum class Tip { Plain, Capped, Claw };
    enum class Pattern { Hem, Hoops, Rainbow, Crest, Dots };

    Color glove, cuff, sleeve;
    /// Of the emblem.
    Color accent;
    Color tipColor = kWhite;
    Color patternColor = kWhite;
    Cuff cuffStyle = Cuff::Rolled;
    Emblem emblem = Emblem::Seams;
    Tip tip = Tip::Plain;
    Pattern pattern = Pattern::Hem;
    /// A ball on every joint of the fingers, in the tips' colour.
    bool jointed = false;
    float gloss = 0.5f;
};

inline constexpr int kHandLookCount = 8;

/// In the order of assets/data/hand_skins.json.
const HandLook& HandLookOf(int skin);

}  // namespace sudsway::content
