/*
 * Lets the player pick one speed for the ending and keeps that pick in the save. The controller
 * hands each button an option in Start; a tap raises one static event, which the buttons use to
 * recolour themselves and the controller uses to store the multiplier. Restoring a saved choice
 * goes through the same path as a tap.
 */
#include "runner/fast_forward.h"

#include <fmt/core.h>

#include "core/remote_variables.h"
#include "core/save/player_data.h"
#include "core/save/save_load_system.h"
#include "meta/feedback/toast.h"
#include "platform/desktop/clipboard.h"
#include "platform/text/strings.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "runner/player/player_controller.h"

namespace sudsway::runner {
namespace {

using core::PlayerData;
using core::RemoteVariables;

constexpr Color kLockedTint{0, 0, 0, 0.2f}, kChosenTint{0, 1, 0, 1};

}  // namespace

void FastForwardOption::Fields(FieldVisitor& v) {
    v("SpeedMultiplier", SpeedMultiplier);
    v("UnlockLevel", UnlockLevel);
}

void FastForwardData::Fields(FieldVisitor& v) {
    v("fastForwardOptions", fastForwardOptions);
}

void FastForwardButton::Awake() {
    btn->OnClick.Subscribe(this, &FastForwardButton::OnSelect);
    OnFastForwardSettingChanged.Subscribe(this, [this](const FastForwardOption* chosen) {
        if (!data_) return;
        // Compares addresses, not speeds: the event carries a pointer to the chosen button's own
        // data_, so two buttons with equal speeds still light up one at a time.
        isChosen_ = chosen == &*data_;
        Init();
    });
}

void FastForwardButton::SetData(const FastForwardOption& option) {
    data_ = option;
    Init();
    txtSpeedAmount->text = fmt::format("x{0}", option.SpeedMultiplier);
}

// A button without data counts as unlocked, but OnSelect ignores it. An option with UnlockLevel 5
// is locked at level 4 and open at 5.
bool FastForwardButton::IsLocked() const {
    return data_ && PlayerData::LevelNumber() < data_->UnlockLevel;
}

void FastForwardButton::Init() {
    imgLock->SetActive(IsLocked());
    face->color = IsLocked() ? kLockedTint : isChosen_ ? kChosenTint : kWhite;
}

void FastForwardButton::OnSelect() {
    if (!data_) return;
    if (IsLocked()) {
        return meta::ToastManager::ShowToast(
            fmt::format("x{0} speed is unlock at Level {1}", data_->SpeedMultiplier, data_->UnlockLevel));
    }
    // Null stands for normal speed, which the controller saves as 1.
    OnFastForwardSettingChanged.Raise(isChosen_ ? nullptr : &*data_);
}

void EndingFastforwardController::Awake() {
    if (!RemoteVariables::ending_fast_forward_buttons_active()) {
        // Resets the save too, or a speed chosen earlier would stay in force with no button to
        // change it.
        PlayerData::EndingFastForwardMultiplier.Set(1);
        node().SetActive(false);
        return;
    }

    PlayerController::OnEndingStarted.SubscribeWhileEnabled(this, [this] { Show(true); });
    PlayerController::OnEndingFinishReached.SubscribeWhileEnabled(this, [this] { Show(false); });
    PlayerController::OnCarWashReached.SubscribeWhileEnabled(this, [this] { Show(false); });
    FastForwardButton::OnFastForwardSettingChanged.SubscribeWhileEnabled(this, [](const FastForwardOption* chosen) {
        PlayerData::EndingFastForwardMultiplier.Set(chosen ? chosen->SpeedMultiplier : 1);
        OnFastForwardSpeedChanged.Raise();
    });

    const core::RemoteText& remote = RemoteVariables::ending_fast_forward_options_json;
    // If no value can be read from the remote text, the list already set on the component stays.
    fastForwardOptionsData =
        core::ReadJsonValue<FastForwardData>(remote.key, Trim(remote())).value_or(fastForwardOptionsData);
}

void EndingFastforwardController::Start() {
    const std::vector<FastForwardOption>& options = fastForwardOptionsData.fastForwardOptions;
    // Read once before the loop, because OnSelect raises the event that writes this same value.
    const int saved = PlayerData::EndingFastForwardMultiplier();
    for (std::size_t i = 0; i < fastForwardOptionButtons.size(); ++i) {
        FastForwardButton& button = *fastForwardOptionButtons[i];
        // Buttons and options pair up by index: with 3 options and 5 buttons the last two are
        // hidden, and options beyond the last button are not shown.
        button.node().SetActive(i < options.size());
        if (i >= options.size()) continue;
        button.SetData(options[i]);
        if (options[i].SpeedMultiplier == saved) button.OnSelect();
    }
}

void EndingFastforwardController::Show(bool show) {
    layout->SetInteractive(show);
    // Stops a fade in the other direction, which would otherwise pull on the same alpha.
    KillTweens(*layout);
    TweenFade(*layout, show ? 1 : 0, 0.3f);
}

void EndingFastforwardController::SerializeAndCopy() const {
    Clipboard::SetText(ToJsonText(fastForwardOptionsData, 2));
}

}  // namespace sudsway::runner
