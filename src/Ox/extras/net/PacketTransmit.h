// Packets on a TCP stream: a 4-byte big-endian signed length, then that many bytes, and blocking ways to move them.
#pragma once

#include <asio/ip/tcp.hpp>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace Ox {

using Bytes = std::vector<std::uint8_t>;

/// Bytes of the frame before the payload.
inline constexpr std::size_t PacketHeaderSize = 4;
/// The largest payload a receiver accepts unless told otherwise: a peer's length field cannot make it allocate more.
inline constexpr std::int32_t DefaultMaxPacketLength = 16 * 1024 * 1024;

/// Blocking transfers of an exact number of bytes. Failures throw `std::runtime_error`.
namespace TcpDataTransmit {

void Receive(asio::ip::tcp::socket& s, Bytes& Buffer, std::size_t LenToRead);
void Receive(asio::ip::tcp::socket& s, Bytes& Buffer);
void Send(asio::ip::tcp::socket& s, const Bytes& Buffer);

} // namespace TcpDataTransmit

namespace PacketTransmit {

Bytes MakePacket(const Bytes& bytes);
/// The payload length of a header, or a failure text when it is negative or above `maxLength`.
std::int32_t DecodeLength(const std::uint8_t* header, std::int32_t maxLength, std::string& failure);
void Send(asio::ip::tcp::socket& s, const Bytes& bytes);
/// Blocking; throws on a negative length or one above `maxLength`.
Bytes Receive(asio::ip::tcp::socket& s, std::int32_t maxLength = DefaultMaxPacketLength);

} // namespace PacketTransmit

/// Loops blocking packet reads on a thread of its own; `OnData` and `OnError` run on that thread. The first failure
/// ends the loop. Whoever owns the socket closes it to end a read in progress before this is destroyed.
class ReceiverThreadSync {
public:
    ~ReceiverThreadSync();

    std::function<void(const std::string&)> OnError;
    std::function<void(const Bytes&)> OnData;
    asio::ip::tcp::socket* Socket = nullptr;
    std::int32_t MaxPacketLength = DefaultMaxPacketLength;

    void Start();

private:
    std::thread thread;
};

} // namespace Ox
