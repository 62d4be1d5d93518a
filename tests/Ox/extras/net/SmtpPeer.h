// A real SMTP server on a free loopback port, offering an upgrade to TLS and a login, that writes down what it saw.
#pragma once

#include <asio/ip/tcp.hpp>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

namespace NetTest {

/// The server takes a login in the clear as readily as one over TLS, so that only the client keeps it private.
inline constexpr const char* SmtpPeerScript = R"(
import email, email.policy, json, ssl, sys, threading, warnings
from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword

port, cert, key, log, ready, user, password, lifetime = sys.argv[1:9]
lock = threading.Lock()
warnings.simplefilter("ignore", DeprecationWarning)

def record(entry):
    with lock, open(log, "a") as out:
        out.write(json.dumps(entry, ensure_ascii=False) + "\n")

def authenticate(server, session, envelope, mechanism, data):
    ok = isinstance(data, LoginPassword) and data.login.decode() == user and data.password.decode() == password
    record({"login": mechanism, "tls": session.ssl is not None, "ok": ok})
    return AuthResult(success=ok)

class Handler:
    async def handle_DATA(self, server, session, envelope):
        record({"mail": envelope.mail_from, "rcpt": envelope.rcpt_tos, "tls": session.ssl is not None,
                "content": envelope.content.decode("utf-8", "replace"),
                "subject": str(email.message_from_bytes(envelope.content, policy=email.policy.default)["Subject"])})
        return "250 OK"

context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
context.load_cert_chain(cert, key)
controller = Controller(Handler(), hostname="127.0.0.1", port=int(port), tls_context=context,
                        require_starttls=False, auth_require_tls=False, authenticator=authenticate,
                        auth_exclude_mechanism=["PLAIN"])
controller.start()
open(ready, "w").close()
done = threading.Event()
threading.Thread(target=lambda: (sys.stdin.read(), done.set()), daemon=True).start()
done.wait(float(lifetime))
controller.stop()
)";

class SmtpPeer {
public:
    static constexpr const char* User = "kitchen@bistro.test";
    static constexpr const char* Password = "s3cret-Login";
    /// The server ends by itself after this long even when the test never closes its input.
    static constexpr int LifetimeSeconds = 60;

    SmtpPeer() : folder(makeFolder()) {
        makeCertificate("server");
        makeCertificate("stranger");
        std::ofstream(folder / "peer.py") << SmtpPeerScript;
        const std::string command = "/usr/bin/python3 " + quoted("peer.py") + " " + std::to_string(freePort()) + " " +
                                    quoted("server.pem") + " " + quoted("server.key") + " " + quoted("log") + " " +
                                    quoted("ready") + " " + User + " " + Password + " " +
                                    std::to_string(LifetimeSeconds);
        server = popen(command.c_str(), "w");
        if (!server) throw std::runtime_error("the mail server did not start");
        constexpr int ReadyChecks = 2000;
        for (int check = 0; check < ReadyChecks && !std::filesystem::exists(folder / "ready"); ++check)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (!std::filesystem::exists(folder / "ready")) throw std::runtime_error("the mail server is not ready");
    }
    ~SmtpPeer() {
        stop();
        std::filesystem::remove_all(folder);
    }
    SmtpPeer(const SmtpPeer&) = delete;
    SmtpPeer& operator=(const SmtpPeer&) = delete;

    int port() const { return listening; }
    /// The certificate the server presents, to trust it.
    std::string ca() const { return (folder / "server.pem").string(); }
    /// A certificate of another party, which the server's does not match.
    std::string strangerCa() const { return (folder / "stranger.pem").string(); }

    /// Stops the server, so that everything it saw is written down.
    void stop() {
        if (server) pclose(server);
        server = nullptr;
    }
    /// One JSON line per login and per delivered mail.
    std::string log() const {
        std::ifstream in(folder / "log");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    static std::filesystem::path makeFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "smtp-peer-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no folder for the mail server");
        return pattern;
    }
    std::string quoted(const std::string& name) const { return "'" + (folder / name).string() + "'"; }
    void makeCertificate(const std::string& name) const {
        const std::string command =
            "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1"
            " -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout " +
            quoted(name + ".key") + " -out " + quoted(name + ".pem") + " 2>/dev/null";
        if (std::system(command.c_str()) != 0) throw std::runtime_error("no certificate for the mail server");
    }
    int freePort() {
        asio::io_context io;
        asio::ip::tcp::acceptor acceptor{io, {asio::ip::address_v4::loopback(), 0}};
        listening = acceptor.local_endpoint().port();
        return listening;
    }

    std::filesystem::path folder;
    int listening = 0;
    FILE* server = nullptr;
};

} // namespace NetTest
