/*
 * Turns a DialogContent into a window, in two styles that share one way of laying things out. A
 * Stack hands out places from the top down while AddContent puts in the texts, the spinner and the
 * buttons; the height it has used up then tells FitWindow how high the window must be. The styles
 * differ in their frame and heading and in the function that they pass for answer buttons, while
 * links look the same in both.
 */
#include "content/screens/dialogs/dialog_screens.h"

#include "content/screens/dialogs/spinner.h"
#include "content/screens/kit/kit.h"
#include "platform/text/strings.h"

namespace sudsway::content {
namespace {

using Role = DialogButton::Role;

constexpr float kWindowWidth = 900;
constexpr float kContentWidth = 760;
/// A window with more buttons than fit in this height is drawn smaller.
constexpr float kTallestWindow = 1760;
/// A longer text scrolls.
constexpr float kTallestText = 560;
constexpr float kLineHeight = 56;
/// On the safe side, since a text that is given too little room shrinks.
constexpr std::size_t kLettersPerLine = 36;
constexpr float kLinkHeight = 90;
const Vec2 kPictureSize{220, 220};
const Vec2 kSpinnerSize{130, 130};
const Vec2 kAnswerSize{620, 140};
/// What BuildPopupFrame keeps free above and below the body.
constexpr float kPopupMargins = 180;
constexpr Color kWarningInk = theme::kBad.Shaded(-0.2f);
constexpr Color kDeviceGrey = Color::Hex(0xE8EDF5);

struct PopupLook {
    /// A part of the pop-up's resource path.
    std::string_view kind;
    std::string_view icon;
    Color ribbon = theme::kHeader;
};

constexpr PopupLook kLooks[] = {
    {"/Tos/", "terms"},
    {"/Vppa/", "video"},
    {"/ForceUpdate/", "arrow_up", theme::kReward},
    {"/Blocked/", "lock", theme::kBad},
    {"/NetworkOffline/", "offline", theme::kReward},
    {"/Error/", "info", theme::kBad},
    {"/Alert/", "check"},
};

// The first kind found in the id wins, so the order of the table matters for an id that contains
// two of them. With no match, the look has the default ribbon, and its `kind` is a view of the
// caller's id, so it must not outlive that string.
PopupLook LookOf(std::string_view id) {
    for (const PopupLook& look : kLooks) {
        if (Contains(id, look.kind)) return look;
    }
    return {id, "privacy"};
}

/// Hands out places one under the other, from the top of a node.
class Stack {
public:
    explicit Stack(Node& node) : node_(node) {}

    Node& node() const { return node_; }
    float height() const { return height_; }

