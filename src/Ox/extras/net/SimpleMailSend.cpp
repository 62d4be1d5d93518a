/*
 * Checks a mail on the calling thread, copies all it needs into a Job and delivers it with a
 * blocking libcurl transfer on that job's own thread. The outcome returns through MainThreadCall
 * as an empty string or a failure text. Finished jobs stay in m_jobs until the next Send or the
 * destructor joins their threads.
 */
#include "Ox/extras/net/SimpleMailSend.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <stdexcept>
#include <thread>

#include "Ox/extras/net/CurlGlobal.h"
#include "Ox/frame/MainThreadCall.h"

namespace Ox {

namespace {

/// Never an implicit TLS port or any other scheme: the session starts plain and must be upgraded.
constexpr const char* MailSchemes = "smtp";

/// A line break would let the text add headers or commands of its own.
bool spansLines(const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; }

// Requires exactly one @ with text on both sides, and refuses blanks, line breaks, angle brackets
// and separators, because the address is later placed between angle brackets in headers and SMTP
// commands.
void checkAddress(const std::string& address) {
    const std::size_t at = address.find('@');
    const bool wellFormed = at != std::string::npos && at > 0 && at + 1 < address.size() &&
                            address.find('@', at + 1) == std::string::npos &&
                            address.find_first_of(" \t\r\n<>,;\"") == std::string::npos;
    if (!wellFormed) throw std::invalid_argument("malformed mail address");
}

std::string angled(const std::string& address) { return "<" + address + ">"; }

std::string base64(std::string_view bytes) {
    static constexpr char Digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        std::uint32_t group = 0;
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - i);
        // Missing bytes count as zero, and n input bytes give n + 1 digits, the rest being
        // padding: the single byte "M" makes the group 0x4D0000 and the text "TQ==".
        for (std::size_t k = 0; k < 3; ++k)
            group = group << 8 | (k < count ? static_cast<std::uint8_t>(bytes[i + k]) : 0u);
        for (std::size_t k = 0; k < 4; ++k) text += k <= count ? Digits[group >> (18 - 6 * k) & 0x3F] : '=';
    }
    return text;
}

/// A header travels as ASCII: a text with other characters goes as UTF-8 encoded words, each cut at a character's
/// start and short enough to stay within a word's 75 characters.
std::string headerText(const std::string& text) {
    // 45 bytes make 60 base64 digits; with the 10 characters before and 2 after, a word is 72
    // long.
    constexpr std::size_t WordBytes = 45;
    if (std::ranges::all_of(text, [](char c) { return static_cast<std::uint8_t>(c) < 0x80; })) return text;
    std::string words;
    for (std::size_t start = 0; start < text.size();) {
        // Steps back while the cut would fall on a continuation byte. With 23 two-byte characters,
        // 46 bytes in all, byte 45 is the second half of a character, so the words take 44 and 2
        // bytes.
        std::size_t end = std::min(start + WordBytes, text.size());
        while (end < text.size() && (static_cast<std::uint8_t>(text[end]) & 0xC0) == 0x80) --end;
        // The space only separates the words; mail readers drop it between adjacent encoded words.
        words += (words.empty() ? "=?UTF-8?B?" : " =?UTF-8?B?") +
                 base64(std::string_view(text).substr(start, end - start)) + "?=";
        start = end;
    }
    return words;
}

} // namespace

/// One message and everything its worker needs, owned by the worker while it runs.
struct SimpleMailSend::Job {
    std::string url, from, password, caFile, to, subject, body;
    std::vector<std::string> recipients;
    std::function<void(const std::string&)> onComplete;
    std::atomic<bool> ended = false;
    std::thread worker;

    void run() {
        const std::string failure = deliver();
        // The queued call carries its own copies of the callback and the text, so it does not
        // depend on this job still existing.
        if (onComplete) MainThreadCall::ins().exe([onComplete = onComplete, failure] { onComplete(failure); });
        // Set last, so that a join after seeing it waits only for the thread to return.
        ended = true;
    }

