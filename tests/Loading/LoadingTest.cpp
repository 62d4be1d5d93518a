/*
 * Drives the game's start through the play driver and checks both the screen and the data folder
 * it leaves behind: unpacked resources, a version marker, the consent popup and a useful error for
 * a broken table. Whether a start unpacks depends on what is already in that folder, so a test
 * that needs installed resources must put them there before calling start().
 */
#include <gmock/gmock.h>

#include <cstring>

#include "Common/config/CfgGeneral.h"
#include "Engine/platform/App.h"
#include "Engine/platform/Files.h"
#include "Engine/scene/Scenes.h"
#include "GameMt/rules/config/ConfigLoader.h"
#include "Loading/Init.h"
#include "Ox/data/Unzip.h"
#include "support/GameTest.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {
/// One of the files that the archive holds.
constexpr const char* Unpacked = "config/string/string_common.xml";
constexpr const char* ShopTable = "config/misc/shop.xml";
constexpr const char* Marker = "user/update/unzip_flag.txt";
} // namespace

class LoadingTest : public GameTest {
protected:
    /// What a start before this one left in the data folder.
    static void installResources() {
        Ox::UnzipStreamingToPersistent installed;
        // The first-start test finds this same version in the marker file, so the next start takes
        // the folder as up to date.
        installed.Version = Common::CfgGeneral::ins().resVer;
        installed.Exe();
    }
};

TEST_F(LoadingTest, AFirstStartUnpacksTheResourcesAndAsksForConsent) {
    start().run("until btnStart\n until PrivacyPolicyAgree");
    EXPECT_THAT(readData(Unpacked), HasSubstr("Workbook"));
    EXPECT_THAT(readData(Marker), HasSubstr(Common::CfgGeneral::ins().resVer));
    EXPECT_TRUE(Loading::Init::isInit);
    EXPECT_TRUE(GameMt::ConfigLoader::isExe);
}

TEST_F(LoadingTest, AStartWithTheseResourcesInstalledUnpacksNothing) {
    installResources();
    // The edit is the probe: unpacking again would put the archive's text back and the comment
    // would be lost.
    const std::string edited = readData(Unpacked) + "<!-- edited since -->\n";
    writeData(Unpacked, edited);

    start().run("until btnStart");
    EXPECT_EQ(readData(Unpacked), edited);
}

TEST_F(LoadingTest, ThePolicysNameOpensThePageThatShipsWithTheGame) {
    std::vector<std::string> opened;
    Engine::App::setUrlOpener([&](const std::string& url) { opened.push_back(url); });
    start().run("until PrivacyPolicyAgree/Button\n tap PrivacyPolicyAgree/Button\n gone PrivacyPolicyAgree/Box/On");

    ASSERT_THAT(opened, ElementsAre(StartsWith("file://")));
    // A page that cannot be read becomes an empty text, which fails the match below.
    const std::string page = Engine::Files::read(opened.front().substr(std::strlen("file://"))).value_or("");
    EXPECT_THAT(page, HasSubstr("隐私政策"));
}

TEST_F(LoadingTest, ABrokenTableStopsTheStartAndTheScreenSaysWhere) {
    installResources();
    const std::string shop = readData(ShopTable);
    const size_t price = shop.find(">300<");
    ASSERT_NE(price, std::string::npos);
    // The searched text ">300<" is five characters long, so price + 5 resumes right behind it and
    // only the cell's content changes.
    writeData(ShopTable, shop.substr(0, price) + ">lots<" + shop.substr(price + 5));
    setup.keepGoing = true;
    Play::Driver& game = start();
    const std::vector<std::string> errors = game.collectErrors([&] { game.wait(1); });

    EXPECT_THAT(errors, ElementsAre(AllOf(HasSubstr(ShopTable), HasSubstr("ShopProp"), HasSubstr("lots"))));
    game.run(fmt::format("expect txtDebug {}\n gone btnStart\n gone LoadingFlag", ShopTable));
    EXPECT_EQ(Engine::Scenes::activeName(), "Loading");
}
