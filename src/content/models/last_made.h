#pragma once

#include <optional>

namespace sudsway::content {

/// Keeps the last thing made and the number it was made for, so that the same level loaded again (a retry, or the
/// way back from the yard) finds its looks ready. Only one is kept, so the memory does not grow with the levels.
template <typename T>
class LastMade {
public:
    template <typename Make>
    const T& Of(int number, const Make& make) {
        if (!made_ || number_ != number) {
            made_.reset();
            made_ = make(number);
            number_ = number;
        }
        return *made_;
    }

private:
    std::optional<T> made_;
    int number_ = 0;
};

}  // namespace sudsway::content
