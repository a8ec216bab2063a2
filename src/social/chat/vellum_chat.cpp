/*
 * Runs the single chat connection and restores it after a loss. ConnectAsync leads to Connect,
 * which builds the client if there is none, makes the URL and hands over to Open; that waits for
 * the first status and then joins the personal channel. Later status changes reach HandleStatus,
 * which starts a ReconnectionLoop on a loss, and the loop calls Connect again. `connecting_` and
 * `isAttemptingReconnection` keep these paths from overlapping, and the cancellation source tells
 * a loop that its work is over.
 */
#include "social/chat/vellum_chat.h"

#include "platform/text/strings.h"
#include "sdk/vellum_core.h"
#include "social/chat/busy_mark.h"
#include "social/chat/platform_web_socket_client.h"
#include "social/endpoints.h"
#include "social/exceptions.h"
#include "social/jwt_helper.h"
#include "social/social.h"
#include "social/transport/sdk_core.h"

namespace sudsway::social::chat {
namespace {

constexpr ChatLog kLog{"VellumChat"};
constexpr double kConnectTimeoutSeconds = 15;

// The exception does not reach the caller of ConnectAsync: Connect catches it, logs it and gives
// false.
std::string RequireSocialId() {
    std::string socialId = Social::Instance().GetPlayer().socialId;
    if (!socialId.empty()) return socialId;
    kLog.Error("ConnectAsync: Player social ID is empty.");
    throw std::logic_error("Player social ID is empty for ConnectAsync.");
}

// An environment other than Production gets the development hosts. The token is made anew at each
// call, so every reconnection attempt carries its own. Since the result contains it, pass the URL
// through WithoutToken before logging.
std::string ChatUrl(const std::string& socialId) {
    const bool isProduction = Social::Instance().SocialConfig().vellumEnvironment == sdk::VellumEnvironment::Production;
    const Endpoints& endpoints = isProduction ? SocialConst() : SocialConstDev();
    // The first folder of the path would be taken for the missing host, and be handed the token.
    if (endpoints.hosts.chat.empty()) throw ConnectionException("No chat host is set.");

    const sdk::VellumCore& core = RequireCore();
    const std::string token = JwtHelper::GenerateJwtToken(core.userId, core.gameID, core.gameSecret);
    return fmt::format("{}/ws/vs?social_id={}&token={}", endpoints.ChatEp, UrlEscape(socialId), token);
}

class Connection final : public Object {
public:
    std::unique_ptr<ChatClient> client;
    // True from the loss that starts a loop until a connected status arrives or the loop ends
    // uncancelled. While it is set, HandleStatus starts no second loop and Connect leaves the
    // count and the cancellation source alone.
    bool isAttemptingReconnection = false;

    Task<bool> Connect();

private:
    void Initialize();
    Task<bool> Open(std::string url, std::string socialId);
    Task<> ConnectInternalAsync(std::string url, std::string bearer, CancellationToken token);
    void HandleStatus(const ConnectionStatusEventArgs& status);
    void HandleError(const ErrorEventArgs& error) const;
    Task<> ReconnectionLoop(CancellationToken token);
    Task<> AttemptReconnections(CancellationToken token);

