#include "platform/net/socket_link.h"

#include <deque>
#include <thread>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "platform/scene/main_thread.h"

namespace sudsway::platform {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using asio::ip::tcp;
using beast::error_code;

constexpr std::chrono::seconds kConnectLimit{30};
constexpr std::chrono::seconds kCloseLimit{5};
constexpr int kMaxUnusedParts = 256;
constexpr int kSmallestBuffer = 64;

/// TCP with or without TLS as one type, so that Beast is instantiated once. The names are those that Asio asks for.
struct Transport {
    using executor_type = tcp::socket::executor_type;

    asio::ssl::stream<tcp::socket> tls;
    bool isSecure;

    Transport(asio::io_context& io, asio::ssl::context& context, bool secure) : tls(io, context), isSecure(secure) {}

    executor_type get_executor() { return tls.get_executor(); }
    tcp::socket& next_layer() { return tls.next_layer(); }

    template <typename Buffers, typename Handler>
    void async_read_some(const Buffers& buffers, Handler&& handler) {
        if (isSecure) return tls.async_read_some(buffers, std::forward<Handler>(handler));
        next_layer().async_read_some(buffers, std::forward<Handler>(handler));
    }

    template <typename Buffers, typename Handler>
    void async_write_some(const Buffers& buffers, Handler&& handler) {
        if (isSecure) return tls.async_write_some(buffers, std::forward<Handler>(handler));
        next_layer().async_write_some(buffers, std::forward<Handler>(handler));
    }

    /// The close frames have been exchanged by now, so a peer that hangs up rudely is no failure.
    template <typename Handler>
    friend void async_teardown(beast::role_type role, Transport& transport, Handler&& handler) {
        auto done = [handler = std::forward<Handler>(handler)](error_code) mutable { handler(error_code()); };
        if (transport.isSecure) return transport.tls.async_shutdown(std::move(done));
        websocket::async_teardown(role, transport.next_layer(), std::move(done));
    }
};

class BeastLink final : public ISocketLink, public std::enable_shared_from_this<BeastLink> {
public:
    BeastLink(asio::io_context& io, SocketAddress address, WebSocketOptions options,
              std::weak_ptr<ISocketListener> listener)
        : io_(io),
          address_(std::move(address)),
          options_(std::move(options)),
          listener_(std::move(listener)),
          resolver_(io),
          deadline_(io),
          stream_(io, tlsContext_, address_.isSecure),
          incoming_(std::max(options_.receiveBufferSize, kSmallestBuffer), '\0') {}

    void Start(const std::filesystem::path& caFile) {
        Post([this, caFile] {
            DropAfter(kConnectLimit);
            if (address_.isSecure && !RequireCertificate(caFile)) return FinishConnect("Cannot set up TLS");
            resolver_.async_resolve(bareHost(), address_.port, Then(&BeastLink::OnResolved));
        });
    }

    void Send(std::string text) override {
        Post([this, text = std::move(text)]() mutable {
            outgoing_.push_back(std::move(text));
            if (outgoing_.size() == 1) WriteNext();
        });
    }

    void Acknowledge() override {
        Post([this] {
            if (unusedParts_-- == kMaxUnusedParts) Read();
        });
    }

    void Close(int status, std::string description) override {
        description.resize(std::min(description.size(), websocket::reason_string::static_capacity));
        Post([this, status, description] {
            closeReason_.emplace(static_cast<websocket::close_code>(status), description);
            DropAfter(kCloseLimit);
            if (outgoing_.empty()) WriteNext();
        });
    }

    void Abort() override {
        Post([this] { Drop(); });
    }

private:
    /// A completion handler that keeps this link alive.
    template <typename... Args>
    std::function<void(Args...)> Then(void (BeastLink::*step)(Args...)) {
        return std::bind_front(step, shared_from_this());
    }

    void Post(std::function<void()> work) {
        asio::post(io_, [self = shared_from_this(), work = std::move(work)] { work(); });
    }

    template <typename Method, typename Argument>
    void Tell(Method method, Argument argument) {
        mainThread_.Post([listener = listener_, method, argument = std::move(argument)]() mutable {
            if (const auto target = listener.lock()) ((*target).*method)(std::move(argument));
        });
    }

    Transport& transport() { return stream_.next_layer(); }

    std::string bareHost() const {
        const std::string& host = address_.host;
        return host.starts_with('[') ? host.substr(1, host.size() - 2) : host;
    }

    std::string Describe(error_code error) const {
        if (!error) return {};
        return hasTimedOut_ ? "The connection timed out" : error.message();
    }

    bool RequireCertificate(const std::filesystem::path& caFile) {
        error_code error;
        if (caFile.empty()) {
            tlsContext_.set_default_verify_paths(error);
        } else {
            tlsContext_.load_verify_file(caFile.string(), error);
        }
        SSL* tls = transport().tls.native_handle();
        SSL_set_verify(tls, SSL_VERIFY_PEER, nullptr);
        if (error || !SSL_set_min_proto_version(tls, TLS1_2_VERSION)) return false;

        const std::string host = bareHost();
        const bool isIpAddress = X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(tls), host.c_str());
        return isIpAddress || (SSL_set1_host(tls, host.c_str()) && SSL_set_tlsext_host_name(tls, host.c_str()));
    }

    void OnResolved(error_code error, tcp::resolver::results_type endpoints) {
        if (!error && isDropped_) error = asio::error::operation_aborted;
        if (error) return FinishConnect(Describe(error));
        asio::async_connect(transport().next_layer(), endpoints, Then(&BeastLink::OnReached));
    }

