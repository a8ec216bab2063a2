#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/scene/task.h"
#include "sdk/vellum_log.h"

// The steps from which the team and inbox layers compose their tasks and their error policies.

namespace sudsway::social {

/// The outcome of `task`, with its value passed through `shape`.
template <typename T, typename Shape>
Task<std::invoke_result_t<Shape, T>> Shaped(Task<T> task, Shape shape) {
    T value = co_await task;
    co_return shape(std::move(value));
}

/// The outcome of `task`, without its value.
template <typename T>
Task<> Completion(Task<T> task) {
    co_await task;
}

/// True once `task` has succeeded.
inline Task<bool> Succeeded(Task<> task) {
    co_await task;
    co_return true;
}

/// Calls `start` at once and waits for its task. An error of either goes to `handle`, which runs inside the catch
/// block and gives a value or throws. A cancellation is passed on.
template <typename T>
Task<T> Recover(std::function<Task<T>()> start, std::type_identity_t<std::function<T(const std::exception&)>> handle) {
    try {
        const Task<T> task = start();
        co_return co_await task;
    } catch (const OperationCancelled&) {
        throw;
    } catch (const std::exception& error) {
        co_return handle(error);
    }
}

/// A failure is logged after `logText`, and the task completes with T's neutral value.
template <typename Start>
auto OrNeutral(std::string_view tag, std::string logText, Start start) {
    using T = decltype(start().result());
    return Recover<T>(std::move(start), [tag, logText = std::move(logText)](const std::exception& error) {
        sdk::VellumLog::LogError(tag, logText + error.what());
        return T();
    });
}

/// A failure is logged after `logText`, and becomes the inner error of a `Wrapper` that says `message`.
template <typename Wrapper, typename Start>
auto OrWrapped(std::string_view tag, std::string logText, std::string message, Start start) {
    using T = decltype(start().result());
    return Recover<T>(std::move(start), [=](const std::exception& error) -> T {
        sdk::VellumLog::LogError(tag, logText + error.what());
        throw Wrapper(message, std::current_exception());
    });
}

/// The task of `start`. An error in starting it is logged after `logText` and thrown on; a later one is left alone.
template <typename Start>
auto StartLogged(std::string_view tag, const std::string& logText, Start start) {
    try {
        return start();
    } catch (const std::exception& error) {
        sdk::VellumLog::LogError(tag, logText + error.what());
        throw;
    }
}

}  // namespace sudsway::social
