#pragma once

#include <string>
#include <vector>

#include "platform/render/material.h"
#include "platform/scene/component.h"
#include "runner/player/player_state.h"

// What makes the progressive look. Each decides as its scene opens.

namespace sudsway::platform {
class Animator;
class MeshRenderer;
}  // namespace sudsway::platform

namespace sudsway::meta {

/// The mascot that runs with the player.
class ProgressiveModelController final : public Component {
public:
    Ref<Animator> animator;
    std::string animationParamater = "movement";
    bool animationDefaultValue = false;
    /// Follows the player's state.
    bool CheckOnStateUpdateChanged = false;
    /// Shown along with it.
    std::vector<Ref<Node>> setActiveObjects;

    void SetActiveMovementAnimation(bool value);

private:
    static inline PerRun<bool> isOpenning{true};

    void Awake() override;
    void OnStateChanged(runner::PlayerState state);
};

/// The gloves of one hand skin. A rig with one hand leaves the other out.
struct ProgressiveHandModel {
    int id = 0;
    Ref<Node> skinObjectLeft, skinObjectRight;
};

/// Shows the gloves of the worn skin.
class ProgressiveHandModelHelper final : public Component {
public:
    bool isEnabled = true;
    /// At least one; it stands in for an unknown skin.
    std::vector<ProgressiveHandModel> handModels;

    void SetActiveSkin(int id);

private:
    void Awake() override;
    void OnEnable() override { ShowWornSkin(); }
    void ShowWornSkin();
};

/// Gives a model another material in this look.
class ProgressiveMaterialUpdater final : public Component {
public:
    Ref<MeshRenderer> targetRenderer;
    Material targetMaterial;

private:
    void Start() override;
};

/// Marks a node that exists only in this look.
class ProgressiveStatusChecker final : public Component {
    void Awake() override;
};

/// Gives a model the material of whichever look is on.
class PlatformSpesificMaterial final : public Component {
public:
    Ref<MeshRenderer> activeRenderer;
    Material androidMaterial, progressiveMaterialAndroid;

private:
    void Awake() override;
};

}  // namespace sudsway::meta
