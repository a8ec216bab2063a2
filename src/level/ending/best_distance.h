#pragma once

#include "platform/scene/node.h"

namespace sudsway::level {

/// The marker of the player's best distance on an ending runway.
struct BestDistanceMarker {
    Ref<Node> HighScoreDisplay;
    Ref<Text> txtHighScore;

    /// The saved best distance, in metres from the first line.
    static float HighScoreRange();
    static void SetHighScoreRange(float metres);

    /// Puts the marker at a local z and shows the saved distance.
    void Show(float z) const;
    /// Saves a new best and pops the marker up at a local x and z.
    void Beat(float metres, float x, float z) const;
};

}  // namespace sudsway::level
