#include "content/models/scenery_models.h"

#include <algorithm>
#include <array>
#include <future>
#include <map>
#include <unordered_map>

#include "content/models/scenery_props.h"
#include "content/models/scenery_sight.h"

namespace sudsway::content {
namespace {

constexpr float kLandWidth = 240;
constexpr int kPlotsPerSide = 4;
constexpr float kPlotLength = kSceneryLength / kPlotsPerSide;
/// The running, washing, car wash and menu cameras all stand over the runway and between these heights over it.
constexpr Lookout kOverRunway{.halfWidth = 6, .lowest = kLandDepth + 3, .highest = kLandDepth + 18};

/// A stretch being filled: near and far plots on both sides, and small things scattered between.
class Stretch : public SceneryProps {
public:
    using SceneryProps::SceneryProps;

    void Ground(Color color) { ground = color; }

    MeshPtr LayGround() const {
        MeshBuilder land;
        for (int plot = 0; plot < kPlotsPerSide; ++plot) {
            land.Plane({kLandWidth, kPlotLength},
                       {.at = {0, 0, kPlotLength * (static_cast<float>(plot) + 0.5f)}, .color = ground});
        }
        return land.Build();
    }

    /// Calls `fill` with a place on each plot between two distances from the runway's middle, and the plot's number.
    void Plots(float nearest, float farthest, const std::function<void(Vec3, int)>& fill) {
        int number = chance.Range(0, 12);
        for (const float side : {-1.f, 1.f}) {
            for (int plot = 0; plot < kPlotsPerSide; ++plot) {
                fill({side * chance.Range(nearest, farthest), 0,
                      kPlotLength * (static_cast<float>(plot) + chance.Range(0.35f, 0.65f))},
                     number++);
            }
        }
    }

    void Flecks(int count, Vec2 size, Color color) {
        for (int fleck = 0; fleck < count; ++fleck) {
            const Vec3 at{chance.Range(5.5f, 30.f) * (fleck % 2 == 0 ? 1.f : -1.f), 0.06f,
                          chance.Range(0.f, kSceneryLength)};
            Patch(at, size * chance.Range(0.6f, 1.3f), color);
        }
    }

