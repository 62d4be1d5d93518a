/*
 * Runs the packet client, and the length-prefixed framing under it, against real loopback sockets.
 * The fixture turns each client callback into a line of text in `events`, while the test plays the
 * server through a TcpPeer. Frames have to run before callbacks show up, so a test waits with
 * runUntil or runFrames and only then compares the list. The framing and the blocking and threaded
 * receivers are tested without the client, on a plain socket pair.
 */
#include "Ox/extras/net/TcpPacketCommunication.h"

#include <gmock/gmock.h>

#include "LoopbackPeer.h"

using namespace Engine;
using namespace NetTest;
using Ox::TcpPacketCommunication;
using testing::ElementsAre;

namespace {

/// What a client raised, in order, each event checked to come on the main thread.
class TcpTest : public NetworkTest {
protected:
    TcpTest() {
        client->OnConnect = [this] { record("connect"); };
        client->OnData = [this](const Bytes& payload) {
            record("data " + std::string(payload.begin(), payload.end()));
        };
        client->OnError = [this](const std::string& text) { record("error " + text); };
        client->OnClose = [this] { record("close"); };
    }

    // A wrong thread fails the test without stopping it, so the event is still listed and the
    // order stays visible.
    void record(std::string event) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        events.push_back(std::move(event));
    }

    // Takes the "connect" event out of the list again, so that a test afterwards compares only
    // what its own traffic caused.
    void connect(TcpPeer& to) {
        client->Connect("127.0.0.1", to.port());
        to.accept();
        ASSERT_TRUE(runUntil([&] { return !events.empty(); }));
        ASSERT_THAT(events, ElementsAre("connect"));
        events.clear();
    }

    bool saw(const std::string& event) const { return std::ranges::find(events, event) != events.end(); }

    // Taken while the fixture is built, which happens on the same thread that runs the test body.
    const std::thread::id mainThread = std::this_thread::get_id();
    std::unique_ptr<TcpPacketCommunication> client = std::make_unique<TcpPacketCommunication>();
    std::vector<std::string> events;
    TcpPeer peer;
};

Bytes frame(std::string_view payload) { return Ox::PacketTransmit::MakePacket(bytesOf(payload)); }

// A bare length with no payload behind it, for announcing sizes that `frame` would not produce.
// The casts keep the low eight bits of each shift, so 300 becomes 0, 0, 1, 44.
Bytes header(std::uint32_t length) {
    return {std::uint8_t(length >> 24), std::uint8_t(length >> 16), std::uint8_t(length >> 8), std::uint8_t(length)};
}

} // namespace

TEST(PacketTransmitTest, APacketIsItsBigEndianLengthThenItsPayload) {
    EXPECT_THAT(Ox::PacketTransmit::MakePacket({1, 2, 3, 4, 5}), ElementsAre(0, 0, 0, 5, 1, 2, 3, 4, 5));
    EXPECT_THAT(Ox::PacketTransmit::MakePacket({}), ElementsAre(0, 0, 0, 0));
    // 300 is 1 * 256 + 44, so this length fills two bytes and shows their order, which the short
    // packets above cannot.
    const Bytes large = Ox::PacketTransmit::MakePacket(Bytes(300));
    EXPECT_THAT(Bytes(large.begin(), large.begin() + 4), ElementsAre(0, 0, 1, 44));
}

TEST_F(TcpTest, PacketsSplitJoinedAndEmptyArriveWholeInOrderAndTheServersCloseComesLast) {
    connect(peer);
    const Bytes first = frame("hello");
    // The frame is 9 bytes long and is cut inside the length and inside the payload: half the
    // length, then its other half with "he", then "llo". TCP may still join the writes, so the
    // result has to be the same either way.
    peer.write(Bytes(first.begin(), first.begin() + 2));
    peer.write(Bytes(first.begin() + 2, first.begin() + 6));
    peer.write(Bytes(first.begin() + 6, first.end()));
    Bytes joined = frame("two");
    // Three frames go out in one write. The middle one is just four zero bytes and must still
    // raise its own event with an empty payload.
    for (const Bytes& next : {frame(""), frame("three")}) joined.insert(joined.end(), next.begin(), next.end());
    peer.write(joined);
    peer.close();

    // The close is expected last, so once it is there all the packets before it must be in the
    // list too.
    ASSERT_TRUE(runUntil([&] { return saw("close"); }));
    EXPECT_THAT(events, ElementsAre("data hello", "data two", "data ", "data three", "close"));
    EXPECT_FALSE(client->IsConnected());
}

