#pragma once

#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "sdk/vellum_log.h"

namespace sudsway::social::chat {

/// The SDK's log under one tag. Its lines become breadcrumbs, so they never hold a token, a frame or chat text.
struct ChatLog {
    std::string_view tag;

    template <typename... Args>
    void Info(fmt::format_string<Args...> format, Args&&... args) const {
        sdk::VellumLog::Log(tag, fmt::format(format, std::forward<Args>(args)...));
    }

    template <typename... Args>
    void Error(fmt::format_string<Args...> format, Args&&... args) const {
        sdk::VellumLog::LogError(tag, fmt::format(format, std::forward<Args>(args)...));
    }

    /// Runs `call`; an error from it is logged after `prefix` and goes no further.
    template <typename Call>
    void Guard(std::string_view prefix, Call call) const {
        try {
            call();
        } catch (const std::exception& error) {
            Error("{}{}", prefix, error.what());
        }
    }
};

/// `url` with the value of its "token" query member left out.
std::string WithoutToken(std::string_view url);

constexpr std::string_view TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace sudsway::social::chat
