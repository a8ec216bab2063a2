/*
 * Switches a scene's models, gloves and materials to the progressive look, or leaves them
 * ordinary, by asking ProgressiveUtility::IsActive as each component wakes or starts. The mascot
 * can then follow the player's state, and the gloves follow hand skin upgrades. The materials are
 * set once and are not revisited if the switch changes later.
 */
#include "meta/progressive/progressive_models.h"

#include "core/save/player_data.h"
#include "meta/progressive/progressive_utility.h"
#include "meta/upgrades/upgrade_tracks.h"
#include "platform/render/animator.h"
#include "platform/render/mesh_renderer.h"
#include "runner/player/player_controller.h"
#include "sdk/monitoring_utils.h"
#include "sdk/vellum.h"

namespace sudsway::meta {

using runner::PlayerState;

void ProgressiveModelController::Awake() {
    if (!ProgressiveUtility::IsActive()) {
        node().SetActive(false);
        return;
    }
    // Clearing the flag while reading it lets only the first active mascot of a run send the
    // event. The early return above leaves the flag untouched while the look is off.
    if (std::exchange(*isOpenning, false)) {
        const sdk::VellumLevel& level = sdk::MonitoringUtils::GetInstance().GetCurrentLevel();
        sdk::Vellum::Event("progressive_enabled", level.level, {}, level.original_level);
    }
    SetActiveMovementAnimation(animationDefaultValue);
    for (const Ref<Node>& object : setActiveObjects) object->SetActive(true);
    // Without this the mascot keeps its default animation and is not hidden at the finish.
    if (CheckOnStateUpdateChanged) {
        runner::PlayerController::OnStateChanged.SubscribeWhileEnabled(this,
                                                                       &ProgressiveModelController::OnStateChanged);
    }
}

void ProgressiveModelController::SetActiveMovementAnimation(bool value) {
    animator->SetBool(animationParamater, value);
}

// Every state but running stops the movement animation. Once the finish run or the car wash has
// hidden the node, this handler does not show it again.
void ProgressiveModelController::OnStateChanged(PlayerState state) {
    SetActiveMovementAnimation(state == PlayerState::running);
    if (state == PlayerState::finishRunning || state == PlayerState::carWashing) node().SetActive(false);
}

void ProgressiveHandModelHelper::Awake() {
    HandSkinUpgrade::OnUpgraded.SubscribeWhileEnabled(this, &ProgressiveHandModelHelper::ShowWornSkin);
}

void ProgressiveHandModelHelper::ShowWornSkin() {
    if (isEnabled && ProgressiveUtility::IsActive()) SetActiveSkin(core::PlayerData::CurrentHandSkin());
}

void ProgressiveHandModelHelper::SetActiveSkin(int id) {
    // With models 0, 1 and 2, asking for 7 shows model 0. Replacing the id up front lets the loop
    // below hide the others as usual.
    if (std::ranges::find(handModels, id, &ProgressiveHandModel::id) == handModels.end()) id = handModels.front().id;
    for (const ProgressiveHandModel& model : handModels) {
        for (Node* hand : {model.skinObjectLeft.get(), model.skinObjectRight.get()}) {
            // A one-handed rig leaves one of the two references null.
            if (hand) hand->SetActive(model.id == id);
        }
    }
}

void ProgressiveMaterialUpdater::Start() {
    if (ProgressiveUtility::IsActive()) targetRenderer->material = targetMaterial;
}

void ProgressiveStatusChecker::Awake() {
    node().SetActive(ProgressiveUtility::IsActive());
}

void PlatformSpesificMaterial::Awake() {
    // Assigns a material in both looks, whereas ProgressiveMaterialUpdater leaves the renderer
    // alone when the look is off.
    activeRenderer->material = ProgressiveUtility::IsActive() ? progressiveMaterialAndroid : androidMaterial;
}

}  // namespace sudsway::meta
