/*
 * Drives buttons, input fields, tooltips and scroll views with a simulated finger, and checks what
 * each gesture does. Tap and Drag queue pointer events, step the host and return the names
 * clicked, where an empty string means that no button took the gesture. Time matters: a tap soon
 * after another is judged differently from a later one, so the waits between gestures are part of
 * the tests.
 */
#include "platform/render/camera.h"
#include "platform/ui/input_field.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/tooltip.h"
#include "platform/ui/ui_fixture.h"

namespace sudsway::platform {
namespace {

using UiPointer = test::UiFixture;
const Placement kSquare = Placement::At({}, {200, 200});

TEST_F(UiPointer, TheTopmostTargetTakesTheClick) {
    Button& raised = AddButton(canvas, "raised", kSquare);
    AddButton(canvas, "later", kSquare);
    EXPECT_EQ(Tap(kMiddle), "later");

    Node& popup = AddCanvas(5);
    AddButton(popup, "popup", kSquare).interactable = false;
    // A button that is not interactable is still hit, so it swallows the tap instead of passing it
    // to what is below.
    EXPECT_EQ(Tap(kMiddle), "");

    // A canvas of its own with order 9 lifts this button out of its parent's order 0 and over the
    // popup.
    auto& nested = raised.node().Add<Canvas>(Canvas::Mode::Overlay, 9);
    EXPECT_EQ(Tap(kMiddle), "raised");

    nested.receivesInput = false;
    popup.Add<CanvasGroup>().blocksRaycasts = false;
    // Not at once, when it would be the second tap of a double tap on what has just gone.
    host.Run(1);
    EXPECT_EQ(Tap(kMiddle), "later");

    canvas.Add<CanvasGroup>().interactable = false;
    EXPECT_EQ(Tap(kMiddle), "");
}

TEST_F(UiPointer, AClickEndsOnTheButtonEvenOneThatShrankFromTheFinger) {
    Button& button = AddButton(canvas, "ok", kSquare);
    // The button reaches 100 from the middle, so 80 is still on it and 300 is not.
    EXPECT_EQ(Drag(kMiddle, kMiddle + Vec2{80, 0}, 3), "ok");
    EXPECT_EQ(Drag(kMiddle, kMiddle + Vec2{300, 0}, 3), "");

    Input::QueuePress(kMiddle + Vec2{98, 0});
    host.Step();
    // At 0.9 it reaches only 90, so the finger at 98 is now outside though it never moved.
    button.node().SetLocalScale(0.9f);
    Input::QueueRelease(kMiddle + Vec2{98, 0});
    host.Step();
    EXPECT_EQ(clicks, "ok");
}

TEST_F(UiPointer, ATapMadeBeforeAScreenCameOnNeverPressesItsButtons) {
    Button& open = AddButton(canvas, "open", kSquare);
    Node& screen = AddCanvas(5).SetActive(false);
    AddButton(screen, "skip", kSquare);
    open.OnClick.Subscribe(&open, [&screen] { screen.SetActive(true); });

    // A double tap that the game reads only after it was made, one press or release a frame.
    for (int tap = 0; tap < 2; ++tap) {
        Input::QueuePress(kMiddle);
        Input::QueueRelease(kMiddle);
    }
    // Two presses and two releases, read one a frame, take four frames. The screen comes on after
    // the first release, while the second tap is still queued.
    for (int frame = 0; frame < 4; ++frame) host.Step();
    EXPECT_EQ(std::exchange(clicks, {}), "open");
    EXPECT_EQ(Tap(kMiddle), "skip");
}

TEST_F(UiPointer, AQuickSecondTapWhereAButtonJustWentDoesNothing) {
    struct Way {
        const char* name;
        void (*vanish)(Button&);
        /// What a quick tap on the window's other button finds.
        const char* other;
    };
    const Way ways[] = {
        {"its window closes", [](Button& button) { button.node().parent()->SetActive(false); }, "start"},
        {"its window lets presses through",
         [](Button& button) { button.node().parent()->Add<CanvasGroup>().blocksRaycasts = false; }, "start"},
        {"it is destroyed", [](Button& button) { button.node().Destroy(); }, "other"},
        {"it shrinks to nothing", [](Button& button) { button.node().SetLocalScale(0); }, "other"},
    };
    // Fills the canvas under every window, so a tap that wrongly falls through shows up as
    // "start".
    AddButton(canvas, "start", Placement::Fill());
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        Node& window = AddCanvas(5);
        Button& close = AddButton(window, "close", kSquare);
        close.OnClick.Subscribe(&close, [&close, &way] { way.vanish(close); });
        AddButton(window, "other", Placement::At({0, 400}, {200, 200}));

        // A quick run of taps, one a little off the first, and then a quick tap elsewhere.
        EXPECT_EQ(Tap(kMiddle), "close");
        host.Run(0.08);
        // Off by 60 and 40, which is still within the square where the button was.
        EXPECT_EQ(Tap(kMiddle + Vec2{60, -40}), "");
        host.Run(0.08);
        EXPECT_EQ(Tap(kMiddle), "");
        EXPECT_EQ(Tap(kMiddle + Vec2{0, 400}), way.other);
        host.Run(0.5);
        EXPECT_EQ(Tap(kMiddle), "start") << "a deliberate tap";
        // Each way leaves its window behind in some state, so it is removed, with a frame to
        // settle, before the next round.
        window.Destroy();
        host.Step();
    }

