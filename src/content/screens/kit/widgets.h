#pragma once

#include "content/screens/kit/labels.h"
#include "platform/ui/input_field.h"
#include "platform/ui/tooltip.h"

// Readouts and other small pieces.

namespace sudsway::content {

struct BarParts {
    Image& track;
    /// Set its `fillAmount`, or add a Slider that does.
    Image& fill;
    /// Empty at first.
    Text& label;

    Node& node() const { return track.node(); }
};

/// A progress bar, empty at first.
BarParts AddBar(Node& parent, const Placement& placement, Color color = theme::kGood);

struct PillParts {
    Image& face;
    Text& label;
    Image& icon;

    Node& node() const { return face.node(); }
};

/// A counter: a number on a dark pill, with an icon over its left end.
PillParts AddPill(Node& parent, std::string name, const Placement& placement, std::string_view icon,
                  std::string text = "0");

struct DotParts {
    Image& face;
    Text& label;

    Node& node() const { return face.node(); }
};

/// A red dot on the top right corner of `parent`.
DotParts AddNotificationDot(Node& parent, std::string text = "!");

InputField& AddInputField(Node& parent, std::string name, const Placement& placement, std::string placeholder);

/// Covers `parent` and, when tapped, shows a bubble above it. Add it ahead of any buttons, which then lie over it.
Tooltip& AddTooltip(Node& parent, std::string text = {});

}  // namespace sudsway::content
