// Real peers on the loopback address for the network tests, and a bounded wait for what they cause.
#pragma once

#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "support/GameTest.h"

namespace NetTest {

using Bytes = std::vector<std::uint8_t>;

inline Bytes bytesOf(std::string_view text) { return {text.begin(), text.end()}; }

/// Listens on a free loopback port; every call blocks the test thread, which plays the server's side.
class TcpPeer {
public:
    int port() const { return acceptor.local_endpoint().port(); }
    void accept() { acceptor.accept(socket); }
    void write(const Bytes& bytes) { asio::write(socket, asio::buffer(bytes)); }
    Bytes read(std::size_t count) {
        Bytes bytes(count);
        asio::read(socket, asio::buffer(bytes));
        return bytes;
    }
    /// True when the client ended the stream.
    bool readsEnd() {
        std::uint8_t byte = 0;
        asio::error_code failure;
        socket.read_some(asio::buffer(&byte, 1), failure);
        return failure == asio::error::eof;
    }
    void close() { socket.close(); }

private:
    asio::io_context io;
    asio::ip::tcp::acceptor acceptor{io, {asio::ip::address_v4::loopback(), 0}};
    asio::ip::tcp::socket socket{io};
};

/// Both ends of one loopback connection, for the blocking transfers.
struct SocketPair {
    SocketPair() {
        client.connect(acceptor.local_endpoint());
        acceptor.accept(server);
    }

    asio::io_context io;
    asio::ip::tcp::acceptor acceptor{io, {asio::ip::address_v4::loopback(), 0}};
    asio::ip::tcp::socket client{io}, server{io};
};

class NetworkTest : public EngineTest {
protected:
    /// Runs frames until `done`, at most `MaxFrames` of them, pausing briefly after each so that the socket work
    /// moves on.
    static bool runUntil(const std::function<bool()>& done) {
        constexpr int MaxFrames = 3000;
        constexpr auto Pause = std::chrono::milliseconds(1);
        for (int frame = 0; frame < MaxFrames; ++frame) {
            if (done()) return true;
            runFrames(1);
            std::this_thread::sleep_for(Pause);
        }
        return done();
    }
};

} // namespace NetTest
