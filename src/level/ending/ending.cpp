/*
 * Builds a road of bands whose multipliers rise by 0.1 each, and records a new best distance at
 * the end of the run. Awake lays the lines in order and passes the number of bands so far to each,
 * so the multipliers and distances run on from line to line. The local z of the node that was hit
 * is the distance in metres.
 */
#include "level/ending/ending.h"

#include "platform/render/mesh_renderer.h"
#include "platform/text/numbers.h"
#include "platform/ui/text.h"
#include "runner/player/player_controller.h"

namespace sudsway::level {

void MultiplierLine::Init(Color color, float value) {
    multiplier = value;
    for (const Ref<Text>& text : txtList) text->text = "x" + FormatFixed(value, 1);
    for (const Ref<MeshRenderer>& renderer : colorRenderers) renderer->material.color = color;
}

void EndingLine::Init(int last, bool showRange) {
    for (std::size_t band = 0; band < multipliers.size(); ++band) {
        // The first band of the road gets 1.0; with 10 bands before the line, its fourth gets 2.3.
        // `at` throws if there are fewer colours than bands.
        multipliers[band].Init(Colors.at(band), static_cast<float>(last + band) * 0.1f + 1);
    }
    // Each band counts as 2 m, so a first line of 6 bands reads 12m, its far end.
    txtRange->text = std::to_string(2 * (last + multipliers.size())) + "m";
    rangeDisplay->SetActive(showRange);
}

void Ending::Awake() {
    runner::PlayerController::OnEndingFinishReached.Subscribe(this, &Ending::OnFinishReached);
    int lastCount = 0;
    for (int i = 0; i < lineCount; ++i) {
        EndingLine& line = lineTemplate.Instantiate(&node());
        line.Init(lastCount, (i + 1) % 3 == 0);
        // Lines are placed by their middle: the first at 6, the second at 18.
        line.node().SetLocalZ(kLineLength * (static_cast<float>(i) + 0.5f));
        lastCount += static_cast<int>(line.multipliers.size());
    }
    marker.Show(BestDistanceMarker::HighScoreRange());
}

void Ending::OnFinishReached(Node* hit) {
    if (!hit) return;
    const float metres = node().ToLocal(hit->position()).z;
    if (metres > BestDistanceMarker::HighScoreRange())
        marker.Beat(metres, marker.HighScoreDisplay->localPosition().x, metres + 3);
}

}  // namespace sudsway::level
