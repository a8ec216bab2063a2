/*
 * Keeps the enabled drawables of a run in one list, each remembering its own slot so that leaving
 * needs no search.
 */
#include "platform/render/drawable.h"

namespace sudsway::platform {
namespace {

const PerRun<std::vector<Drawable*>> shown;

}  // namespace

std::span<Drawable* const> Drawable::All() {
    return *shown;
}

void Drawable::OnEnable() {
    index_ = shown->size();
    shown->push_back(this);
}

void Drawable::OnDisable() {
    std::vector<Drawable*>& all = *shown;
    // The last entry fills the gap, so the order of the list changes.
    all[index_] = all.back();
    all[index_]->index_ = index_;
    all.pop_back();
}

}  // namespace sudsway::platform
