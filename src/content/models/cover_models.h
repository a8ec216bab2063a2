#pragma once

#include "platform/render/mesh_builder.h"

// What the covers of gates and of bottles are both made of.

namespace sudsway::content {

/// A mottled splat in greys, to be tinted. It is solid along the bottom and ragged at its other edges.
const TexturePtr& MudTexture();
const TexturePtr& FlameTexture();

/// Of radius 1, with a soapy sheen.
const MeshPtr& SoapBubble();
const MeshPtr& IceShard();
const MeshPtr& Padlock();
/// A plainer padlock, for beyond kFarPadlockDistance.
const MeshPtr& FarPadlock();
inline constexpr float kFarPadlockDistance = 20;
/// A spike of ice that stands on `foot` and leans sideways by `lean` degrees.
void AddCrystal(MeshBuilder& model, Vec3 foot, float height, float lean);

}  // namespace sudsway::content
