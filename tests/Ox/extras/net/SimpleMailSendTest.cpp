#include "Ox/extras/net/SimpleMailSend.h"

#include <gmock/gmock.h>

#include <optional>
#include <stdexcept>

#include "LoopbackPeer.h"
#include "SmtpPeer.h"

using namespace NetTest;
using Ox::SimpleMailSend;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

class MailTest : public NetworkTest {
protected:
    MailTest() {
        mail.Host = "127.0.0.1";
        mail.Port = server.port();
        mail.From = SmtpPeer::User;
        mail.Password = SmtpPeer::Password;
        mail.CaFile = server.ca();
        mail.OnComplete = [this](const std::string& failure) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            EXPECT_FALSE(outcome) << "reported twice";
            outcome = failure;
        };
    }

    /// Runs frames until the send reports, bounded well past the client's own timeouts.
    bool completes() {
        constexpr int MaxFrames = 30000;
        for (int frame = 0; frame < MaxFrames && !outcome; ++frame) {
            runFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return outcome.has_value();
    }

    const std::thread::id mainThread = std::this_thread::get_id();
    SmtpPeer server;
    SimpleMailSend mail;
    std::optional<std::string> outcome;
};

TEST_F(MailTest, DeliversOneMessageToEveryRecipientAfterTheTlsLogin) {
    // Long enough to need more than one encoded word, with characters of two and three bytes.
    const std::string Subject = "Bestellung für Tisch 4: 宫保鸡丁、麻婆豆腐和两碗米饭，请尽快送到";
    mail.Send(std::vector<std::string>{"chef@bistro.test", "host@bistro.test"}, "<p>Table 4: Grüße</p>", Subject);
    ASSERT_TRUE(completes());
    EXPECT_THAT(*outcome, IsEmpty());
    server.stop();
    const std::string log = server.log();
    EXPECT_THAT(log, HasSubstr(R"({"login": "LOGIN", "tls": true, "ok": true})"));
    EXPECT_THAT(log, Not(HasSubstr(R"("tls": false)")));
    EXPECT_THAT(log, HasSubstr(R"("mail": "kitchen@bistro.test", "rcpt": ["chef@bistro.test", "host@bistro.test"])"));
    EXPECT_THAT(log, HasSubstr("To: <chef@bistro.test>, <host@bistro.test>"));
    EXPECT_THAT(log, HasSubstr(R"("subject": ")" + Subject + "\""));
    EXPECT_THAT(log, HasSubstr("Subject: =?UTF-8?B?"));
    EXPECT_THAT(log, Not(HasSubstr("Subject: Bestellung")));
    EXPECT_THAT(log, HasSubstr("text/html; charset=utf-8"));
    EXPECT_THAT(log, HasSubstr("Gr=C3=BC=C3=9Fe"));
}

TEST_F(MailTest, ACertificateOfAnotherPartySendsNothingAndReportsTheFailure) {
    mail.CaFile = server.strangerCa();
    mail.Send("chef@bistro.test", "<p>hello</p>", "Hello");
    ASSERT_TRUE(completes());
    EXPECT_THAT(*outcome, Not(IsEmpty()));
    server.stop();
    EXPECT_THAT(server.log(), IsEmpty());
}

TEST_F(MailTest, MalformedAddressesAndSubjectsAreRefusedBeforeConnecting) {
    struct Case {
        std::vector<std::string> to;
        std::string subject;
    };
    const Case cases[] = {
        {{"chef@bistro.test\r\nRCPT TO:<spy@elsewhere.test>"}, "Hello"},
        {{"chef@bistro.test", "host@bistro.test\n"}, "Hello"},
        {{"chef@bistro.test"}, "Hello\r\nBcc: spy@elsewhere.test"},
        {{"chef@bistro.test"}, "Hello\nthere"},
        {{"no-at-sign"}, "Hello"},
        {{"chef@"}, "Hello"},
        {{}, "Hello"},
    };
    for (const Case& each : cases)
        EXPECT_THROW(mail.Send(each.to, "<p>hello</p>", each.subject), std::invalid_argument) << each.subject;
    mail.From = "kitchen@bistro.test\r\nX-Injected: yes";
    EXPECT_THROW(mail.Send("chef@bistro.test", "<p>hello</p>", "Hello"), std::invalid_argument);
    runFrames(2);
    EXPECT_FALSE(outcome);
    server.stop();
    EXPECT_THAT(server.log(), IsEmpty());
}

TEST_F(MailTest, ASendWithoutCallbackCompletesSilently) {
    {
        SimpleMailSend quiet;
        quiet.Host = mail.Host;
        quiet.Port = mail.Port;
        quiet.From = mail.From;
        quiet.Password = mail.Password;
        quiet.CaFile = mail.CaFile;
        quiet.Send("chef@bistro.test", "<p>hello</p>", "Hello");
    }
    server.stop();
    EXPECT_THAT(server.log(), HasSubstr(R"("rcpt": ["chef@bistro.test"])"));
}

} // namespace
