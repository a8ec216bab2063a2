/*
 * Shows the address of a page on a card and tells the opener when the card goes away. Open first
 * closes any earlier card, so that one's onClosed runs before the new card is built. The card's
 * own button and outside callers go through the same Close, which does nothing when no card is
 * open and no handler is waiting.
 */
#include "content/screens/dialogs/web_view_card.h"

#include "content/screens/kit/kit.h"

namespace sudsway::content {
namespace {

/// A dialog of either kind may link to a page.
constexpr int kWebViewOrder = theme::kDeviceDialogOrder + 1;
const Vec2 kCardSize{940, 860};
const Vec2 kToolbarSize{860, 130};
constexpr Color kLightToolbar = Color::Hex(0xE8EDF5);

/// A query may carry a token.
std::string WithoutQuery(std::string_view url) {
    // Cuts at whichever of the two marks comes first, so a fragment goes too. With neither,
    // find_first_of returns npos and substr keeps the whole address.
    return std::string(url.substr(0, url.find_first_of("?#")));
}

}  // namespace

void WebViewCard::Open(WebPage page) {
    Close();
    card_ = &Instantiate([&](Node& root) { Build(root, page); });
    card_->KeepAcrossScenes();
    onClosed_ = std::move(page.onClosed);
}

void WebViewCard::Close() {
    if (card_) card_->SetActive(false).Destroy();
    card_ = nullptr;
    // The member is emptied before the call, so a handler that calls Close or Open again does not
    // run a second time.
    if (const auto onClosed = std::exchange(onClosed_, {})) onClosed();
}

void WebViewCard::Build(Node& root, const WebPage& page) {
    root.name = "WebView";
    Node& screen = AddScreen(root, "Screen", kWebViewOrder);
    AddImage(screen, "Background", {}, Placement::Fill(), theme::kDim).raycastTarget = true;
    Node& card = AddImage(screen, "Card", skin::Rounded(skin::kPanelCorner), Placement::At({}, kCardSize)).node();

    Image& toolbar =
        AddImage(card, "Toolbar", skin::Rounded(theme::kMargin), Placement::At({0, -105}, kToolbarSize, anchor::kTop));
    toolbar.color = page.forceLightToolbar ? kLightToolbar : theme::kInk;
    Text& address = AddPanelLabel(toolbar.node(), WithoutQuery(page.url), Placement::Fill({theme::kMargin, 0}));
    address.color = page.forceLightToolbar ? theme::kInk : kWhite;
    address.richText = false;

    AddIcon(card, "globe", Placement::At({0, 110}, {220, 220}));
    AddParagraph(card, "Web pages do not open inside the game.\nYou can visit this address in your browser.",
                 Placement::At({0, -90}, {kToolbarSize.x, 140}));
    const Placement closePlace = Placement::At({0, 130}, theme::kButtonSize, anchor::kBottom);
    Button& close = AddButton(card, "Close", closePlace, {.label = "Close", .color = theme::kHeader}).button;
    close.OnClick.Subscribe(&close, [this] { Close(); });
}

}  // namespace sudsway::content
