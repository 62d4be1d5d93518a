#include <gmock/gmock.h>

#include "Common/InitCommon.h"
#include "Common/config/SettingsData.h"
#include "Engine/platform/App.h"
#include "Engine/platform/Prefs.h"
#include "Engine/scene/Scenes.h"
#include "Ox/data/DataPersist.h"
#include "Ox/frame/MainThreadCall.h"
#include "support/GameTest.h"

using namespace Common;
using testing::HasSubstr;

class InitCommonTest : public EngineTest {
protected:
    int tableLoads = 0;
};

TEST_F(InitCommonTest, OnlyTheFirstCallLoadsAndItReadsTheDevicesStoredSettings) {
    InitCommon::loadModeTables = [this] { ++tableLoads; };
    Engine::Prefs::setString("Lang", "English");
    Engine::App::setFrameRate(30);

    InitCommon::exe();
    Engine::Prefs::setString("Lang", "Chinese");
    InitCommon::exe();

    EXPECT_EQ(tableLoads, 1);
    EXPECT_EQ(SettingsData::lang, "English");
    EXPECT_EQ(Ox::DataPersist::mode, Ox::DataPersist::Mode::Mode_PlatformPrefs);
    EXPECT_EQ(Engine::App::frameRate(), 60);
    EXPECT_TRUE(Engine::Scenes::tryFind(Ox::MainThreadCall::PumpName));
    EXPECT_TRUE(Engine::Scenes::tryFind("AppFrontBackSwitch"));
}

TEST_F(InitCommonTest, AFailedInitialisationFailsEveryLaterCallAlikeAndGoesNoFurther) {
    InitCommon::loadModeTables = [this] {
        ++tableLoads;
        throw std::runtime_error("config/game/entity.xml, sheet Main, row 7: \"x\" is no number");
    };
    for (int call = 0; call < 2; ++call) {
        try {
            InitCommon::exe();
            ADD_FAILURE() << "call " << call << " returned as if all were well";
        } catch (const std::runtime_error& failure) {
            EXPECT_THAT(failure.what(), HasSubstr("entity.xml, sheet Main, row 7")) << call;
        }
    }
    EXPECT_EQ(tableLoads, 1);
    EXPECT_FALSE(Engine::Scenes::tryFind(Ox::MainThreadCall::PumpName));
}
