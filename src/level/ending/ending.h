#pragma once

#include <vector>

#include "level/ending/best_distance.h"

namespace sudsway::level {

/// One coloured band of a multiplier runway.
struct MultiplierLine {
    std::vector<Ref<Text>> txtList;
    std::vector<Ref<MeshRenderer>> colorRenderers;
    float multiplier = 1;

    void Init(Color color, float value);
};

/// A stretch of such bands, with a sign that tells the distance.
class EndingLine final : public Component {
public:
    std::vector<MultiplierLine> multipliers;
    /// One for each band.
    std::vector<Color> Colors;
    Ref<Node> rangeDisplay;
    Ref<Text> txtRange;

    /// `last` bands lie ahead of it.
    void Init(int last, bool showRange);
};

/// The simpler level end: a road of rising multipliers, which also keeps the best distance.
class Ending final : public Component {
public:
    static constexpr float kLineLength = 12;

    TemplateOf<EndingLine> lineTemplate;
    BestDistanceMarker marker;
    int lineCount = 20;

private:
    void Awake() override;
    void OnFinishReached(Node* hit);
};

}  // namespace sudsway::level
