#include "content/screens/upgrade_cards.h"

#include "content/data/catalogues.h"
#include "content/screens/kit/kit.h"
#include "core/audio/audio_manager.h"
#include "meta/upgrades/upgrade_button.h"
#include "platform/tween/node_tweens.h"

namespace sudsway::content {
namespace {

const Vec2 kCardSize{235, 262};
const Vec2 kBuySize{215, 130};
/// The middle of the row, from the bottom edge.
constexpr float kRowY = 335;
const Placement kBuyPlace = Placement::At({0, 70}, kBuySize, anchor::kBottom);

/// A button this narrow has room for long prices only with a smaller icon.
void Tighten(const ButtonParts& parts) {
    parts.icon.rect().Place(Placement::At({46, 12}, {58, 58}, anchor::kLeft));
    parts.label.rect().Place(Placement::At({-78, 12}, {122, 70}, anchor::kRight));
    parts.label.fontSize = 52;
}

const Vec2 kTagSize{150, 42};
/// From the middle of the offer's button: the price stands below it, and the levels that it gives above the card.
constexpr float kPriceTagY = -58, kLevelTagY = 200;

Text& AddTag(Node& parent, Vec2 position, Color color) {
    Node& tag = AddImage(parent, "Tag", skin::Rounded(21), Placement::At(position, kTagSize), color).node();
    return AddLabel(tag, "", Placement::Fill({10, 0}), theme::kSmallestText);
}

void AddRewardedOffer(Node& card, meta::UpgradeButton& upgrade) {
    Node& offer = AddRect(card, "RewardedOffer", kBuyPlace).SetActive(false);
    upgrade.rewardedOffer = offer;
    // The tags stand out over the card's edges, and a press on them is one on the card; it lies behind the button,
    // which keeps the part that a tag covers.
    const float low = kPriceTagY - kTagSize.y / 2, high = kLevelTagY + kTagSize.y / 2;
    AddImage(offer, "Room", {}, Placement::At({0, (low + high) / 2}, {kBuySize.x, high - low}), kClear).raycastTarget =
        true;
    const ButtonParts video =
        AddVideoButton(offer, "Video " + upgrade.data->Title, Placement::At({}, kBuySize), "Free");
    Tighten(video);
    upgrade.btnRw = video.button;

    Text& price = AddTag(offer, {0, kPriceTagY}, theme::kInk);
    price.rect().Place(Placement::At({14, 0}, {104, 42}));
    AddIcon(*price.node().parent(), "coin", Placement::At({22, 0}, {38, 38}, anchor::kLeft));
    upgrade.txtCoveredPrice = price;

    upgrade.txtLevelPerRewardedUpgrade = AddTag(offer, {0, kLevelTagY}, theme::kRare);
    upgrade.levelPerRewardedUpgradeBar = upgrade.txtLevelPerRewardedUpgrade->node().parent();
}

void CelebrateUpgrades(Node& card, meta::UpgradeData& track) {
    auto& listener = card.Add<meta::UpgradeListener>();
    listener.upgrades = {track};
    listener.UpgradeActions.Subscribe(&card, [&card] {
        core::AudioManager::Play(&core::AudioManager::UpgradeCollect);
        CompleteTweens(card);
        TweenPunchScale(card, Vec3{0.12f}, 0.3f, 6);
    });
}

void AddUpgradeCard(Node& row, meta::UpgradeData& track, std::string_view icon, Color color) {
    const CardParts card = AddCard(row, track.Title + " Card", Placement::At({}, kCardSize), "", color);
    // A tap that just misses the button must not start the level.
    card.face.raycastTarget = true;
    Node& root = card.node();
    auto& upgrade = root.Add<meta::UpgradeButton>();
    upgrade.data = track;

    // It stands out over the card's top, and a press on it is one on the card.
    AddIcon(root, icon, Placement::At({40, -26}, {92, 92}, anchor::kTopLeft)).raycastTarget = true;
    card.title.rect().Place(Placement::At({-82, -38}, {136, 60}, anchor::kTopRight));
    card.title.fontSize = 40;
    upgrade.txtName = card.title;
    upgrade.txtLevel = AddPanelLabel(root, "", Placement::At({0, -103}, {200, 44}, anchor::kTop), theme::kSmallText);

    const ButtonParts buy = AddPriceButton(root, "Buy " + track.Title, kBuyPlace, "");
    Tighten(buy);
    upgrade.btn = buy.button;
    upgrade.txtPrice = buy.label;
    upgrade.maxBadge = AddIcon(root, "star", Placement::At({0, 80}, {84, 84}, anchor::kBottom)).node();
    upgrade.arrow = AddIcon(root, "arrow_up", Placement::At({-26, -114}, {54, 54}, anchor::kTopRight)).node();

    AddRewardedOffer(root, upgrade);
    CelebrateUpgrades(root, track);
}

}  // namespace

void AddUpgradeCards(Node& menu) {
    Node& row = AddRow(menu, Placement::At({0, kRowY}, {1000, kCardSize.y}, anchor::kBottom));
    meta::UpgradeTracks& tracks = Upgrades();
    AddUpgradeCard(row, tracks.power, "power", theme::kBad);
    AddUpgradeCard(row, tracks.size, "range", theme::kHeader);
    AddUpgradeCard(row, tracks.rate, "speed", theme::kRare);
    AddUpgradeCard(row, tracks.income, "income", theme::kReward);
}

}  // namespace sudsway::content
