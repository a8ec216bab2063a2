/*
 * Small HUD components that react to the stages of a level, and a check on the health of the
 * saves. Two of them hide their nodes when an event arrives, and the start button removes itself
 * and starts the level. The save check polls once a second and turns bad health into a toast.
 */
#include "meta/hud/menu_parts.h"

#include <set>

#include "core/flow/game_manager.h"
#include "core/flow/loading_canvas.h"
#include "meta/feedback/toast.h"
#include "platform/storage/prefs_store.h"
#include "runner/player/player_controller.h"

namespace sudsway::meta {
namespace {

constexpr float kSaveCheckInterval = 1;
constexpr float kWarningSeconds = 4;

const PerRun<std::set<PrefsStore::Health>> toldOf;

}  // namespace

void ButtonCanvas::Start() {
    runner::PlayerController::OnEndingFinishReached.Subscribe(this, [this] { node().SetActive(false); });
}

void BottomMenu::Start() {
    core::GameManager::OnLevelStarted.Subscribe(this, [this] { node().SetActive(false); });
}

void GameStartButton::StartGame() {
    // A destroyed node can still receive a press before it is gone; without this the level could
    // start twice.
    if (node().isDoomed()) return;
    node().Destroy();
    core::GameManager::StartLevel();
}

void SaveWarning::Start() {
    // Not behind the loading screen, where nobody would read it.
    InvokeRepeating("Check", kSaveCheckInterval, kSaveCheckInterval, [] {
        if (!core::LoadingCanvas::instance || !core::LoadingCanvas::instance->isActiveAndEnabled()) Check();
    });
}

void SaveWarning::Check() {
    const PrefsStore::Health health = PrefsStore::health();
    // The insertion succeeds once for each kind of bad health, so later checks stay silent. A
    // check skipped during loading records nothing, and the next one can still tell the player.
    if (health == PrefsStore::Health::Good || !toldOf->insert(health).second) return;
    ToastManager::ShowToast(health == PrefsStore::Health::StartedFresh
                                ? "Your save was damaged, so the game starts afresh."
                                : "Your progress cannot be saved right now.",
                            kWarningSeconds);
}

}  // namespace sudsway::meta
