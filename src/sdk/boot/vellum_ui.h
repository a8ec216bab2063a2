#pragma once

#include <string_view>

#include "platform/scene/component.h"

namespace sudsway::sdk {

struct ComplianceTosResponse;

/// The boot scene's controller: starts the SDK, asks for the terms when it must, and then loads the game.
class VellumUI final : public Component {
public:
    static constexpr int kGameSceneIndex = 1;

    static inline StaticRef<VellumUI> Instance;

    void OnOpen(bool gdprRequired, const ComplianceTosResponse& tos);
    void PlayGame();
    /// `idfaResult` is the player's answer about tracking; empty when they were not asked.
    void LoadGameSceneWithCmp(std::string_view idfaResult = {});
    /// Loads the game once the splash has had its minimum time. Only the first call counts.
    static void LoadGameScene();

private:
    void Awake() override { Instance = this; }
    void Start() override;

    void Init();
    void OnInitialized();
    void OnRemoteConfigLoaded();
    static Sequence LoadAfterMinimumTime();

    static inline PerRun<double> startTime_;
    static inline PerRun<bool> loadRequested_;
};

}  // namespace sudsway::sdk
