/*
 * Keeps a packet connection whose socket work runs on one thread while all callbacks run on the
 * main thread. Connect resolves and opens the socket, then posts a Link to the socket thread,
 * which reads length and payload in turn. The Link posts results into the shared QueueCollection,
 * and Drain, called by a scene node's update, empties them into the callbacks. Each connection has
 * a number, and results carrying an old one are dropped.
 */
#include "Ox/extras/net/TcpPacketCommunication.h"

#include <sys/socket.h>
#include <sys/time.h>

#include <asio/connect.hpp>
#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/post.hpp>
#include <asio/write.hpp>
#include <atomic>
#include <thread>

#include "Engine/core/Signal.h"
#include "Ox/extras/net/ServiceRoot.h"
#include "Ox/frame/MainThreadCall.h"

namespace Ox {

// Empties the queues only; the connection number and the flags stay as they are.
void TcpPacketCommunication::QueueCollection::Clear() {
    m_ConnectResults.clear();
    m_ReceivedData.clear();
    m_ReceiveErrors.clear();
    m_SendResults.clear();
}

/// The socket thread, made at the first connect and ended with the client.
struct TcpPacketCommunication::Io {
    // The order of these members matters: the thread runs the context as soon as it is built, and
    // the work guard must exist by then or run could return at once for lack of work.
    asio::io_context context;
    asio::executor_work_guard<asio::io_context::executor_type> work = asio::make_work_guard(context);
    std::thread thread{[this] { context.run(); }};

    ~Io() {
        // Without the guard, run returns once no operation is pending. A Link still reading would
        // hold up the join, so it is closed before this.
        work.reset();
        thread.join();
    }
};

/// One connection. After `Open` its socket is touched only on the socket thread, which also alone runs the reads,
/// so the read state needs no lock.
struct TcpPacketCommunication::Link : std::enable_shared_from_this<Link> {
    Link(asio::io_context& context, std::weak_ptr<QueueCollection> queues, int id, std::int32_t maxLength)
        : socket(context), queues(std::move(queues)), id(id), maxLength(maxLength) {}

    asio::ip::tcp::socket socket;
    // Weak, so that a Link kept alive by a pending operation does not keep the queues of a
    // destroyed client.
    const std::weak_ptr<QueueCollection> queues;
    const int id;
    const std::int32_t maxLength;
    /// Set on the main thread when the close is posted; seen by `Send` there.
    bool closing = false;
    /// Set on the socket thread by the close itself; every completion after it is dropped.
    bool closed = false;
    // Set by Send on the main thread and cleared on the socket thread, hence atomic.
    std::atomic<bool> sending = false;
    /// 0: the 4-byte length is being read, 1: the payload.
    int m_State = 0;
    Bytes m_Buffer;
    std::size_t LenRead = 0;

    /// From the socket thread: `deliver` runs on the main thread, unless this connection has ended by then.
    void Post(std::function<void(QueueCollection&)> deliver) const {
        // Captures copies and not the Link, which may be gone when the call runs. If a packet from
        // connection 3 is still waiting when a reconnect makes the number 4, it is dropped here.
        MainThreadCall::ins().exe([queues = queues, id = id, deliver = std::move(deliver)] {
            const std::shared_ptr<QueueCollection> inbox = queues.lock();
            if (inbox && inbox->connection == id) deliver(*inbox);
        });
    }

    void Connect(const asio::ip::tcp::endpoint& address) {
        // The captured self keeps the Link alive until the operation completes; the reads and
        // writes below do the same.
        socket.async_connect(address, [self = shared_from_this()](const asio::error_code& failure) {
            if (self->closed) return;
            if (failure) {
                self->Post([text = failure.message()](QueueCollection& q) { q.m_ConnectResults.push_back(text); });
                return;
            }
            self->Post([](QueueCollection& q) {
                q.connected = true;
                // An empty text stands for success; Drain tells it from a failure by that.
                q.m_ConnectResults.emplace_back();
            });
            self->ReceiveLen();
        });
    }

    void ReceiveLen() {
        m_State = 0;
        Receive(PacketHeaderSize);
    }

    void Receive(std::size_t size) {
        // Also makes the buffer usable again after OnData2 has moved it away.
        m_Buffer.assign(size, 0);
        LenRead = 0;
        DoReceive();
    }

