/*
 * Gives each style of bonus gate its own cover behind one set of calls. The gate calls Init when
 * the cover is put on, Clear with the share of dirt left, at the start and after each cleaning
 * hit, and Hide once it is clean. Styles override only the steps in which they differ. Ice and
 * chains also mark a hit in Clear and close the frame in LateUpdate, so their effects follow the
 * stream.
 */
#pragma once

#include "level/covers/cover.h"
#include "level/covers/cover_effects.h"
#include "level/covers/rope_tear.h"
#include "level/format/gate_records.h"

namespace sudsway::level {

/// What covers a bonus gate.
class GateStyleObject : public Cover {
public:
    GateStyle style = GateStyle::dirty;
    // While it is there, the amount or the title reads as question marks.
    bool HidesBonusValue = false;
    bool HidesBonusName = false;
    // Read once, when the gate starts, to decide whether the panel is in view.
    bool ShowBackground = true;

    GateStyle GetStyle() const { return style; }
    virtual void Init() {}
};

class GateDirty final : public GateStyleObject {
public:
    Ref<MeshRenderer> dirtMesh;

    void Init() override { TintAsDirt(*dirtMesh); }
    void Clear(float dirtyPercent) override;
};

class GateBurning final : public GateStyleObject {
public:
    Fire fire;

    void Init() override { fire.Kindle(); }
    void Clear(float dirtyPercent) override { fire.SetStrength(dirtyPercent); }
};

class GateFoam final : public GateStyleObject {
public:
    Foam foam;

    void Init() override { foam.Shuffle(); }
    void Clear(float dirtyPercent) override { foam.Clear(dirtyPercent); }
    /// A rim of suds stays.
    void Hide() override {}
};

class GateFrozen final : public GateStyleObject {
public:
    Ice ice;

    // The share is not used: hits only feed the spill, and the ice stays as it is until Hide
    // breaks it.
    void Clear(float /*dirtyPercent*/) override { ice.spill.MarkHit(); }
    void Hide() override;

private:
    void LateUpdate() override { ice.spill.EndFrame(); }
};

/// A tank that is cleared by filling it.
class GateFilled final : public GateStyleObject {
public:
    Ref<LiquidVolume> liquid;

    void Clear(float dirtyPercent) override;
    void Hide() override {}
};

// Ropes go in steps as the dirt share falls, and Hide cuts those that are left. GateChain builds
// on this and adds only its sound and its rattle.
class GateRope : public GateStyleObject {
public:
    RopeSet ropes;

    void Clear(float dirtyPercent) override { ropes.Clear(dirtyPercent); }
    void Hide() override { ropes.CutRemaining(); }
    // True only if this share of dirt calls for at least one rope.
    bool Shows(float dirtyPercent) const override { return ropes.CountAt(dirtyPercent) > 0; }

private:
    void Start() override { StartSequence(RopeSet::RegisterSolver(node())); }
};

/// Chains also rattle under the stream.
class GateChain final : public GateRope {
public:
    GateChain() { ropes.tearClip = &core::AudioManager::ChainTear; }

    void Clear(float dirtyPercent) override;

private:
    void LateUpdate() override;

    // Set by a hit and reset at the end of the frame.
    bool wasHit_ = false;
    // Remembers the rattle's state, so that SetShaking is called only on a change.
    bool isShaking_ = false;
};

}  // namespace sudsway::level
