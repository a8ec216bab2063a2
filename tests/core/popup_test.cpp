/*
 * Follows popups, dialogs and sounds through simulated time, and checks which service the locator
 * keeps. The window tests let Run pass just enough seconds to land between two stages of opening
 * or closing, then look at scales, flags and the recorded hooks. BuildWindow supplies the
 * background, layout and close button that those stages work on.
 */
#include "core/popups/popup.h"

#include <gmock/gmock.h>

#include "core/audio/audio_manager.h"
#include "core/popups/three_step_tutorial_dialog.h"
#include "core/service_locator.h"
#include "platform/audio/synth.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "support/test_app.h"

namespace sudsway::core {
namespace {

using testing::ElementsAre;

// Records the hooks in the order the base class calls them; OnPop is added to the same trace by
// the test, so its place among them shows too.
class TracedPopup final : public Popup {
public:
    std::vector<std::string> trace;

private:
    void PreShow() override { trace.push_back("PreShow"); }
    void PostShow() override { trace.push_back("PostShow"); }
    void PreHide() override { trace.push_back("PreHide"); }
    void PostHide() override { trace.push_back("PostHide"); }
};

template <typename Window>
Window& BuildWindow(Node& node) {
    Window& window = node.Add<Window>();
    window.background = node.Add<CanvasGroup>();
    window.layout = node.AddChild("Layout");
    // The type of the layout depends on Window, so `template` is needed for Add<Button> to be
    // parsed as a template call.
    window.hideButton = window.layout->AddChild("Close").template Add<Button>();
    return window;
}

TEST(Popup, OpensInStagesAndAnnouncesOneClosing) {
    test::TestApp test;
    TracedPopup& popup = TemplateOf<TracedPopup>(BuildWindow<TracedPopup>).Instantiate();
    Popup::OnPop.Subscribe(&popup, [&] { popup.trace.push_back("OnPop"); });

    popup.Show();
    // The close button appears late: it is still hidden at 2.65 s and has its full size by 3.05 s.
    test.Run(2.65);
    EXPECT_TRUE(popup.background->blocksRaycasts);
    EXPECT_EQ(popup.hideButton->node().localScale().x, 0);
    test.Run(0.4);
    EXPECT_EQ(popup.hideButton->node().localScale().x, 1);

    popup.Hide();
    // A second Hide runs PreHide again, yet OnPop and PostHide must come once.
    popup.Hide();
    EXPECT_FALSE(popup.background->interactable);
    test.Run(0.1);
    EXPECT_THAT(std::exchange(popup.trace, {}),
                ElementsAre("PreShow", "PostShow", "PreHide", "PreHide", "OnPop", "PostHide"));

    popup.Show();
    // Half a second in, PostShow has not run. Closing now skips it, and the extra second would
    // reveal a stage that was still pending.
    test.Run(0.5);
    popup.HideImmediate();
    test.Run(1);
    EXPECT_THAT(popup.trace, ElementsAre("PreShow", "PreHide", "OnPop", "PostHide"));
}

TEST(Dialog, ATutorialPopsItsStepsInTurnAndThenDestroysItself) {
    test::TestApp test;
    Popup::OnPop.Subscribe(&test.app, [] { ADD_FAILURE() << "a dialog is no popup"; });
    // Without `auto&` the lambda would return the dialog by value instead of the one that lives on
    // the node.
    test.Spawn().Add<DialogFactory>().Add<ThreeStepTutorialDialog>([](Node & node) -> auto& {
        auto& dialog = BuildWindow<ThreeStepTutorialDialog>(node);
        dialog.tutorialObjects = node.AddChild("Steps");
        for (int i = 0; i < 3; ++i) dialog.tutorialObjects->AddChild();
        return dialog;
    });

    const Ref<ThreeStepTutorialDialog> dialog = DialogFactory::Create<ThreeStepTutorialDialog>();
    dialog->Show();
    // At 1.9 s the second step is up and the third is not. Hide brings the third to full size at
    // once, and the dialog is destroyed within the next 0.1 s.
    test.Run(0.7 + 1.2);
    EXPECT_EQ(dialog->tutorialObjects->child(1).localScale().x, 1);
    EXPECT_EQ(dialog->tutorialObjects->child(2).localScale().x, 0);
    dialog->Hide();
    EXPECT_EQ(dialog->tutorialObjects->child(2).localScale().x, 1);
    test.Run(0.1);
    EXPECT_FALSE(dialog);
}

TEST(AudioManager, AClipKeepsItsCooldownAndTheSoundSettingPausesAll) {
    test::TestApp test;
    // A stored 7 counts as sound on, so the toggle below turns it off and stores -1.
    AudioManager::SoundToggle.Set(7);
    AudioManager& manager = test.Spawn().Add<AudioManager>();
    manager.tick = {Synthesise("tick", 0.1f, [](Synth&) {}), 0.2f, manager.node().Add<AudioSource>()};
    int plays = 0;
    Audio::OnPlayed.Subscribe(&manager, [&] { ++plays; });
    // The calls come at 5.0, 5.1 and 5.25 s with a cooldown of 0.2 s. The second is refused; the
    // third is 0.25 s after the last played one and passes. If a refused call restarted the
    // cooldown, the third would be only 0.15 s late and fail.
    for (const double wait : {5.0, 0.1, 0.15}) {
        test.Run(wait);
        AudioManager::Play(&AudioManager::tick);
    }
    EXPECT_EQ(plays, 2);

    EXPECT_FALSE(AudioManager::ToggleSound());
    EXPECT_EQ(AudioManager::SoundToggle(), -1);
    EXPECT_TRUE(Audio::IsPaused());
}

struct Greeter : Object {
    static constexpr std::string_view kServiceName = "Greeter";
};

TEST(ServiceLocator, TheFirstServiceStaysUntilTheNextScene) {
    test::TestApp test;
    Greeter first, second;
    ServiceLocator::Current().Register(first);
    // A second registration neither throws nor replaces the first service.
    ServiceLocator::Current().Register(second);
    EXPECT_EQ(&ServiceLocator::Current().Get<Greeter>(), &first);
    ServiceLocator::Initialize();
    EXPECT_THROW(ServiceLocator::Current().Get<Greeter>(), std::logic_error);
}

}  // namespace

}  // namespace sudsway::core
