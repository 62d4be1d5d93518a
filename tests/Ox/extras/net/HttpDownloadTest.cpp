#include "Ox/extras/net/HttpDownload.h"

#include <gmock/gmock.h>

#include "Engine/scene/Scenes.h"
#include "HttpPeer.h"
#include "LoopbackPeer.h"

using namespace Engine;
using namespace NetTest;
using Ox::HttpDownload;
using testing::ElementsAre;

namespace {

constexpr float ShortInterval = 0.05f;

/// What a downloader raised, in order, each callback checked to come on the main thread.
class HttpTest : public NetworkTest {
protected:
    HttpTest() {
        download->RetryInterval = ShortInterval;
        download->OnComplete = [this](const Bytes& body) {
            record("complete " + std::string(body.begin(), body.end()));
        };
        download->OnError = [this](const std::string&) { record("error"); };
        download->OnRetry = [this] { record("retry"); };
        download->OnProgress = [this](float progress) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            EXPECT_GE(progress, 0.0f);
            EXPECT_LE(progress, 1.0f);
        };
    }

    void record(std::string event) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        events.push_back(std::move(event));
    }

    bool ended() const { return !events.empty() && events.back() != "retry" && events.back() != "error"; }
    /// Every attempt object under the shared root.
    static int attempts() {
        for (const NodeRef& root : Scenes::roots())
            if (root->name == HttpDownload::RootName) return root->childCount();
        return 0;
    }

    const std::thread::id mainThread = std::this_thread::get_id();
    std::unique_ptr<HttpDownload> download = std::make_unique<HttpDownload>();
    std::vector<std::string> events;
    std::atomic<int> failuresLeft = 0;
    HttpPeer server{[this](const std::string& path) {
        if (path == "/ok") return HttpReply{200, "maple"};
        if (path == "/stall") return HttpReply{.stall = true};
        if (path == "/flaky" && failuresLeft-- <= 0) return HttpReply{200, "street"};
        return HttpReply{500, "no"};
    }};
};

} // namespace

TEST_F(HttpTest, ABodyArrivesWholeAndTheAttemptsObjectGoes) {
    download->Url = server.url("/ok");
    download->Start();
    EXPECT_EQ(attempts(), 1);
    ASSERT_TRUE(runUntil([&] { return ended(); }));
    runFrames(1);
    EXPECT_THAT(events, ElementsAre("complete maple"));
    EXPECT_EQ(attempts(), 0);
}

TEST_F(HttpTest, FailedAttemptsAreRetriedUpToTheirCount) {
    struct Case {
        int maxRetries, failures;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases{
        {5, 99, {"error", "retry", "error", "retry", "error", "retry", "error", "retry", "error"}},
        {1, 99, {"error"}},
        {3, 1, {"error", "retry", "complete street"}},
        {0,
         6,
         {"error", "retry", "error", "retry", "error", "retry", "error", "retry", "error", "retry", "error", "retry",
          "complete street"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.maxRetries);
        events.clear();
        failuresLeft = each.failures;
        download->MaxRetries = each.maxRetries;
        download->Url = server.url("/flaky");
        download->Start();
        ASSERT_TRUE(runUntil([&] { return events.size() >= each.expected.size(); }));
        // Long enough for a retry that should not come.
        runFor(ShortInterval * 4);
        EXPECT_EQ(events, each.expected);
        EXPECT_EQ(attempts(), 0);
    }
}

TEST_F(HttpTest, StopEndsEverythingAlsoFromInsideACallbackAndDuringThePause) {
    download->MaxRetries = 0;
    download->Url = server.url("/fail");
    download->OnError = [this](const std::string&) {
        record("error");
        download->Stop();
    };
    download->Start();
    ASSERT_TRUE(runUntil([&] { return !events.empty(); }));
    runFor(ShortInterval * 4);
    EXPECT_THAT(events, ElementsAre("error"));
    EXPECT_EQ(server.requests(), 1);

    events.clear();
    download->OnError = [this](const std::string&) { record("error"); };
    download->Start();
    ASSERT_TRUE(runUntil([&] { return !events.empty(); }));
    download->Stop();
    runFor(ShortInterval * 4);
    EXPECT_THAT(events, ElementsAre("error"));
}

TEST_F(HttpTest, AStalledAttemptEndsSilentlyWhenStoppedOrDestroyed) {
    download->Url = server.url("/stall");
    download->Start();
    ASSERT_TRUE(runUntil([&] { return server.requests() == 1; }));
    download->Stop();
    runFrames(2);
    EXPECT_EQ(attempts(), 0);

    download->Start();
    ASSERT_TRUE(runUntil([&] { return server.requests() == 2; }));
    download.reset();
    runFrames(2);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(attempts(), 0);
}

TEST_F(HttpTest, OnlyTheWebsSchemesAreFetched) {
    download->MaxRetries = 1;
    for (const char* url : {"file:///etc/hostname", "ftp://127.0.0.1/", "gopher://127.0.0.1/"}) {
        SCOPED_TRACE(url);
        events.clear();
        download->Url = url;
        download->Start();
        ASSERT_TRUE(runUntil([&] { return !events.empty(); }));
        EXPECT_THAT(events, ElementsAre("error"));
    }
}
