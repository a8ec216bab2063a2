/*
 * Keeps a registry of named options, each tied to an owner, and reads and sets them all as
 * doubles. The Add methods wrap typed callbacks into that form and hand them to Register; the
 * console page takes copies through Options, while Trigger, Value and SetValue look one up by name
 * through Find. Init and the visibility flag are separate from the registry.
 */
#include "platform/desktop/debug_console.h"

#include <fmt/core.h>

#include "platform/math.h"
#include "platform/scene/per_run.h"

namespace sudsway::platform {
namespace {

struct OwnedOption {
    Ref<Object> owner;
    DebugOption option;
};

const PerRun<bool> initialized;
const PerRun<bool> shown;
const PerRun<std::vector<OwnedOption>> registry;

void Register(Object* owner, DebugOption option) {
    // Entries of vanished owners are swept out only when an option is added, so readers must still
    // check the owner themselves.
    std::erase_if(*registry, [](const OwnedOption& entry) { return !entry.owner; });
    registry->push_back({owner, std::move(option)});
}

/// A copy, since using an option may add others.
DebugOption Find(std::string_view name) {
    // When two live options share a name, the one added first is found; the category plays no
    // part.
    for (const OwnedOption& entry : *registry) {
        if (entry.owner && entry.option.name == name) return entry.option;
    }
    throw std::invalid_argument(fmt::format("The debug console has no option \"{}\"", name));
}

}  // namespace

void DebugConsole::Init() {
    *initialized = true;
}

bool DebugConsole::IsInitialized() {
    return *initialized;
}

bool DebugConsole::IsVisible() {
    return *shown;
}

void DebugConsole::SetVisible(bool visible) {
    *shown = visible && *initialized;
}

void DebugConsole::AddAction(Object* owner, std::string category, std::string name, std::function<void()> action) {
    // The setter ignores its number, so even setting 0 runs the action.
    Register(owner, {DebugOption::Kind::Action, std::move(category), std::move(name), [] { return 0.0; },
                     [action = std::move(action)](double) { action(); }});
}

void DebugConsole::AddBool(Object* owner, std::string category, std::string name, std::function<bool()> get,
                           std::function<void(bool)> set) {
    // Anything but 0 counts as true, and a bool from get reads back as 0 or 1.
    Register(owner, {DebugOption::Kind::Bool, std::move(category), std::move(name), std::move(get),
                     [set = std::move(set)](double value) { set(value != 0); }});
}

void DebugConsole::AddInt(Object* owner, std::string category, std::string name, std::function<int()> get,
                          std::function<void(int)> set) {
    // A double holds every 32-bit int exactly, so a value that is read and set again comes back
    // unchanged.
    Register(owner, {DebugOption::Kind::Int, std::move(category), std::move(name), std::move(get),
                     [set = std::move(set)](double value) { set(RoundToInt(value)); }});
}

void DebugConsole::AddFloat(Object* owner, std::string category, std::string name, std::function<float()> get,
                            std::function<void(float)> set) {
    Register(owner, {DebugOption::Kind::Float, std::move(category), std::move(name), std::move(get), std::move(set)});
}

std::vector<DebugOption> DebugConsole::Options() {
    std::vector<DebugOption> options;
    for (const OwnedOption& entry : *registry) {
        if (entry.owner) options.push_back(entry.option);
    }
    return options;
}

void DebugConsole::Trigger(std::string_view name) {
    // An action ignores the 1, but a Bool of that name would be switched on.
    SetValue(name, 1);
}

double DebugConsole::Value(std::string_view name) {
    return Find(name).get();
}

void DebugConsole::SetValue(std::string_view name, double value) {
    Find(name).set(value);
}

}  // namespace sudsway::platform