TEST_F(TcpTest, APacketCutOffByTheServerIsNeverHandedOver) {
    connect(peer);
    // Ten bytes are announced and three follow. The missing seven make this an ordinary close,
    // with neither data nor an error raised.
    Bytes cut = header(10);
    cut.insert(cut.end(), {1, 2, 3});
    peer.write(cut);
    peer.close();
    ASSERT_TRUE(runUntil([&] { return !events.empty(); }));
    EXPECT_THAT(events, ElementsAre("close"));
}

TEST_F(TcpTest, ALengthBelowZeroOrAboveTheLimitIsAReceiveFailure) {
    client->MaxPacketLength = 8;
    // Read as signed 32-bit numbers, the first two are the lowest value and -1. 9 is one above the
    // limit of 8, and the last is the largest positive value.
    for (const std::uint32_t length : {0x80000000u, 0xFFFFFFFFu, 9u, 0x7FFFFFFFu}) {
        SCOPED_TRACE(length);
        // Each failure ends the connection, so every round needs a new server, while the same
        // client connects again.
        TcpPeer server;
        events.clear();
        connect(server);
        // Exactly 8 bytes, which shows that the limit itself is still allowed.
        server.write(frame("12345678"));
        server.write(header(length));
        ASSERT_TRUE(runUntil([&] { return events.size() == 2; }));
        EXPECT_EQ(events[0], "data 12345678");
        EXPECT_THAT(events[1], testing::StartsWith("error "));
        EXPECT_FALSE(client->IsConnected());
    }
}

TEST_F(TcpTest, ASendArrivesFramedAndAFailedConnectIsReported) {
    std::vector<std::string> sendErrors;
    const auto onSendError = [&](const std::string& text) { sendErrors.push_back(text); };
    // Without a connection the callback given to Send is called before Send returns, as no frame
    // runs before the check. OnError stays silent, or `connect` below would find more than its one
    // event.
    client->Send(bytesOf("early"), onSendError);
    EXPECT_EQ(sendErrors.size(), 1u);

    connect(peer);
    client->Send({1, 2, 3, 4, 5}, onSendError);
    EXPECT_THAT(peer.read(9), ElementsAre(0, 0, 0, 5, 1, 2, 3, 4, 5));
    EXPECT_EQ(sendErrors.size(), 1u);

    int refusedPort = 0;
    {
        // The peer lives only inside this block, which leaves a port number that nobody should be
        // listening on any more.
        TcpPeer gone;
        refusedPort = gone.port();
    }
    client->Connect("127.0.0.1", refusedPort);
    // The new attempt gives up the earlier connection even though it then fails itself, so the
    // first peer sees its stream end.
    EXPECT_TRUE(peer.readsEnd());
    ASSERT_TRUE(runUntil([&] { return !events.empty(); }));
    EXPECT_THAT(events[0], testing::StartsWith("error "));
    EXPECT_FALSE(client->IsConnected());
}

TEST_F(TcpTest, WhatAClosedConnectionReceivedNeverReachesTheNextOne) {
    connect(peer);
    peer.write(frame("old"));
    peer.close();
    // Time for the old packet and close to be on their way to the main thread, so that dropping them is what is seen.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    TcpPeer next;
    // This already fails if the old packet or close gets through, because `connect` accepts
    // "connect" as the only event.
    connect(next);
    next.write(frame("new"));
    ASSERT_TRUE(runUntil([&] { return !events.empty(); }));
    runFrames(2);
    EXPECT_THAT(events, ElementsAre("data new"));
    EXPECT_TRUE(client->IsConnected());
}

TEST_F(TcpTest, ClosingInsideAHandlerDropsTheRestOfTheFrame) {
    connect(peer);
    // Replaces the fixture's handler. Closing on "a" must discard "b", "c" and the server's close,
    // even if they have already been received.
    client->OnData = [this](const Bytes&) {
        record("data");
        client->Close();
    };
    Bytes both = frame("a");
    for (const Bytes& next : {frame("b"), frame("c")}) both.insert(both.end(), next.begin(), next.end());
    peer.write(both);
    peer.close();
    ASSERT_TRUE(runUntil([&] { return !events.empty(); }));
    runFrames(5);
    EXPECT_THAT(events, ElementsAre("data"));
    EXPECT_FALSE(client->object());
}

