/*
 * Builds the scrolling ladder of the battle pass out of three data files. The free pass has the
 * left column, the paid and subscription passes share the right one, and the progress rows run
 * between them. The columns are given functions that build a card or a row, so the tiers
 * themselves are made by the components. The free pass leads: it refers to the two others as its
 * children, holds the progress column, and its number of tiers sets the height of the list.
 */
#include "content/screens/battle_pass_ladder.h"

#include "content/data/data_file.h"
#include "content/screens/kit/kit.h"

namespace sudsway::content {
namespace {

using events::BattlePassTierContainer;

const Vec2 kCardSize{320, 200};
constexpr float kCardGap = 20;
// The list scrolls by the share of tiers reached. These two keep the tier in hand and the one before it in view.
constexpr float kBannerHeight = 380, kFooterHeight = 260;

// One pass as its file holds it, needed only until AddPassView has moved the contents into the
// component.
struct PassEntry {
    std::string battlePassId, ProductId;
    events::BattlePassType PassType = events::BattlePassType::Free;
    events::BattlePassTierList tiers;

    // These strings are the keys in the file, so renaming one means changing the data files too.
    void Fields(FieldVisitor& v) {
        v("battlePassId", battlePassId);
        v("ProductId", ProductId);
        v("PassType", PassType);
        v("tiers", tiers);
    }
};

// Puts the parts for a tier's different states on one card: the reward's picture and text, a
// title, a check mark, a lock and the collect button. Texts and reward icon are left empty, and
// the component holds references through which to fill and switch them.
events::BattlePassTierComponent& BuildTierCard(Node& root) {
    using enum events::BattlePassRewardQuality;
    // Made on the first card and shared by the later ones, which saves building the tiles again
    // for each tier.
    static const std::vector<events::BattlePassTierComponent::BattlePassTierComponentQualitySprite> kLooks = {
        {common, skin::Tile(theme::kWaterPale)},
        {rare, skin::Tile(theme::kWater)},
        {epic, skin::Tile(theme::kRare)},
        {golden, skin::Tile(theme::kMoney)},
    };
    root.Add<RectTransform>(Placement::At({}, kCardSize));
    auto& card = root.Add<events::BattlePassTierComponent>();
    card.qualitySprites = kLooks;
    card.background = root.Add<Image>();

    // Reward text and title have the same place, to the right of the icon, so a card has room for
    // one of them at a time.
    const Placement words = Placement::At({72, 12}, {136, 110});
    card.rewardComponent = root.Add<meta::RewardComponent>();
    card.rewardComponent->icon = AddImage(root, "Icon", {}, Placement::At({-68, 12}, {132, 132}));
    card.rewardComponent->text = AddLabel(root, "", words, theme::kButtonText);
    card.title = AddLabel(root, "", words, 42);
    card.title->wrap = true;

    card.checkmark = AddIcon(root, "check", Placement::At({-26, -26}, {90, 90}, anchor::kTopRight)).node();
    card.lockImage = AddIcon(root, "lock", Placement::At({-22, -26}, {68, 68}, anchor::kTopRight)).node();
    AddTooltip(root);

    // The whole card takes the tap; the green tag only says so.
    Image& collect = AddImage(root, "CollectTier", {}, Placement::Fill(), kClear);
    card.collectButton = MakeButton(collect);
    Image& tag =
        AddImage(collect.node(), "Tag", skin::Button(theme::kGood), Placement::At({0, 20}, {230, 80}, anchor::kBottom));
    AddLabel(tag.node(), "Collect", Placement::At({0, 8}, {190, 50}), 42);
    return card;
}

events::BattlePassTierProgressItem& BuildProgressRow(Node& root) {
    // As high as a card, so that with the same gap each row stays level with the cards of its
    // tier.
    root.Add<RectTransform>(Placement::At({}, {140, kCardSize.y}));
    auto& row = root.Add<events::BattlePassTierProgressItem>();

    // It runs from the tier above down to this one's badge.
    Image& track = AddImage(root, "Track", skin::BarTrack(), Placement::At({0, 104}, {40, 104}));
    row.fillBar = AddImage(track.node(), "Fill", skin::Rounded(13), Placement::Fill({7, 7}), theme::kMoney);
    // Progress comes from the tier above, so the fill grows downwards to this badge.
    row.fillBar->fill = Image::Fill::TopToBottom;

    Node& badge = AddImage(root, "Badge", skin::Dot(theme::kHeader), Placement::At({0, 22}, {96, 96})).node();
    row.tierCount = AddLabel(badge, "", Placement::Fill(Vec2{16}));
    AddIcon(root, "chest", Placement::At({-36, -48}, {42, 42}));
    row.expCount = AddPanelLabel(root, "", Placement::At({22, -48}, {66, 40}), theme::kSmallText);
    return row;
}

/// Lines up what its component makes, from under the banner down.
Node& AddLadderColumn(Node& content, float x) {
    const Placement place{{x, -kBannerHeight}, {kCardSize.x, 0}, anchor::kTop, anchor::kTop, anchor::kTop};
    Node& column = AddColumn(content, place, kCardGap);
    // The column starts with no height, so its contents must be lined up from its top edge to
    // begin right under the banner.
    column.Require<LayoutGroup>().alignment = anchor::kTop;
    return column;
}

BattlePassTierContainer& AddPassView(Node& content, float x, std::string_view file, ScrollView& scroll) {
    // Not const, so that the strings and the tiers can be moved out of it below. After that they
    // have to be read from the view.
    auto entry = ReadDataFile<PassEntry>(file);
    auto& view = AddLadderColumn(content, x).Add<BattlePassTierContainer>();
    view.battlePassId = std::move(entry.battlePassId);
    view.ProductId = std::move(entry.ProductId);
    view.PassType = entry.PassType;
    view.tiers = std::move(entry.tiers);
    view.card = BuildTierCard;
    // The three passes are given the same scroll view, as their columns move together.
    view.battlePassScroll = scroll;
    return view;
}

void AddBannerAndFooter(Node& content) {
    const Vec2 middle{0, -140};
    AddRays(content, Placement::At(middle, {400, 400}, anchor::kTop));
    AddIcon(content, "gift", Placement::At(middle + Vec2{-180, -20}, {130, 130}, anchor::kTop))
        .node()
        .SetLocalEuler({0, 0, 14});
    AddIcon(content, "ticket", Placement::At(middle + Vec2{180, -20}, {130, 130}, anchor::kTop));
    AddIcon(content, "chest", Placement::At(middle, {220, 220}, anchor::kTop));
    AddPanelLabel(content, "Open chests to climb the tiers!", Placement::At({0, -286}, {760, 56}, anchor::kTop));

    // The footer is anchored to the bottom of the content, so it takes its final place when
    // AddPassLadder sets the height.
    AddIcon(content, "trophy", Placement::At({0, 170}, {140, 140}, anchor::kBottom));
    AddPanelLabel(content, "A new season starts every month", Placement::At({0, 60}, {760, 56}, anchor::kBottom));
}

}  // namespace

void AddPassLadder(Node& parent, const Placement& placement, events::BattlePassController& controller) {
    const ScrollListParts list = AddScrollList(parent, placement);
    // The list's own layout would stack the banner, the columns and the footer one below another,
    // whereas here they are placed by hand and the columns stand side by side.
    list.layout.SetEnabled(false);
    // The height is worked out below, and fitting to the content would replace it.
    list.layout.fitToContent = false;
    AddBannerAndFooter(list.content);

    // This pass and the next stand at the same x and would cover each other if both were shown.
    // Neither is switched off here.
    controller.paidBP = AddPassView(list.content, kPassColumnOffset, "pass_paid.json", list.view);
    controller.subscriptionBP = AddPassView(list.content, kPassColumnOffset, "pass_subscription.json", list.view);
    // Comes last of the three because its childPasses takes the two passes made above.
    BattlePassTierContainer& free = AddPassView(list.content, -kPassColumnOffset, "pass_free.json", list.view);
    controller.freeBP = free;
    free.ControllerPass = true;
    free.childPasses = {controller.paidBP, controller.subscriptionBP};
    free.battlePassProgress = AddLadderColumn(list.content, 0).Add<events::BattlePassProgressContainer>();
    free.battlePassProgress->row = BuildProgressRow;

    // A tier takes 200 and a gap of 20, so 30 tiers would give 6600, and 7240 with the banner and
    // the footer. Just the free pass is counted, so the others must have no more tiers than it to
    // end above the footer.
    const float tiersHeight = static_cast<float>(free.tiers.Datas().size()) * (kCardSize.y + kCardGap);
    list.view.content->SetSizeDelta({0, kBannerHeight + tiersHeight + kFooterHeight});
}

}  // namespace sudsway::content
