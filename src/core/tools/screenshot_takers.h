#pragma once

#include <vector>

#include "level/level_data.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"

namespace sudsway::core {

/// Shows each floor or dirt on the mesh of its node, and saves a picture of it in the data folder.
class FloorScreenshotTaker final : public Component {
public:
    std::vector<level::MaterialSource> Floors;
    std::vector<level::LevelData> Dirts;
    Color dirtColorForSS = kWhite;

    Event<> OnFinished;

    void TakeFloorScreenshots() { StartSequence(ShootFloors()); }
    void TakeDirtScreenshots() { StartSequence(ShootDirts()); }

private:
    Sequence ShootFloors();
    Sequence ShootDirts();
    Sequence Shoot(Material material, std::string fileName);
};

/// As soon as it starts, saves a picture of each washer on the desktop, or in the data folder where there is none.
class WasherSSTaker final : public Component {
public:
    std::vector<Template> washers;
    int UpScale = 4;
    bool AlphaBackground = true;

    Event<> OnFinished;

private:
    void Start() override { StartSequence(ShootWashers()); }
    Sequence ShootWashers();
};

}  // namespace sudsway::core
