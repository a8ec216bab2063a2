/*
 * Lays the ending runway line by line ahead of the character, up to a car to wash or, without one,
 * to a last line of piles that hold. Awake settles which ending applies and how many lines the
 * saved checkpoints skip; Start lays the first lines from those results, and Update adds more
 * while the last pile is near. In LayLine, `count_` decides what a line contains and `line` where
 * it lies, and the skipped lines are added back for amounts and distances. Player events record
 * the best distance and run the car's descent.
 */
#include "level/ending/dirt_ending.h"

#include "core/audio/audio_manager.h"
#include "core/remote_variables.h"
#include "core/save/player_data.h"
#include "meta/cars/washable_car.h"
#include "runner/player/player_controller.h"

namespace sudsway::level {
namespace {

using core::PlayerData;
using core::RemoteVariables;
using runner::PlayerController;

constexpr float kLaneWidth = 2.7f;
/// Lines are laid this far ahead of the character, a few in a frame.
constexpr float kLayAhead = 200;
constexpr int kLinesPerBatch = 5;

constexpr float kCarBeyondLastLine = 20;
constexpr float kCarScale = 1 / 4.5f;
constexpr float kCarHighest = 4, kCarLowest = 0.1f;
/// The car has landed when the character is this far from it.
constexpr float kCarLandingDistance = 14;
constexpr float kHorizonCarDistance = 800;

/// Bounds the line numbers, so that their sums stay in range.
constexpr int kMostLines = 100'000'000;

int Quotient(int dividend, int divisor) {
    return divisor == 0 ? 0 : dividend / divisor;
}
bool IsMultiple(int count, int period) {
    // Zero is no multiple here, so the first line of a runway gets neither a large pile nor a
    // checkpoint.
    return count > 0 && period != 0 && count % period == 0;
}

float LineDistance() {
    return static_cast<float>(RemoteVariables::ending_distance_between_lines());
}
Vec3 PlayerPosition() {
    return PlayerController::instance->node().position();
}

}  // namespace

void EndCheckpoint::Hide() {
    for (Node* part : node().children()) part->SetActive(false);
}

void DirtEnding::Awake() {
    PlayerController::OnEndingFinishReached.Subscribe(this, &DirtEnding::OnFinishReached);
    PlayerController::OnCarWashReached.Subscribe(this, &DirtEnding::OnCarWashReached);
    meta::WashableCar::CarWashed.Subscribe(this, [] { PlayerData::EndCheckpointCount.Set(0); });
    PlayerController::OnEndingStarted.Subscribe(this, [this] {
        if (carWasActive_ && EndCar) StartSequence("DistanceCheck", DistanceCheck());
    });

    // Each saved checkpoint stands for one line more than the chest period: with a period of 5 and
    // 3 checkpoints, 18 lines are skipped. The 1.0 makes the product a double, so it can't
    // overflow before the clamp.
    skipByCP_ = Clamp(TruncateToInt((1.0 + changeChestPerLine) * PlayerData::EndCheckpointCount()), 0, kMostLines);
    // A runway that ends at no car would never end the level.
    carWasActive_ = RemoteVariables::car_wash_active() && RemoteVariables::ending_car_active() && EndCar;
    // The saved distance counts from the very first line, but the runway begins after the skipped
    // ones. With 18 lines skipped at 5 m each, a best of 120 m stands at local z 30.
    marker.Show(BestDistanceMarker::HighScoreRange() - SkippedDistance());

    if (Node* unused = (carWasActive_ ? OldEndCar : EndCar).get()) unused->SetActive(false).Destroy();
    if (Node* used = (carWasActive_ ? EndCar : OldEndCar).get()) used->SetActive(true);

    const bool rentalLook = RemoteVariables::level_end_use_rental_visual();
    for (const Ref<Node>& object : RegularVisualObjects) object->SetActive(!rentalLook);
    for (const Ref<Node>& object : RentalVisualObjects) object->SetActive(rentalLook);
}

void DirtEnding::Start() {
    if (!carWasActive_) {
        maximumLineCount = std::min(maximumLineCount, mostEndlessLines);
        return GenerateCount(0, maximumLineCount);
    }
    carWashLines_ = CarWashLineCount();
    // Only the opening stretch is laid at once; Update lays the rest of a longer runway.
    GenerateCount(0, std::min(carWashLines_, maximumLineCount));
    // With no lines there is no last line to measure from, and the car stays where the scene has
    // it.
    if (carWashLines_ > 0) PlaceCar();
}

void DirtEnding::Update() {
    if (!PlayerController::instance) return;
    const Vec3 player = PlayerPosition();
    if (finalDirt_ && glm::distance(player, finalDirt_->node().position()) < kLayAhead) {
        // The rest of one long runway, so its checkpoints count on: each is saved further on than the last.
        if (!carWasActive_) {
            maximumLineCount = std::min(maximumLineCount + kLinesPerBatch, mostEndlessLines);
            chestCheckpoints_ = PlayerData::EndCheckpointCount();
        }
        const int last = carWasActive_ ? carWashLines_ : maximumLineCount;
        // LayLine advances `count_`, so each pass lays the next line, and the loop stops by itself
        // at the end of the runway.
        for (int i = 0; i < kLinesPerBatch && count_ < last; ++i) LayLine(count_);
    }

    // The car is pushed on only when it gets too near: with the character at z 300, a car at 1000
    // moves to 1100.
    if (!carWasActive_ && OldEndCar && OldEndCar->position().z - player.z < kHorizonCarDistance) {
        OldEndCar->Translate(kForward * (player.z + kHorizonCarDistance - OldEndCar->position().z), Space::World);
    }
}

// For example, a first count of 40, 5 more per washed car, 4 washed cars and 18 skipped lines give
// 42. With the difficulty system on, washed cars leave the length alone, and EndDirt::SetAmount
// makes the piles tougher instead.
int DirtEnding::CarWashLineCount() const {
    double lines = RemoteVariables::car_wash_first_line();
    if (!RemoteVariables::level_end_difficulty_system_active()) {
        lines += static_cast<double>(RemoteVariables::line_increased_per_washed_car()) * PlayerData::WashedCarCount();
    }
    return Clamp(TruncateToInt(lines - skipByCP_), 0, kMostLines);
}

void DirtEnding::PlaceCar() {
    // The last line has index `carWashLines_ - 1`. Its place is turned into world space, because
    // the car is moved along the world's z.
    const float lastLine =
        generatedDirtsParent->ToWorld(kForward * static_cast<float>(carWashLines_ - 1) * LineDistance()).z;
    EndCar->SetLocalScale(kCarScale).Translate(kForward * (lastLine + kCarBeyondLastLine - EndCar->position().z),
                                               Space::World);
}

void DirtEnding::GenerateCount(int from, int to) {
    checkpointsLaid_ = 0;
    checkpointsSaved_ = PlayerData::EndCheckpointCount();
    chestCheckpoints_ = checkpointsSaved_;
    for (int line = from; line < to; ++line) LayLine(line);
}

void DirtEnding::LayLine(int line) {
    const double amountPerLine =
        RemoteVariables::ending_count_increase_per_line() *
        (1.0 + Quotient(count_ + skipByCP_, RemoteVariables::double_ending_increment_per_line()));
    const int amount = TruncateToInt(RemoteVariables::ending_start_count() + amountPerLine * (line + skipByCP_));
    const auto chestIndex = static_cast<float>(Quotient(count_, changeChestPerLine));
    const float scale = 1 + Clamp(chestIndex / 10, 0, 0.3f);
    const float moneyStep = chestIndex * 5 * (static_cast<float>(std::max(chestCheckpoints_, 0)) + 1);
    const float z = static_cast<float>(line) * LineDistance();
    // The last line of an endless runway spans it, so that no one passes.
    const bool last = !carWasActive_ && count_ + 1 >= mostEndlessLines;

    if (IsMultiple(count_, changeChestPerLine) && !last) {
        LayPile(0, z, amount, scale + 0.2f, 5 * moneyStep);
    } else {
        if (RemoteVariables::ending_checkpoint_system_active() && IsMultiple(count_, changeChestPerLine + 1))
            LayCheckpoint(line);
        for (const float x : {-kLaneWidth, 0.f, kLaneWidth}) LayPile(x, z, amount, scale, moneyStep).holds = last;
    }
    // This is raised last, since all the choices above count the lines before this one.
    ++count_;
}

EndDirt& DirtEnding::LayPile(float x, float z, int amount, float scale, float extraMoney) {
    finalDirt_ = pileTemplate.Instantiate(generatedDirtsParent.get());
    finalDirt_->node().SetLocalPosition({x, 0, z});
    finalDirt_->SetAmount(amount);
    finalDirt_->SetScale(scale);
    finalDirt_->moneyReward += extraMoney;
    return *finalDirt_;
}

void DirtEnding::LayCheckpoint(int line) {
    EndCheckpoint& checkpoint = checkpointTemplate.Instantiate(generatedDirtsParent.get());
    // Halfway to the next line, so the character has to get through this line's piles first.
    checkpoint.node().SetLocalPosition({0, 0.001f, (static_cast<float>(line) + 0.5f) * LineDistance()});
    checkpoint.lineNo = line + 1;
    // With 3 checkpoints saved, those of this runway get the ids 3, 4, 5 and so on.
    checkpoint.id = TruncateToInt(static_cast<double>(checkpointsSaved_) + checkpointsLaid_);
    // The first marks the checkpoint that is saved already.
    if (checkpointsLaid_++ == 0) checkpoint.Hide();
}

float DirtEnding::SkippedDistance() const {
    return static_cast<float>(skipByCP_) * LineDistance();
}

void DirtEnding::OnFinishReached(Node* hit) {
    if (!hit) return;
    const Vec3 place = generatedDirtsParent->ToLocal(hit->position());
    // Local z starts after the skipped lines, so their length is added to compare with the saved
    // best. The marker below is placed by local z and needs no such addition.
    const float metres = place.z + SkippedDistance();
    // The tolerance keeps rounding from making the same line a new best.
    if (metres <= BestDistanceMarker::HighScoreRange() + 0.01f) return;
    marker.Beat(metres, place.x + 1, place.z + 1.5f);
    NewHighScoreBar->SetActive(true);
    core::AudioManager::Play(&core::AudioManager::cheers);
}

void DirtEnding::OnCarWashReached() {
    BestDistanceMarker::SetHighScoreRange(generatedDirtsParent->ToLocal(PlayerPosition()).z - 6);
    // Otherwise the descent would go on setting the car's height in each frame.
    StopSequence("DistanceCheck");
}

/// Lowers the car from the sky as the character closes in.
Sequence DirtEnding::DistanceCheck() {
    const float start = PlayerPosition().z;
    while (true) {
        // Worked out anew in each frame, so a car that has been moved still lands in the right
        // place. With a start at 0 and the car at 114, landing is at 100: halfway there the car is
        // at height 2, and at 100 the clamp holds it at 0.1.
        const float landing = EndCar->position().z - kCarLandingDistance;
        EndCar->SetLocalY(
            Clamp(kCarHighest * InverseLerp(landing, start, PlayerPosition().z), kCarLowest, kCarHighest));
        co_await NextFrame();
    }
}

}  // namespace sudsway::level
