/*
 * Runs the common initialisation on unpacked resources and checks what it leaves behind: settings,
 * tables, helper nodes and frame rate. The first call does all the work and later ones repeat none
 * of it, while a call that failed must fail again in the same way.
 */
#include <gmock/gmock.h>

#include "Common/InitCommon.h"
#include "Common/account/Sign.h"
#include "Common/config/CfgGeneral.h"
#include "Common/config/SettingsData.h"
#include "Common/config/Tables.h"
#include "Common/scene/Prefab.h"
#include "Engine/platform/App.h"
#include "Engine/platform/Prefs.h"
#include "Engine/scene/Scenes.h"
#include "Ox/data/DataPersist.h"
#include "Ox/data/Unzip.h"
#include "Ox/frame/MainThreadCall.h"
#include "app/Game.h"
#include "support/GameTest.h"

using namespace Common;
using testing::HasSubstr;

class InitCommonTest : public EngineTest {
protected:
    InitCommonTest() {
        // The error panel that the initialisation puts up first is built from content.
        Bistro::registerComponents();
        Ox::UnzipStreamingToPersistent resources;
        resources.Version = CfgGeneral::ins().resVer;
        resources.Exe();
        // Counts the calls of the hook through which the mode's tables are loaded.
        InitCommon::loadModeTables = [this] { ++tableLoads; };
    }

    int tableLoads = 0;
};

TEST_F(InitCommonTest, OnlyTheFirstCallLoadsAndItReadsTheDevicesStoredSettings) {
    Engine::Prefs::setString("Lang", "English");
    Engine::Prefs::setInt(SignPersist::CountKey, 3);
    // A value other than the expected 60, so the check below shows that exe() sets it.
    Engine::App::setFrameRate(30);

    InitCommon::exe();
    // Changed between the calls: if the second one read the settings again, the language would
    // turn to Chinese.
    Engine::Prefs::setString("Lang", "Chinese");
    InitCommon::exe();

    EXPECT_EQ(tableLoads, 1);
    EXPECT_TRUE(ConfigLoader::isExe);
    EXPECT_EQ(SettingsData::lang, "English");
    EXPECT_EQ(Sign::ins().count, 3);
    EXPECT_EQ(Ox::DataPersist::mode, Ox::DataPersist::Mode::Mode_PlatformPrefs);
    EXPECT_EQ(Engine::App::frameRate(), 60);
    EXPECT_TRUE(Engine::Scenes::tryFind(Ox::MainThreadCall::PumpName));
    EXPECT_TRUE(Engine::Scenes::tryFind("AppFrontBackSwitch"));
    EXPECT_TRUE(Engine::Scenes::tryFind("Ex"));
    EXPECT_TRUE(Prefab::ins().root->find("Effect/MoneyFly"));
}

TEST_F(InitCommonTest, AFailedInitialisationFailsEveryLaterCallAlikeAndGoesNoFurther) {
    constexpr const char* Table = "config/misc/sign.xml";
    // An unclosed element cannot be read as a table. The constructor has already unpacked the
    // resources, so this write comes after theirs.
    writeData(Table, "<Workbook>");
    // The second pass shows that a failed first call is not taken for a finished one.
    for (int call = 0; call < 2; ++call) {
        try {
            InitCommon::exe();
            ADD_FAILURE() << "call " << call << " returned as if all were well";
        } catch (const std::exception& failure) {
            EXPECT_THAT(failure.what(), HasSubstr(Table)) << call;
        }
    }
    // The hook and the main-thread pump come after the tables, so neither may have been reached.
    EXPECT_EQ(tableLoads, 0);
    EXPECT_FALSE(Engine::Scenes::tryFind(Ox::MainThreadCall::PumpName));
}