    std::string deliver() {
        initCurlOnce();
        CURL* easy = curl_easy_init();
        if (!easy) return "the mail client could not start";
        char errorText[CURL_ERROR_SIZE] = {};
        curl_slist* rcpt = nullptr;
        // curl_slist_append copies the string, so the temporary may go.
        for (const std::string& each : recipients) rcpt = curl_slist_append(rcpt, angled(each).c_str());
        curl_slist* headers = nullptr;
        headers = curl_slist_append(headers, ("From: " + angled(from)).c_str());
        headers = curl_slist_append(headers, ("To: " + to).c_str());
        headers = curl_slist_append(headers, ("Subject: " + headerText(subject)).c_str());
        curl_mime* mime = curl_mime_init(easy);
        curl_mimepart* part = curl_mime_addpart(mime);
        // The explicit size lets the body contain zero bytes.
        curl_mime_data(part, body.c_str(), body.size());
        curl_mime_type(part, "text/html; charset=utf-8");
        curl_mime_encoder(part, "quoted-printable");

        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, MailSchemes);
        // The transfer fails if the server does not offer the upgrade, so the login below is never
        // sent in plain text.
        curl_easy_setopt(easy, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, caFile.c_str());
        curl_easy_setopt(easy, CURLOPT_USERNAME, from.c_str());
        curl_easy_setopt(easy, CURLOPT_PASSWORD, password.c_str());
        curl_easy_setopt(easy, CURLOPT_MAIL_FROM, angled(from).c_str());
        // libcurl copies string options but not these two lists, so they must live until the
        // transfer is over; they and the mime tree are freed after it.
        curl_easy_setopt(easy, CURLOPT_MAIL_RCPT, rcpt);
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(easy, CURLOPT_MIMEPOST, mime);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, ConnectTimeoutSeconds);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT, TransferTimeoutSeconds);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
        const CURLcode result = curl_easy_perform(easy);

        curl_mime_free(mime);
        curl_slist_free_all(headers);
        curl_slist_free_all(rcpt);
        curl_easy_cleanup(easy);
        if (result == CURLE_OK) return {};
        // The buffer may be empty after an error; the general text keeps the result from looking
        // like success.
        return errorText[0] ? errorText : curl_easy_strerror(result);
    }
};

SimpleMailSend::SimpleMailSend() = default;

SimpleMailSend::~SimpleMailSend() {
    // Joins jobs whether ended or not, since destroying a joinable std::thread terminates the
    // process.
    for (const auto& job : m_jobs) job->worker.join();
}

void SimpleMailSend::Send(const std::string& to, const std::string& body, const std::string& Subject) {
    Send(std::vector<std::string>{to}, body, Subject);
}

void SimpleMailSend::Send(const std::vector<std::string>& to, const std::string& body, const std::string& Subject) {
    if (to.empty()) throw std::invalid_argument("a mail needs a recipient");
    checkAddress(From);
    for (const std::string& each : to) checkAddress(each);
    if (spansLines(Subject)) throw std::invalid_argument("a mail subject must be one line");
    if (spansLines(Host)) throw std::invalid_argument("a mail server name must be one line");

    // Keeps m_jobs from growing with each mail sent.
    reapEnded();
    auto job = std::make_unique<Job>();
    // A Port of 587 appends ":587"; 0 or less appends nothing.
    job->url = "smtp://" + Host + (Port > 0 ? ":" + std::to_string(Port) : "");
    job->from = From;
    job->password = Password;
    job->caFile = CaFile;
    // Two recipients give "<first>, <second>", so each of them sees the whole list.
    for (const std::string& each : to) job->to += (job->to.empty() ? "" : ", ") + angled(each);
    job->subject = Subject;
    job->body = body;
    job->recipients = to;
    job->onComplete = OnComplete;
    // The result comes back through the pump, which must therefore exist.
    if (OnComplete) MainThreadCall::ins().init();
    // The job sits on the heap, so this reference stays valid when its pointer moves into the
    // vector and when the vector grows.
    Job& started = *job;
    m_jobs.push_back(std::move(job));
    started.worker = std::thread([&started] { started.run(); });
}

// Joins and releases the jobs that have ended without waiting for those still sending.
void SimpleMailSend::reapEnded() {
    std::erase_if(m_jobs, [](const std::unique_ptr<Job>& job) {
        if (!job->ended) return false;
        job->worker.join();
        return true;
    });
}

} // namespace Ox
