/*
 * Fills the debug console's game page and carries out what is chosen there. OnStartup makes the
 * options object, stores it in `Current` and has it register its entries, which call back into it
 * through `this`. Actions then go one of three ways: into the player's saved currencies, through
 * the static events of GameManager, or to the DebugActions panel of the open level. The speed
 * setters bring a value into range, apply it and then raise both change events with the option's
 * name.
 */
#include "core/debug/debug_options.h"

#include "core/debug/debug_actions.h"
#include "core/flow/game_manager.h"
#include "core/save/player_data.h"
#include "platform/desktop/debug_console.h"
#include "platform/log.h"
#include "platform/scene/random.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"
#include "runner/player/forward_movement.h"

namespace sudsway::core {
namespace {

constexpr const char* kCategory = "Game";
constexpr float kMoneyGift = 437;
constexpr int kLeastChests = 1, kMostChests = 49;
constexpr int kLeastPointsGift = 1000, kMostPointsGift = 9999;
constexpr int kMostPoints = 1'000'000'000;
/// Any faster, and the physics steps of one frame would stall the game.
constexpr float kFastestGame = 20;
/// The character must still get to the end of the dirt, and touch the trigger there.
constexpr float kSlowestCleaning = -7, kFastestCleaning = 40;

// Register turns each row into a console action of that name, so another panel button needs just a
// row here. The washer rows step the pressure level.
constexpr std::pair<const char*, void (DebugActions::*)()> kPanelActions[] = {
    {"NextWasher", &DebugActions::IncreasePressureLevel},
    {"PreviousWasher", &DebugActions::DecreasePressureLevel},
    {"NextHose", &DebugActions::NextHose},
    {"PreviousHose", &DebugActions::PreviousHose},
    {"NextLiquid", &DebugActions::NextLiquid},
    {"PreviousLiquid", &DebugActions::PreviousLiquid},
    {"NextHand", &DebugActions::NextHandSkin},
    {"PreviousHand", &DebugActions::PreviousHandSkin},
    {"UpgradePower", &DebugActions::UpgradePower},
    {"UpgradeSpeed", &DebugActions::UpgradeSpeed},
    {"UpgradeRange", &DebugActions::UpgradeRange},
    {"UpgradeIncome", &DebugActions::UpgradeIncome},
};

void AddRandom(ICurrency& currency, int least, int most) {
    // The upper bound of Range is exclusive, so the 1 lets `most` itself come up: chests run from
    // 1 to 49.
    currency.Add(static_cast<float>(Random::Game().Range(least, most + 1)));
}

/// The panel lives in the level scene. Elsewhere, as in the rental yard, the option says so and does nothing.
void RunOnPanel(std::string_view name, void (DebugActions::*action)()) {
    // Looked up at each press, because the options are registered once while the panel comes and
    // goes with its scene.
    if (DebugActions* panel = DebugActions::instance.get()) {
        (panel->*action)();
    } else {
        Log::Warning("{} works only in a level", name);
    }
}

}  // namespace

DebugOptions::DebugOptions()
    : Level(PlayerData::LevelNumber()),
      cleaningPoints_(TruncateToInt(PlayerData::CleanPoints().Value())),
      gameSpeed_(Time::Scale()) {}

void DebugOptions::OnStartup() {
    // A local static is not set up before this call, so the constructor's reads of the save and
    // the time scale stay out of static initialisation.
    static const PerRun<DebugOptions> options;
    Current = &*options;
    Current->Register();
}

void DebugOptions::Register() {
    // Takes any number as it is; SaveLevelNumber brings it into range when LoadLevel runs.
    DebugConsole::AddInt(
        this, kCategory, "Level", [this] { return Level; }, [this](int level) { Level = level; });
    DebugConsole::AddAction(this, kCategory, "LoadLevel", [this] { LoadLevel(); });
    DebugConsole::AddInt(this, kCategory, "CleaningPoints", std::bind_front(&DebugOptions::CleaningPoints, this),
                         std::bind_front(&DebugOptions::SetCleaningPoints, this));
    DebugConsole::AddAction(this, kCategory, "AddMoney", AddMoney);
    DebugConsole::AddAction(this, kCategory, "AddChest", AddChest);
    DebugConsole::AddAction(this, kCategory, "AddCP", AddCP);
    // bind_front copies the name pointer and the member pointer, so the stored callback does not
    // depend on the loop's variables.
    for (const auto& [name, action] : kPanelActions)
        DebugConsole::AddAction(this, kCategory, name, std::bind_front(RunOnPanel, name, action));
    DebugConsole::AddFloat(this, kCategory, "GameSpeed", std::bind_front(&DebugOptions::GameSpeed, this),
                           std::bind_front(&DebugOptions::SetGameSpeed, this));
    DebugConsole::AddFloat(this, kCategory, "CleaningMovementSpeed",
                           std::bind_front(&DebugOptions::CleaningMovementSpeed, this),
                           std::bind_front(&DebugOptions::SetCleaningMovementSpeed, this));
}

void DebugOptions::LoadLevel() const {
    GameManager::DEBUGDONTUSE_CallOnLoadingNextLevel();
    // Must come before LevelCompleted, which logs the saved level and then adds 1 to the counter:
    // with `Level` at 5, level 5 is logged as completed and level 6 opens.
    DebugActions::SaveLevelNumber(Level);
    GameManager::LevelCompleted();
    GameManager::DEBUGDONTUSE_CallOnLoadingNextLevel();
    Scene::Load(kLevelScene);
}

void DebugOptions::AddMoney() {
    PlayerData::Money().Add(kMoneyGift);
}

void DebugOptions::AddChest() {
    AddRandom(PlayerData::Chests(), kLeastChests, kMostChests);
}

void DebugOptions::AddCP() {
    AddRandom(PlayerData::CleanPoints(), kLeastPointsGift, kMostPointsGift);
}

void DebugOptions::SetCleaningPoints(int points) {
    cleaningPoints_ = Clamp(points, 0, kMostPoints);
    // The currency is a float, which above 16,777,216 cannot hold each whole number, so it may
    // differ slightly from the int kept here.
    PlayerData::CleanPoints().Set(static_cast<float>(cleaningPoints_));
}

void DebugOptions::SetGameSpeed(float speed) {
    // Comparisons with NaN are false, so clamping could let it through to the time scale.
    if (std::isnan(speed)) return;
    gameSpeed_ = Clamp(speed, 0, kFastestGame);
    // Lasts until a level scene next opens, as LevelManager then sets the scale to its own
    // GameSpeed.
    Time::SetScale(gameSpeed_);
    OnPropertyChanged("GameSpeed");
}

void DebugOptions::SetCleaningMovementSpeed(float speed) {
    if (std::isnan(speed)) return;
    *cleanMovementSpeed_ = Clamp(speed, kSlowestCleaning, kFastestCleaning);
    // With no ForwardMovement in the scene, the value is just remembered for the rest of the run.
    if (auto* movement = Scene::Find<runner::ForwardMovement>())
        movement->cleanAreaSpeedDecrease = *cleanMovementSpeed_;
    OnPropertyChanged("CleaningMovementSpeed");
}

void DebugOptions::OnPropertyChanged(std::string_view name) {
    OptionChanged.Raise(name);
    PropertyChanged.Raise(name);
}

}  // namespace sudsway::core
