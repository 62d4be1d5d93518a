/*
 * Checks how the first start of an installation is told from later ones, by a flag kept in the
 * platform preferences, and that a direct start sets this flag, loads the configuration and goes
 * on to the first scene.
 */
#include <gtest/gtest.h>

#include "Common/config/CfgGeneral.h"
#include "Common/config/Tables.h"
#include "Engine/platform/Prefs.h"
#include "Engine/scene/Scenes.h"
#include "Loading/FirstCheck.h"
#include "Loading/Init.h"
#include "Ox/data/DataPersist.h"
#include "Ox/data/Unzip.h"
#include "support/GameTest.h"

using Loading::FirstCheck::FirstFlagKey;

class FirstCheckTest : public EngineTest {
protected:
    // The storage mode is static, so it is set for each test before anything is read or written.
    FirstCheckTest() { Ox::DataPersist::mode = Ox::DataPersist::Mode::Mode_PlatformPrefs; }
};

TEST_F(FirstCheckTest, OnlyTheFirstCheckOfAnInstallationIsTheFirstAndTheMarkOutlivesTheProcess) {
    // The check also sets the mark, so a second call gives another answer: it can be asked once
    // per start.
    EXPECT_TRUE(Loading::FirstCheck::exe());
    EXPECT_FALSE(Loading::FirstCheck::exe());

    // What a later start reads from the device.
    Engine::Prefs::reload();
    EXPECT_EQ(Engine::Prefs::getInt(FirstFlagKey), 1);
    EXPECT_FALSE(Loading::FirstCheck::exe());
}

TEST_F(FirstCheckTest, AnInstallationThatWasStartedBeforeIsNotNew) {
    Engine::Prefs::setInt(FirstFlagKey, 1);
    Engine::Prefs::save();
    EXPECT_FALSE(Loading::FirstCheck::exe());
}

class DirectStartTest : public GameTest {};

TEST_F(DirectStartTest, InitialisesTheProcessMarksTheFirstStartAndLoadsTheRestaurant) {
    // The resources are unpacked under the configured version before the game starts.
    Ox::UnzipStreamingToPersistent installed;
    installed.Version = Common::CfgGeneral::ins().resVer;
    installed.Exe();
    start("Kit");

    Loading::Init::direct();

    EXPECT_TRUE(Common::ConfigLoader::isExe);
    EXPECT_EQ(Ox::DataPersist::mode, Ox::DataPersist::Mode::Mode_PlatformPrefs);
    Engine::Prefs::reload();
    EXPECT_EQ(Engine::Prefs::getInt(FirstFlagKey), 1);
    // The scene need not be active when direct() returns, so the test waits for it, up to the
    // limit of 2.
    EXPECT_TRUE(game->waitUntil([] { return Engine::Scenes::activeName() == Loading::Init::FirstScene; }, 2));
}
