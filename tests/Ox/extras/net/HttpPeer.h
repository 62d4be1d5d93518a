// A small HTTP server on a free loopback port that answers each path as the test says, on a thread of its own.
#pragma once

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/read_until.hpp>
#include <asio/streambuf.hpp>
#include <asio/write.hpp>
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace NetTest {

struct HttpReply {
    int status = 200;
    std::string body;
    /// Reads the request and never answers.
    bool stall = false;
};

class HttpPeer {
public:
    using Handler = std::function<HttpReply(const std::string& path)>;

    explicit HttpPeer(Handler handler) : handler(std::move(handler)) {
        acceptNext();
        thread = std::thread([this] { io.run(); });
    }
    ~HttpPeer() {
        io.stop();
        thread.join();
    }

    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(acceptor.local_endpoint().port()) + path;
    }
    int requests() const { return served; }

private:
    struct Connection {
        explicit Connection(asio::ip::tcp::socket socket) : socket(std::move(socket)) {}
        asio::ip::tcp::socket socket;
        asio::streambuf request;
        std::string reply;
    };

    void acceptNext() {
        acceptor.async_accept([this](const asio::error_code& failure, asio::ip::tcp::socket socket) {
            if (failure) return;
            answer(std::make_shared<Connection>(std::move(socket)));
            acceptNext();
        });
    }

    void answer(const std::shared_ptr<Connection>& connection) {
        asio::async_read_until(connection->socket, connection->request, "\r\n\r\n",
                               [this, connection](const asio::error_code& failure, std::size_t) {
                                   if (failure) return;
                                   std::istream lines(&connection->request);
                                   std::string method, path;
                                   lines >> method >> path;
                                   ++served;
                                   const HttpReply reply = handler(path);
                                   if (reply.stall) return stalled.push_back(connection);
                                   connection->reply =
                                       "HTTP/1.1 " + std::to_string(reply.status) +
                                       " Reply\r\nContent-Length: " + std::to_string(reply.body.size()) +
                                       "\r\nConnection: close\r\n\r\n" + reply.body;
                                   asio::async_write(connection->socket, asio::buffer(connection->reply),
                                                     [connection](const asio::error_code&, std::size_t) {});
                               });
    }

    Handler handler;
    std::atomic<int> served = 0;
    asio::io_context io;
    asio::ip::tcp::acceptor acceptor{io, {asio::ip::address_v4::loopback(), 0}};
    std::vector<std::shared_ptr<Connection>> stalled;
    std::thread thread;
};

} // namespace NetTest