    std::vector<MeshPtr> Clouds(const Lookout& lookout) {
        std::vector<MeshPtr> clouds;
        for (const float side : {-1.f, 1.f}) {
            model = {};
            Cloud({side * chance.Range(14.f, 36.f), chance.Range(20.f, 32.f), chance.Range(0.f, kSceneryLength)});
            clouds.push_back(KeepSeen(*model.Build(), lookout));
        }
        return clouds;
    }

private:
    Color ground;
};

void FillSeaside(Stretch& land) {
    land.Ground(Color::Hex(0x22B4E8));
    land.Flecks(36, {0.9f, 0.16f}, Color::Hex(0xA6ECFF));
    land.Plots(11.5f, 13.5f, [&](Vec3 at, int number) {
        if (number % 3 == 0) return land.Sailboat(at);
        land.Island(at, 4);
        if (number % 3 == 1) return land.House(at + kUp * 0.8f, 1);
        land.Palm(at + Vec3{-1, 0.7f, 0.8f});
        land.Parasol(at + Vec3{1, 0.8f, -1.2f});
    });
    land.Plots(22, 32, [&](Vec3 at, int number) {
        if (number % 2 == 0) return;
        land.Island(at, 6.5f);
        number % 4 == 1 ? land.Lighthouse(at + kUp * 0.8f) : land.House(at + kUp * 0.8f, 1.5f);
    });
}

void FillDesert(Stretch& land) {
    land.Ground(Color::Hex(0xF7C27E));
    land.Flecks(24, {1.6f, 0.4f}, Color::Hex(0xFFD9A1));
    land.Plots(9, 13, [&](Vec3 at, int number) {
        if (number % 4 != 0) return land.Cactus(at);
        land.Patch(at + kUp * 0.1f, {2.8f, 3.6f}, Color::Hex(0x3CCBE8));
        land.Palm(at + Vec3{std::copysign(2.5f, at.x), 0, 2});
    });
    land.Plots(19, 32, [&](Vec3 at, int number) { number % 3 == 0 ? land.House(at, 1.3f) : land.Mesa(at); });
}

void FillRooftops(Stretch& land) {
    land.Ground(Color::Hex(0x8E84D8));
    land.Plots(10, 11.5f, [&](Vec3 at, int) { land.Tower(at, land.chance.Range(2.5f, 6.5f)); });
    land.Plots(19, 27, [&](Vec3 at, int) { land.Tower(at, land.chance.Range(8.f, 17.f)); });
}

void FillPark(Stretch& land) {
    land.Ground(Color::Hex(0x6FD36B));
    land.Flecks(16, {2.2f, 1.6f}, Color::Hex(0x86E07A));
    land.Plots(8, 12, [&](Vec3 at, int number) {
        if (number % 4 != 0) return land.Tree(at, 1);
        land.Patch(at + kUp * 0.12f, {2.6f, 3.8f}, Color::Hex(0x4CC9F5));
        land.Parasol(at + Vec3{std::copysign(3.f, at.x), 0, 3});
    });
    land.Plots(16, 30, [&](Vec3 at, int number) { number % 3 == 0 ? land.House(at, 1.4f) : land.Tree(at, 1.6f); });
}

/// The plot, counted along both sides, in which a triangle lies by its middle.
int PlotOf(Vec3 middle) {
    const int plot = std::clamp(static_cast<int>(std::floor(middle.z / kPlotLength)), 0, kPlotsPerSide - 1);
    return middle.x < 0 ? plot : kPlotsPerSide + plot;
}

/// Cuts a model into one mesh for each plot, counted as PlotOf does, each with only the vertices that its triangles
/// use; a plot with nothing on it has no mesh.
std::vector<MeshPtr> CutIntoPlots(const Mesh& model) {
    struct Cut {
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;
        std::unordered_map<std::uint32_t, std::uint32_t> renumbered;
    };
    std::vector<Cut> cuts(2 * kPlotsPerSide);
    const std::span<const Vertex> vertices = model.vertices();
    const std::span<const std::uint32_t> indices = model.indices();
    for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
        const std::span<const std::uint32_t, 3> corners = indices.subspan(first).first<3>();
        Vec3 middle{0};
        for (const std::uint32_t corner : corners) middle += vertices[corner].position / 3.f;
        Cut& cut = cuts[PlotOf(middle)];
        for (const std::uint32_t corner : corners) {
            const auto [at, added] =
                cut.renumbered.try_emplace(corner, static_cast<std::uint32_t>(cut.vertices.size()));
            if (added) cut.vertices.push_back(vertices[corner]);
            cut.indices.push_back(at->second);
        }
    }
    std::vector<MeshPtr> plots;
    plots.reserve(cuts.size());
    for (Cut& cut : cuts) {
        plots.push_back(cut.indices.empty()
                            ? nullptr
                            : std::make_shared<const Mesh>(std::move(cut.vertices), std::move(cut.indices)));
    }
    return plots;
}

/// The stretch's land and clouds, in one of their two versions.
struct Filled {
    std::vector<MeshPtr> plots;
    std::vector<MeshPtr> clouds;
    MeshPtr ground;
};

Filled Fill(Place place, int index, bool plain) {
    Stretch land(static_cast<int>(place) * kSceneryStretches + index);
    land.plain = plain;
    switch (place) {
        case Place::Seaside: FillSeaside(land); break;
        case Place::Desert: FillDesert(land); break;
        case Place::Rooftops: FillRooftops(land); break;
        case Place::Park: FillPark(land); break;
    }
    const MeshPtr plots = KeepSeen(*land.model.Build(), kOverRunway);
    std::vector<MeshPtr> clouds = land.Clouds(kOverRunway);
    return {.plots = CutIntoPlots(*plots), .clouds = std::move(clouds), .ground = land.LayGround()};
}

SceneryStretchModels Pair(Filled near, const Filled& far) {
    SceneryStretchModels models{.ground = near.ground, .clouds = std::move(near.clouds), .farClouds = far.clouds};
    for (std::size_t plot = 0; plot < near.plots.size(); ++plot) {
        if (!near.plots[plot]) continue;
        models.plots.push_back(near.plots[plot]);
        models.farPlots.push_back(far.plots[plot] ? far.plots[plot] : near.plots[plot]);
    }
    return models;
}

using PlaceModels = std::array<SceneryStretchModels, kSceneryStretches>;
constexpr std::array kPlaces{Place::Seaside, Place::Desert, Place::Rooftops, Place::Park};

/// Both versions of each of a place's stretches, each on a thread of its own or all on the caller's.
PlaceModels MakePlace(Place place, std::launch how) {
    std::array<std::future<Filled>, kSceneryStretches> near, far;
    for (int stretch = 0; stretch < kSceneryStretches; ++stretch) {
        near.at(stretch) = std::async(how, Fill, place, stretch, false);
        far.at(stretch) = std::async(how, Fill, place, stretch, true);
    }
    PlaceModels models;
    for (int stretch = 0; stretch < kSceneryStretches; ++stretch)
        models.at(stretch) = Pair(near.at(stretch).get(), far.at(stretch).get());
    return models;
}

}  // namespace

const SceneryStretchModels& SceneryStretch(Place place, int index) {
    // The place asked for first is made at once. A level that moves to another place has little time to spare, and
    // the stretches depend on nothing but their numbers, so the other places are made meanwhile in the background.
    static const std::map<Place, std::shared_future<PlaceModels>> made = [place] {
        std::map<Place, std::shared_future<PlaceModels>> places;
        for (const Place each : kPlaces) {
            places[each] = each == place ? std::async(std::launch::deferred, MakePlace, each, std::launch::async)
                                         : std::async(std::launch::async, MakePlace, each, std::launch::deferred);
        }
        return places;
    }();
    return made.at(place).get().at(index);
}

}  // namespace sudsway::content
