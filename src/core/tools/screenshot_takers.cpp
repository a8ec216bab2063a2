/*
 * Takes pictures in sequences, one subject after another: show it, wait a frame, save, wait again,
 * go on. The floor and dirt runs both use Shoot and the node's one mesh renderer, so they should
 * not overlap. Each run raises OnFinished at its end.
 */
#include "core/tools/screenshot_takers.h"

#include "platform/log.h"
#include "platform/render/screen_capture.h"
#include "platform/scene/app.h"

namespace sudsway::core {

Sequence FloorScreenshotTaker::ShootFloors() {
    node().SetLocalScale(1);
    for (std::size_t i = 0; i < Floors.size(); ++i) {
        Sequence shot = Shoot(Floors[i](), fmt::format("Floor_{}.png", i));
        co_await shot;
    }
    OnFinished.Raise();
}

Sequence FloorScreenshotTaker::ShootDirts() {
    // The negative z mirrors the mesh for dirts. ShootFloors sets the scale back to 1, so the runs
    // can follow each other in either order.
    node().SetLocalScale({1, 1, -1});
    for (int id = 0; id < std::ssize(Dirts); ++id) {
        // Goes by id, not by place in the list, so the number in the file name is the id.
        const auto entry = std::ranges::find(Dirts, id, &level::LevelData::id);
        if (entry == Dirts.end()) {
            Log::Warning("There is no dirt {} to take a picture of", id);
            continue;
        }
        Material dirt = entry->dirt();
        dirt.color = dirtColorForSS;
        Sequence shot = Shoot(dirt, fmt::format("Dirt_{}.png", id));
        co_await shot;
    }
    OnFinished.Raise();
}

Sequence FloorScreenshotTaker::Shoot(Material material, std::string fileName) {
    node().Require<MeshRenderer>().material = std::move(material);
    // Gives the new material a frame to be drawn before the capture.
    co_await NextFrame();
    ScreenCapture::Save(App::Current().config().dataDir / fileName);
    co_await NextFrame();
}

Sequence WasherSSTaker::ShootWashers() {
    for (std::size_t i = 0; i < washers.size(); ++i) {
        const Ref<Node> washer = Instantiate(washers[i], &node());
        washer->SetLocalPosition({}).SetLocalEuler({});
        co_await NextFrame();
        ScreenCapture::Save(ScreenCapture::DesktopFolder() / fmt::format("Washer_{}.png", i + 1),
                            {.upScale = UpScale, .clearBackground = AlphaBackground});
        co_await NextFrame();
        // Hides this washer so that it does not stand in the next one's picture.
        washer->SetActive(false);
    }
    OnFinished.Raise();
}

}  // namespace sudsway::core
