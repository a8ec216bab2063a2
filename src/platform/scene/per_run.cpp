/*
 * Keeps one App's values by slot number, with slots_ for direct lookup and values_ owning them in
 * creation order, so that Clear can destroy from the back.
 */
#include "platform/scene/per_run.h"

#include <atomic>

#include "platform/scene/app.h"

namespace sudsway::platform {

RunStorage& RunStorage::Current() {
    return App::Current().storage_;
}

std::size_t RunStorage::NewSlot() {
    static std::atomic<std::size_t> next = 0;
    return next++;
}

void* RunStorage::Put(std::size_t slot, std::shared_ptr<void> value) {
    if (slot >= slots_.size()) slots_.resize(slot + 1);
    slots_[slot] = value.get();
    values_.emplace_back(slot, std::move(value));
    return slots_[slot];
}

void RunStorage::Clear() {
    // A destructor may use other statics, and even bring one back.
    while (!values_.empty()) {
        auto [slot, value] = std::move(values_.back());
        values_.pop_back();
        // The slot is nulled only afterwards, so the value can still be found while its destructor
        // runs.
        value.reset();
        slots_[slot] = nullptr;
    }
}

}  // namespace sudsway::platform
