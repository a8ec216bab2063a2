/*
 * Lays out the bars along the top of a scene and the banner's strip along the bottom, and hands
 * the nodes that other code needs to meta::UI. AddHud makes the hud's screen and calls AddWallet,
 * which puts the money and the tickets on a screen of their own, so that a scene without a hud can
 * call it alone. The nodes get components from meta, and the code here connects those to the
 * labels and icons they work with.
 */
#include "content/screens/hud.h"

#include "content/screens/ad_screens.h"
#include "content/screens/kit/kit.h"
#include "meta/hud/banner_area.h"
#include "meta/hud/menu_parts.h"
#include "meta/hud/player_power_display_bar.h"
#include "meta/hud/top_bars.h"
#include "meta/hud/ui.h"

namespace sudsway::content {
namespace {

/// The middle of the top row, from the top edge.
constexpr float kTopRowY = -100;
constexpr float kStatRowY = -204;
// With chips 60 high and a ticket pill 72 high, the 92 between the two rows leaves 26 clear.
constexpr float kBelowStatsY = -296;
const Vec2 kStatSize{230, 60};
const Vec2 kTicketPillSize{200, 72};

void AddLevelBar(Node& hud) {
    Image& tile = AddTile(hud, "LevelBar", Placement::At({0, kTopRowY - 4}, {330, 116}, anchor::kTop), theme::kHeader);
    // The bars take a press, or it would start the run behind them.
    tile.raycastTarget = true;
    Node& bar = tile.node();
    bar.Add<meta::TopBarPlacementItem>();
    bar.Add<meta::LevelBar>().txtLevel = AddLabel(bar, "", Placement::At({0, 8}, {280, 80}), theme::kButtonText);
}

void AddStat(Node& row, meta::Stats type) {
    Image& face = AddImage(row, "Stat", skin::Rounded(30), Placement::At({}, kStatSize), theme::kInk.WithAlpha(0.6f));
    face.raycastTarget = true;
    Node& chip = face.node();
    auto& stat = chip.Add<meta::PlayerPowerDisplayBar>();
    stat.type = type;
    // The icon sits inside its chip, so that it never touches the chip before it.
    stat.icon = AddImage(chip, "Icon", {}, Placement::At({36, 0}, {60, 60}, anchor::kLeft));
    // Counted from the chip's left edge, the icon takes 6 to 66, the title 68 to 160 and the value
    // 159 to 221 of the 230. There is no room to spare, so widening one means moving the others.
    stat.title = AddLabel(chip, "", Placement::At({114, 0}, {92, 44}, anchor::kLeft), theme::kSmallestText);
    stat.title->outlineColor = kClear;
    stat.value = AddLabel(chip, "0", Placement::At({-40, 0}, {62, 50}, anchor::kRight), theme::kSmallText);
    stat.value->color = theme::kMoney;
}

void AddBannerArea(Node& hud) {
    // Anchored to both bottom corners with no extra width, the strip spans the whole window, and
    // its pivot at the bottom makes it grow upwards.
    const Placement bottomEdge{{},
                               {0, meta::BannerArea::CalculateBannerHeightAndroid()},
                               anchor::kBottomLeft,
                               anchor::kBottomRight,
                               anchor::kBottom};
    Image& strip = AddImage(hud, "BannerArea", {}, bottomEdge, kBannerColor);
    // This turns off the image alone; the node stays active, so its child can take presses while
    // the strip is not drawn.
    strip.SetEnabled(false);
    strip.node().Add<meta::BannerArea>();
    // A press on the banner comes through to the screen beneath it. Here it is held, from the first frame on, or it
    // would start the run behind.
    AddImage(strip.node(), "Room", {}, Placement::Fill(), kClear).raycastTarget = true;
}

}  // namespace

void AddWallet(Node& scene, meta::UI& ui, TicketRow row) {
    Node& wallet = AddScreen(scene, "Wallet", theme::kWalletOrder);
    // A place is given by its middle, so half the pill's width is added to the margin to keep its
    // right edge one margin from the screen's.
    const float x = -theme::kMargin - theme::kPillSize.x / 2;

    const PillParts money =
        AddPill(wallet, "MoneyBar", Placement::At({x, kTopRowY}, theme::kPillSize, anchor::kTopRight), "coin");
    money.face.raycastTarget = money.icon.raycastTarget = true;
    money.node().Add<meta::MoneyBar>().txtMoney = money.label;
    ui.moneyBar = money.node();

    const float ticketY = row == TicketRow::UnderStats ? kBelowStatsY : kStatRowY;
    const PillParts tickets =
        AddPill(wallet, "TicketBar", Placement::At({-140, ticketY}, kTicketPillSize, anchor::kTopRight), "ticket");
    tickets.face.raycastTarget = tickets.icon.raycastTarget = true;
    tickets.node().Add<CanvasGroup>();
    tickets.node().Add<meta::TicketBar>().txtTicket = tickets.label;
    ui.ticketBar = tickets.node();
}

Node& AddHud(Node& scene, meta::UI& ui) {
    Node& hud = AddScreen(scene, "Hud", theme::kHudOrder);
    hud.Add<meta::SaveWarning>();
    ui.canvas = hud;
    AddBannerArea(hud);
    AddWallet(scene, ui, TicketRow::UnderStats);

    // The level bar and the stats hang from this node together with the buttons of the run. The
    // wallet and the banner's strip are outside it, so they stay when it is hidden.
    Node& duringRun = AddRect(hud, "ButtonCanvas");
    duringRun.Add<meta::ButtonCanvas>();
    AddLevelBar(duringRun);
    // Wide enough for three chips and the two gaps between them; a fourth stat needs a wider row.
    Node& stats = AddRow(duringRun,
                         Placement::At({0, kStatRowY}, {3 * kStatSize.x + 2 * theme::kGap, kStatSize.y}, anchor::kTop));
    for (const meta::Stats type : {meta::Stats::Power, meta::Stats::Range, meta::Stats::Speed}) AddStat(stats, type);
    return duringRun;
}

}  // namespace sudsway::content
