/*
 * Runs an HTTP GET on libcurl's multi interface, polled from the frame loop. DoStart creates a
 * scene node with a Com, whose update steps the Request each frame and, once it has ended, passes
 * the body or failure text to callbacks bound to the HttpDownload. A failure schedules another
 * DoStart after RetryInterval until the attempts run out. Start and Stop change m_run, so code
 * resuming after a user callback can tell that it was overtaken.
 */
#include "Ox/extras/net/HttpDownload.h"

#include <curl/curl.h>

#include "Engine/core/Signal.h"
#include "Ox/extras/net/CurlGlobal.h"
#include "Ox/extras/net/ServiceRoot.h"

namespace Ox {

namespace {

/// Nothing but the web's own schemes, also after a redirect.
constexpr const char* FetchedSchemes = "http,https";

// libcurl calls this for each received chunk, so it appends; returning anything but the full size
// would abort the transfer.
std::size_t appendBody(char* data, std::size_t size, std::size_t count, void* body) {
    auto& bytes = *static_cast<Bytes*>(body);
    bytes.insert(bytes.end(), data, data + size * count);
    return size * count;
}

} // namespace

/// A transfer driven without blocking from the frame loop.
struct HttpDownload::Com::Request {
    explicit Request(const std::string& url) {
        initCurlOnce();
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, FetchedSchemes);
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, FetchedSchemes);
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        // A status of 400 or above ends as a failure instead of delivering the error page as the
        // body.
        curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // libcurl keeps the addresses of errorText and body, so a Request must stay where it was
        // built.
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
        curl_multi_add_handle(multi, easy);
    }
    ~Request() {
        // The easy handle has to leave the multi handle before either is cleaned up.
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_multi_cleanup(multi);
    }
    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;

    /// Moves the transfer on; true once it has ended, with `failure` empty on success.
    bool step() {
        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            // errorText may be empty; the result code's general text then fills failure, which
            // update would otherwise read as success.
            if (message->data.result != CURLE_OK)
                failure = errorText[0] ? errorText : curl_easy_strerror(message->data.result);
            return true;
        }
        return false;
    }

    float progress() const {
        curl_off_t total = 0, got = 0;
        curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        curl_easy_getinfo(easy, CURLINFO_SIZE_DOWNLOAD_T, &got);
        // An unknown length is reported as 0 or less and keeps progress at 0; 250 of 1000 bytes
        // give 0.25.
        return total > 0 ? static_cast<float>(got) / static_cast<float>(total) : 0.0f;
    }

    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();
    Bytes body;
    std::string failure;
    char errorText[CURL_ERROR_SIZE] = {};
};

HttpDownload::Com::Com() = default;
// Defined here because the unique_ptr needs the complete Request to delete it.
HttpDownload::Com::~Com() = default;

void HttpDownload::Com::StartDownload() {
    IsDone = false;
    m_Www = std::make_unique<Request>(Url);
}

void HttpDownload::Com::Abandon() {
    OnComplete = nullptr;
    OnProgress = nullptr;
    OnError = nullptr;
    IsDone = true;
    m_Www.reset();
}

// The attempt is over, and its object on its way out, before the callback runs: the callback may start the next.
void HttpDownload::Com::update(float) {
    if (IsDone || !m_Www) return;
    if (!m_Www->step()) return Engine::notify(OnProgress, m_Www->progress());
    // The request is moved out and the callbacks copied first, because Abandon drops and clears
    // them.
    const std::unique_ptr<Request> ended = std::move(m_Www);
    const auto onComplete = OnComplete;
    const auto onError = OnError;
    Abandon();
    node()->destroy();
    if (ended->failure.empty())
        Engine::notify(onComplete, ended->body);
    else
        Engine::notify(onError, ended->failure);
}

HttpDownload::~HttpDownload() { Stop(); }

void HttpDownload::Start() {
    abandonAttempt();
    ++m_run;
    m_count = MaxRetries;
    DoStart();
}

void HttpDownload::Stop() {
    abandonAttempt();
    ++m_run;
    m_count = 0;
}

// Ends whichever is pending, a running attempt or the pause before a retry.
void HttpDownload::abandonAttempt() {
    if (m_go) {
        if (const auto com = m_go->tryGet<Com>()) com->Abandon();
        if (!m_go->isDestroyed()) m_go->destroy();
    }
    m_go = nullptr;
    m_seq.kill();
    m_seq = {};
}

void HttpDownload::DoStart() {
    const Engine::NodeRef root = ServiceRoot(RootName);
    m_go = Engine::Node::create("", root);
    const auto com = m_go->add<Com>();
    com->Url = Url;
    com->OnComplete = [this](const Bytes& body) {
        // The node is already destroyed by update; forgetting it first leaves the callback free to
        // call Start.
        m_go = nullptr;
        Engine::notify(OnComplete, body);
    };
    com->OnProgress = [this](float progress) { Engine::notify(OnProgress, progress); };
    com->OnError = [this](const std::string& text) { onError(text); };
    com->StartDownload();
}

void HttpDownload::onError(const std::string& text) {
    m_go = nullptr;
    const int run = m_run;
    Engine::notify(OnError, text);
    // Stopped or started anew from inside the callback: that call decides what follows.
    if (run != m_run) return;
    // With MaxRetries 5, four failures leave 4, 3, 2 and 1 and each schedules a retry; the fifth
    // leaves 0 and ends the run.
    if (MaxRetries > 0 && --m_count <= 0) return;
    m_seq = Engine::after({}, RetryInterval, [this, run] {
        m_seq = {};
        Engine::notify(OnRetry);
        // OnRetry may itself have called Start or Stop, which voids this retry.
        if (run == m_run) DoStart();
    });
}

} // namespace Ox
