// Sends one HTML mail through an SMTP server on a worker thread and reports the outcome once.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Ox {

/// The login is always upgraded to TLS with a checked certificate before the password travels.
class SimpleMailSend {
public:
    SimpleMailSend();
    /// Waits for the sends still under way; each is bounded by `TransferTimeoutSeconds`.
    ~SimpleMailSend();
    SimpleMailSend(const SimpleMailSend&) = delete;
    SimpleMailSend& operator=(const SimpleMailSend&) = delete;

    static constexpr long ConnectTimeoutSeconds = 15;
    static constexpr long TransferTimeoutSeconds = 60;

    /// Server, login and password come from the caller's settings; none has a default.
    std::string Host;
    /// The sender's address, also the login name.
    std::string From;
    std::string Password;
    /// 0 for the client's default port.
    int Port = 0;
    /// A file of trusted certificates for the server; empty for the system's own.
    std::string CaFile;
    /// On the main thread: empty on success, else the failure's text.
    std::function<void(const std::string&)> OnComplete;

    /// Throws `std::invalid_argument` on a malformed address or a subject spanning lines, before anything connects.
    void Send(const std::string& to, const std::string& body, const std::string& Subject);
    void Send(const std::vector<std::string>& to, const std::string& body, const std::string& Subject);

private:
    struct Job;
    void reapEnded();

    std::vector<std::unique_ptr<Job>> m_jobs;
};

} // namespace Ox
