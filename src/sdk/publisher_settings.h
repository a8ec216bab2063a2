#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/fwd.h"

namespace sudsway::sdk {

inline constexpr std::string_view kSdkVersion = "1.0.0";

enum class VellumEnvironment { Development = 0, Production = 1 };

/// The ids by which the publisher and the outside SDKs know this game.
struct VellumThirdPartyIds {
    std::string gameId;
    /// Keys the request signatures. It goes into no log and no file.
    std::string gameSecret;
    std::string bundleName;
    std::string appEventsAppId;
    std::string appEventsClientToken;
    std::string attributionAppKey;
    std::string supportDomain;
    std::string supportAppId;
};

/// How to reach the publisher, a service of the App.
struct PublisherSettings {
    /// Without a slash at its end. Empty when the App's IHttpClient answers in process.
    std::string apiUrl;
    std::string gameName;
    VellumThirdPartyIds ids;
    std::string termsOfServiceUrl;
    std::string privacyPolicyUrl;
    std::string storeUrl;
    /// Attribution event tokens by milestone, such as "rewarded_10".
    std::map<std::string, std::string, std::less<>> attributionTokens;

    /// The App's settings, which are empty unless some were provided.
    static PublisherSettings& Current();

    std::string UrlOf(std::string_view path) const { return apiUrl + std::string(path); }
    /// Empty when the milestone has no token.
    std::string_view TokenOf(std::string_view milestone) const;
};

}  // namespace sudsway::sdk