TEST_F(TcpTest, DestroyingTheClientInsideAHandlerOrMidReadIsClean) {
    connect(peer);
    client->OnData = [this](const Bytes&) {
        record("data");
        // The reset comes last in the handler because it destroys the client that is calling it,
        // and possibly the stored handler along with it.
        client.reset();
    };
    peer.write(frame("a"));
    peer.write(frame("b"));
    ASSERT_TRUE(runUntil([&] { return !events.empty(); }));
    runFrames(5);
    EXPECT_THAT(events, ElementsAre("data"));
    EXPECT_TRUE(peer.readsEnd());

    TcpPeer other;
    auto second = std::make_unique<TcpPacketCommunication>();
    second->Connect("127.0.0.1", other.port());
    other.accept();
    // 100 bytes are announced and none sent, so the client is destroyed with a packet still
    // unfinished. The peer reading the end shows that the socket was closed all the same.
    other.write(header(100));
    second.reset();
    EXPECT_TRUE(other.readsEnd());
    runFrames(5);
}

TEST_F(TcpTest, TheSceneObjectCarriesTheNameAndItsLossIsAnError) {
    client->setName("Chat");
    connect(peer);
    ASSERT_TRUE(client->object());
    EXPECT_EQ(client->object()->name, "Chat");
    EXPECT_EQ(client->object()->parent()->name, TcpPacketCommunication::RootName);
    client->setName("Lobby");
    EXPECT_EQ(client->object()->name, "Lobby");

    // Destroying the object from outside ends the connection as an error, with no "close" event
    // after it.
    client->object()->destroy();
    runFrames(1);
    EXPECT_THAT(events, ElementsAre(std::string("error ") + TcpPacketCommunication::ObjectDeletedText));
    EXPECT_FALSE(client->IsConnected());
    EXPECT_TRUE(peer.readsEnd());
}

TEST(PacketTransmitTest, BlockingReceiveTakesWholePacketsAndRefusesBadLengths) {
    SocketPair sockets;
    auto& client = sockets.client;
    auto& server = sockets.server;

    Ox::PacketTransmit::Send(server, bytesOf("abc"));
    Ox::PacketTransmit::Send(server, {});
    EXPECT_EQ(Ox::PacketTransmit::Receive(client), bytesOf("abc"));
    // An empty result is a valid packet here, since failures are reported by throwing.
    EXPECT_TRUE(Ox::PacketTransmit::Receive(client).empty());

    asio::write(server, asio::buffer(header(0x80000000u)));
    EXPECT_THROW(Ox::PacketTransmit::Receive(client), std::runtime_error);
    // The limit passed is 4, so 5 is refused from the header alone. No payload was sent after
    // either bad length, which leaves the stream at its end for the last check.
    asio::write(server, asio::buffer(header(5)));
    EXPECT_THROW(Ox::PacketTransmit::Receive(client, 4), std::runtime_error);

    server.close();
    try {
        Ox::PacketTransmit::Receive(client);
        ADD_FAILURE() << "a closed stream was read";
    } catch (const std::runtime_error& failure) {
        EXPECT_STREQ(failure.what(), "网络断开并且无数据可以读");
    }
}

TEST(PacketTransmitTest, AThreadReceiverHandsOverEachPacketUntilTheFirstFailure) {
    SocketPair sockets;
    auto& client = sockets.client;
    auto& server = sockets.server;

    std::vector<Bytes> packets;
    std::vector<std::string> failures;
    {
        // The receiver is destroyed at the end of the block. The test counts on that to finish the
        // receiving, because the two lists are read right after it without a lock.
        Ox::ReceiverThreadSync receiver;
        receiver.Socket = &client;
        receiver.OnData = [&](const Bytes& packet) { packets.push_back(packet); };
        receiver.OnError = [&](const std::string& text) { failures.push_back(text); };
        receiver.Start();
        Ox::PacketTransmit::Send(server, bytesOf("one"));
        Ox::PacketTransmit::Send(server, bytesOf("two"));
        // Closing does not take back what was sent: both packets are still read before the end of
        // the stream is reported, once.
        server.close();
    }
    EXPECT_THAT(packets, ElementsAre(bytesOf("one"), bytesOf("two")));
    EXPECT_THAT(failures, ElementsAre("网络断开并且无数据可以读"));
}
