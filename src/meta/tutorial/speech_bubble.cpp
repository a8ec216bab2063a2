/*
 * Shifts a bubble sideways by half its current width: one that is 200 wide sits at x -100, 0 or
 * 100 for left, middle and right.
 */
#include "meta/tutorial/speech_bubble.h"

#include "platform/ui/rect_transform.h"

namespace sudsway::meta {

void SpeechBubble::SetLocation(SpeechBubbleLocation newLocation) {
    location = newLocation;
    const float halfWidth = bubble->rect().size().x / 2;
    float x = 0;
    if (location == SpeechBubbleLocation::left) x = -halfWidth;
    if (location == SpeechBubbleLocation::right) x = halfWidth;
    bubble->node().SetLocalPosition({x, 0, 0});
}

}  // namespace sudsway::meta