    // A button that stays takes every tap, and so does a window that comes over it.
    Button& buy = AddButton(canvas, "buy", kSquare);
    EXPECT_EQ(Tap(kMiddle), "buy");
    EXPECT_EQ(Tap(kMiddle), "buy");
    Node& window = AddCanvas(5).SetActive(false);
    AddButton(window, "ok", kSquare);
    buy.OnClick.Subscribe(&buy, [&window] { window.SetActive(true); });
    EXPECT_EQ(Tap(kMiddle), "buy");
    // The button below is still there, so nothing vanished under the finger and the new window may
    // take the tap at once.
    EXPECT_EQ(Tap(kMiddle), "ok");
}

TEST_F(UiPointer, AQuickTapOnWhatStoodOverTheGoneButtonIsTaken) {
    // As the start area goes at the first tap, from under the buttons over it.
    Button& start = AddButton(canvas, "start", Placement::Fill());
    AddButton(AddCanvas(5), "booster", kSquare);
    Node& window = AddCanvas(6).SetActive(false);
    AddButton(window, "ok", Placement::At({0, 400}, {200, 200}));
    start.OnClick.Subscribe(&start, [&start, &window] {
        start.node().SetActive(false);
        window.SetActive(true);
    });

    EXPECT_EQ(Tap(kMiddle + Vec2{0, 400}), "start");
    host.Run(0.08);
    EXPECT_EQ(Tap(kMiddle + Vec2{0, 400}), "") << "what came on with the first tap";
    // This spot was part of the start area too, but the booster already stood over it, so the
    // player could see what they tapped.
    EXPECT_EQ(Tap(kMiddle), "booster");
}

TEST_F(UiPointer, AButtonMayGoWhilePressed) {
    Button& button = AddButton(canvas, "gone", kSquare);
    button.node().Destroy();
    // No frame runs between Destroy and the press, so the first step meets both.
    EXPECT_EQ(Tap(kMiddle), "");
}

TEST_F(UiPointer, WorldButtonsAreHitWhereTheCameraShowsThem) {
    host.Spawn([](Node& node) { node.Add<Camera>(); });
    Node& sign = host.Spawn([](Node& node) { node.Add<Canvas>(Canvas::Mode::World).facesCamera = true; });
    sign.SetPosition({1, 2, 10}).SetLocalScale(0.01f).SetEuler({0, 90, 0});
    const Node& button = AddButton(sign, "sign", Placement::At({100, 0}, {100, 100})).node();

    // 100 canvas units at a scale of 0.01 are 1 in the world, so the button is at x 1 + 1. Without
    // facesCamera, the turn by 90 degrees would swing it away along z.
    const Vec2 shownAt = Camera::Main()->WorldToScreen({2, 2, 10});
    EXPECT_THAT(UiQuery::ScreenCenter(button), test::IsAt(shownAt.x, shownAt.y));
    EXPECT_EQ(Tap(shownAt), "sign");
    EXPECT_EQ(Tap(kMiddle), "");
    sign.SetPosition({1, 2, -10});
    // At z -10 the sign is behind the camera, where a bare projection could still give a point on
    // the screen.
    EXPECT_FALSE(UiQuery::IsVisible(button));
}

TEST_F(UiPointer, AnInputFieldEditsWholeCharactersUntilAPressElsewhere) {
    Node& node = AddRect(canvas, "name", kSquare);
    auto& field = node.Add<InputField>();
    field.label = node.Add<Text>();
    // The node has no Image, so the label is what the finger can hit.
    field.label->raycastTarget = true;
    field.characterLimit = 3;
    std::string ended;
    field.OnEndEdit.Subscribe(&field, [&](const std::string& text) { ended = text; });

    Tap(kMiddle);
    // The line break is dropped and the limit of 3 leaves out the x, which gives é, ñ and €.
    // Backspace then removes the € whole, though it is three bytes long.
    Input::QueueKey({KeyStroke::Kind::Text, "é\nñ€x"});
    Input::QueueKey({KeyStroke::Kind::Backspace});
    Tap({10, 10});
    // Typed after the press elsewhere has ended the edit, so it must change nothing.
    Input::QueueKey({KeyStroke::Kind::Text, "z"});
    host.Step();
    EXPECT_EQ(ended, "éñ");
    EXPECT_EQ(field.label->text, "éñ");
}

TEST_F(UiPointer, ATooltipStaysOnTheScreenAndGoesAtTheNextPress) {
    // Its centre is at x 40, so the card touches the left edge, and a bubble centred over it would
    // run off the screen once wider than 80.
    Node& card = AddRect(canvas, "card", Placement::At({-500, 0}, {80, 80}));
    card.Add<Image>().raycastTarget = true;
    Node& bubble = AddRect(card, "bubble", Placement::At({0, 120}, {})).SetActive(false);
    auto& tooltip = card.Add<Tooltip>();
    tooltip.bubble = bubble.Require<RectTransform>();
    tooltip.body = AddRect(bubble, "body").Add<Text>("You can collect this reward.");

    Tap({40, 960});
    host.Run(1);
    EXPECT_TRUE(tooltip.isShown());
    EXPECT_GE(tooltip.bubble->worldRect().min.x, 0);
    // The press lands away from the card, so it hides the bubble without asking for it again.
    Tap(kMiddle);
    EXPECT_FALSE(tooltip.isShown());
}

/// Ten buttons, 200 high, behind a window 600 high.
class UiScroll : public test::UiFixture {
protected:
    UiScroll() {
        view.node().Add<RectMask>();
        // The body runs after the members below are set, and they are set in the order declared,
        // so view must stay ahead of content.
        view.content = content.Require<RectTransform>();
        content.Add<LayoutGroup>().fitToContent = true;
        for (int i = 0; i < 10; ++i) AddButton(content, std::to_string(i), kSquare);
    }

