#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/object.h"

namespace sudsway::platform {

/// A value that a tester can change, or a button.
struct DebugOption {
    enum class Kind { Action, Bool, Int, Float };

    Kind kind;
    std::string category, name;
    /// A bool is 0 or 1. An action reads as 0, and setting it runs it.
    std::function<double()> get;
    std::function<void(double)> set;
};

/// The testers' console of the running App: a page of options and the log. F1 shows it, but only after Init.
class DebugConsole {
public:
    static void Init();
    static bool IsInitialized();
    static bool IsVisible();
    /// Does nothing before Init.
    static void SetVisible(bool visible);

    // An option may be added before Init, and lasts as long as its owner. Values are read whenever they are shown.
    static void AddAction(Object* owner, std::string category, std::string name, std::function<void()> action);
    static void AddBool(Object* owner, std::string category, std::string name, std::function<bool()> get,
                        std::function<void(bool)> set);
    static void AddInt(Object* owner, std::string category, std::string name, std::function<int()> get,
                       std::function<void(int)> set);
    static void AddFloat(Object* owner, std::string category, std::string name, std::function<float()> get,
                         std::function<void(float)> set);

    /// In the order in which they were added.
    static std::vector<DebugOption> Options();

    // What a tester does, by the option's name. They throw when there is no such option.
    static void Trigger(std::string_view name);
    static double Value(std::string_view name);
    static void SetValue(std::string_view name, double value);
};

}  // namespace sudsway::platform