    void OnReached(error_code error, tcp::endpoint) {
        if (!error) transport().next_layer().set_option(tcp::no_delay(true), error);
        if (error || !address_.isSecure) return Upgrade(error);
        transport().tls.async_handshake(asio::ssl::stream_base::client, Then(&BeastLink::Upgrade));
    }

    void Upgrade(error_code error) {
        if (error) return FinishConnect(Describe(error));
        stream_.write_buffer_bytes(std::max(options_.sendBufferSize, kSmallestBuffer));
        stream_.auto_fragment(false);
        stream_.set_option(websocket::stream_base::decorator([this](websocket::request_type& request) {
            for (const auto& [name, value] : options_.headers) request.set(name, value);
        }));
        if (options_.keepAliveSeconds > 0) {
            // Beast pings after half of the idle limit.
            const std::chrono::milliseconds idleLimit(std::llround(options_.keepAliveSeconds * 2000));
            stream_.set_option(websocket::stream_base::timeout{websocket::stream_base::none(), idleLimit, true});
        }
        stream_.control_callback([this](websocket::frame_type kind, beast::string_view) {
            if (kind != websocket::frame_type::close) return;
            peerHasClosed_ = true;
            DropAfter(kCloseLimit);
        });
        const bool isUsualPort = address_.port == (address_.isSecure ? "443" : "80");
        const std::string host = isUsualPort ? address_.host : address_.host + ':' + address_.port;
        stream_.async_handshake(host, address_.target, Then(&BeastLink::OnUpgraded));
    }

    void OnUpgraded(error_code error) { FinishConnect(Describe(error)); }

    void FinishConnect(const std::string& error) {
        Tell(&ISocketListener::OnConnected, error);
        if (!error.empty()) return Drop();
        deadline_.cancel();
        Read();
    }

    void Read() { stream_.async_read_some(asio::buffer(incoming_), Then(&BeastLink::OnRead)); }

    void OnRead(error_code error, std::size_t count) {
        using Kind = WebSocketPart::Kind;
        if (!error) {
            const Kind kind = stream_.got_text() ? Kind::Text : Kind::Binary;
            Tell(&ISocketListener::OnReceived,
                 WebSocketPart{kind, incoming_.substr(0, count), stream_.is_message_done()});
            if (++unusedParts_ < kMaxUnusedParts) Read();
            return;
        }
        // A close of our own reports the end itself.
        if (closeReason_) return;
        if (peerHasClosed_) {
            WebSocketPart close{.kind = Kind::Close};
            if (stream_.reason()) close.closeStatus = stream_.reason().code;
            Tell(&ISocketListener::OnReceived, close);
        } else {
            Tell(&ISocketListener::OnLost, Describe(error));
        }
        Drop();
    }

    void WriteNext() {
        if (!outgoing_.empty()) {
            stream_.async_write(asio::buffer(outgoing_.front()), Then(&BeastLink::OnWritten));
        } else if (closeReason_) {
            stream_.async_close(*closeReason_, Then(&BeastLink::OnCloseDone));
        }
    }

    void OnWritten(error_code error, std::size_t) {
        Tell(&ISocketListener::OnSent, Describe(error));
        outgoing_.pop_front();
        WriteNext();
    }

    void OnCloseDone(error_code error) {
        Tell(&ISocketListener::OnClosed, peerHasClosed_ ? std::string() : Describe(error));
        Drop();
    }

    void DropAfter(std::chrono::seconds limit) {
        deadline_.expires_after(limit);
        deadline_.async_wait(Then(&BeastLink::OnDeadline));
    }

    void OnDeadline(error_code cancelled) {
        if (cancelled) return;
        hasTimedOut_ = true;
        Drop();
    }

    /// Makes every pending operation fail.
    void Drop() {
        isDropped_ = true;
        resolver_.cancel();
        deadline_.cancel();
        beast::close_socket(transport().next_layer());
    }

    asio::io_context& io_;
    const SocketAddress address_;
    const WebSocketOptions options_;
    const std::weak_ptr<ISocketListener> listener_;
    const MainThreadQueue mainThread_ = MainThreadQueue::Current();
    asio::ssl::context tlsContext_{asio::ssl::context::tls_client};
    tcp::resolver resolver_;
    asio::steady_timer deadline_;
    websocket::stream<Transport, false> stream_;
    std::string incoming_;
    std::deque<std::string> outgoing_;
    std::optional<websocket::close_reason> closeReason_;
    int unusedParts_ = 0;
    bool peerHasClosed_ = false;
    bool hasTimedOut_ = false;
    bool isDropped_ = false;
};

}  // namespace

struct SocketThread::Loop {
    asio::io_context io;
    asio::executor_work_guard<asio::io_context::executor_type> keepRunning = asio::make_work_guard(io);
    std::jthread thread{[this] { io.run(); }};

    ~Loop() { io.stop(); }
};

SocketThread::SocketThread(std::filesystem::path caFile) : caFile_(std::move(caFile)) {}

SocketThread::~SocketThread() = default;

std::shared_ptr<ISocketLink> SocketThread::Connect(SocketAddress address, WebSocketOptions options,
                                                   std::weak_ptr<ISocketListener> listener) {
    if (!loop_) loop_ = std::make_unique<Loop>();
    const auto link =
        std::make_shared<BeastLink>(loop_->io, std::move(address), std::move(options), std::move(listener));
    link->Start(caFile_);
    return link;
}

}  // namespace sudsway::platform