    // Reads may arrive in pieces: a header can come as 3 bytes and then 1. Only the bytes still
    // missing are asked for, so nothing of the next packet is taken.
    void DoReceive() {
        socket.async_read_some(asio::buffer(m_Buffer.data() + LenRead, m_Buffer.size() - LenRead),
                               [self = shared_from_this()](const asio::error_code& failure, std::size_t n) {
                                   // Closing the socket completes a pending read with an error,
                                   // which must not be reported as a lost connection.
                                   if (self->closed) return;
                                   if (failure == asio::error::eof) return self->Fail(ClosedText);
                                   if (failure) return self->Fail(failure.message());
                                   self->LenRead += n;
                                   if (self->LenRead < self->m_Buffer.size()) return self->DoReceive();
                                   self->OnData2();
                               });
    }

    // Alternates between the two states: the header 00 00 00 05 starts a read of 5 bytes in state
    // 1, whose end queues the payload and goes back to reading a length.
    void OnData2() {
        if (m_State == 1) {
            Post([payload = std::move(m_Buffer)](QueueCollection& q) { q.m_ReceivedData.push_back(payload); });
            return ReceiveLen();
        }
        std::string failure;
        const std::int32_t length = PacketTransmit::DecodeLength(m_Buffer.data(), maxLength, failure);
        if (!failure.empty()) return Fail(failure);
        // An empty payload needs no read and is delivered as an empty packet.
        if (length == 0) {
            Post([](QueueCollection& q) { q.m_ReceivedData.emplace_back(); });
            return ReceiveLen();
        }
        m_State = 1;
        Receive(static_cast<std::size_t>(length));
    }

    /// No read follows a receive failure.
    void Fail(std::string text) const {
        Post([text = std::move(text)](QueueCollection& q) {
            q.connected = false;
            q.m_ReceiveErrors.push_back(text);
        });
    }

    // The handler holds the frame because async_write uses its bytes until the last one is
    // written. Success is not reported; only a failure reaches onError.
    void Write(std::shared_ptr<const Bytes> frame, std::function<void(const std::string&)> onError) {
        asio::async_write(socket, asio::buffer(*frame),
                          [self = shared_from_this(), frame, onError = std::move(onError)](
                              const asio::error_code& failure, std::size_t) {
                              self->sending = false;
                              if (!failure || !onError || self->closed) return;
                              self->Post([onError, text = failure.message()](QueueCollection& q) {
                                  q.m_SendResults.push_back({onError, text});
                              });
                          });
    }

    void Close() {
        // Set before the close, so that the operations it aborts find the flag and stay silent.
        closed = true;
        asio::error_code ignored;
        socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
        socket.close(ignored);
    }

