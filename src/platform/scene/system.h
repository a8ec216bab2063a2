#pragma once

#include "platform/scene/per_run.h"

namespace sudsway::platform {

/// The moments of a frame at which the host's own machinery runs, in their order.
enum class Phase {
    Input,          ///< The pointer and the keyboard are read.
    Deliver,        ///< Replies from sockets and other threads are handed over.
    Pointer,        ///< The UI answers the pointer.
    BeforePhysics,  ///< In every fixed step, after FixedUpdate.
    Physics,        ///< In every fixed step: simulation, then contacts.
    Tweens,         ///< After Update and the sequences.
    Animation,      ///< Ahead of LateUpdate.
    Cameras,        ///< After LateUpdate.
    Effects,        ///< Particles, ropes, paint and sound.
    Layout,         ///< After destruction, when the tree is as it will be drawn.
    Commit,         ///< Last. Also runs after a pause and after quitting.
};

/// A part of the host that lives as long as the App and takes part in its frames. It is made on first use.
class System : public Object {
public:
    System();
    ~System() override;

    template <typename T>
    static T& Get() {
        static const PerRun<T> system;
        return *system;
    }

    virtual void Run(Phase phase) = 0;
};

}  // namespace sudsway::platform
