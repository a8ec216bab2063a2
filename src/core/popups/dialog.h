#pragma once

#include <typeindex>
#include <unordered_map>

#include "core/popups/modal_window.h"
#include "platform/scene/node.h"

namespace sudsway::core {

/// A window that is made when it is needed and destroys itself when it has hidden.
class Dialog : public ModalWindow {
protected:
    void PostHide() override { node().Destroy(); }
};

/// Makes dialogs under its own node. They are not shown yet.
class DialogFactory final : public Component {
public:
    /// Offers a template to Create<T>. The first for a class counts.
    template <typename T>
    void Add(TemplateOf<T> dialog) {
        AllDialogs_.try_emplace(typeid(T), [dialog](Node& parent) -> Dialog& { return dialog.Instantiate(&parent); });
    }

    template <typename T>
    static T& Create(const TemplateOf<T>& dialog) {
        return dialog.Instantiate(&instance->node());
    }

    /// Throws when no template of that class was added.
    template <typename T>
    static T& Create() {
        return static_cast<T&>(instance->AllDialogs_.at(typeid(T))(instance->node()));
    }

private:
    static inline StaticRef<DialogFactory> instance;

    void Awake() override { instance = this; }

    std::unordered_map<std::type_index, std::function<Dialog&(Node&)>> AllDialogs_;
};

/// Makes the Button on its node open a dialog.
class DialogButton final : public Component {
public:
    TemplateOf<Dialog> dialog;

    void ShowDialog() const { DialogFactory::Create(dialog).Show(); }
    void Interactable(bool interactable);

private:
    void Start() override;
};

}  // namespace sudsway::core
