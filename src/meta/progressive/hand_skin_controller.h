#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace sudsway::meta {

struct HandSkin {
    int id = 0;
    Ref<Node> skinObject;
    std::string name;
    /// The income levels that it brings.
    int incomeBonus = 0;
};

/// Shows one of a hand's skins: the worn one, unless told otherwise. The looks keep their order, while the remote list
/// says which skin, with its bonus, each of them stands for.
class HandSkinController final : public Component {
public:
    /// In display order, and at least one.
    std::vector<HandSkin> skins;
    /// Shows the skin in the progressive look too.
    bool skipProgressive = false;

    /// A skin that the remote list leaves out shows as it was made, and an unknown one as the first.
    void SetActiveSkin(int id);
    const HandSkin& GetActiveSkin() const { return activeSkin_; }
    int SkinCount() { return static_cast<int>(ListedSkins().size()); }

private:
    void Awake() override;
    void OnEnable() override { ShowWornSkin(); }

    void ShowWornSkin();
    const std::vector<HandSkin>& ListedSkins();

    std::vector<HandSkin> listedSkins_;
    HandSkin activeSkin_;
    bool remoteChecked_ = false;
};

}  // namespace sudsway::meta
