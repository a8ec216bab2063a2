/*
 * Runs the card from Awake, which silences and stops the game, to Close, which gives both back and
 * then reports whether the countdown was sat through. Update counts unscaled time, because the
 * card itself holds the time scale at 0. For example, 1.2 s in, the countdown reads 2 and the bar
 * is 0.4 full.
 */
#include "platform/services/local/ad_card.h"

#include "platform/audio/audio_source.h"
#include "platform/scene/node.h"
#include "platform/scene/time.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace sudsway::platform {

void AdCard::Awake() {
    skipButton->OnClick.Subscribe(this, &AdCard::Close);
    closeButton->OnClick.Subscribe(this, &AdCard::Close);
    wasSilent_ = Audio::IsPaused();
    Audio::SetPaused(true);
    HoldTime();
    Refresh();
}

void AdCard::Update() {
    elapsed_ += Time::UnscaledDelta();
    Refresh();
    if (closesAfter && elapsed_ >= *closesAfter) Close();
}

// The game may set its speed behind the card, as a scene that was already loading does.
void AdCard::HoldTime() {
    if (Time::Scale() == 0) return;
    gameTimeScale_ = Time::Scale();
    Time::SetScale(0);
}

void AdCard::Refresh() {
    countdown->text = std::to_string(CeilToInt(std::max(kSeconds - elapsed_, 0.f)));
    progress->fillAmount = Clamp01(elapsed_ / kSeconds);
    playing->SetActive(!isWatched());
    finished->SetActive(isWatched());
    skipButton->interactable = closeButton->interactable = elapsed_ >= kAnswerDelay;
}

void AdCard::Close() {
    // Picks up a speed that the game set since the last LateUpdate, so that the next line restores
    // that one and not an older one.
    HoldTime();
    Time::SetScale(gameTimeScale_);
    Audio::SetPaused(wasSilent_);
    node().SetActive(false).Destroy();
    OnClosed.Raise(isWatched());
}

}  // namespace sudsway::platform
