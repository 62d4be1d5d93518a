// Fetches the body of one http or https URL, with progress each frame and a bounded number of timed retries.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Engine/scene/Node.h"
#include "Engine/tween/Tween.h"
#include "Ox/extras/net/PacketTransmit.h"

namespace Ox {

/// Main thread only: each attempt is polled once a frame by a component on a scene object of its own.
class HttpDownload {
public:
    static constexpr const char* RootName = "{HttpDownload}";

    /// One attempt: a GET of `Url`. Its scene object is destroyed when the attempt ends.
    class Com : public Engine::Component {
    public:
        Com();
        ~Com() override;

        std::string Url;
        std::function<void(const Bytes&)> OnComplete;
        std::function<void(float)> OnProgress;
        std::function<void(const std::string&)> OnError;
        bool IsDone = true;

        void StartDownload();
        /// Ends the request with no callback.
        void Abandon();

        void onAttach() override { runEveryFrame(); }
        void update(float) override;

    private:
        struct Request;
        std::unique_ptr<Request> m_Www;
    };

    HttpDownload() = default;
    ~HttpDownload();
    HttpDownload(const HttpDownload&) = delete;
    HttpDownload& operator=(const HttpDownload&) = delete;

    std::function<void(const Bytes&)> OnComplete;
    std::function<void(float)> OnProgress;
    /// Each failed attempt, the last one included.
    std::function<void(const std::string&)> OnError;
    /// Just before a retry starts.
    std::function<void()> OnRetry;
    std::string Url;
    /// Attempts in all, the first included; 0 or less for no limit.
    int MaxRetries = 5;
    float RetryInterval = 3;

    /// Starts afresh with the full count of attempts, abandoning any attempt or pause in progress.
    void Start();
    /// Nothing is raised afterwards, also when called from inside a callback.
    void Stop();

private:
    void DoStart();
    void onError(const std::string& text);
    void abandonAttempt();

    Engine::NodeRef m_go;
    int m_count = 0;
    Engine::Sequence m_seq;
    /// Changed by every `Start` and `Stop`, so that a failure's handler sees that its callback began anew or ended.
    int m_run = 0;
};

} // namespace Ox
