#pragma once

#include <memory>

namespace sudsway::social::chat {

/// Tells that an operation is under way, however it ends. A task may hold the mark past the end of its owner.
class BusyMark {
public:
    bool isSet() const { return !holder_.expired(); }

    /// The mark is set for as long as the result is kept.
    [[nodiscard]] std::shared_ptr<void> Set() {
        const auto holder = std::make_shared<bool>();
        holder_ = holder;
        return holder;
    }

private:
    std::weak_ptr<void> holder_;
};

}  // namespace sudsway::social::chat
