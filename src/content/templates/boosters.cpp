/*
 * Gives the character its boosters and what they bring with them: a rain shower and two extra hose
 * hands. AddBoosters puts the abilities on one child node. Rain receives BuildShower as a
 * template, while the extra hands are built at once and left inactive. One audio source on the
 * same node sounds when an ability is used.
 */
#include "content/templates/boosters.h"

#include "content/models/booster_models.h"
#include "content/screens/kit/theme.h"
#include "content/sounds/booster_sounds.h"
#include "content/templates/hose_hand.h"
#include "meta/scenery/movers.h"
#include "platform/effects/particle_system.h"
#include "platform/render/mesh_renderer.h"
#include "platform/tween/node_tweens.h"
#include "runner/abilities/doubling_abilities.h"
#include "runner/abilities/extra_hands.h"
#include "runner/abilities/rain.h"

namespace sudsway::content {
namespace {

/// The shower begins at the hands and reaches as far again beyond its middle.
constexpr float kShowerAhead = 12;
constexpr float kCloudHeight = 10.5f;
constexpr float kFallSpeed = 22;
constexpr float kExtraHandSpacing = 1.45f;

void AddDownpour(Node& shower) {
    auto& drops = shower.AddChild("Drops", kUp * kCloudHeight).SetLocalEuler({90, 0, 0}).Add<ParticleSystem>();
    // The quarter turn of the node lays this box flat, 11 wide and 24 long, so that the drops
    // leave it downwards.
    drops.shape = {.kind = EmitterShape::Kind::Box, .box = {11, 2 * kShowerAhead, 0}};
    drops.simulationSpace = Space::Self;
    drops.rateOverTime = 280;
    drops.startSpeed = kFallSpeed;
    // A drop lives as long as its fall takes, 10.5 / 22 or about 0.48 s, so it ends at ground
    // level even when the height or the speed is changed.
    drops.startLifetime = kCloudHeight / kFallSpeed;
    drops.startSize = {0.07f, 0.11f};
    drops.startColor = theme::kWater;
    drops.randomColors = {{0, kWhite}, {1, kWhite.WithAlpha(0.6f)}};
    drops.look = ParticleSystem::Look::Stretched;
    drops.stretch = 9;
}

void AddRipples(Node& shower) {
    static const TexturePtr ring = Texture::Generate(64, 64, [](Vec2 uv) {
        // The ring lies 0.42 from the texture's middle. It is fully white within 0.024 of that
        // line, 0.6 opaque at 0.04 and gone at 0.064, so its outer edge, 0.484, stays inside the
        // border at 0.5.
        return kWhite.WithAlpha(Clamp(1.6f - std::abs(glm::length(uv - 0.5f) - 0.42f) / 0.04f, 0.f, 1.f));
    });
    auto& ripples = shower.AddChild("Ripples", kUp * 0.05f).SetLocalEuler({90, 0, 0}).Add<ParticleSystem>();
    ripples.shape = {.kind = EmitterShape::Kind::Box, .box = {7, 2 * kShowerAhead, 0}};
    ripples.rateOverTime = 80;
    ripples.startSpeed = 0;
    ripples.startLifetime = 0.5f;
    ripples.startSize = {0.5f, 1};
    ripples.sizeOverLifetime = {{0, 0.15f}, {1, 1}};
    // Transparent by the end of its life, a ripple fades out as it reaches full size instead of
    // vanishing at once.
    ripples.colorOverLifetime = {{0.3f, theme::kWater}, {1, theme::kWater.WithAlpha(0)}};
    ripples.look = ParticleSystem::Look::Flat;
    ripples.material.texture = ring;
}

void AddClouds(Node& shower) {
    for (const Vec3 offset : {Vec3{-4.2f, 0, 6}, {3.6f, 0.4f, 7}, {-0.4f, 0.3f, 11}}) {
        Node& track = shower.AddChild("CloudTrack", kUp * kCloudHeight + offset);
        Node& cloud = track.AddChild("Cloud");
        cloud.Add<MeshRenderer>(RainCloud(), Material{.gloss = 0}).castsShadow = false;
        // The ends of the path are siblings of the cloud, not its children, so they stay put while
        // the cloud moves the 0.25 units between them.
        cloud.Add<meta::MovePath>().pathObjects = {track.AddChild("From"), track.AddChild("To", kUp * 0.25f)};
        TweenScale(cloud.SetLocalScale(0), {1.4f, 1, 1.2f}, 0.5f).SetEase(Ease::OutBack);
    }
}

void BuildShower(Node& shower) {
    shower.name = "Shower";
    shower.SetLocalZ(kShowerAhead);
    AddDownpour(shower);
    AddRipples(shower);
    AddClouds(shower);

    auto& patter = shower.Add<AudioSource>();
    patter.clip = sound::Rainfall();
    patter.loop = patter.playOnEnable = true;
}

void AddExtraHand(runner::ExtraHose& booster, Node& aim, HandSide side) {
    const Vec3 place{side == HandSide::Left ? -kExtraHandSpacing : kExtraHandSpacing, kHandHeight, -0.2f};
    Node& hand = booster.node().AddChild("ExtraHoseHand", place).SetActive(false);
    booster.SecondHoseHand = hand;
    booster.hoseController = BuildHoseHand(hand, aim, side);
    hand.Add<runner::SecondHoseController>();
}

}  // namespace

void AddBoosters(Node& character, Node& aim, Node& emptyHand) {
    Node& boosters = character.AddChild("Boosters");
    boosters.Add<runner::AbilityController>();
    boosters.Add<runner::Rain>().rainEffect = BuildShower;
    boosters.Add<runner::DoublePower>();
    boosters.Add<runner::DoubleRange>();
    boosters.Add<runner::DoubleCP>();
    boosters.Add<runner::SecondPressureWasher>();

    auto& second = boosters.Add<runner::SecondHose>();
    // The second hose goes on the left in place of the empty hand. The third goes on the right and
    // is given no model to replace.
    second.LeftHand = emptyHand;
    AddExtraHand(second, aim, HandSide::Left);
    AddExtraHand(boosters.Add<runner::ThirdHose>(), aim, HandSide::Right);

    auto& chime = boosters.Add<AudioSource>();
    chime.clip = sound::BoosterOn();
    // The event belongs to the class and not to one booster, so a single subscription is enough
    // for all of them.
    runner::AbilityData::OnAbilityUsed.Subscribe(&chime, &AudioSource::Play);
}

}  // namespace sudsway::content
