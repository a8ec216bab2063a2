#include "content/screens/fast_forward_panel.h"

#include "content/screens/kit/kit.h"
#include "runner/fast_forward.h"

namespace sudsway::content {

void AddFastForwardPanel(Node& parent) {
    constexpr int kButtons = 4;
    const Vec2 size{150, 114};
    // Between the wallet and the boosters' buttons, which stay for the ending.
    Node& column =
        AddColumn(parent, Placement::At({-theme::kMargin - size.x / 2, -595}, {size.x, 760}, anchor::kTopRight));
    column.name = "FastForward";

    auto& panel = column.Add<runner::EndingFastforwardController>();
    panel.fastForwardOptionsData = {{{2, 3}, {3, 10}, {4, 20}}};
    panel.layout = column.Add<CanvasGroup>();
    panel.layout->alpha = 0;
    panel.layout->interactable = panel.layout->blocksRaycasts = false;

    AddIcon(column, "fast_forward", Placement::At({}, {100, 90}));
    for (int i = 0; i < kButtons; ++i) {
        const ButtonParts parts = AddButton(column, "Speed", Placement::At({}, size), {.color = theme::kWaterPale});
        auto& button = parts.node().Add<runner::FastForwardButton>();
        button.btn = parts.button;
        button.face = parts.face;
        button.txtSpeedAmount = parts.label;
        button.imgLock = AddIcon(parts.node(), "lock", Placement::At({10, -14}, {64, 64}, anchor::kTopLeft)).node();
        panel.fastForwardOptionButtons.emplace_back(button);
    }
}

}  // namespace sudsway::content
