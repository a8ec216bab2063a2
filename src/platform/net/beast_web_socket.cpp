#include "platform/net/beast_web_socket.h"

#include <deque>

#include <curl/curl.h>

#include "platform/net/socket_link.h"
#include "platform/scene/app.h"

namespace sudsway::platform {
namespace {

constexpr const char* kAborted = "The connection was aborted";
constexpr const char* kNotOpen = "The connection is not open";

std::optional<SocketAddress> ParseAddress(const std::string& url) {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl_url(), curl_url_cleanup);
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) return {};
    const auto part = [&](CURLUPart which, const char* fallback = "") {
        char* text = nullptr;
        std::string result = curl_url_get(parsed.get(), which, &text, 0) == CURLUE_OK ? text : fallback;
        curl_free(text);
        return result;
    };

    const std::string scheme = part(CURLUPART_SCHEME);
    const std::string host = part(CURLUPART_HOST);
    if ((scheme != "ws" && scheme != "wss") || host.empty()) return {};
    const bool isSecure = scheme == "wss";
    const std::string query = part(CURLUPART_QUERY);
    return SocketAddress{isSecure, host, part(CURLUPART_PORT, isSecure ? "443" : "80"),
                         part(CURLUPART_PATH, "/") + (query.empty() ? "" : '?' + query)};
}

std::exception_ptr Failure(const std::string& error) {
    return std::make_exception_ptr(WebSocketError(error));
}

template <typename T = void>
Task<T> Failed(const std::string& error) {
    const TaskSource<T> source;
    source.SetFailure(Failure(error));
    return source.task();
}

void Settle(const TaskSource<>& source, const std::string& error) {
    if (error.empty()) {
        source.SetResult();
    } else {
        source.SetFailure(Failure(error));
    }
}

/// The main thread's half of a connection. Whoever calls it holds it, since a waiter may destroy the socket.
class Connection final : public ISocketListener {
public:
    SocketState state = SocketState::None;
    std::shared_ptr<ISocketLink> link;
    TaskSource<> connecting;
    TaskSource<> closing;
    std::deque<TaskSource<>> sending;

    Task<WebSocketPart> Receive(std::size_t maxBytes, const CancellationToken& token) {
        if (state != SocketState::Open && state != SocketState::CloseSent) return Failed<WebSocketPart>(kNotOpen);
        if (receiving_ && !receiving_->isDone()) return Failed<WebSocketPart>("A receive is already waiting");
        const TaskSource<WebSocketPart> source;
        receiving_ = source;
        maxBytes_ = std::max<std::size_t>(maxBytes, 1);
        cancellation_ = token.Register([source] { source.SetCancelled(); });
        Deliver();
        return source.task();
    }

    void CutLink() {
        if (link) std::exchange(link, nullptr)->Abort();
        if (state != SocketState::Closed) state = SocketState::Aborted;
    }

    void FailWaiters(const std::string& error) {
        Settle(connecting, error);
        for (const TaskSource<>& send : std::exchange(sending, {})) Settle(send, error);
        if (receiving_) receiving_->SetFailure(Failure(error));
        Settle(closing, error);
    }

private:
    void OnConnected(const std::string& error) override {
        if (state != SocketState::Connecting) return;
        state = error.empty() ? SocketState::Open : SocketState::Closed;
        Settle(connecting, error);
    }

    void OnSent(const std::string& error) override {
        if (sending.empty()) return;
        const TaskSource<> send = sending.front();
        sending.pop_front();
        Settle(send, error);
    }

    void OnReceived(WebSocketPart part) override {
        inbox_.push_back(std::move(part));
        Deliver();
    }

    void OnLost(const std::string& error) override {
        loss_ = error;
        Deliver();
    }

    void OnClosed(const std::string& error) override {
        if (state != SocketState::CloseSent) return;
        state = error.empty() ? SocketState::Closed : SocketState::Aborted;
        if (!error.empty()) return FailWaiters(error);
        if (receiving_) receiving_->SetResult(WebSocketPart{.kind = WebSocketPart::Kind::Close});
        closing.SetResult();
    }

