#pragma once

#include <vector>

#include "level/ending/best_distance.h"
#include "level/ending/end_dirt.h"

namespace sudsway::level {

/// A line across the ending runway from which later levels start, once the character has passed it.
class EndCheckpoint final : public Component {
public:
    int id = 0;
    /// Within this level's runway, from 1.
    int lineNo = 0;

    void Hide();
};

/// The ending runway: lines of ever tougher piles, either without end or up to a car to wash.
class DirtEnding final : public Component {
public:
    /// The runway's frame: its first line is at z 0.
    Ref<Node> generatedDirtsParent;
    TemplateOf<EndDirt> pileTemplate;
    TemplateOf<EndCheckpoint> checkpointTemplate;
    BestDistanceMarker marker;
    Ref<Node> NewHighScoreBar;
    /// Optional: the car to wash, and the one that stays on the horizon of an endless runway.
    Ref<Node> EndCar, OldEndCar;
    std::vector<Ref<Node>> RentalVisualObjects, RegularVisualObjects;

    /// The lines that an endless runway starts with.
    int maximumLineCount = 30;
    /// However strong the water, an endless runway ends: it lays no more lines than this, and the piles of the last
    /// hold.
    int mostEndlessLines = 200;
    /// Every so many lines one large pile hides a richer chest.
    int changeChestPerLine = 5;

    /// Lays the lines from `from` up to but not including `to`.
    void GenerateCount(int from, int to);
    /// Null while there is no pile.
    EndDirt* FinalDirt() const { return finalDirt_.get(); }

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    void LayLine(int line);
    EndDirt& LayPile(float x, float z, int amount, float scale, float extraMoney);
    void LayCheckpoint(int line);
    int CarWashLineCount() const;
    void PlaceCar();
    void OnFinishReached(Node* hit);
    void OnCarWashReached();
    Sequence DistanceCheck();
    float SkippedDistance() const;

    Ref<EndDirt> finalDirt_;
    /// Lines laid so far.
    int count_ = 0;
    /// Lines that saved checkpoints leave out.
    int skipByCP_ = 0;
    int checkpointsLaid_ = 0;
    /// As of the last GenerateCount: the character may pass more while a long runway is still being laid.
    int checkpointsSaved_ = 0;
    /// What the chests of the lines being laid pay for: an endless runway pays for the checkpoints passed so far.
    int chestCheckpoints_ = 0;
    int carWashLines_ = 0;
    bool carWasActive_ = false;
};

}  // namespace sudsway::level
