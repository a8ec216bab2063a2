/*
 * Exercises the popup frame and the icon files on the fixture's canvas, using simulated taps to
 * learn which button can be reached.
 */
#include "content/screens/kit/kit.h"
#include "platform/storage/assets.h"
#include "platform/ui/ui_fixture.h"

namespace sudsway::content {
namespace {

using ScreenKit = test::UiFixture;

TEST_F(ScreenKit, APopupBlocksTheScreenBehindItAndItsCloneHasItsOwnButtons) {
    AddButton(canvas, "menu", Placement::Fill());
    Node& popup = host.Spawn([](Node& root) { BuildPopupFrame(root, "Gift"); });
    EXPECT_EQ(Tap({10, 10}), "");

    // The original is destroyed before the clone is used, so a clone that leaned on the popup's
    // own button or canvas group would fail here.
    Node& copy = Clone(popup);
    popup.Destroy();
    auto& close = copy.Find("Close")->Require<Button>();
    close.OnClick.Subscribe(&close, [&] { copy.GetInChildren<CanvasGroup>()->blocksRaycasts = false; });
    Tap(UiQuery::ScreenCenter(close.node()));
    EXPECT_EQ(Tap({10, 10}), "menu");
}

TEST_F(ScreenKit, EveryIconCanBeRead) {
    int count = 0;
    for (const auto& file : std::filesystem::directory_iterator(AssetPath("icons"))) {
        EXPECT_GT(Sprite::Icon(file.path().stem().string()).NaturalSize().x, 0) << file.path();
        ++count;
    }
    // Without this count, an empty folder would pass.
    EXPECT_GT(count, 0);
}

}  // namespace
}  // namespace sudsway::content
