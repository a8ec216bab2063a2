#pragma once

#include "platform/ui/pointer.h"

// The parts of the HUD that go away as a level goes on, and what starts it.

namespace sudsway::meta {

/// Holds the buttons of the run, which go when the ending is over.
class ButtonCanvas final : public Component {
    void Start() override;
};

/// Holds the menu, which goes when the level starts.
class BottomMenu final : public Component {
    void Start() override;
};

/// Starts the level on the press, not the release, so that the same touch already steers.
class GameStartButton final : public Component, public IPointerHandler {
public:
    void StartGame();

    void OnPointerDown(const PointerEvent&) override { StartGame(); }
};

/// Tells the player when the saves were lost or cannot be written, once for each.
class SaveWarning final : public Component {
    void Start() override;
    static void Check();
};

}  // namespace sudsway::meta
