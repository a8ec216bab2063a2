/*
 * Feeds SDL events to ImGui, lays out the options and the log, and turns the resulting triangles
 * into overlay geometry. Handle collects input, Update runs one ImGui frame with it, and Submit
 * passes on the draw data which that frame left behind. Setters of options run in the middle of
 * the layout, at the moment their widget reports a change. ImGui's state sits in its own current
 * context, so the free functions here need no reference to the view.
 */
#include "platform/desktop/console_view.h"

#include <SDL_events.h>
#include <imgui.h>

#include "platform/desktop/debug_console.h"
#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/scene/app.h"

namespace sudsway::platform {
namespace {

/// ImGui's points are the pixels of a window of the usual size, and run down from the top.
constexpr float kUnitsPerPoint = 2;
/// Of the picture's height; the game stays in sight below.
constexpr float kHeightShare = 0.7f;
/// A colour or a camera that is being tuned shows through.
constexpr float kBackdropAlpha = 0.6f;
constexpr float kFieldWidth = 200;
constexpr float kShortestFrame = 1e-4f;

// KeyMap points each of these ImGui keys at an SDL scancode, because Handle indexes KeysDown by
// scancode.
constexpr std::pair<ImGuiKey, SDL_Scancode> kKeys[] = {{ImGuiKey_Tab, SDL_SCANCODE_TAB},
                                                       {ImGuiKey_LeftArrow, SDL_SCANCODE_LEFT},
                                                       {ImGuiKey_RightArrow, SDL_SCANCODE_RIGHT},
                                                       {ImGuiKey_Home, SDL_SCANCODE_HOME},
                                                       {ImGuiKey_End, SDL_SCANCODE_END},
                                                       {ImGuiKey_Delete, SDL_SCANCODE_DELETE},
                                                       {ImGuiKey_Backspace, SDL_SCANCODE_BACKSPACE},
                                                       {ImGuiKey_Enter, SDL_SCANCODE_RETURN},
                                                       {ImGuiKey_KeyPadEnter, SDL_SCANCODE_KP_ENTER},
                                                       {ImGuiKey_Escape, SDL_SCANCODE_ESCAPE}};

// Scales, then flips y. On a canvas 1000 units high, y = 140 becomes 1000 - 280 = 720.
Vec2 ToCanvas(float x, float y) {
    return {x * kUnitsPerPoint, Screen::Size().y - y * kUnitsPerPoint};
}

void ShowOption(const DebugOption& option) {
    const char* label = option.name.c_str();
    ImGui::SetNextItemWidth(kFieldWidth);
    switch (option.kind) {
        case DebugOption::Kind::Action:
            if (ImGui::Button(label, {kFieldWidth, 0})) option.set(1);
            break;
        case DebugOption::Kind::Bool:
            // Like the number fields below, the checkbox returns true only in a frame in which the
            // tester changes it, so an untouched option is read but not set.
            if (bool value = option.get() != 0; ImGui::Checkbox(label, &value)) option.set(value);
            break;
        case DebugOption::Kind::Int:
            if (int value = RoundToInt(option.get()); ImGui::InputInt(label, &value)) option.set(value);
            break;
        case DebugOption::Kind::Float:
            // The buttons beside the field step by 0.1, or by 1 with Ctrl held.
            if (float value = option.get(); ImGui::InputFloat(label, &value, 0.1f, 1)) option.set(value);
            break;
    }
}

void ShowOptions() {
    // This is a copy, so a setter may register further options during the loops; they show up in
    // the next frame.
    const std::vector<DebugOption> options = DebugConsole::Options();
    std::vector<std::string> categories;
    for (const DebugOption& option : options) {
        // Headers keep the order in which their categories first appear: options added under A, B,
        // A give A, then B.
        if (std::ranges::count(categories, option.category) == 0) categories.push_back(option.category);
    }
    for (const std::string& category : categories) {
        if (!ImGui::CollapsingHeader(category.empty() ? "General" : category.c_str(), ImGuiTreeNodeFlags_DefaultOpen))
            continue;
        // ImGui identifies a widget by its label within the ID stack, so this lets two categories
        // hold options of the same name.
        ImGui::PushID(category.c_str());
        for (const DebugOption& option : options) {
            if (option.category == category) Guarded(option.name, [&] { ShowOption(option); });
        }
        ImGui::PopID();
    }
}

ImVec4 ColorOf(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return {1, 0.8f, 0.2f, 1};
        case LogLevel::Error: return {1, 0.4f, 0.4f, 1};
        default: return {1, 1, 1, 1};
    }
}

void ShowLog() {
    ImGui::PushTextWrapPos();
    // The "%s" keeps a percent sign in a logged line from being read as a format.
    for (const Log::Line& line : Log::Recent()) ImGui::TextColored(ColorOf(line.level), "%s", line.text.c_str());
    ImGui::PopTextWrapPos();
    // Follows new lines only while the view is at the bottom, so a tester who has scrolled up
    // keeps their place.
    if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1);
}

