/*
 * Runs the program's frames: Step advances the clock, then leads systems, components and scheduled
 * work through a fixed order of phases. Static lookups go to the thread's current app, so Start,
 * Step and SetPaused each make their own app current first. An exception from a system is logged
 * and counted, and the frame goes on. Quit takes effect once, and the destructor calls it if
 * nobody has.
 */
#include "platform/scene/app.h"

#include "platform/log.h"
#include "platform/scene/frame_clock.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/time.h"

namespace sudsway::platform {
namespace {

/// The living apps of this thread; the current one is also in `current`, which is cheap to read.
thread_local std::vector<App*> apps;
thread_local App* current = nullptr;

}  // namespace

App::App(AppConfig config)
    : config_(std::move(config)),
      clock_(std::make_unique<FrameClock>()),
      scheduler_(std::make_unique<Scheduler>()),
      scene_(std::make_unique<Scene>(config_.scenes)) {
    apps.push_back(this);
    MakeCurrent();
}

App::~App() {
    MakeCurrent();
    Quit();
    // A test may have built more after quitting.
    scene_->DestroyAll();
    // Cleared while this app is still current, because a System that dies here looks up
    // App::Current() to leave its list.
    storage_.Clear();
    std::erase(apps, this);
    // Falls back to the youngest app left on this thread, whichever was current before.
    current = apps.empty() ? nullptr : apps.back();
}

App& App::Current() {
    if (!current) throw std::logic_error("No App is running on this thread.");
    return *current;
}

bool App::Exists() {
    return current != nullptr;
}

void App::MakeCurrent() {
    current = this;
}

void App::Start(int buildIndex) {
    MakeCurrent();
    Scene::Load(buildIndex);
    scene_->LoadPending();
}

void App::Step(double realSeconds) {
    MakeCurrent();
    // A clock that steps back must not take game time back with it.
    realSeconds = std::max(realSeconds, 0.0);
    // Time since startup runs on during a pause; everything below stands still.
    clock_->sinceStartup += realSeconds;
    if (paused_) return;

    clock_->BeginFrame(realSeconds);
    scene_->LoadPending();
    RunPhase(Phase::Input);
    RunPhase(Phase::Deliver);
    RunPhase(Phase::Pointer);
    RunFixedSteps();
    scene_->StartPending();
    scene_->RunStep(Component::kUpdate);
    scheduler_->Run(Scheduler::Moment::AfterUpdate);
    RunPhase(Phase::Tweens);
    RunPhase(Phase::Animation);
    // What was made or shown during this frame starts before it is drawn.
    scene_->StartPending();
    scene_->RunStep(Component::kLateUpdate);
    RunPhase(Phase::Cameras);
    RunPhase(Phase::Effects);
    scheduler_->Run(Scheduler::Moment::EndOfFrame);
    scene_->DestroyDoomed();
    RunPhase(Phase::Layout);
    RunPhase(Phase::Commit);
}

void App::RunFixedSteps() {
    clock_->inFixedStep = true;
    // Catches up in whole steps and keeps the rest: were the step 0.02, a backlog of 0.05 would
    // run two and leave 0.01. The tolerance lets a backlog that rounding left just short still
    // count as a step.
    while (clock_->fixedBacklog + FrameClock::kTolerance >= Time::kFixedStep) {
        clock_->fixedBacklog -= Time::kFixedStep;
        scene_->RunStep(Component::kFixedUpdate);
        RunPhase(Phase::BeforePhysics);
        RunPhase(Phase::Physics);
        scheduler_->Run(Scheduler::Moment::AfterFixedStep);
    }
    clock_->inFixedStep = false;
}

void App::RunPhase(Phase phase) {
    // By index, because a system may bring another into being.
    for (std::size_t i = 0; i < systems_.size(); ++i) {
        // Guarded one by one, so that a system that throws does not keep the others from their
        // turn.
        Guarded("the host", [&] { systems_[i]->Run(phase); });
    }
}

void App::SetPaused(bool paused) {
    MakeCurrent();
    // Asking for the state it is already in does nothing. After quitting, the exchange is not
    // reached, so the app stays paused.
    if (hasQuit_ || std::exchange(paused_, paused) == paused) return;
    scene_->NotifyPause(paused);
    // No frame follows to commit what the components changed on being told.
    RunPhase(Phase::Commit);
}

void App::Quit() {
    if (hasQuit_) return;
    // Must come before hasQuit_ is set, since SetPaused does nothing after that.
    SetPaused(true);
    hasQuit_ = true;
    scene_->NotifyQuit();
    scene_->DestroyAll();
    scheduler_->Close();
    RunPhase(Phase::Commit);
}

void App::ReportException(std::string_view where) {
    if (current) ++current->faultCount_;
    try {
        // Throws the exception in flight again to learn its type, so this may be called only from
        // within a catch block.
        throw;
    } catch (const std::exception& exception) {
        Log::Error("Exception in {}: {}", where, exception.what());
    } catch (...) {
        Log::Error("Exception in {}", where);
    }
}

void App::ThrowMissingService(const std::type_info& type) {
    throw std::logic_error(fmt::format("No service {} was provided.", type.name()));
}

System::System() {
    App::Current().systems_.push_back(this);
}

System::~System() {
    // A system must die while the app that it was made in is current, or it would stay on that
    // app's list.
    std::erase(App::Current().systems_, this);
}

}  // namespace sudsway::platform
