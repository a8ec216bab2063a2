#pragma once

#include "platform/render/drawable.h"

struct ImGuiContext;
union SDL_Event;

namespace sudsway::platform {

/// Shows the DebugConsole with Dear ImGui, as part of the overlay.
class ConsoleView {
public:
    ConsoleView();
    ConsoleView(const ConsoleView&) = delete;
    ConsoleView& operator=(const ConsoleView&) = delete;
    ~ConsoleView();

    /// `pointer` is where the mouse is, in canvas units.
    void Handle(const SDL_Event& event, Vec2 pointer);
    /// Lays the console out, and carries out what the tester did.
    void Update(float seconds);
    void Submit(DrawList& list);

private:
    ImGuiContext* context_;
    TexturePtr font_;
    /// A press is kept until a frame has seen it, so that no click or key is too quick.
    bool mouseHeld_ = false;
    std::vector<int> releasedKeys_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace sudsway::platform