    void SetReceiveTimeout(int milliseconds) {
        if (closed) return;
        timeval limit{};
        // 1500 ms become 1 s and 500000 µs; 0 or less leaves both fields zero, which means no
        // limit.
        if (milliseconds > 0) {
            limit.tv_sec = milliseconds / 1000;
            limit.tv_usec = static_cast<suseconds_t>(milliseconds % 1000) * 1000;
        }
        setsockopt(socket.native_handle(), SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    }
};

TcpPacketCommunication::TcpPacketCommunication() : m_Queues(std::make_shared<QueueCollection>()) {}

TcpPacketCommunication::~TcpPacketCommunication() {
    // A Drain further up the stack may still hold the queues; the flag stops it from touching the
    // client.
    m_Queues->clientGone = true;
    Close();
    // Joins the socket thread once the aborted operations of the closed socket have completed.
    m_socket.reset();
    m_Io.reset();
}

void TcpPacketCommunication::Connect(const std::string& Ip, int Port) {
    // Ends the old connection and moves the number on before the new Link takes it.
    CloseSocket();
    m_Queues->Clear();
    CreateObject();
    MainThreadCall::ins().init();
    if (!m_Io) m_Io = std::make_unique<Io>();

    asio::error_code failure;
    asio::ip::tcp::resolver resolver(m_Io->context);
    // This lookup blocks the calling thread, and only the first address of the answer is tried.
    const auto answer = resolver.resolve(Ip, std::to_string(Port), failure);
    if (!failure && answer.empty()) failure = asio::error::host_not_found;
    std::shared_ptr<Link> link;
    asio::ip::tcp::endpoint address;
    if (!failure) {
        address = answer.begin()->endpoint();
        link = std::make_shared<Link>(m_Io->context, m_Queues, m_Queues->connection, MaxPacketLength);
        link->socket.open(address.protocol(), failure);
    }
    // Failures up to this point are raised from inside Connect; later ones arrive through the
    // queues.
    if (failure) return Engine::notify(OnError, failure.message());
    m_socket = link;
    asio::post(m_Io->context, [link, address] { link->Connect(address); });
}

void TcpPacketCommunication::Send(const Bytes& bytes, std::function<void(const std::string&)> onError) {
    // Sends are not queued: overlapping writes could mix their bytes, so a second one is refused
    // at once while the first is under way.
    if (m_socket && m_socket->sending) return Engine::notify(onError, std::string(SendBusyText));
    if (!m_socket || m_socket->closing) return Engine::notify(onError, std::string("not connected"));
    m_socket->sending = true;
    auto frame = std::make_shared<const Bytes>(PacketTransmit::MakePacket(bytes));
    asio::post(m_Io->context, [link = m_socket, frame, onError = std::move(onError)]() mutable {
        link->Write(std::move(frame), std::move(onError));
    });
}

// Drops results not yet delivered and raises no callback. The socket thread stays for the next
// Connect.
void TcpPacketCommunication::Close() {
    DestroyObject();
    CloseSocket();
    m_Queues->Clear();
}

void TcpPacketCommunication::CloseSocket() {
    m_Queues->connected = false;
    // Whatever the old connection still hands back is dropped on arrival.
    ++m_Queues->connection;
    if (!m_socket) return;
    m_socket->closing = true;
    // The socket belongs to the socket thread, so the close is posted; the captured link outlives
    // the reset below.
    asio::post(m_Io->context, [link = m_socket] { link->Close(); });
    m_socket.reset();
}

void TcpPacketCommunication::setName(std::string name) {
    m_Name = std::move(name);
    if (m_Object) m_Object->name = m_Name;
}

void TcpPacketCommunication::setReceiveTimeout(int milliseconds) {
    m_ReceiveTimeout = milliseconds;
    if (m_socket) asio::post(m_Io->context, [link = m_socket, milliseconds] { link->SetReceiveTimeout(milliseconds); });
}

void TcpPacketCommunication::CreateObject() {
    // A reconnect keeps the node it already has.
    if (m_Object) return;
    const Engine::NodeRef root = ServiceRoot(RootName);
    m_Object = Engine::Node::create("Noname", root);
    m_Object->name = m_Name;
    m_DestroyDetector = m_Object->add<EventDestroy>([this] { ObjectLost(); });
    m_Detect = m_Object->add<EventUpdate>([this] { Drain(); });
}

// Its hooks go first: the node lives on to the end of the frame and must neither drain nor report.
void TcpPacketCommunication::DestroyObject() {
    if (!m_Object) return;
    if (m_DestroyDetector) m_DestroyDetector->onDestroyed = nullptr;
    if (m_Detect) m_Detect->onUpdate = nullptr;
    if (!m_Object->isDestroyed()) m_Object->destroy();
    m_Object = nullptr;
}

void TcpPacketCommunication::ObjectLost() {
    // Forgotten first, so that Close neither destroys the node again nor clears the hook that is
    // running now.
    m_Object = nullptr;
    Close();
    Engine::notify(OnError, std::string(ObjectDeletedText));
}

// A handler may close, reconnect or destroy the client: the queues it empties are then gone or cleared, and the
// client is not touched again once it is gone.
void TcpPacketCommunication::Drain() {
    // This copy keeps the queues alive if a handler destroys the client.
    const std::shared_ptr<QueueCollection> q = m_Queues;
    while (!q->clientGone && !q->m_ConnectResults.empty()) {
        // Each item leaves its queue before its callback runs, as the handler may clear that
        // queue.
        const std::string result = std::move(q->m_ConnectResults.front());
        q->m_ConnectResults.pop_front();
        if (result.empty())
            Engine::notify(OnConnect);
        else
            Engine::notify(OnError, result);
    }
    while (!q->clientGone && !q->m_SendResults.empty()) {
        const QueueCollection::SendErrorItem item = std::move(q->m_SendResults.front());
        q->m_SendResults.pop_front();
        Engine::notify(item.Func, item.Param);
    }
    while (!q->clientGone && !q->m_ReceivedData.empty()) {
        const Bytes payload = std::move(q->m_ReceivedData.front());
        q->m_ReceivedData.pop_front();
        Engine::notify(OnData, payload);
    }
    // Comes after the data, so packets queued before the connection ended are delivered ahead of
    // OnClose or OnError.
    while (!q->clientGone && !q->m_ReceiveErrors.empty()) {
        const std::string text = std::move(q->m_ReceiveErrors.front());
        q->m_ReceiveErrors.pop_front();
        if (text == ClosedText)
            Engine::notify(OnClose);
        else
            Engine::notify(OnError, text);
    }
}

} // namespace Ox
