#pragma once

#include "level/collectables/collectable_service.h"
#include "platform/scene/component.h"

namespace sudsway::meta {

/// The icon of a reward, which hops up and then darts to its widget. A flight that is cut short still completes.
class RewardCollectable final : public Component, public level::ICollectable {
public:
    static constexpr std::string_view kTypeName = "RewardCollectable";

    Ref<Image> icon;
    /// Of the hop.
    float duration = 0.5f;
    /// Inactive until the arrival.
    Ref<ParticleSystem> collectEffect;

    void SetPosition(Vec3 position) override;
    void Initialize(Vec3 start, Vec2 end, float scale, Callback completed, Callback initialized) override;
    void SetIcon(Sprite sprite) override;
    /// Throws: its end is fixed.
    void ChangeEndValue(Vec2 end) override;
    Node& gameObject() override { return node(); }

private:
    void OnApplicationQuit() override { Complete(); }
    void OnDestroy() override { Complete(); }

    void FlyTo(Vec2 end);
    void PlayCollectEffect();
    void Complete();

    Callback completed_;
};

}  // namespace sudsway::meta
