#pragma once

#include <functional>
#include <string>
#include <utility>

namespace sudsway::social {

/// Any callback of the client may be left empty.
template <typename... Args>
using Callback = std::function<void(Args...)>;
using ErrorCallback = Callback<const std::string&>;

/// Calls `callback` unless it is empty.
template <typename... Args, typename... Values>
void Notify(const Callback<Args...>& callback, Values&&... values) {
    if (callback) callback(std::forward<Values>(values)...);
}

}  // namespace sudsway::social
