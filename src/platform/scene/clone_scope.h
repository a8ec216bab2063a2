#pragma once

#include <vector>

#include "platform/scene/object.h"

namespace sudsway::platform {

/// While it lives, a copy of a Ref to one of the listed originals points to that original's copy.
class CloneScope {
public:
    CloneScope() = default;
    CloneScope(const CloneScope&) = delete;
    CloneScope& operator=(const CloneScope&) = delete;
    ~CloneScope();

    /// `copy` already exists.
    void Pair(const Object& original, const Object& copy);
    /// The copy will be copy-constructed within this scope.
    void Expect(const Object& original);

private:
    std::vector<Lifeline*> originals_;
};

}  // namespace sudsway::platform
