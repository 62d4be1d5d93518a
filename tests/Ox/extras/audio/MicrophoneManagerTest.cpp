#include <gmock/gmock.h>

#include "Engine/audio/Microphone.h"
#include "Ox/extras/audio/MicrophoneManager.h"
#include "support/GameTest.h"

using namespace Engine;
using testing::Contains;
using testing::HasSubstr;

class MicrophoneManagerTest : public EngineTest {
protected:
    MicrophoneManagerTest() {
        listener = Log::addListener([this](const Log::Entry& entry) { said.push_back(entry.message); });
    }
    ~MicrophoneManagerTest() override {
        Log::removeListener(listener);
        Microphone::useSilentDevice(false);
    }

    std::vector<std::string> said;
    int listener = 0;
};

TEST_F(MicrophoneManagerTest, WithoutAMicrophoneEveryCallLogsAndRecordsNothing) {
    // No such backend, so that no machine finds a capture device.
    setenv("ALSOFT_DRIVERS", "none", 1);
    const Ref<Ox::MicrophoneManager> recorder = Ox::MicrophoneManager::GetInstance();
    ASSERT_TRUE(recorder);
    EXPECT_EQ(recorder->node()->name, "{MicrophoneManager}");
    EXPECT_EQ(Ox::MicrophoneManager::GetInstance(), recorder);
    recorder->StartRecord();
    recorder->StopRecord();
    unsetenv("ALSOFT_DRIVERS");

    EXPECT_EQ(std::ranges::count(said, "No Record Device!"), 3);
    EXPECT_FALSE(Microphone::isRecording());
    EXPECT_EQ(recorder->Elapsed(), 0);
}

TEST_F(MicrophoneManagerTest, AMicrophoneThatDeliversNothingEndsTheWaitAndIsLogged) {
    Microphone::useSilentDevice(true);
    const Ref<Ox::MicrophoneManager> recorder = Ox::MicrophoneManager::GetInstance();
    recorder->FirstSampleTimeoutSec = 0.05f;
    recorder->StartRecord();

    EXPECT_THAT(said, Contains(HasSubstr("The microphone delivered nothing")));
    EXPECT_THAT(said, testing::Not(Contains("StartRecord")));
    EXPECT_FALSE(Microphone::isRecording());

    // Nothing is recording, so stopping changes nothing; the clip keeps its full length of silence.
    recorder->StopRecord();
    EXPECT_THAT(said, testing::Not(Contains("StopRecord")));
    EXPECT_EQ(recorder->Elapsed(), 0);
    EXPECT_EQ(recorder->GetData(), std::vector<float>(static_cast<size_t>(recorder->LengthSec * recorder->Frequency)));
}

TEST_F(MicrophoneManagerTest, AMicrophoneThatRefusesToOpenIsLoggedWithoutWaiting) {
    Microphone::useSilentDevice(true);
    const Ref<Ox::MicrophoneManager> recorder = Ox::MicrophoneManager::GetInstance();
    // A clip of no length is refused by the device.
    recorder->LengthSec = 0;
    recorder->FirstSampleTimeoutSec = 0.05f;
    recorder->StartRecord();

    EXPECT_THAT(said, Contains(HasSubstr("could not be opened")));
    EXPECT_THAT(said, testing::Not(Contains(HasSubstr("delivered nothing"))));
    EXPECT_THAT(said, testing::Not(Contains("StartRecord")));
    EXPECT_FALSE(Microphone::isRecording());
}
