/*
 * Works out the trigger events of one step from the colliders that moved. Step has FindEntries
 * sweep them against their neighbours, then tests the known pairs again at their final poses, and
 * only at the end adds the new pairs to the overlaps. The overlaps point straight at the proxies,
 * so a proxy has to go through Forget before it is destroyed.
 */
#include "platform/physics/trigger_tracker.h"

namespace sudsway::platform {
namespace {

// Reads only the row of `a`, so the table must be symmetric for the order not to matter.
bool CanReport(const ColliderProxy& a, const ColliderProxy& b, const LayerTable& layers) {
    // Different bodies also means that there is at least one.
    return a.body != b.body && (a.trigger || b.trigger) && a.shape && b.shape && (layers[a.layer] & MaskOf(b.layer));
}

}  // namespace

void TriggerTracker::Step(std::span<ColliderProxy* const> moved, ColliderTree& tree, const LayerTable& layers,
                          std::vector<ContactEvent>& events) {
    // Found ahead of the exits, or a pair that parts would be met again at the start of its sweep.
    const auto entries = FindEntries(moved, tree, layers);

    events.clear();
    for (auto at = overlaps_.begin(); at != overlaps_.end();) {
        const ColliderProxy& a = *at->second.first;
        const ColliderProxy& b = *at->second.second;
        // The exchange stands first so that it runs even when a collider moved. A pair that
        // entered in the last step is thus tested once more, and leaves if it was only passed
        // through.
        const bool inDoubt = std::exchange(at->second.isNew, false) || a.moved || b.moved;
        if (inDoubt && !(CanReport(a, b, layers) && a.shape->Touches(a.pose, *b.shape, b.pose))) {
            events.push_back({Node::Contact::TriggerExit, at->first});
            at = overlaps_.erase(at);
        } else {
            ++at;
        }
    }

    for (const auto& [event, overlap] : entries) events.push_back(event);
    // New pairs aren't in the map yet, so none gets an enter and a stay in the same step.
    for (const auto& [pair, overlap] : overlaps_) events.push_back({Node::Contact::TriggerStay, pair});
    for (const auto& [event, overlap] : entries) overlaps_.emplace(event.pair, overlap);
}

std::vector<std::pair<ContactEvent, TriggerTracker::Overlap>> TriggerTracker::FindEntries(
    std::span<ColliderProxy* const> moved, ColliderTree& tree, const LayerTable& layers) const {
    std::vector<std::pair<ContactEvent, Overlap>> entries;
    for (const ColliderProxy* mover : moved) {
        if (!mover->shape) continue;
        for (const ColliderProxy* other : tree.Near(mover->sweptBounds(), layers[mover->layer])) {
            // When both have moved, the older one looks after the pair.
            if (!CanReport(*mover, *other, layers) || (other->moved && other->id < mover->id)) continue;
            // The lower id comes first, so a pair has the same key whichever of the two moved.
            const ColliderProxy& a = mover->id < other->id ? *mover : *other;
            const ColliderProxy& b = mover->id < other->id ? *other : *mover;
            const ColliderPair pair{a.id, b.id};
            if (overlaps_.contains(pair)) continue;
            // Subtracting the travels lets `b` stand still at its final pose: 3 against 1 in the
            // same direction is a sweep of 2.
            if (const auto time = a.shape->FirstTouch(a.pose, a.travel() - b.travel(), *b.shape, b.pose)) {
                entries.push_back({{Node::Contact::TriggerEnter, pair, *time}, {&a, &b}});
            }
        }
    }
    // Equal times are ordered by pair, which keeps the result independent of the order in which
    // the tree finds things.
    std::ranges::sort(entries, {}, [](const auto& entry) { return std::pair(entry.first.time, entry.first.pair); });
    return entries;
}

void TriggerTracker::Forget(const ColliderProxy& proxy) {
    std::erase_if(overlaps_,
                  [&](const auto& entry) { return entry.second.first == &proxy || entry.second.second == &proxy; });
}

}  // namespace sudsway::platform
