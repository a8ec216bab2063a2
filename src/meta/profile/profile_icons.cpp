/*
 * Looks up icons in one catalogue per picture layer and keeps their unlocked flags in the saved
 * preferences. Initialize has to give a layer at least one icon before Picture uses it, because an
 * unknown id falls back to that catalogue's first entry.
 */
#include "meta/profile/profile_icons.h"

#include <fmt/format.h>

#include "core/save/prefs_codec.h"

namespace sudsway::meta {
namespace {

// Avatar 3 is saved under "Avatar_ProfileImage3_Unlocked". Changing the label or an icon's id
// would lose the unlocks that players already have.
std::string UnlockKey(const ProfileIconData& icon) {
    return fmt::format("{}{}_Unlocked", icon.SaveLabel(), icon.id);
}

Sprite SpriteOf(ProfileIconType type, int id) {
    const ProfileIconData* icon = ProfileIconDataManager::GetData(type, id);
    return icon ? icon->sprite : ProfileIconDataManager::Datas(type).at(0).sprite;
}

}  // namespace

std::string_view ProfileIconData::SaveLabel() const {
    // Indexed by the enum's value, so the order must match ProfileIconType.
    constexpr std::string_view kLabels[] = {"Avatar_ProfileImage", "Border_ProfileImage", "Background_ProfileImage"};
    return kLabels[static_cast<int>(type)];
}

bool ProfileIconData::IsUnlocked() const {
    // A free icon counts as unlocked even after SetUnlocked(false).
    return priceCategory == ProfileIconPriceCategory::Free || core::PrefsCodec::GetBool(UnlockKey(*this));
}

void ProfileIconData::SetUnlocked(bool unlocked) const {
    core::PrefsCodec::SetBool(UnlockKey(*this), unlocked);
}

void ProfileIconDataManager::Initialize(ProfileIconDatas visuals, ProfileIconType iconType) {
    visuals_->at(static_cast<int>(iconType)) = std::move(visuals);
}

const ProfileIconData* ProfileIconDataManager::GetData(ProfileIconType type, int id) {
    const ProfileIconDatas& icons = Datas(type);
    const auto icon = std::ranges::find(icons, id, &ProfileIconData::id);
    return icon == icons.end() ? nullptr : &*icon;
}

ProfilePicture ProfileIconDataManager::Picture(int avatarId, int borderId, int backgroundId) {
    using enum ProfileIconType;
    return {SpriteOf(avatar, avatarId), SpriteOf(border, borderId), SpriteOf(background, backgroundId)};
}

}  // namespace sudsway::meta
