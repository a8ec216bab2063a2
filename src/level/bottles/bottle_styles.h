#pragma once

#include <string>

#include "level/covers/cover.h"
#include "level/covers/cover_effects.h"
#include "level/covers/rope_tear.h"
#include "level/format/bottle_records.h"

namespace sudsway::level {

/// What covers a bottle.
class BottleStyleObject : public Cover {
public:
    BottleDirtStyle style = BottleDirtStyle::dirty;
    std::string styleName;
    bool ShowDirtParticles = false;
    bool ShowWaterParticles = true;
    /// Whether the hand takes the bottle with this still on it.
    bool CanMoveToPlayerWhenDirty = true;
    /// Off: on a bottle that pops up, the cover appears only then.
    bool UseScaleWhenActivatedWithDistance = true;

    BottleDirtStyle GetStyle() const { return style; }
    const std::string& GetStyleName() const { return styleName; }
    virtual void Init() {}
};

class BottleDirty final : public BottleStyleObject {
public:
    Ref<MeshRenderer> dirtMesh;

    void Init() override { TintAsDirt(*dirtMesh); }
    void Clear(float dirtyPercent) override;
};

/// Embers that cool to ash.
class BottleBurning final : public BottleStyleObject {
public:
    Ref<MeshRenderer> embers;
    Fire fire;
    HitParticles vapour;

    void Init() override;
    void Clear(float dirtyPercent) override;
    void Hide() override;

private:
    void LateUpdate() override { vapour.EndFrame(); }

    Color hotColor_, hotEmission_;
};

class BottleFrozen final : public BottleStyleObject {
public:
    Ice ice;

    void Clear(float /*dirtyPercent*/) override { ice.spill.MarkHit(); }
    void Hide() override;

private:
    void LateUpdate() override { ice.spill.EndFrame(); }
};

class BottleFoam final : public BottleStyleObject {
public:
    Foam foam;

    void Init() override { foam.Shuffle(); }
    void Clear(float dirtyPercent) override { foam.Clear(dirtyPercent); }
};

class BottleRope : public BottleStyleObject {
public:
    RopeSet ropes;
    /// What the ropes are wound on. It goes with the last of them.
    Ref<Node> ropeCollider;

    void Init() override { node().SetActive(UseScaleWhenActivatedWithDistance); }
    void Clear(float dirtyPercent) override { ropes.Clear(dirtyPercent); }
    /// The torn ropes stay behind when the bottle moves on.
    void Hide() override;
    bool Shows(float dirtyPercent) const override { return ropes.CountAt(dirtyPercent) > 0; }

private:
    void Start() override { StartSequence(RopeSet::RegisterSolver(node())); }
};

class BottleChain final : public BottleRope {
public:
    BottleChain() { ropes.tearClip = &core::AudioManager::ChainTear; }

private:
    void Start() override { StartSequence(Tighten()); }
    Sequence Tighten();
};

}  // namespace sudsway::level