// Only the selected tab is laid out, and EndTabItem may be called only when BeginTabItem returned
// true. The child window scrolls the page while the tab bar stays put.
void ShowTab(const char* name, void (*show)()) {
    if (!ImGui::BeginTabItem(name)) return;
    ImGui::BeginChild(name);
    show();
    ImGui::EndChild();
    ImGui::EndTabItem();
}

}  // namespace

ConsoleView::ConsoleView() : context_(ImGui::CreateContext()) {
    ImGuiIO& io = ImGui::GetIO();
    // Without a file name ImGui neither loads nor saves window settings.
    io.IniFilename = nullptr;
    for (const auto& [key, scancode] : kKeys) io.KeyMap[key] = scancode;
    ImGui::GetStyle().FramePadding = {8, 5};

    unsigned char* coverage = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsAlpha8(&coverage, &width, &height);
    const auto font = std::make_shared<Texture>(width, height);
    // The atlas has one byte of coverage per texel, row after row, so the texture must have
    // exactly its width and height.
    for (Color32& texel : font->Edit()) texel.a = *coverage++;
    font_ = font;
}

ConsoleView::~ConsoleView() {
    ImGui::DestroyContext(context_);
}

void ConsoleView::Handle(const SDL_Event& event, Vec2 pointer) {
    ImGuiIO& io = ImGui::GetIO();
    // Undoes ToCanvas: on a canvas 1000 units high, y = 720 becomes (1000 - 720) / 2 = 140.
    io.MousePos = {pointer.x / kUnitsPerPoint, (Screen::Size().y - pointer.y) / kUnitsPerPoint};
    switch (event.type) {
        // Presses count at once, but releases are only noted for Update to apply after its frame.
        // A down and an up in one batch of events would otherwise cancel out unseen.
        case SDL_MOUSEBUTTONDOWN: io.MouseDown[0] = mouseHeld_ = true; break;
        case SDL_MOUSEBUTTONUP: mouseHeld_ = false; break;
        // Adds up, since several wheel events can come before one frame; ImGui clears the sum when
        // the frame ends.
        case SDL_MOUSEWHEEL: io.MouseWheel += event.wheel.y; break;
        case SDL_TEXTINPUT: io.AddInputCharactersUTF8(event.text.text); break;
        case SDL_KEYDOWN: io.KeysDown[event.key.keysym.scancode] = true; break;
        case SDL_KEYUP: releasedKeys_.push_back(event.key.keysym.scancode); break;
    }
}

void ConsoleView::Update(float seconds) {
    ImGuiIO& io = ImGui::GetIO();
    const Vec2 size = Screen::Size() / kUnitsPerPoint;
    io.DisplaySize = {size.x, size.y};
    // ImGui needs time to move forward, so a frame of 0 seconds counts as 0.0001.
    io.DeltaTime = std::max(seconds, kShortestFrame);
    ImGui::NewFrame();

    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({size.x, size.y * kHeightShare});
    ImGui::SetNextWindowBgAlpha(kBackdropAlpha);
    bool open = true;
    ImGui::Begin("Debug console (F1)", &open,
                 ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse);
    if (ImGui::BeginTabBar("Pages")) {
        ShowTab("Options", ShowOptions);
        ShowTab("Log", ShowLog);
        ImGui::EndTabBar();
    }
    ImGui::End();
    ImGui::Render();
    // The window's close button clears open. Hiding waits until after Render, so this frame still
    // has its draw data.
    if (!open) DebugConsole::SetVisible(false);

    io.MouseDown[0] = mouseHeld_;
    for (const int key : releasedKeys_) io.KeysDown[key] = false;
    releasedKeys_.clear();
}

void ConsoleView::Submit(DrawList& list) {
    const ImDrawData* data = ImGui::GetDrawData();
    // There is no draw data until Update has rendered a frame.
    if (!data) return;
    for (const ImDrawList* source : std::span(data->CmdLists, data->CmdListsCount)) {
        vertices_.clear();
        for (const ImDrawVert& vertex : source->VtxBuffer) {
            const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
            vertices_.push_back({.position = {ToCanvas(vertex.pos.x, vertex.pos.y), 0},
                                 .uv = {vertex.uv.x, vertex.uv.y},
                                 .color = Color32::From({color.x, color.y, color.z, color.w})});
        }
        for (const ImDrawCmd& command : source->CmdBuffer) {
            // Each command draws a slice of the list's shared index buffer, so the full set of
            // vertices goes along with each slice.
            const ImDrawIdx* first = source->IdxBuffer.Data + command.IdxOffset;
            indices_.assign(first, first + command.ElemCount);
            const ImVec4& clip = command.ClipRect;
            // ClipRect holds left, top, right and bottom with y running down, so its bottom gives
            // the lower corner after the flip. On a canvas 1000 units high, top 100 and bottom 300
            // become 800 and 400.
            list.AddOverlay(vertices_, indices_, font_, Blend::Alpha,
                            Rect{ToCanvas(clip.x, clip.w), ToCanvas(clip.z, clip.y)});
        }
    }
}

}  // namespace sudsway::platform
