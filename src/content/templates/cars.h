#pragma once

#include <vector>

#include "meta/cars/washable_car.h"

namespace sudsway::content {

/// Of the mud on cars, and of the painter that takes it off.
inline constexpr int kCarPaintGroup = 5;

/// By model id, each under its mud. Where a car can stand far off, it is drawn plainer beyond `plainBeyond` units.
std::vector<TemplateOf<meta::WashableCar>> CarTemplates(float plainBeyond = 0);

/// The turntable with the level's car, which waits beyond the last line of piles.
void BuildEndCar(Node& node);
/// The car that stays on the horizon of an endless runway.
void BuildHorizonCar(Node& node);

/// A burst of glints around a car that stands at `parent`.
ParticleSystem& AddCarSparkles(Node& parent);

}  // namespace sudsway::content