    void Deliver() {
        if (!link || !receiving_ || receiving_->isDone()) return;
        if (inbox_.empty()) {
            if (loss_.empty()) return;
            CutLink();
            return FailWaiters(loss_);
        }
        WebSocketPart part = TakePart();
        if (part.kind == WebSocketPart::Kind::Close) {
            state = SocketState::Closed;
            closing.SetResult();
        }
        receiving_->SetResult(std::move(part));
    }

    WebSocketPart TakePart() {
        WebSocketPart& next = inbox_.front();
        if (next.bytes.size() > maxBytes_) {
            WebSocketPart head{next.kind, next.bytes.substr(0, maxBytes_), false};
            next.bytes.erase(0, maxBytes_);
            return head;
        }
        WebSocketPart whole = std::move(next);
        inbox_.pop_front();
        link->Acknowledge();
        return whole;
    }

    std::deque<WebSocketPart> inbox_;
    std::string loss_;
    std::optional<TaskSource<WebSocketPart>> receiving_;
    std::size_t maxBytes_ = 0;
    std::shared_ptr<void> cancellation_;
};

Task<> FailWaitersNextFrame(std::shared_ptr<Connection> connection) {
    co_await NextFrame();
    connection->FailWaiters(kAborted);
}

class BeastWebSocket final : public IWebSocket {
public:
    BeastWebSocket(std::shared_ptr<SocketThread> thread, WebSocketOptions options)
        : thread_(std::move(thread)), options_(std::move(options)) {}

    ~BeastWebSocket() override {
        connection_->CutLink();
        // Not now: a waiter may belong to the half-destroyed owner of this socket.
        if (App::Exists()) FailWaitersNextFrame(connection_).Forget();
    }

    SocketState state() const override { return connection_->state; }

    Task<> Connect(std::string url) override {
        if (state() != SocketState::None) return Failed("The socket has been used already");
        const std::optional<SocketAddress> address = ParseAddress(url);
        if (!address || !AreHeadersWellFormed(options_.headers)) {
            connection_->state = SocketState::Closed;
            // The URL may carry a token, so it is not quoted.
            return Failed(address ? "A request header is malformed" : "The URL is not a websocket address");
        }
        connection_->state = SocketState::Connecting;
        connection_->link = thread_->Connect(*address, options_, connection_);
        return connection_->connecting.task();
    }

    Task<> SendText(std::string text) override {
        if (state() != SocketState::Open) return Failed(kNotOpen);
        connection_->link->Send(std::move(text));
        return connection_->sending.emplace_back().task();
    }

    Task<WebSocketPart> Receive(std::size_t maxBytes, CancellationToken token) override {
        const auto connection = connection_;
        return connection->Receive(maxBytes, token);
    }

    Task<> Close(int status, std::string description) override {
        if (state() == SocketState::Open) {
            connection_->state = SocketState::CloseSent;
            connection_->link->Close(status, std::move(description));
        }
        const bool wasAnswered = state() == SocketState::Closed && connection_->closing.isDone();
        return state() == SocketState::CloseSent || wasAnswered ? connection_->closing.task() : Failed(kNotOpen);
    }

    void Abort() override {
        connection_->CutLink();
        const auto connection = connection_;
        connection->FailWaiters(kAborted);
    }

private:
    std::shared_ptr<SocketThread> thread_;
    WebSocketOptions options_;
    std::shared_ptr<Connection> connection_ = std::make_shared<Connection>();
};

}  // namespace

BeastWebSocketFactory::BeastWebSocketFactory(std::filesystem::path caFile)
    : thread_(std::make_shared<SocketThread>(std::move(caFile))) {}

std::unique_ptr<IWebSocket> BeastWebSocketFactory::Create(WebSocketOptions options) {
    return std::make_unique<BeastWebSocket>(thread_, std::move(options));
}

}  // namespace sudsway::platform
