#pragma once

#include "content/screens/kit/kit.h"
#include "core/popups/popup.h"
#include "meta/offers/offer_views.h"

// What the popups of the queue share.

namespace sudsway::content {

/// Builds the frame of `popup` on its node, with a close button that hides it.
PopupFrame FramePopup(core::Popup& popup, std::string title, float height, Color ribbon = theme::kHeader);
/// Named "Video", at the foot of `body`, in a slot of its own that can pulse.
Button& AddOfferButton(Node& body, std::string label);
/// An empty picture on turning rays, centred `depth` under the top of `body`.
Image& AddPrize(Node& body, float depth, float size);
/// A level or a name on a coloured tag.
Text& AddTag(Node& parent, const Placement& placement, Color color);
/// Its centre lies `height` above the foot of `parent`.
meta::BonusStatUI& AddStatLine(Node& parent, float height, std::string_view icon);

}  // namespace sudsway::content
