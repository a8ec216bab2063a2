/*
 * Gives each Object a counted Lifeline that can outlast it, which is how a Ref learns that its
 * target is gone. While a CloneScope exists, originals' lifelines link to those of their copies,
 * so copied Refs are redirected; its destructor removes the links.
 */
#include "platform/scene/object.h"

#include <stdexcept>

#include "platform/scene/clone_scope.h"

namespace sudsway::platform {

void Lifeline::Release(Lifeline* line) {
    if (--line->users == 0) delete line;
}

Object::Object() : lifeline_(Lifeline::Hold(new Lifeline{this})) {}

Object::Object(const Object& original) {
    Lifeline* expected = original.lifeline_->copy;
    // A line made by Expect has no object yet and is adopted here, so Refs redirected to it before
    // this copy existed now reach it.
    lifeline_ = Lifeline::Hold(expected && !expected->object ? expected : new Lifeline);
    lifeline_->object = this;
}

Object::~Object() {
    lifeline_->object = nullptr;
    Lifeline::Release(lifeline_);
}

void ThrowNullRef() {
    throw std::logic_error("A reference that is null or destroyed was followed.");
}

CloneScope::~CloneScope() {
    for (Lifeline* original : originals_) Lifeline::Release(std::exchange(original->copy, nullptr));
}

void CloneScope::Pair(const Object& original, const Object& copy) {
    original.lifeline_->copy = Lifeline::Hold(copy.lifeline_);
    originals_.push_back(original.lifeline_);
}

void CloneScope::Expect(const Object& original) {
    original.lifeline_->copy = Lifeline::Hold(new Lifeline);
    originals_.push_back(original.lifeline_);
}

}  // namespace sudsway::platform
