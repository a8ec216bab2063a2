#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/math.h"

namespace sudsway::platform {

/// The picture, in canvas units: always 1080 wide, and from 1920 to 2520 high. The origin is at the bottom left.
class Screen {
public:
    static constexpr float kWidth = 1080;
    static constexpr float kMinHeight = 1920;
    static constexpr float kMaxHeight = 2520;
    /// Canvas units per inch of the phone that the canvas stands for.
    static constexpr float kDpi = 460;
    /// Canvas units per density-independent unit, of which an inch has 160.
    static constexpr float kUnitsPerDp = kDpi / 160;

    static Vec2 Size();
    /// Fits the picture to a window and returns where it lies in it, in pixels from the bottom left.
    static Rect FitTo(Vec2 windowPixels);
};

/// A key that edits text, or the text that a key typed.
struct KeyStroke {
    enum class Kind { Text, Backspace, Enter, Escape };

    Kind kind = Kind::Text;
    /// UTF-8.
    std::string text;
};

/// The one finger, in canvas units, and the keyboard, as they are in this frame.
class Input {
public:
    static bool PointerPressed();
    static bool PointerHeld();
    static bool PointerReleased();
    static Vec2 PointerPosition();
    /// The frame after which the present press was made: nothing that came on in a later frame was there to be aimed
    /// at.
    static std::int64_t PressFrame();
    static std::span<const KeyStroke> KeyStrokes();

    // For the window and the playtest driver. A frame takes at most one press or release, so no tap is too quick.
    static void QueuePress(Vec2 position);
    static void QueueMove(Vec2 position);
    static void QueueRelease(Vec2 position);
    static void QueueKey(KeyStroke stroke);
};

}  // namespace sudsway::platform
