/*
 * Keeps one upgrade card in step with its track and carries out its two ways to buy. Every event
 * that can change level, price or money leads to RefreshDisplay, which reads the track again and
 * decides between buy button, badge and rewarded offer. Both purchases end in Upgrade, and its
 * OnUpgraded makes the other enabled cards refresh too. The offer appears through the coroutine
 * OfferRewarded, held in offering_ so that a refresh can cancel it.
 */
#include "meta/upgrades/upgrade_button.h"

#include <fmt/core.h>

#include "ads/ads_manager.h"
#include "core/analytics/analytics_extension.h"
#include "core/flow/game_manager.h"
#include "core/flow/level_manager.h"
#include "core/remote_variables.h"
#include "core/save/player_data.h"
#include "meta/feedback/button_effects.h"
#include "platform/tween/node_tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace sudsway::meta {
namespace {

using core::AnalyticsExtension;
using core::PlayerData;
using core::RemoteVariables;

constexpr float kArrowBounce = 12;
constexpr float kArrowBounceSeconds = 0.6f;

/// The level that analytics see. Once a level is complete, the counter has moved on already.
int DisplayLevel() {
    return *core::LevelManager::LevelCompleted ? PlayerData::CurrentLevel() : PlayerData::LevelNumber();
}

bool HoldsTickets() {
    return PlayerData::SkipTickets().Value() > 0;
}

bool PaysWithTickets() {
    return RemoteVariables::shop_enabled() && HoldsTickets();
}

// A limit of 0 counts as reached before the first ticket upgrade.
bool TicketLimitReached() {
    return PlayerData::TicketUpgradeCount() >= RemoteVariables::ticket_upgrade_limit();
}

}  // namespace

void UpgradeButton::Awake() {
    data->Initialize();
    btn->OnClick.Subscribe(this, &UpgradeButton::OnUpgrade);
    btnRw->OnClick.Subscribe(this, &UpgradeButton::OnUpgradeRw);
    core::GameManager::OnLevelStarted.SubscribeWhileEnabled(this, [this] { node().SetActive(false); });
    OnUpgraded.SubscribeWhileEnabled(this, &UpgradeButton::RefreshDisplay);
    data->OnUpgrade.SubscribeWhileEnabled(this, &UpgradeButton::RefreshDisplay);
    data->Upgraded().SubscribeWhileEnabled(this, &UpgradeButton::RefreshDisplay);
    PlayerData::Money().OnChanged.SubscribeWhileEnabled(this, &UpgradeButton::RefreshDisplay);
}

void UpgradeButton::Start() {
    // Relative and Yoyo: the arrow moves 12 from wherever it was placed and back again, 1.2
    // seconds for a full round.
    TweenLocalMoveY(*arrow, kArrowBounce, kArrowBounceSeconds)
        .SetRelative()
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::kForever, LoopType::Yoyo);
    Pulse(*rewardedOffer);
    RefreshDisplay();
}

void UpgradeButton::RefreshDisplay() {
    // The level may have been raised by an offer, a reward or the debug tools, without this card.
    data->Initialize();
    const int levelsPerVideo = RemoteVariables::upgrade_level_per_rw_watched();
    levelPerRewardedUpgradeBar->SetActive(levelsPerVideo > 1);
    txtLevelPerRewardedUpgrade->text = fmt::format("+{} Level", levelsPerVideo);

    const bool maxed = data->IsLevelMax(), purchaseable = data->Purchaseable();
    txtName->text = data->Title;
    txtPrice->text = txtCoveredPrice->text = std::to_string(data->GetTotalPrice());
    txtLevel->text = maxed ? "Max. Level" : fmt::format("Level {}", data->Level);
    btn->interactable = purchaseable;
    maxBadge->SetActive(maxed);
    arrow->SetActive(purchaseable);
    // This runs after the calls above, so for a direct child of the button it overrules what they
    // set.
    for (Node* part : btn->node().children()) part->SetActive(!maxed);

    // An earlier wait for a video must not bring the offer up now that things have changed.
    offering_.Stop();
    // With a price of 200 and money of 150 the offer may come; at 200 the button itself can buy,
    // so the offer goes.
    if (maxed || purchaseable || (TicketLimitReached() && HoldsTickets())) {
        rewardedOffer->SetActive(false);
    } else {
        offering_ = StartSequence(OfferRewarded());
    }
}

Sequence UpgradeButton::OfferRewarded() {
    if (PaysWithTickets()) {
        co_await NextFrame();
    } else {
        co_await Until(ads::AdsManager::isRewardedAvailable);
    }
    // Tickets and their count may have changed during the wait, so both are asked again here.
    rewardedOffer->SetActive(!(PaysWithTickets() && TicketLimitReached()));
}

void UpgradeButton::OnUpgrade() {
    if (!data->Purchaseable()) return;
    // The price goes in negated: a level that costs 150 passes -150.
    PlayerData::SpendMoney(-static_cast<float>(data->GetTotalPrice()), Source(), DisplayLevel());
    Upgrade(1);
}

void UpgradeButton::Upgrade(int levelCount) {
    // Logged before the track moves, hence the + 1: a purchase at level 3 reports 4.
    AnalyticsExtension::LogUpgraded(data->Title, data->Level + 1, DisplayLevel());
    data->Upgrade(levelCount);
    data->Initialize();
    OnUpgraded.Raise();
}

void UpgradeButton::OnUpgradeRw() {
    // Stays off until OnRewardedResult, which turns it on for either outcome, so one offer cannot
    // be asked for twice at once.
    btnRw->interactable = false;
    ads::AdsManager::ShowRewarded(this, &UpgradeButton::OnRewardedResult, ads::RewardedAdCategory::Upgrade, Source(),
                                  DisplayLevel());
}

void UpgradeButton::OnRewardedResult(bool granted) {
    btnRw->interactable = true;
    if (!granted) return;
    Upgrade(RemoteVariables::upgrade_level_per_rw_watched());
    AnalyticsExtension::LogRVWatched(Source(), DisplayLevel());
    CountTicketUpgrade();
}

void UpgradeButton::CountTicketUpgrade() {
    if (!PaysWithTickets()) return;
    // A count of 0 marks the first ticket upgrade, so the start level has to be set before the
    // count goes up.
    if (PlayerData::TicketUpgradeCount() == 0) PlayerData::TicketUpgradeStartLevel.Set(DisplayLevel());
    PlayerData::TicketUpgradeCount.Add(1);
    // The refresh inside Upgrade still saw the old count, so the offer is hidden here once this
    // upgrade reaches the limit.
    if (TicketLimitReached()) rewardedOffer->SetActive(false);
}

}  // namespace sudsway::meta
