#include "content/screens/fast_forward_panel.h"

#include "content/screens/kit/kit.h"
#include "runner/fast_forward.h"

namespace sudsway::content {

namespace {

const Vec2 kLockSize{64, 64};

/// A locked speed reads as a solid grey button with a lock on its corner. The game only dims the face, which over
/// the world would leave a ghost of a button.
Node& AddLockedLook(const ButtonParts& parts) {
    Node& locked = AddRect(parts.node(), "Locked");
    AddImage(locked, "Plate", skin::Button(theme::kDisabled), Placement::Fill());
    AddIcon(locked, "lock", Placement::At({-6, -2}, kLockSize, anchor::kTopRight));
    parts.label.node().SetAsLastSibling();
    return locked;
}

}  // namespace

void AddFastForwardPanel(Node& parent) {
    constexpr int kButtons = 4;
    const Vec2 size{170, 130};
    // Between the wallet and the boosters' buttons, which stay for the ending.
    Node& column =
        AddColumn(parent, Placement::At({-theme::kMargin - size.x / 2, -595}, {size.x, 760}, anchor::kTopRight));
    column.name = "FastForward";

    auto& panel = column.Add<runner::EndingFastforwardController>();
    panel.fastForwardOptionsData = {{{2, 3}, {3, 10}, {4, 20}}};
    panel.layout = column.Add<CanvasGroup>();
    panel.layout->alpha = 0;
    panel.layout->SetInteractive(false);

    AddIcon(column, "fast_forward", Placement::At({}, {100, 90}));
    for (int i = 0; i < kButtons; ++i) {
        const ButtonParts parts = AddButton(column, "Speed", Placement::At({}, size), {.color = theme::kWaterPale});
        auto& button = parts.node().Add<runner::FastForwardButton>();
        button.btn = parts.button;
        button.face = parts.face;
        button.txtSpeedAmount = parts.label;
        button.imgLock = AddLockedLook(parts);
        panel.fastForwardOptionButtons.emplace_back(button);
    }
}

}  // namespace sudsway::content
