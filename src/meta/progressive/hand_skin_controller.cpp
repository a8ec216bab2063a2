/*
 * Picks which of the hand's looks is visible and remembers the matching skin with its bonus.
 * Enabling the component or upgrading the hand skin reads the worn id from PlayerData and passes
 * it to SetActiveSkin, which searches the remote list before the built-in one.
 */
#include "meta/progressive/hand_skin_controller.h"

#include "core/remote_variables.h"
#include "core/save/player_data.h"
#include "meta/progressive/progressive_utility.h"
#include "meta/upgrades/upgrade_tracks.h"
#include "platform/scene/node.h"

namespace sudsway::meta {
namespace {

const HandSkin* FindSkin(const std::vector<HandSkin>& skins, int id) {
    const auto skin = std::ranges::find(skins, id, &HandSkin::id);
    return skin == skins.end() ? nullptr : &*skin;
}

}  // namespace

void HandSkinController::Awake() {
    HandSkinUpgrade::OnUpgraded.SubscribeWhileEnabled(this, &HandSkinController::ShowWornSkin);
}

void HandSkinController::ShowWornSkin() {
    SetActiveSkin(core::PlayerData::CurrentHandSkin());
}

const std::vector<HandSkin>& HandSkinController::ListedSkins() {
    // The list is built on first use and then kept, even if it came out empty.
    if (std::exchange(remoteChecked_, true)) return listedSkins_;
    for (const int id : core::RemoteVariables::hand_skin_no_list()) {
        if (listedSkins_.size() == skins.size()) break;
        if (id < 0 || id >= std::ssize(skins)) continue;
        // With remote ids 2, 0 the first look stands for skin 2 with the bonus of skins[2], and
        // the second for skin 0. An id out of range uses up no look.
        const HandSkin& look = skins[listedSkins_.size()];
        listedSkins_.push_back({id, look.skinObject, look.name, skins[id].incomeBonus});
    }
    return listedSkins_;
}

void HandSkinController::SetActiveSkin(int id) {
    const HandSkin* skin = FindSkin(ListedSkins(), id);
    if (!skin) skin = FindSkin(skins, id);
    activeSkin_ = skin ? *skin : skins.front();

    const bool shown = skipProgressive || !ProgressiveUtility::IsActive();
    // Compares objects and not ids, because a listed id may be paired with another skin's look.
    for (const HandSkin& each : skins) each.skinObject->SetActive(shown && each.skinObject == activeSkin_.skinObject);
}

}  // namespace sudsway::meta