    void Skip(float gap) { height_ += gap; }
    // A place is given by its middle, measured down from the top edge: with 200 used up, a size
    // 100 high gets y = -250 and leaves 300 used up. Every call takes room, so call it once for
    // each element, in the order they are to appear.
    Placement Next(Vec2 size) {
        const float top = std::exchange(height_, height_ + size.y);
        return Placement::At({0, -top - size.y / 2}, size, anchor::kTop);
    }

private:
    Node& node_;
    float height_ = 0;
};

// An estimate by counting, without measuring the font. A paragraph of 80 letters counts as 1 + 80
// / 36 = 3 lines, which makes 168; one of exactly 36 letters already counts as two.
float HeightOf(std::string_view text) {
    std::size_t lines = 0;
    for (const std::string& paragraph : Split(text, '\n')) lines += 1 + Utf8Length(paragraph) / kLettersPerLine;
    return static_cast<float>(lines) * kLineHeight;
}

void AddText(Stack& stack, const std::string& text, Color color) {
    if (text.empty()) return;
    const float height = HeightOf(text);
    // Ten lines come to exactly 560 and still stand free; an eleventh makes 616 and brings in the
    // scroll list.
    const bool scrolls = height > kTallestText;
    const Placement place = stack.Next({kContentWidth, std::min(height, kTallestText)});
    stack.Skip(theme::kGap);

    // The well takes the place in the stack, with its height capped, while the paragraph inside
    // keeps its full height. The difference is what there is to scroll.
    Node& parent =
        scrolls ? AddScrollList(AddWell(stack.node(), place).node(), Placement::Fill({0, 8})).content : stack.node();
    Text& paragraph =
        AddParagraph(parent, text, scrolls ? Placement::At({}, {kContentWidth - theme::kMargin, height}) : place);
    if (scrolls) paragraph.alignment = anchor::kTopLeft;
    paragraph.color = color;
    // The text comes from the caller, so any tags in it are shown as they are written.
    paragraph.richText = false;
}

Button& AddLink(Node& parent, const Placement& place, const DialogButton& link) {
    // The clear image gives the link a press area as large as its whole place, not just the
    // letters.
    Image& area = AddImage(parent, "Link", {}, place, kClear);
    AddPanelLabel(area.node(), link.label, Placement::Fill()).color = theme::kHeader;
    return MakeButton(area);
}

using AnswerBuilder = Button& (*)(Node& parent, const Placement& place, const DialogButton& answer);

Button& AddPopupAnswer(Node& parent, const Placement& place, const DialogButton& answer) {
    const Color color = answer.role == Role::Primary ? theme::kGood : theme::kHeader;
    return AddButton(parent, "Answer", place, {.label = answer.label, .color = color}).button;
}

Button& AddDeviceAnswer(Node& parent, const Placement& place, const DialogButton& answer) {
    const bool primary = answer.role == Role::Primary;
    Image& face = AddImage(parent, "Answer", skin::Rounded(theme::kMargin), place);
    face.color = primary ? theme::kHeader : kDeviceGrey;
    Text& label = AddPanelLabel(face.node(), answer.label, Placement::Fill(Vec2{theme::kGap}));
    if (primary) label.color = kWhite;
    return MakeButton(face);
}

void AddContent(Stack& stack, const DialogContent& dialog, AnswerBuilder addAnswer) {
    AddText(stack, dialog.content, theme::kInk);
    AddText(stack, dialog.warning, kWarningInk);
    if (dialog.isLoading) {
        AddSpinner(stack.node(), stack.Next(kSpinnerSize));
        stack.Skip(theme::kGap);
    }

    for (const DialogButton& choice : dialog.buttons) {
        const bool isLink = choice.role == Role::Link;
        // Answers get extra room above them, while links follow one another closely.
        if (!isLink) stack.Skip(theme::kGap);
        const Placement place = stack.Next(isLink ? Vec2{kContentWidth, kLinkHeight} : kAnswerSize);
        Button& button = (isLink ? AddLink : addAnswer)(stack.node(), place, choice);
        // Calling an empty std::function throws, so a button without a handler gets no
        // subscription.
        if (choice.onPress) button.OnClick.Subscribe(&button, choice.onPress);
    }
}

// Up to 1760 the scale stays 1; a height of 2200 gives 1760 / 2200 = 0.8. Scaling the whole window
// keeps the places inside it as they were handed out.
Node& FitWindow(Node& window, float height) {
    window.Require<RectTransform>().SetSizeDelta({kWindowWidth, height});
    return window.SetLocalScale(std::min(kTallestWindow / height, 1.f));
}

}  // namespace

Node& BuildPublisherPopup(Node& root, std::string_view id, const DialogContent& dialog) {
    const PopupLook look = LookOf(id);
    const PopupFrame frame = BuildPopupFrame(root, dialog.title, theme::kPopupSize, theme::kConsentOrder, look.ribbon);
    // These are questions that have to be answered.
    frame.hideButton.node().SetActive(false);

    Stack stack(frame.body);
    AddIcon(frame.body, look.icon, stack.Next(kPictureSize));
    stack.Skip(theme::kGap);
    AddContent(stack, dialog, AddPopupAnswer);
    // The height is known only now that the body is filled. The places hang from the top edge, so
    // sizing the window afterwards does not upset them.
    return FitWindow(frame.layout, stack.height() + kPopupMargins);
}

Node& BuildDeviceDialog(Node& root, std::string_view /*id*/, const DialogContent& dialog) {
    Node& screen = AddScreen(root, "DeviceDialog", theme::kDeviceDialogOrder);
    // The dimmed background also takes the presses that miss the window, so they do not reach what
    // lies behind.
    AddImage(screen, "Background", {}, Placement::Fill(), theme::kDim).raycastTarget = true;
    // The window has no size until FitWindow gives it one at the end.
    Node& window = AddImage(screen, "Window", skin::Rounded(skin::kPanelCorner), Placement::At({}, {})).node();

    Stack stack(window);
    stack.Skip(theme::kMargin);
    AddPanelLabel(window, dialog.title, stack.Next({kContentWidth, 2 * kLineHeight}), theme::kButtonText);
    AddContent(stack, dialog, AddDeviceAnswer);
    // AddContent leaves no gap after the last button, so the room below it is added here.
    return FitWindow(window, stack.height() + theme::kMargin + theme::kGap);
}

}  // namespace sudsway::content
