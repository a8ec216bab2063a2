#include "playtest/player.h"

#include <algorithm>

#include "ads/ads_manager.h"
#include "core/flow/game_manager.h"
#include "core/flow/loading_canvas.h"
#include "core/popups/modal_window.h"
#include "core/popups/popup_manager.h"
#include "meta/hud/menu_parts.h"
#include "meta/rental/rental_area_button.h"
#include "meta/rewards/reward_views.h"
#include "meta/upgrades/upgrade_button.h"
#include "platform/input/input.h"
#include "platform/text/strings.h"
#include "platform/ui/button.h"
#include "playtest/finger.h"
#include "playtest/session.h"

namespace sudsway::playtest {
namespace {

/// Game seconds after which the player gives up on a screen, and on a run.
constexpr double kScreenPatience = 120, kRunPatience = 900;
/// The next popup opens only when the last has faded out.
constexpr double kGapBetweenPopups = 0.2;
constexpr int kMostPurchases = 200;
/// A popup may open under the finger.
constexpr int kMostStartTries = 3;
/// A button that is smaller than this is still springing open, and would slip from under the finger.
constexpr float kSettledScale = 0.9f;
/// How often a run is looked over for something that covers it.
constexpr int kFramesBetweenGlances = 30;

bool CanPress(const Button& button) {
    if (button.node().worldScale().x < kSettledScale) return false;
    return button.IsInteractable() && UiQuery::IsVisible(button.node()) && IsReachable(button.node());
}

bool IsRunning() {
    return core::GameManager::Instance && core::GameManager::Instance->LevelStarted;
}

bool IsPopupComing() {
    const core::PopupManager* popups = core::PopupManager::instance.get();
    return popups && popups->hasQueuedPopups() && ads::AdsManager::isRewardedAvailable();
}

/// The hand that points at the yard's button covers the menu a moment after it comes, and until the player has been
/// through the yard.
bool IsTutorialComing() {
    return Scene::Find<meta::RentalAreaButton>() && meta::RentalAreaButton::WillShowTutorial();
}

bool IsMenuClear() {
    if (IsPopupComing() || IsTutorialComing()) return false;
    const auto* start = Scene::Find<meta::GameStartButton>();
    // A window lets presses through while it fades in.
    return start && IsReachable(start->node()) &&
           std::ranges::none_of(Scene::FindAll<core::ModalWindow>(), [](const auto& each) { return each->isOpen(); });
}

/// Someone who plays one level in one style.
class Player {
public:
    Player(Session& session, Style style) : session_(session), style_(style) {}

    void ReachMenu() {
        while (!IsMenuClear()) {
            AnswerUntil(IsMenuClear, "the menu");
            session_.Wait(kGapBetweenPopups);
        }
    }

    void Start() {
        for (int tries = 0; tries < kMostStartTries && !IsRunning(); ++tries) {
            ReachMenu();
            TapOnceSettled(session_, Screen::Size() * 0.5f);
        }
        if (!IsRunning()) throw Failure("the tap did not start the level");
    }

    void Play() {
        if (Scene::Find<meta::GameStartButton>() || session_.app().scene().buildIndex() != core::kLevelScene) {
            ReachMenu();
            Shop();
            Start();
        }
        Run();
        AnswerUntil(
            [] { return Scene::Find<meta::GameStartButton>() && !core::LoadingCanvas::instance->isActiveAndEnabled(); },
            "the next level");
    }

private:
    void Shop() {
        if (style_ == Style::Idle) return;
        for (int bought = 0; bought < kMostPurchases; ++bought) {
            const meta::UpgradeButton* card = CheapestCard();
            if (!card) break;
            Press(*card->btn);
        }
        while (TakeVideo()) ReachMenu();
    }

    static const meta::UpgradeButton* CheapestCard() {
        const meta::UpgradeButton* cheapest = nullptr;
        for (const Ref<meta::UpgradeButton>& card : Scene::FindAll<meta::UpgradeButton>()) {
            if (!CanPress(*card->btn)) continue;
            if (!cheapest || card->data->GetTotalPrice() < cheapest->data->GetTotalPrice()) cheapest = card.get();
        }
        return cheapest;
    }

    void Run() {
        for (int frame = 1; IsRunning(); ++frame) {
            if (frame * Session::kFrame > kRunPatience) throw Failure("the run does not end");
            if (frame % kFramesBetweenGlances != 0 || !Answer()) SteerFrame(session_, style_);
        }
    }

    void AnswerUntil(bool (*done)(), std::string_view what) {
        for (int frame = 0; !done(); ++frame) {
            if (frame * Session::kFrame > kScreenPatience) {
                throw Failure(fmt::format("waited for {} at: {}", what, Join(VisibleTexts(), " | ")));
            }
            if (!Answer()) session_.Step();
        }
    }

    /// Presses a button that leads on from the screen in front, if there is one.
    bool Answer() {
        if (FollowTutorial() || TakeVideo()) return true;
        const std::vector<Ref<Button>> buttons = VisibleButtons();
        for (const std::string_view name : {"CloseAd", "SkipAd", "Continue", "CollectTier", "Decline", "Close"}) {
            // A skipped video does not pay, so whoever takes videos sits through every ad.
            if (name == "SkipAd" && style_ == Style::Ads) continue;
            if (name == "CollectTier" && style_ == Style::Idle) continue;
            for (const Ref<Button>& button : buttons) {
                if (button->node().name != name || !CanPress(*button)) continue;
                Press(*button);
                return true;
            }
        }
        return AnswerDialog(buttons);
    }

    /// Each dialog of the publisher or of the device names its buttons "Answer" and puts last one that leads back to
    /// play: the one that closes or declines, or else the one that accepts.
    bool AnswerDialog(const std::vector<Ref<Button>>& buttons) {
        const auto answer = std::find_if(buttons.rbegin(), buttons.rend(), [](const Ref<Button>& button) {
            return button->node().name == "Answer" && CanPress(*button);
        });
        if (answer != buttons.rend()) Press(**answer);
        return answer != buttons.rend();
    }

    /// The only way past the hand that points at the rental button leads through the yard.
    bool FollowTutorial() {
        const Button* rental = FindButton("Rental");
        if (!rental || !meta::RentalAreaButton::WillShowTutorial() || !CanPress(*rental)) return false;
        Press(*rental);
        return true;
    }

    /// Each offer is tried once: an upgrade's comes back for ever, and so does one whose video fails.
    bool TakeVideo() {
        if (style_ != Style::Ads) return false;
        for (const Ref<Button>& button : VisibleButtons()) {
            const bool isOffer = button->node().Get<meta::RewardedImage>() || button->node().name == "Free";
            if (!isOffer || !CanPress(*button)) continue;
            if (std::ranges::find(triedVideos_, button) != triedVideos_.end()) continue;
            triedVideos_.push_back(button);
            Press(*button);
            return true;
        }
        return false;
    }

    void Press(const Button& button) {
        const Vec2 place = UiQuery::ScreenCenter(button.node());
        if (Input::PointerHeld()) {
            Input::QueueRelease(Input::PointerPosition());
            session_.Step();
        }
        TapOnceSettled(session_, place);
    }

    Session& session_;
    Style style_;
    std::vector<Ref<Button>> triedVideos_;
};

}  // namespace

void StartLevel(Session& session) {
    Player(session, Style::Idle).Start();
}

void PlayLevels(Session& session, int count, Style style) {
    for (int played = 0; played < count; ++played) Player(session, style).Play();
}

}  // namespace sudsway::playtest
