/*
 * Runs the node tree of an App through loading, waking, starting, stepping and destruction. Load
 * only records an index; LoadPending later clears the old objects, builds the new ones, wakes them
 * together and starts them. Starting a component puts it in the stepping_ lists that RunStep
 * walks. Destruction is deferred too: doomed objects are passed over by starts and steps until
 * DestroyDoomed runs their last hooks and frees them.
 */
#include "platform/scene/scene.h"

#include <bit>
#include <chrono>

#include "platform/log.h"
#include "platform/scene/app.h"

namespace sudsway::platform {

Scene::Scene(std::vector<SceneDefinition> buildList) : buildList_(std::move(buildList)) {
    root_.reset(new Node(*this, "Scene"));
    root_->activeInHierarchy_ = true;
}

Scene::~Scene() {
    // The tree is torn down while the other members still exist; by member order, stepping_ and
    // the pending and doomed lists would go before root_.
    root_.reset();
}

Scene& Scene::Current() {
    return App::Current().scene();
}

std::string_view Scene::name() const {
    return buildIndex_ < 0 ? std::string_view() : buildList_[buildIndex_].name;
}

void Scene::Load(int buildIndex) {
    Scene& scene = Current();
    if (buildIndex < 0 || buildIndex >= std::ssize(scene.buildList_)) {
        return Log::Error("There is no scene with the build index {}", buildIndex);
    }
    // A second call before the load happens replaces the first.
    scene.pendingLoad_ = buildIndex;
}

void Scene::LoadPending() {
    if (!pendingLoad_) return;
    const auto start = std::chrono::steady_clock::now();
    // The request is cleared before any hook runs, so a Load made during this load stays queued
    // for a later one.
    const int index = *std::exchange(pendingLoad_, std::nullopt);

    for (Node* top : root_->children_) {
        if (!top->kept_) top->Destroy();
    }
    DestroyDoomed();

    buildIndex_ = index;
    ++loadCount_;
    Build(buildList_[index]);
    Guarded("a scene change", [] { OnActiveSceneChanged.Raise(); });
    StartPending();
    lastLoadMilliseconds_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void Scene::Build(const SceneDefinition& definition) {
    Node& stage = root_->AddChild(definition.name);
    // An inactive stage keeps objects from waking one by one while the definition is still adding
    // them.
    stage.SetActive(false);
    Guarded(definition.name, [&] { definition.build(stage); });

    // The scene's objects wake as one, so that execution order holds across all of them.
    std::vector<Component*> changed;
    // The list is emptied as the nodes move to the root, so the stage no longer holds them when it
    // is deleted.
    for (Node* top : std::exchange(stage.children_, {})) {
        top->parent_ = root_.get();
        root_->children_.push_back(top);
        top->CollectActivityChanges(changed);
    }
    stage.Detach();
    delete &stage;
    ApplyActivity(changed);
}

void Scene::ApplyActivity(std::vector<Component*>& changed) {
    // The sort is stable, so components with equal execution order keep the order in which they
    // were collected.
    std::ranges::stable_sort(changed, {}, [](const Component* each) { return each->executionOrder(); });
    for (Component* component : changed) {
        if (!component->node_->activeInHierarchy()) component->StopAllSequences();
        component->WakeUp();
    }
    // A separate pass, so that all of them have been through WakeUp before the first has its
    // liveness refreshed.
    for (Component* component : changed) component->RefreshLiveness();
}

void Scene::StartPending() {
    const auto orderOf = [](const Component* each) { return each->executionOrder(); };
    // Start may queue further components. They go into the emptied list and are handled in the
    // next round, sorted among themselves.
    while (!pendingStarts_.empty()) {
        std::vector<Component*> starting;
        for (const Ref<Component>& pending : std::exchange(pendingStarts_, {})) {
            if (pending) starting.push_back(pending.get());
        }
        std::ranges::stable_sort(starting, {}, orderOf);

        for (Component* component : starting) {
            // Checked here rather than while gathering, because an earlier Start in this round may
            // have disabled or doomed this component.
            if (component->started_ || !component->live_) continue;
            if (component->doomed_ || component->node_->doomed_) continue;
            component->started_ = true;
            for (auto& list : stepping_) {
                // Goes in after those of equal order: with orders 0, 0 and 5 in the list, a new 0
                // lands at index 2.
                list.insert(std::ranges::upper_bound(list, orderOf(component), {}, orderOf), component);
            }
            Guarded(component->node_->name, [&] { component->Start(); });
        }
    }
}

void Scene::RunStep(Component::Step step) {
    // The step is a single bit whose position is the list index, so a value of 4 selects index 2.
    // The loop walks the list itself, so a step must not lead to StartPending or DestroyDoomed,
    // which modify it.
    std::vector<Component*>& list = stepping_[std::countr_zero<unsigned>(step)];
    bool foundUnused = false;
    for (Component* component : list) {
        if (!component->live_ || component->doomed_ || component->node_->doomed_) continue;
        try {
            switch (step) {
                case Component::kFixedUpdate: component->FixedUpdate(); break;
                case Component::kUpdate: component->Update(); break;
                case Component::kLateUpdate: component->LateUpdate(); break;
            }
        } catch (...) {
            App::ReportException(component->node_->name);
        }
        foundUnused = foundUnused || (component->unusedSteps_ & step);
    }
    // Components whose bit for this step is set leave the list only after the loop, as erasing
    // earlier would upset the iteration.
    if (foundUnused) std::erase_if(list, [step](const Component* each) { return each->unusedSteps_ & step; });
}

/// Disables and then notifies those components that have not been yet; false when there were none.
bool Scene::Retire(std::vector<Component*>& components) {
    // Marks and filters in one go. A component listed both by itself and through its node is kept
    // once, and one from an earlier round is dropped, so OnDestroy is not repeated.
    std::erase_if(components, [](Component* each) { return std::exchange(each->dying_, true); });
    for (Component* component : components) {
        component->StopAllSequences();
        component->CancelAllInvokes();
        component->RefreshLiveness();
    }
    for (Component* component : components) {
        // A component that never woke gets no OnDestroy.
        if (component->awake_) Guarded(component->node_->name, [&] { component->OnDestroy(); });
    }
    return !components.empty();
}

void Scene::DestroyDoomed() {
    if (doomedNodes_.empty() && doomedComponents_.empty()) return;

    // The last hooks may doom more, or add to what is doomed. Nothing is freed until they have all run.
    std::vector<Component*> components;
    // Each round gathers everything doomed again, and Retire keeps only the newcomers; the loop
    // ends when a round brings none.
    do {
        components.clear();
        for (const Ref<Component>& component : doomedComponents_) components.push_back(component.get());
        for (const Ref<Node>& node : doomedNodes_) {
            node->VisitComponents(Search::IncludeInactive, [&](Component& each) { components.push_back(&each); });
        }
    } while (Retire(components));
    // These lists hold plain pointers, so they must be purged before anything is freed.
    for (auto& list : stepping_) std::erase_if(list, [](const Component* each) { return each->dying_; });

    // Single components go before the nodes, since finding their siblings needs a living node_.
    for (const Ref<Component>& component : std::exchange(doomedComponents_, {})) {
        auto& siblings = component->node_->components_;
        const auto place = std::ranges::find(siblings, component.get(), &std::unique_ptr<Component>::get);
        // Ownership moves out first, so the destructor runs at the end of the iteration, once the
        // vector is whole again.
        const auto removed = std::move(*place);
        siblings.erase(place);
    }
    for (const Ref<Node>& node : std::exchange(doomedNodes_, {})) {
        // A node below another doomed node may already have gone with it, and its Ref then reads
        // as null.
        if (!node) continue;
        node->Detach();
        delete node.get();
    }
}

void Scene::DestroyAll() {
    // Repeats because last hooks may add new top nodes; those marked kept_ are not spared here.
    while (!root_->children_.empty()) {
        for (Node* top : root_->children_) top->Destroy();
        DestroyDoomed();
    }
}

void Scene::ForEachWoken(const std::function<void(Component&)>& call) {
    for (const Ref<Component>& component : root_->GetAllInChildren<Component>()) {
        if (component->awake_) Guarded(component->node_->name, [&] { call(*component); });
    }
}

void Scene::NotifyPause(bool paused) {
    // All focus calls come before the first pause call, both when pausing and when resuming.
    ForEachWoken([paused](Component& component) { component.OnApplicationFocus(!paused); });
    ForEachWoken([paused](Component& component) { component.OnApplicationPause(paused); });
}

void Scene::NotifyQuit() {
    ForEachWoken([](Component& component) { component.OnApplicationQuit(); });
}

}  // namespace sudsway::platform