    float Scrolled() const { return view.content->anchoredPosition().y; }

    ScrollView& view = AddRect(canvas, "view", Placement::At({}, {400, 600})).Add<ScrollView>();
    Node& content = AddRect(view.node(), "content", {{}, {400, 0}, anchor::kTop, anchor::kTop, anchor::kTop});
};

TEST_F(UiScroll, ADragCancelsTheClickAndCoastsToAStop) {
    host.Step();
    // The window spans y 660 to 1260 and the first button takes the top 200, so the middle, 960,
    // falls on the second.
    EXPECT_EQ(Tap(kMiddle), "1");
    EXPECT_EQ(Tap(kMiddle - Vec2{0, 400}), "") << "clipped";

    EXPECT_EQ(Drag(kMiddle, kMiddle + Vec2{0, 150}, 5), "");
    const float released = Scrolled();
    host.Run(4);
    const float rested = Scrolled();
    // The finger has gone, so these 200 units and more come from the speed it left behind.
    EXPECT_GT(rested, released + 200);
    host.Run(1);
    // Compared exactly, as the coasting must come to a real stop and not creep on.
    EXPECT_EQ(Scrolled(), rested);
}

TEST_F(UiScroll, AQuickSecondFlingTakesOverFromTheFirst) {
    host.Step();
    Drag(kMiddle, kMiddle + Vec2{0, 150}, 5);
    const float flung = Scrolled();
    Drag(kMiddle, kMiddle - Vec2{0, 100}, 5);
    // Were the first fling still running, it would carry the content on upwards against the
    // finger.
    EXPECT_LT(Scrolled(), flung);
}

TEST_F(UiScroll, TheEndsGiveAndSpringBack) {
    host.Step();
    Drag(kMiddle, kMiddle - Vec2{0, 600}, 20);
    // The content is at its start already, so a pull of 600 the wrong way gives only in part.
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-50), testing::Gt(-300)));
    host.Run(2);
    EXPECT_EQ(Scrolled(), 0);
}

TEST_F(UiScroll, CentresAnItemAheadOfLayoutAndWhileScaledToNothing) {
    view.node().SetLocalScale(0);
    // Asked before any frame has laid out the buttons, and at a scale of 0, so screen positions
    // cannot be used to find the item.
    view.SetNormalizedPosition(view.PositionOf(content.child(6)));
    view.node().SetLocalScale(1);
    host.Step();
    // Its middle is 6 * 200 + 100 = 1300 down, so a scroll of 1000 centres it, within the range of
    // 2000 - 600 = 1400.
    EXPECT_THAT(UiQuery::ScreenCenter(content.child(6)), test::IsAt(540, 960));
    // Centring the last item would need 1600, more than the range, so it is held at the end, which
    // is 0.
    EXPECT_EQ(view.PositionOf(content.child(9)).y, 0);
}

}  // namespace
}  // namespace sudsway::platform