    // Set while Open is waiting for its attempt. It turns away a second Connect and keeps a failed
    // attempt from being taken for a lost connection.
    BusyMark connecting_;
    // Attempts begun since the last loss. A connected status, a new loss or a Connect from outside
    // the loop puts it back to 0.
    int reconnectionAttempts_ = 0;
    // Belongs to the newest loop. Each loop gets a new source, because a cancelled one would stop
    // it at once.
    CancellationSource reconnectionCts_;
};

// Does not throw on a standard exception. The client is then null again, even if it was already
// partly subscribed, so the next Connect starts over from the beginning.
void Connection::Initialize() {
    kLog.Info("Initialize called");
    try {
        kLog.Info("Creating WebSocket client instance...");
        auto socket = std::make_unique<PlatformWebSocketClient>();
        socket->OnError.Subscribe(this,
                                  [](const std::string& error) { kLog.Error("Native WebSocket error: {}", error); });

        kLog.Info("Creating ChatClient instance...");
        // The client takes over the socket here, so the subscription to the socket's own OnError
        // has to come before this.
        client = std::make_unique<ChatClient>(std::move(socket));
        client->ConnectionStatusChanged.Subscribe(this, &Connection::HandleStatus);
        client->ErrorOccurred.Subscribe(this, &Connection::HandleError);
        kLog.Info("Initialized successfully");
    } catch (const std::exception& error) {
        kLog.Error("Initialization failed: {}", error.what());
        kLog.Info("Cleaning up resources");
        client.reset();
    }
}

// False does not always mean a failed attempt: it is also the answer while another connect is in
// progress. An open connection gives true without a new attempt.
Task<bool> Connection::Connect() {
    kLog.Info("ConnectAsync called");
    if (!client) {
        kLog.Info("ConnectAsync: Not initialized, initializing now");
        Initialize();
    }
    if (!client) {
        kLog.Error("ConnectAsync: Initialization failed");
        co_return false;
    }
    // A connect of the reconnection loop leaves its count alone.
    if (!isAttemptingReconnection) {
        // A connect from outside the loop makes any earlier loop's token invalid, so that a loop
        // still unwinding leaves the state alone.
        reconnectionCts_.Cancel();
        reconnectionAttempts_ = 0;
    }
    if (connecting_.isSet()) {
        kLog.Info("ConnectAsync: Connection already in progress.");
        co_return false;
    }
    if (VellumChat::IsOpen()) {
        kLog.Info("ConnectAsync: Already connected.");
        co_return true;
    }

    // Catches what is thrown before the attempt begins, such as a missing social ID or chat host.
    // Open deals with errors of the attempt itself.
    try {
        const std::string socialId = RequireSocialId();
        const Task<bool> opening = Open(ChatUrl(socialId), socialId);
        co_return co_await opening;
    } catch (const std::exception& error) {
        kLog.Error("ConnectAsync: Pre-connection error: {}", error.what());
        co_return false;
    }
}

// Gives whether the socket opened, not whether the channel was joined: `connected` is set before
// the join, so an error in joining is logged and the result is still true. The strings are taken
// by value because they must last across the awaits.
Task<bool> Connection::Open(std::string url, std::string socialId) {
    kLog.Info("Connecting to WebSocket: {}", WithoutToken(url));
    std::shared_ptr<void> mark = connecting_.Set();
    const CancellationSource timeout;
    // One limit of 15 seconds covers both waits of ConnectInternalAsync, the connect call and the
    // first status, rather than 15 for each.
    timeout.CancelAfter(kConnectTimeoutSeconds);

    bool connected = false;
    try {
        // The server takes the social id as the bearer value, and the token from the URL.
        const Task<> opening = ConnectInternalAsync(url, socialId, timeout.token());
        co_await opening;
        connected = VellumChat::IsOpen();
        if (connected) {
            kLog.Info("ConnectAsync: Connection successful.");
            // From here on a loss must start the reconnection.
            mark.reset();
            const Task<> joining = client->JoinChannelAsync(PersonalChannel(socialId));
            co_await joining;
        } else {
            kLog.Error("ConnectAsync: ConnectInternalAsync completed but state is {}.",
                       NameOf(client->ConnectionState()));
        }
    } catch (const OperationCancelled&) {
        kLog.Error("ConnectAsync: Connection attempt timed out.");
        // The time-out has only ended the waiting, so the attempt itself is given up here before
        // the next one can start.
        client->AbortConnect();
    } catch (const std::exception& error) {
        kLog.Error("ConnectAsync: Error during connection attempt: {}", error.what());
    }
    co_return connected;
}

// Turns the client's status event into something that can be awaited. It returns only if the first
// status says connected; a refusal is thrown as ConnectionException and a time-out as
// OperationCancelled, which Open tells apart.
Task<> Connection::ConnectInternalAsync(std::string url, std::string bearer, CancellationToken token) {
    const TaskSource<ConnectionStatusEventArgs> firstStatus;
    Object listener;
    // Subscribed before ConnectAsync is called, so a status raised during that call is not missed.
    client->ConnectionStatusChanged.Subscribe(
        &listener, [firstStatus](const ConnectionStatusEventArgs& status) { firstStatus.SetResult(status); });
    try {
        const Task<> attempt = client->ConnectAsync(url, bearer).WithCancellation(token);
        co_await attempt;
        // A socket that cannot connect reports no status, so such an attempt lasts until the time-out.
        const auto reported = firstStatus.task().WithCancellation(token);
        const ConnectionStatusEventArgs status = co_await reported;
        if (!status.IsConnected) {
            throw ConnectionException("ConnectInternalAsync: WebSocket connection failed. Reason from ChatClient: " +
                                      status.Reason);
        }
        kLog.Info("ConnectInternalAsync: Connection reported as successful by ChatClient.");
    } catch (const std::exception& error) {
        // A time-out is left out here, since Open logs it.
        if (!token.isCancelled()) kLog.Error("ConnectInternalAsync: Exception: {}", error.what());
        throw;
    }
}

// Only logs. Reconnection is started by a status change, not by an error.
void Connection::HandleError(const ErrorEventArgs& error) const {
    kLog.Error("ChatClient Error: {} - {}. Current State: {}", error.Title, error.Message,
               NameOf(client->ConnectionState()));
}

// A connected status ends any reconnection. A lost one starts a loop only if no connect is in
// progress and no loop is running; otherwise it is just logged, as the running attempt or loop
// already handles it.
void Connection::HandleStatus(const ConnectionStatusEventArgs& status) {
    kLog.Info(
        "HandleChatClientConnectionStatusChanged: IsConnected={}, Reason='{}'. Current State: {}, "
        "ExplicitDisconnect: False",
        TrueOrFalse(status.IsConnected), status.Reason, NameOf(client->ConnectionState()));
    // A listener that throws must not keep the connection from coming back.
    kLog.Guard("Error in ConnectionStatusChanged handler: ",
               [&] { VellumChat::OnConnectionStatusChanged.Raise(status.IsConnected); });

    if (status.IsConnected) {
        isAttemptingReconnection = false;
        reconnectionAttempts_ = 0;
        // The loop may still be awaiting Connect at this point. The cancelled token is how it
        // later learns that it must not touch the flag and the count.
        reconnectionCts_.Cancel();
        kLog.Info("Connection established. Reconnection process reset.");
    } else if (!connecting_.isSet() && !isAttemptingReconnection) {
        kLog.Info("Connection lost. Initiating reconnection process due to ChatClient status change.");
        reconnectionAttempts_ = 0;
        // Set before the loop starts, because the loop's calls to Connect depend on it.
        isAttemptingReconnection = true;
        reconnectionCts_ = CancellationSource();
        ReconnectionLoop(reconnectionCts_.token()).Forget();
    } else {
        kLog.Info("Skipping reconnection. Initialized=True, Connecting={}, AttemptingRec={}, ExplicitDisc=False",
                  TrueOrFalse(connecting_.isSet()), TrueOrFalse(isAttemptingReconnection));
    }
}

// Started without being awaited, so it catches its errors itself. A cancelled loop leaves the
// shared state as it is.
Task<> Connection::ReconnectionLoop(CancellationToken token) {
    kLog.Info("Starting Reconnection Loop.");
    try {
        const Task<> attempts = AttemptReconnections(token);
        co_await attempts;
    } catch (const OperationCancelled&) {
        kLog.Info("Reconnection delay task was cancelled.");
    } catch (const std::exception& error) {
        kLog.Error("Error in reconnection loop: {}", error.what());
    }
    // A success has reset the state, which may by now belong to a newer loop.
    if (token.isCancelled()) co_return;
    // Lets a later loss start a new loop, whether this one used up its attempts, found itself
    // needless or met an error.
    isAttemptingReconnection = false;
    if (reconnectionAttempts_ >= VellumChat::MaxReconnectionAttempts) {
        kLog.Error("Max reconnection attempts reached. Stopping reconnection process.");
    }
}

Task<> Connection::AttemptReconnections(CancellationToken token) {
    const auto isNeedless = [this] { return VellumChat::IsOpen() || connecting_.isSet(); };
    const auto describe = [this] {
        return fmt::format("Open={}, ExplicitDisconnect=False, IsConnecting={}", TrueOrFalse(VellumChat::IsOpen()),
                           TrueOrFalse(connecting_.isSet()));
    };

    while (reconnectionAttempts_ < VellumChat::MaxReconnectionAttempts && !token.isCancelled()) {
        if (isNeedless()) co_return kLog.Info("Reconnection loop stopping: {}", describe());

        // Counted before the wait, so the first attempt is number 1 and its delay is not shifted.
        const int attempt = ++reconnectionAttempts_;
        // The delay doubles with each attempt: 2000, 4000, 8000 and 16000 ms. The fifth would be
        // 32000 and is capped at 30000.
        const int delayMs =
            std::min(VellumChat::ReconnectionBaseDelayMs << (attempt - 1), VellumChat::ReconnectionMaxDelayMs);
        kLog.Info("Reconnection attempt {}/{}. Waiting {}ms.", attempt, VellumChat::MaxReconnectionAttempts, delayMs);
        const Task<> pause = Delay(delayMs / 1000.0, token);
        co_await pause;
        // Asked again because another connect may have begun or succeeded during the wait.
        if (isNeedless())
            co_return kLog.Info("Reconnection loop stopping after delay: Cancelled=False, {}", describe());

        kLog.Info("Reconnection Loop: Attempting ConnectAsync (attempt {}).", attempt);
        // Goes through the same Connect as outside callers. With the flag set, it neither cancels
        // this loop's token nor resets the count.
        const Task<bool> connecting = Connect();
        const bool connected = co_await connecting;
        if (connected) co_return kLog.Info("Reconnection Loop: ConnectAsync reported success.");
        kLog.Info("Reconnection Loop: ConnectAsync attempt {} failed.", attempt);
    }
}

const PerRun<Connection> connection;

}  // namespace

ChatClient* VellumChat::Client() {
    return connection->client.get();
}

ChatClient& VellumChat::RequireClient() {
    if (!Client()) throw ConnectionException("The chat has not been initialized.");
    return *Client();
}

// Without a client this counts as Closed, so IsOpen can be asked before the first ConnectAsync.
WebSocketState VellumChat::ConnectionState() {
    return Client() ? Client()->ConnectionState() : WebSocketState::Closed;
}

bool VellumChat::IsAttemptingReconnection() {
    return connection->isAttemptingReconnection;
}

Task<bool> VellumChat::ConnectAsync() {
    return connection->Connect();
}

}  // namespace sudsway::social::chat
