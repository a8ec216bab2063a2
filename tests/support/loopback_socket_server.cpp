/*
 * Runs a websocket server whose single thread accepts a client, greets it, reads its messages and
 * writes to it, all with blocking calls. The public methods do not touch the stream: they queue
 * commands, which the thread runs between messages. Replies from the responder join the same
 * queue. What the thread sees goes into a record that callers copy under the mutex.
 */
#include "support/loopback_socket_server.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <poll.h>

namespace sudsway::test {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using asio::ip::tcp;
using beast::error_code;

constexpr int kPollMilliseconds = 2;

/// A blocking stream with or without TLS: Beast's blocking calls compile in a fraction of the time of the others.
/// It reads a byte at a time, so that nothing waits unseen in Beast's buffer while the server polls the socket.
struct Wire {
    // Present without TLS too, where the calls go straight to the socket beneath it. One stream
    // type thus serves both kinds of server.
    asio::ssl::stream<tcp::socket> tls;
    bool isSecure;

    auto get_executor() { return tls.get_executor(); }
    tcp::socket& next_layer() { return tls.next_layer(); }

    template <typename Buffers>
    std::size_t read_some(const Buffers& buffers, error_code& error) {
        const asio::mutable_buffer byte = asio::buffer(beast::buffers_front(buffers), 1);
        return isSecure ? tls.read_some(byte, error) : next_layer().read_some(byte, error);
    }
    template <typename Buffers>
    std::size_t write_some(const Buffers& buffers, error_code& error) {
        return isSecure ? tls.write_some(buffers, error) : next_layer().write_some(buffers, error);
    }
    // Beast asks for the throwing forms too, but never calls them.
    template <typename Buffers>
    std::size_t read_some(const Buffers& buffers);
    template <typename Buffers>
    std::size_t write_some(const Buffers& buffers);

    // Beast calls this to end the connection below the websocket. Only the sending side is shut,
    // so the client can still read what was sent before.
    friend void teardown(beast::role_type, Wire& wire, error_code& error) {
        wire.next_layer().shutdown(tcp::socket::shutdown_send, error);
    }
};

using Stream = websocket::stream<Wire, false>;

bool IsReadable(int socket, int milliseconds) {
    // A time-out gives 0 and a failure -1, and both count as not readable. A hang-up does count as
    // readable, so the read that follows finds the end.
    pollfd entry{socket, POLLIN, 0};
    return poll(&entry, 1, milliseconds) > 0;
}

bool HasInput(Wire& wire) {
    SSL* tls = wire.tls.native_handle();
    // One TLS record can carry two messages. After the first is read, the second already lies
    // inside OpenSSL, where polling the socket would not show it, so OpenSSL is asked first.
    return SSL_pending(tls) > 0 || BIO_ctrl_pending(SSL_get_rbio(tls)) > 0 ||
           IsReadable(wire.next_layer().native_handle(), kPollMilliseconds);
}

}  // namespace

// `mutex` guards the record, the commands and `clientSocket`. `isStopping` is atomic because the
// thread's loops read it without the lock.
struct LoopbackSocketServer::State {
    using Command = std::function<void(Stream&)>;

    bool isSecure = false;
    Responder responder;
    asio::io_context io;
    asio::ssl::context tlsContext{asio::ssl::context::tls_server};
    // Port 0 lets the system choose a free one. The acceptor listens from here on, so a client may
    // connect before the thread has started.
    tcp::acceptor acceptor{io, {asio::ip::address_v4::loopback(), 0}};
    std::atomic<bool> isStopping = false;

    std::mutex mutex;
    Record record;
    std::deque<Command> commands;
    int clientSocket = -1;
    // Declared last, so it is destroyed first: it joins while the members that Run uses still
    // exist.
    std::jthread thread;

    void Enqueue(Command command) {
        const std::scoped_lock lock(mutex);
        commands.push_back(std::move(command));
    }

    void Send(std::string bytes, bool isText) {
        Enqueue([bytes = std::move(bytes), isText](Stream& stream) {
            stream.text(isText);
            stream.write(asio::buffer(bytes));
        });
    }

    void Run() {
        while (!isStopping) {
            if (!IsReadable(acceptor.native_handle(), kPollMilliseconds)) continue;
            Stream stream(Wire{{acceptor.accept(), tlsContext}, isSecure});
            if (!Adopt(stream.next_layer().next_layer().native_handle())) return;
            try {
                Greet(stream);
                Converse(stream);
            } catch (const beast::system_error& ending) {
                const std::scoped_lock lock(mutex);
                // Reading reports `closed` after a closing handshake from the client. Other
                // endings, such as a cut connection or a failed TLS handshake, leave the status as
                // it was but still count below.
                if (ending.code() == websocket::error::closed) record.closeStatus = stream.reason().code;
            }
            const std::scoped_lock lock(mutex);
            // Cleared before the stream closes its socket, so the destructor cannot shut down a
            // descriptor number that has since been reused. Commands left over are dropped and do
            // not reach the next client.
            clientSocket = -1;
            commands.clear();
            ++record.endedConnections;
        }
    }

