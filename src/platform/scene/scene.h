#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/node.h"

namespace sudsway::platform {

/// An entry of the build list; its place in the list is its build index.
struct SceneDefinition {
    std::string name;
    /// Adds the scene's objects as children of the given node; they become the top of the tree.
    Template build;
};

/// The tree of the running App: the objects of the loaded scene and those kept across loads.
class Scene {
public:
    /// Raised when a loaded scene has woken, ahead of its first frame.
    static inline StaticEvent<> OnActiveSceneChanged;

    explicit Scene(std::vector<SceneDefinition> buildList);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    static Scene& Current();

    /// Replaces the loaded scene at the start of the next frame. An unknown index is logged and ignored.
    static void Load(int buildIndex);

    /// -1 before the first load.
    int buildIndex() const { return buildIndex_; }
    std::string_view name() const;
    int loadCount() const { return loadCount_; }
    /// Wall time of the last load.
    double lastLoadMilliseconds() const { return lastLoadMilliseconds_; }
    int nodeCount() const { return nodeCount_; }

    /// The hidden node above the top of the tree, for searches over everything.
    Node& root() const { return *root_; }

    template <typename T>
    static T* Find(Search search = Search::ActiveOnly) {
        return Current().root().GetInChildren<T>(search);
    }
    template <typename T>
    static std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly) {
        return Current().root().GetAllInChildren<T>(search);
    }

private:
    friend class App;
    friend class Component;
    friend class Node;

    void LoadPending();
    void StartPending();
    void RunStep(Component::Step step);
    void DestroyDoomed();
    void DestroyAll();
    void NotifyPause(bool paused);
    void NotifyQuit();

    void Build(const SceneDefinition& definition);
    void ApplyActivity(std::vector<Component*>& changed);
    bool Retire(std::vector<Component*>& components);
    void ForEachWoken(const std::function<void(Component&)>& call);

    std::vector<SceneDefinition> buildList_;
    std::unique_ptr<Node> root_;
    std::optional<int> pendingLoad_;
    std::vector<Ref<Component>> pendingStarts_;
    /// The started components that may want FixedUpdate, Update and LateUpdate, in execution order.
    std::array<std::vector<Component*>, 3> stepping_;
    std::vector<Ref<Node>> doomedNodes_;
    std::vector<Ref<Component>> doomedComponents_;
    int buildIndex_ = -1;
    int loadCount_ = 0;
    int nodeCount_ = 0;
    double lastLoadMilliseconds_ = 0;
};

}  // namespace sudsway::platform
