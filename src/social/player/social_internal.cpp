/*
 * Holds the local player's profile, in memory and in the saved store, and keeps both in step with
 * the server. Init asks the server for the profile; when no reply comes, it falls back on the
 * saved one. SetPlayer is where the server's answers to Init and UpdatePlayer enter, while other
 * players' profiles go through the separate cache.
 */
#include "social/player/social_internal.h"

namespace sudsway::social {
namespace {

constexpr std::string_view kTag = "Social";
constexpr std::string_view kPlayerKey = "PlayerDataStoreKey";

void Fail(const ErrorCallback& onError, const std::string& error) {
    Notify(onError, error);
    sdk::VellumLog::LogError(kTag, error);
}

}  // namespace

void SocialInternal::Init(const social::SocialConfig& socialConfig, Callback<> onSuccess, ErrorCallback onError) {
    config_ = socialConfig;
    if (isInitialized_) return Fail(onError, "Multiple init requested");

    const auto onResponse = [this, onSuccess](const GenericResponse<Player>& reply) {
        SetPlayer(reply.data);
        Notify(onSuccess);
        isInitialized_ = true;
    };
    // A refusal is an answer from the server, so it fails Init even when a saved profile exists.
    const auto onRefusal = [onError](const std::string& message) { Fail(onError, message); };
    const auto onNoReply = [=, this](const std::string& error) { StartOffline(error, onSuccess, onError); };
    StartOnCore(socialOps_.GetPlayer(onResponse, MessageTo(onRefusal), onNoReply));
}

void SocialInternal::StartOffline(const std::string& error, const Callback<>& onSuccess, const ErrorCallback& onError) {
    sdk::VellumLog::LogError(kTag, error);
    // Stays false although the start may succeed, so a later Init can still reach the server.
    isInitialized_ = false;
    // An empty social id means that no usable profile was saved, and there is nothing to start
    // with.
    if (GetPlayerAsync().socialId.empty()) return Fail(onError, error);
    Notify(onSuccess);
}

const Player& SocialInternal::GetPlayerAsync() {
    // The store is read at most once; without a saved profile an empty player takes its place.
    if (!player_) player_ = Load<Player>(kPlayerKey).value_or(Player());
    return *player_;
}

void SocialInternal::SetPlayer(const std::optional<Player>& player) {
    // A reply without a player leaves the known profile and the saved one as they are.
    if (!player) return;
    player_ = player;
    Save(kPlayerKey, *player);
}

void SocialInternal::GetPlayer(const std::string& socialId, Callback<const std::optional<Player>&> response,
                               ErrorCallback onFailed, ErrorCallback onError, bool forceRefresh) {
    playerCache_.GetPlayer(socialId, std::move(response), std::move(onFailed), std::move(onError), forceRefresh);
}

void SocialInternal::UpdatePlayer(const Player& newPlayer, Callback<> onSuccess, ErrorCallback onFailed,
                                  ErrorCallback onError) {
    // Keeps the profile that the server returns, not `newPlayer`, so local data changes only after
    // the save is accepted.
    const auto onSaved = [this, onSuccess](const std::optional<Player>& player) {
        SetPlayer(player);
        Notify(onSuccess);
    };
    const auto onResponse = [=](const GenericResponse<Player>& reply) { HandleResponse(reply, onSaved, onError); };
    StartOnCore(socialOps_.UpdatePlayer(newPlayer, onResponse, MessageTo(std::move(onFailed)), onError));
}

}  // namespace sudsway::social