    // The destructor sets `isStopping` and looks at `clientSocket` under this same lock. Either it
    // finds the new socket and shuts it down, or this returns false and Run ends.
    bool Adopt(int socket) {
        const std::scoped_lock lock(mutex);
        clientSocket = socket;
        return !isStopping;
    }

    void Greet(Stream& stream) {
        Wire& wire = stream.next_layer();
        if (isSecure) wire.tls.handshake(asio::ssl::stream_base::server);
        beast::flat_buffer buffer;
        beast::http::request<beast::http::empty_body> upgrade;
        // Wire yields one byte at a time, so this stops right at the end of the request, and no
        // early websocket frame is lost with the local buffer.
        beast::http::read(wire, buffer, upgrade);

        HttpRequest handshake{.url = std::string(upgrade.target())};
        for (const auto& field : upgrade) handshake.headers.emplace_back(field.name_string(), field.value());
        const char* serverName = SSL_get_servername(wire.tls.native_handle(), TLSEXT_NAMETYPE_host_name);
        {
            // Recorded before the upgrade is accepted, so a client that is connected already finds
            // its handshake in the record.
            const std::scoped_lock lock(mutex);
            record.handshakes.push_back(handshake);
            record.serverName = serverName ? serverName : "";
        }
        stream.accept(upgrade);
    }

    void Converse(Stream& stream) {
        while (!isStopping && stream.is_open()) {
            // The short wait in here also paces the loop. A waiting newcomer takes over only when
            // the current client has nothing to read.
            if (HasInput(stream.next_layer())) {
                ReadMessage(stream);
            } else if (IsReadable(acceptor.native_handle(), 0)) {
                return;
            }
            // The commands run without the lock, so other threads can go on queueing. One that
            // throws a Beast error ends the connection.
            for (const Command& command : TakeCommands()) command(stream);
        }
    }

    std::deque<Command> TakeCommands() {
        const std::scoped_lock lock(mutex);
        return std::exchange(commands, {});
    }

    void ReadMessage(Stream& stream) {
        beast::flat_buffer buffer;
        stream.read(buffer);
        const std::string message = beast::buffers_to_string(buffer.data());
        {
            const std::scoped_lock lock(mutex);
            record.messages.push_back(message);
        }
        // The lock is released by now, so a responder may call record().
        if (!responder) return;
        for (const std::string& reply : responder(message)) Send(reply, true);
    }
};

LoopbackSocketServer::LoopbackSocketServer(const TestCertificate* certificate, Responder responder)
    : state_(std::make_unique<State>()) {
    state_->responder = std::move(responder);
    if (certificate) {
        state_->isSecure = true;
        state_->tlsContext.use_certificate_chain_file(certificate->certificateFile());
        state_->tlsContext.use_private_key_file(certificate->keyFile(), asio::ssl::context::pem);
    }
    state_->thread = std::jthread(&State::Run, state_.get());
}

LoopbackSocketServer::~LoopbackSocketServer() {
    // The lock ends with this body, before `state_` is destroyed and the thread joined. The thread
    // needs the mutex to finish.
    const std::scoped_lock lock(state_->mutex);
    state_->isStopping = true;
    // Wakes the thread if it is blocked on its client.
    if (state_->clientSocket >= 0) shutdown(state_->clientSocket, SHUT_RDWR);
}

std::string LoopbackSocketServer::url() const {
    return fmt::format("{}://localhost:{}", state_->isSecure ? "wss" : "ws", state_->acceptor.local_endpoint().port());
}

LoopbackSocketServer::Record LoopbackSocketServer::record() const {
    const std::scoped_lock lock(state_->mutex);
    return state_->record;
}

void LoopbackSocketServer::SendText(std::string text) {
    state_->Send(std::move(text), true);
}

void LoopbackSocketServer::SendBinary(std::string bytes) {
    state_->Send(std::move(bytes), false);
}

void LoopbackSocketServer::Close(std::optional<int> status) {
    // Without a status the code is 0, which Beast sends as a close frame that carries no code.
    state_->Enqueue([status](Stream& stream) { stream.close(static_cast<websocket::close_code>(status.value_or(0))); });
}

void LoopbackSocketServer::Drop() {
    state_->Enqueue([](Stream& stream) { stream.next_layer().next_layer().shutdown(tcp::socket::shutdown_both); });
}

}  // namespace sudsway::test
