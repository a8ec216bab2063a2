#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/scene/per_run.h"
#include "platform/ui/sprite.h"

namespace sudsway::meta {

/// The layers of a profile picture.
enum class ProfileIconType { avatar, border, background };
inline constexpr ProfileIconType kProfileIconTypes[] = {ProfileIconType::avatar, ProfileIconType::border,
                                                        ProfileIconType::background};

enum class ProfileIconPriceCategory { Free, Currency, RewardedAd, Special };

struct ProfileIconData {
    ProfileIconType type = ProfileIconType::avatar;
    int id = 0;
    Sprite sprite;
    ProfileIconPriceCategory priceCategory = ProfileIconPriceCategory::Free;

    std::string_view SaveLabel() const;
    bool IsUnlocked() const;
    void SetUnlocked(bool unlocked) const;
    void Unlock() const { SetUnlocked(true); }
};

/// One catalogue. Its ids run from 0.
using ProfileIconDatas = std::vector<ProfileIconData>;

/// The pictures of the three layers.
struct ProfilePicture {
    Sprite avatar, border, background;
};

class ProfileIconDataManager {
public:
    static void Initialize(ProfileIconDatas visuals, ProfileIconType iconType);

    static const ProfileIconDatas& Datas(ProfileIconType type) { return visuals_->at(static_cast<int>(type)); }
    static int Count(ProfileIconType type) { return static_cast<int>(Datas(type).size()); }
    /// Null when there is none.
    static const ProfileIconData* GetData(ProfileIconType type, int id);

    /// An unknown id shows the catalogue's first icon.
    static ProfilePicture Picture(int avatarId, int borderId, int backgroundId);

private:
    static inline PerRun<std::array<ProfileIconDatas, 3>> visuals_;
};

}  // namespace sudsway::meta
