/*
 * Keeps the open dialogs of one service in a list and draws only the newest of them. Show and
 * Close change the list and then, if the top of it is affected, call ShowNewest, which drops the
 * window on the screen and builds another from the stored content. One template serves both dialog
 * interfaces; the two factories at the end differ in the builder they pass.
 */
#include "content/screens/dialogs/dialog_presenters.h"

#include <algorithm>

#include "content/screens/dialogs/dialog_screens.h"
#include "platform/scene/node.h"
#include "platform/tween/node_tweens.h"

namespace sudsway::content {
namespace {

constexpr float kPopInScale = 0.85f;
constexpr float kPopInSeconds = 0.2f;

void PopIn(Node& window) {
    const Vec3 scale = window.localScale();
    // The builder may have shrunk a tall window already, so the pop ends at the scale it found,
    // not at 1: a window at 0.8 grows from 0.68 back to 0.8.
    window.SetLocalScale(scale * kPopInScale);
    TweenScale(window, scale, kPopInSeconds).SetEase(Ease::OutBack).SetUnscaled();
}

template <typename Interface>
class DialogPresenter final : public Interface {
public:
    using Builder = Node& (*)(Node& root, std::string_view id, const DialogContent& dialog);

    explicit DialogPresenter(Builder build) : build_(build) {}

    void Show(std::string_view id, DialogContent dialog) override {
        for (DialogButton& button : dialog.buttons) {
            if (button.closes) button.onPress = AfterClosing(std::string(id), std::move(button.onPress));
        }
        const auto known = std::ranges::find(open_, id, &Entry::id);
        const bool isNew = known == open_.end();
        if (isNew) {
            open_.push_back({std::string(id), std::move(dialog)});
        } else {
            // A known id keeps its place in the list, so an update to a covered dialog changes its
            // stored content and nothing on the screen.
            known->dialog = std::move(dialog);
        }
        if (open_.back().id == id) ShowNewest(isNew);
    }

    void Close(std::string_view id) override {
        // Has to be read before the erase, which may remove the very entry it asks about.
        const bool isShown = !open_.empty() && open_.back().id == id;
        std::erase_if(open_, [id](const Entry& entry) { return entry.id == id; });
        if (isShown) ShowNewest(true);
    }

private:
    struct Entry {
        std::string id;
        DialogContent dialog;
    };

    std::function<void()> AfterClosing(std::string id, std::function<void()> onPress) {
        return [this, id = std::move(id), onPress = std::move(onPress)] {
            // Closing comes first, so that a handler which shows a dialog under the same id does
            // not have it erased again.
            Close(id);
            if (onPress) onPress();
        };
    }

    void ShowNewest(bool popsIn) {
        if (shown_) shown_->SetActive(false).Destroy();
        if (open_.empty()) return;

        const Entry& newest = open_.back();
        shown_ = &Instantiate([&](Node& root) {
            root.name = newest.id;
            Node& window = build_(root, newest.id, newest.dialog);
            if (popsIn) PopIn(window);
        });
        shown_->KeepAcrossScenes();
    }

    Builder build_;
    /// Oldest first.
    std::vector<Entry> open_;
    Ref<Node> shown_;
};

}  // namespace

std::shared_ptr<sdk::IPopupSystem> MakePopupSystem() {
    return std::make_shared<DialogPresenter<sdk::IPopupSystem>>(BuildPublisherPopup);
}

std::shared_ptr<IDeviceDialogs> MakeDeviceDialogs() {
    return std::make_shared<DialogPresenter<IDeviceDialogs>>(BuildDeviceDialog);
}

}  // namespace sudsway::content
