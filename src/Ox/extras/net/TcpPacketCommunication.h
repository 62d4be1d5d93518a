// An asynchronous TCP client that exchanges length-prefixed packets and raises its events on the main thread.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "Engine/scene/Node.h"
#include "Ox/extras/net/PacketTransmit.h"
#include "Ox/frame/FrameHooks.h"

namespace Ox {

/// Main thread only: every method and every event. The socket work runs on a thread of the client's own, which hands
/// each result back through `Ox::MainThreadCall`; the client's scene object raises them once a frame.
class TcpPacketCommunication {
public:
    static constexpr const char* RootName = "{TcpPacketTransmit}";
    /// Raised by `Send` while the frame before it is still on its way.
    static constexpr const char* SendBusyText = "之前的发送未处理完成。";
    /// The server's close: a read that met the end of the stream. Raised as `OnClose`, not as an error.
    static constexpr const char* ClosedText = "套接字被关闭且无数据可读";
    static constexpr const char* ObjectDeletedText = "the client's scene object was deleted";

    /// The results of the worker thread, waiting on the main thread for the next drain.
    struct QueueCollection {
        struct SendErrorItem {
            std::function<void(const std::string&)> Func;
            std::string Param;
        };
        /// An empty entry is a connect that succeeded.
        std::deque<std::string> m_ConnectResults;
        std::deque<Bytes> m_ReceivedData;
        std::deque<std::string> m_ReceiveErrors;
        std::deque<SendErrorItem> m_SendResults;
        /// Which connection's results are taken; those of an earlier one are dropped.
        int connection = 0;
        bool connected = false;
        /// The client is gone: a drain in progress stops touching it.
        bool clientGone = false;

        void Clear();
    };

    TcpPacketCommunication();
    ~TcpPacketCommunication();
    TcpPacketCommunication(const TcpPacketCommunication&) = delete;
    TcpPacketCommunication& operator=(const TcpPacketCommunication&) = delete;

    std::function<void()> OnConnect;
    std::function<void(const Bytes&)> OnData;
    std::function<void(const std::string&)> OnError;
    std::function<void()> OnClose;

    /// Asynchronous; a previous connection ends first without a report.
    void Connect(const std::string& Ip, int Port);
    /// Only this send's failure goes to `OnError`.
    void Send(const Bytes& bytes, std::function<void(const std::string&)> OnError);
    /// Ends the connection and the scene object; pending events are dropped.
    void Close();

    const std::string& Name() const { return m_Name; }
    void setName(std::string name);
    bool IsConnected() const { return m_Queues->connected; }
    /// Milliseconds, -1 for none; given to the socket open now and to no later one. The packet reads do not use it.
    int ReceiveTimeout() const { return m_ReceiveTimeout; }
    void setReceiveTimeout(int milliseconds);
    /// A received length above this is a receive failure. Taken by the next connection.
    std::int32_t MaxPacketLength = DefaultMaxPacketLength;

    /// The client's scene object, or none.
    Engine::NodeRef object() const { return m_Object; }

private:
    struct Io;
    struct Link;

    void CloseSocket();
    void CreateObject();
    void DestroyObject();
    void ObjectLost();
    void Drain();

    std::unique_ptr<Io> m_Io;
    std::shared_ptr<Link> m_socket;
    std::shared_ptr<QueueCollection> m_Queues;
    Engine::NodeRef m_Object;
    Engine::Ref<EventUpdate> m_Detect;
    Engine::Ref<EventDestroy> m_DestroyDetector;
    std::string m_Name = "{TcpPacketCommunication}";
    int m_ReceiveTimeout = -1;
};

} // namespace Ox
