/*
 * Runs a cpp-httplib server on a thread of its own and passes each GET, POST and PUT to the
 * handler by way of State::Serve. The constructor sets the routes, binds, starts the thread and
 * returns once the server is running, so a client can connect straight away. Serve records a
 * request before it calls the handler, and requests() hands out a copy of that record.
 */
#include "support/loopback_http_server.h"

#include <cstdlib>
#include <mutex>
#include <thread>

#include <httplib.h>

namespace sudsway::test {
namespace {

// A proxy named in the environment could not reach this machine's loopback.
[[maybe_unused]] const int kBypassProxy = setenv("no_proxy", "localhost,127.0.0.1", 1);

const std::string kEncoding = "Content-Encoding";
const std::string kHiddenEncoding = "Hidden-Content-Encoding";

HttpRequest::Method MethodNamed(const std::string& name) {
    if (name == "PUT") return HttpRequest::Method::Put;
    return name == "POST" ? HttpRequest::Method::Post : HttpRequest::Method::Get;
}

}  // namespace

struct LoopbackHttpServer::State {
    Handler handler;
    std::string url;
    // The library serves connections from several threads, and this lock keeps the handler to one
    // call at a time. It is apart from `requestsMutex` so that requests() can be called during a
    // handler, even from inside it.
    std::mutex handlerMutex;
    std::mutex requestsMutex;
    std::vector<HttpRequest> requests;
    std::unique_ptr<httplib::Server> server;
    std::jthread thread;

    void Serve(const httplib::Request& in, httplib::Response& out) {
        HttpRequest request{.method = MethodNamed(in.method),
                            .url = in.target,
                            .headers = HttpHeaders(in.headers.begin(), in.headers.end()),
                            .body = in.body};
        // Undoes the renaming done by the pre-routing hook, so the handler finds the label under
        // its real name.
        for (auto& [name, value] : request.headers) {
            if (name == kHiddenEncoding) name = kEncoding;
        }
        {
            const std::scoped_lock lock(requestsMutex);
            requests.push_back(request);
        }
        const std::scoped_lock lock(handlerMutex);
        const HttpResponse response = handler(request);
        out.status = response.status;
        out.body = response.body;
        out.headers.insert(response.headers.begin(), response.headers.end());
    }
};

LoopbackHttpServer::LoopbackHttpServer(Handler handler, const TestCertificate* certificate)
    : state_(std::make_unique<State>()) {
    state_->handler = std::move(handler);
    if (certificate) {
        state_->server = std::make_unique<httplib::SSLServer>(certificate->certificateFile().c_str(),
                                                              certificate->keyFile().c_str());
    } else {
        state_->server = std::make_unique<httplib::Server>();
    }
    httplib::Server& server = *state_->server;
    // Holds a bare pointer to the State, which stays valid because the destructor joins the thread
    // before the State goes.
    const httplib::Server::Handler serve = std::bind_front(&State::Serve, state_.get());
    server.Get(".*", serve).Post(".*", serve).Put(".*", serve);
    // The handler gets a body as it was sent. The library would try to inflate one that is labelled as compressed.
    server.set_pre_routing_handler([](const httplib::Request& in, httplib::Response&) {
        // The hook is handed a const request, but the library reads these same headers afterwards
        // to decide about inflating. `Unhandled` lets the request go on to its route.
        auto& headers = const_cast<httplib::Request&>(in).headers;
        if (auto label = headers.extract(kEncoding)) headers.emplace(kHiddenEncoding, label.mapped());
        return httplib::Server::HandlerResponse::Unhandled;
    });
    // A connection kept alive would hold up the destructor.
    server.set_keep_alive_max_count(1);

    // Binding before the thread starts makes the port known here, in time for the URL.
    const int port = server.bind_to_any_port("127.0.0.1");
    if (port < 0) throw std::runtime_error("Cannot listen on loopback");
    state_->url = fmt::format("{}://localhost:{}", certificate ? "https" : "http", port);
    state_->thread = std::jthread([&server] { server.listen_after_bind(); });
    // Stopping a server that has not started does nothing.
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackHttpServer::~LoopbackHttpServer() {
    // Stopping makes listen_after_bind return. Without it the join would wait for ever.
    state_->server->stop();
    state_->thread.join();
}

std::string LoopbackHttpServer::url() const {
    return state_->url;
}

std::vector<HttpRequest> LoopbackHttpServer::requests() const {
    const std::scoped_lock lock(state_->requestsMutex);
    return state_->requests;
}

}  // namespace sudsway::test
