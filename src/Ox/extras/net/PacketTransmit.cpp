/*
 * Frames payloads with a length header and moves them over a blocking socket. PacketTransmit
 * builds and checks the header and leaves the byte loops to TcpDataTransmit, which turns socket
 * errors into exceptions. ReceiverThreadSync repeats PacketTransmit::Receive on its thread until
 * an exception ends the loop.
 */
#include "Ox/extras/net/PacketTransmit.h"

#include <fmt/format.h>
#include <algorithm>
#include <asio/read.hpp>
#include <asio/write.hpp>
#include <stdexcept>

namespace Ox {

namespace {
// Both texts say that the network is disconnected, with no data to read or to send.
constexpr const char* ReadLost = "网络断开并且无数据可以读";
constexpr const char* SendLost = "网络断开并且无数据可以发送";
} // namespace

// One read_some may bring only part of the data, so the loop asks for the rest each time. Buffer
// must already hold at least LenToRead bytes.
void TcpDataTransmit::Receive(asio::ip::tcp::socket& s, Bytes& Buffer, std::size_t LenToRead) {
    std::size_t read = 0;
    while (read < LenToRead) {
        asio::error_code failure;
        const std::size_t n = s.read_some(asio::buffer(Buffer.data() + read, LenToRead - read), failure);
        if (failure == asio::error::eof || (!failure && n == 0)) throw std::runtime_error(ReadLost);
        if (failure) throw std::runtime_error(failure.message());
        read += n;
    }
}

void TcpDataTransmit::Receive(asio::ip::tcp::socket& s, Bytes& Buffer) { Receive(s, Buffer, Buffer.size()); }

void TcpDataTransmit::Send(asio::ip::tcp::socket& s, const Bytes& Buffer) {
    std::size_t sent = 0;
    while (sent < Buffer.size()) {
        asio::error_code failure;
        const std::size_t n = s.write_some(asio::buffer(Buffer.data() + sent, Buffer.size() - sent), failure);
        if (failure) throw std::runtime_error(failure.message());
        if (n == 0) throw std::runtime_error(SendLost);
        sent += n;
    }
}

Bytes PacketTransmit::MakePacket(const Bytes& bytes) {
    const auto length = static_cast<std::uint32_t>(bytes.size());
    Bytes frame(PacketHeaderSize + bytes.size());
    // Highest byte first: a payload of 300 bytes gets the header 00 00 01 2C.
    for (std::size_t i = 0; i < PacketHeaderSize; ++i)
        frame[i] = static_cast<std::uint8_t>(length >> (8 * (PacketHeaderSize - 1 - i)));
    std::copy(bytes.begin(), bytes.end(), frame.begin() + PacketHeaderSize);
    return frame;
}

std::int32_t PacketTransmit::DecodeLength(const std::uint8_t* header, std::int32_t maxLength, std::string& failure) {
    const std::uint32_t raw = std::uint32_t{header[0]} << 24 | std::uint32_t{header[1]} << 16 |
                              std::uint32_t{header[2]} << 8 | std::uint32_t{header[3]};
    const auto length = static_cast<std::int32_t>(raw);
    // The length is returned even when it is refused, so callers test failure first; it must come
    // in empty. FF FF FF FF decodes to -1 and is refused.
    if (length < 0 || length > maxLength) failure = fmt::format("packet length {} is outside 0..{}", length, maxLength);
    return length;
}

void PacketTransmit::Send(asio::ip::tcp::socket& s, const Bytes& bytes) { TcpDataTransmit::Send(s, MakePacket(bytes)); }

Bytes PacketTransmit::Receive(asio::ip::tcp::socket& s, std::int32_t maxLength) {
    Bytes header(PacketHeaderSize);
    TcpDataTransmit::Receive(s, header);
    std::string failure;
    const std::int32_t length = DecodeLength(header.data(), maxLength, failure);
    // Checked before the allocation, where a negative length would turn into a huge size.
    if (!failure.empty()) throw std::runtime_error(failure);
    Bytes payload(static_cast<std::size_t>(length));
    TcpDataTransmit::Receive(s, payload);
    return payload;
}

ReceiverThreadSync::~ReceiverThreadSync() {
    if (thread.joinable()) thread.join();
}

void ReceiverThreadSync::Start() {
    // Assigning to a joinable std::thread would terminate the process, so an earlier loop is
    // waited for. Socket and the callbacks are read without a lock and belong set before this
    // call.
    if (thread.joinable()) thread.join();
    thread = std::thread([this] {
        try {
            for (;;) {
                const Bytes packet = PacketTransmit::Receive(*Socket, MaxPacketLength);
                if (OnData) OnData(packet);
            }
        } catch (const std::exception& failure) {
            // An exception thrown by OnData also ends the loop and arrives here.
            if (OnError) OnError(failure.what());
        }
    });
}

} // namespace Ox
