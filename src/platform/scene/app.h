#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/scene/scene.h"
#include "platform/scene/system.h"

namespace sudsway::platform {

class Scheduler;
struct FrameClock;

struct AppConfig {
    /// Where saves and other files go. Empty: nothing is kept past the run.
    std::filesystem::path dataDir;
    std::uint64_t seed = 0;
    std::string version = "0.0.0";
    /// By build index.
    std::vector<SceneDefinition> scenes;
};

/// One run of the program: the scene, the frame loop's steps, the services and every per-run static. It needs no
/// window, and given the same seed, services and frame times it runs the same way.
///
/// Make one, Provide its services, Start it, then Step it. It is an Object so that it can own what lasts the run.
class App final : public Object {
public:
    explicit App(AppConfig config);
    App(const App&) = delete;
    App& operator=(const App&) = delete;
    /// Quits, if that has not happened.
    ~App() override;

    /// The App of this thread that was last made or stepped. Throws when there is none.
    static App& Current();
    static bool Exists();
    /// For a test that runs two apps side by side.
    void MakeCurrent();

    const AppConfig& config() const { return config_; }
    Scene& scene() const { return *scene_; }

    /// Installs the implementation of an interface to the outside. Read it back with Service<T>().
    template <typename T>
    void Provide(std::type_identity_t<std::shared_ptr<T>> service) {
        MakeCurrent();
        ServiceSlot<T>() = std::move(service);
    }

    /// Loads and wakes the first scene.
    void Start(int buildIndex = 0);
    /// Runs one frame, `realSeconds` after the last. Drawing is up to the caller.
    void Step(double realSeconds);

    /// The app lost or regained the player's attention. No frames run while it is paused.
    void SetPaused(bool paused);
    bool isPaused() const { return paused_; }

    /// Asks whoever runs the loop to stop.
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    /// Pauses, tells the components, destroys the scene and commits the saves.
    void Quit();

    /// Frames per second that the loop should aim for.
    int targetFrameRate = 60;

    /// Logs the exception being handled as a fault in `where`.
    static void ReportException(std::string_view where);
    /// How many exceptions have escaped into the host. Tests expect none.
    int faultCount() const { return faultCount_; }

    template <typename T>
    static std::shared_ptr<T>& ServiceSlot() {
        static const PerRun<std::shared_ptr<T>> slot;
        return *slot;
    }
    [[noreturn]] static void ThrowMissingService(const std::type_info& type);

private:
    friend class RunStorage;
    friend class Scheduler;
    friend class System;
    friend class Time;

    void RunFixedSteps();
    void RunPhase(Phase phase);

    AppConfig config_;
    std::vector<System*> systems_;
    RunStorage storage_;
    std::unique_ptr<FrameClock> clock_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<Scene> scene_;
    int faultCount_ = 0;
    bool paused_ = false;
    bool quitRequested_ = false;
    bool hasQuit_ = false;
};

/// The running App's implementation of `T`, or null.
template <typename T>
T* FindService() {
    return App::ServiceSlot<T>().get();
}

/// The running App's implementation of `T`. Throws when none was provided.
template <typename T>
T& Service() {
    T* service = FindService<T>();
    if (!service) App::ThrowMissingService(typeid(T));
    return *service;
}

/// Runs `call`; an exception from it is logged as a fault in `where` and goes no further.
template <typename Call>
void Guarded(std::string_view where, Call&& call) {
    try {
        call();
    } catch (...) {
        App::ReportException(where);
    }
}

}  // namespace sudsway::platform
