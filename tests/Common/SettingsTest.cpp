/*
 * Follows the sound, music and language settings from stored text to the popup and back. The
 * fixture loads the settings as a fresh run would, open() puts the popup on a canvas, and taps on
 * its nodes do the rest. Results are read from the audio tree, the stored strings and the recorded
 * tracking events. The last test needs a real scene instead, because the track that starts depends
 * on where the player is.
 */
#include <gmock/gmock.h>

#include "Common/audio/ButtonClickSoundSetter.h"
#include "Common/audio/Sound.h"
#include "Common/audio/UaAudio.h"
#include "Common/config/SettingsData.h"
#include "Common/services/Tracking.h"
#include "Common/ui/UiSettings.h"
#include "Engine/ui/Button.h"
#include "Engine/ui/Text.h"
#include "Ox/Components.h"
#include "Ox/data/DataPersist.h"
#include "Ox/text/LangSwitching.h"
#include "Ox/text/StringTable.h"
#include "support/UiTest.h"

using namespace Engine;
using namespace Common;

namespace {

/// The sources under one branch of the audio tree that are playing, by clip.
std::vector<std::string> playing(const NodeRef& branch) {
    std::vector<std::string> clips;
    // The clip is checked before its name is read, so a source playing without one is skipped.
    for (const Ref<AudioSource>& source : branch->allBelow<AudioSource>(true))
        if (source->isPlaying() && source->clip) clips.push_back(source->clip->name());
    return clips;
}
std::vector<std::string> soundsPlaying() { return playing(Ox::Audio2::ManagerNode::RootSound); }
std::vector<std::string> musicPlaying() { return playing(Ox::Audio2::ManagerNode::RootBackgroundMusic); }

constexpr const char* Click = "Common/Audio/Sound/btn_click";

/// Keeps each event as "name/key/val".
class TrackingRecorder : public Tracking {
public:
    // Keeps a reference, not a copy, so events show up directly in the caller's vector, which must
    // live as long as events are sent.
    explicit TrackingRecorder(std::vector<std::string>& heard) : heard(heard) {}
    void ev(std::string_view name, std::string_view key, std::string_view val) override {
        heard.push_back(fmt::format("{}/{}/{}", name, key, val));
    }

private:
    std::vector<std::string>& heard;
};

/// The settings popup's texts in both languages.
void mergeStrings() {
    Ox::StringTable::merge({{"Chinese",
                             {{"Settings#Title", "设置"},
                              {"Settings#Sound", "音效"},
                              {"Settings#Music", "音乐"},
                              {"Settings#Language", "语言"},
                              {"Settings#Version", "版本"}}},
                            {"English",
                             {{"Settings#Title", "Settings"},
                              {"Settings#Sound", "Sound"},
                              {"Settings#Music", "Music"},
                              {"Settings#Language", "Language"},
                              {"Settings#Version", "Version"}}}},
                           "settings test");
}

class SettingsTest : public UiTest {
protected:
    SettingsTest() {
        // `events` is already constructed when the constructor's body runs, so the recorder can be
        // given it here.
        Tracking::install(std::make_unique<TrackingRecorder>(events));
        registerEngineComponents();
        Ox::registerOxComponents();
        mergeStrings();
        // Has to come before the table is chosen, because it fills the language that the next line
        // selects by.
        SettingsDataPersist::load();
        Ox::StringTable::setCurrentTableName(SettingsData::lang);
        UaAudio::load();
    }

    /// The panel as the restaurant opens it, its texts refreshed after a change of language.
    Ref<UiSettings> open() {
        canvas = build("");
        const Ref<UiSettings> panel = UiSettings::create();
        panel->root->setParent(canvas);
        // Set before the popup shows. It reads `canvas` when called, and refreshes the texts of
        // everything below it, the popup included.
        panel->langSwitching.onChanged = [this] { Ox::LangSwitching::exe(canvas); };
        panel->show();
        runFor(1);
        return panel;
    }
    /// Whichever face of the switch shows.
    void flip(const NodeRef& onOff) {
        tap(onOff->find(onOff->find("On")->isActive() ? "On" : "Off"));
        runFrames(1);
    }

    NodeRef canvas;
    std::vector<std::string> events;
};

} // namespace

TEST_F(SettingsTest, StoredSwitchesReadAnyCaseAndABadTextCountsAsOn) {
    struct Case {
        const char* stored;
        bool on;
    };
    // The absent case must stay first: the later ones write both keys and nothing removes them.
    // Case and surrounding spaces do not matter, so "FALSE" is off and " true " is on, while "yes"
    // and the empty text fall back to on.
    for (const Case& c : {Case{nullptr, true},
                          {"True", true},
                          {"False", false},
                          {"FALSE", false},
                          {" true ", true},
                          {"yes", true},
                          {"", true}}) {
        SCOPED_TRACE(c.stored ? c.stored : "absent");
        if (c.stored) Ox::DataPersist::setString(UaAudio::SoundKey, c.stored);
        if (c.stored) Ox::DataPersist::setString(UaAudio::MusicKey, c.stored);
        UaAudio::load();
        EXPECT_EQ(UaAudio::soundEnabled(), c.on);
        EXPECT_EQ(BgMusic::ins().music.Enabled(), c.on);
    }
    // Falling back to on is silent: neither "yes" nor the empty text logs an error.
    EXPECT_TRUE(takeErrors().empty());

    // The two switches get opposite values, so a mix-up of their keys in save() would show.
    BgMusic::ins().music.setEnabled(false);
    UaAudio::setSoundEnabled(true);
    UaAudio::save();
    EXPECT_EQ(Ox::DataPersist::getString(UaAudio::MusicKey), "False");
    EXPECT_EQ(Ox::DataPersist::getString(UaAudio::SoundKey), "True");
}

TEST_F(SettingsTest, TheSoundSwitchGovernsTheSharedEffectsAndEveryModesOwnPlayer) {
    Ox::Audio2::Sound level;
    UaAudio::setSoundEnabled(false);
    // Following takes over the present state at once, here off, and afterwards each change of the
    // switch, as the lines below check.
    UaAudio::follow(level);
    EXPECT_FALSE(level.Enabled);
    UaAudio::setSoundEnabled(true);
    EXPECT_TRUE(level.Enabled);
    EXPECT_TRUE(Sound::ins().sound.Enabled);
}

TEST_F(SettingsTest, AButtonClicksOnceHoweverOftenItIsGivenTheSoundAndInTheOrderOfListeners) {
    // btnMore sits under an inactive node, so the setter must also reach buttons that are hidden
    // when it is called.
    const NodeRef panel = build(R"(<node name="Panel"><button name="btnOK" size="100,100"/>
        <node name="Hidden" active="false"><button name="btnMore" size="100,100"/></node></node>)")
                              ->find("Panel");
    const Ref<Button> ok = panel->get<Button>("btnOK");
    std::vector<size_t> soundsSeen;
    // One listener before the setter and one after it record how many sounds play at their turn.
    // They see 0 and 1, so the click sound starts between them, in its place in the order.
    ok->onClick.add([&] { soundsSeen.push_back(soundsPlaying().size()); });
    ButtonClickSoundSetter::add(panel);
    // The second call must add nothing, or two clicks would be playing below.
    ButtonClickSoundSetter::add(panel);
    ok->onClick.add([&] { soundsSeen.push_back(soundsPlaying().size()); });

    ok->click();
    EXPECT_THAT(soundsSeen, testing::ElementsAre(0u, 1u));
    EXPECT_THAT(soundsPlaying(), testing::ElementsAre(Click));

    // Lets the first click run out, so that the next list holds only the sound of the hidden
    // button.
    runFor(1);
    panel->get<Button>("Hidden/btnMore")->click();
    EXPECT_THAT(soundsPlaying(), testing::ElementsAre(Click));

    runFor(1);
    ButtonClickSoundSetter::remove(panel);
    ok->click();
    panel->get<Button>("Hidden/btnMore")->click();
    EXPECT_TRUE(soundsPlaying().empty());
}

TEST_F(SettingsTest, TheMusicSwitchStopsTheTrackAndOutsideTheMapAndRestaurantLeavesItSilent) {
    const Ref<UiSettings> panel = open();
    BgMusic::ins().game();
    runFrames(1);
    EXPECT_THAT(musicPlaying(), testing::ElementsAre("Common/Audio/bg/game"));
    EXPECT_TRUE(panel->music.music.IsOn());

    flip(panel->root->find("Audio/Music"));
    EXPECT_TRUE(musicPlaying().empty());
    EXPECT_FALSE(BgMusic::ins().music.Enabled());
    EXPECT_EQ(Ox::DataPersist::getString(UaAudio::MusicKey), "False");
    // The tap on the music switch still clicks, since that switch leaves the effects alone.
    EXPECT_THAT(soundsPlaying(), testing::ElementsAre(Click));

    // Asking for a track while the music is off must not start it, not even a moment later.
    BgMusic::ins().game();
    runFor(1);
    EXPECT_TRUE(musicPlaying().empty());

    flip(panel->root->find("Audio/Music"));
    runFor(1);
    EXPECT_TRUE(BgMusic::ins().music.Enabled());
    EXPECT_EQ(Ox::DataPersist::getString(UaAudio::MusicKey), "True");
    // Switched on again, the music stays silent: the fixture's bare canvas is neither the map nor
    // the restaurant, so no track is chosen.
    EXPECT_TRUE(musicPlaying().empty());
    // One event for the opening and one for each flip, carrying the new state; the requests for a
    // track add none.
    EXPECT_THAT(events, testing::ElementsAre("Sim_Ui/UiSettings/Show", "Sim_Ui/UiSettings/MusicEnabled_False",
                                             "Sim_Ui/UiSettings/MusicEnabled_True"));
}

TEST_F(SettingsTest, TheSoundSwitchSilencesTheClickAndIsStored) {
    const Ref<UiSettings> panel = open();
    flip(panel->root->find("Audio/Sound"));
    EXPECT_FALSE(UaAudio::soundEnabled());
    EXPECT_EQ(Ox::DataPersist::getString(UaAudio::SoundKey), "False");

    // Any sound still playing ends here, so the silence after the next tap is due to the switch.
    runFor(1);
    flip(panel->root->find("Audio/Music"));
    EXPECT_TRUE(soundsPlaying().empty());
    // The tap itself still works; only its click is missing.
    EXPECT_FALSE(panel->music.music.IsOn());
}

TEST_F(SettingsTest, ChoosingALanguageSelectsItsTableStoresItAndRefreshesTheTexts) {
    const Ref<UiSettings> panel = open();
    const NodeRef lang = panel->root->find("LangSwitching");
    const Ref<Text> title = panel->root->get<Text>("Title");
    EXPECT_EQ(title->text(), "设置");
    EXPECT_TRUE(lang->get<Toggle>("Chinese")->isOn());

    tap(lang->find("English"));
    runFrames(1);
    EXPECT_EQ(Ox::StringTable::currentTableName(), "English");
    EXPECT_EQ(Ox::DataPersist::getString("Lang"), "English");
    // The title changes through the onChanged handler set in open(), without the popup being
    // opened again.
    EXPECT_EQ(title->text(), "Settings");
    EXPECT_EQ(panel->root->get<Text>("Audio/MusicRow/Label")->text(), "Music");
    EXPECT_FALSE(lang->get<Toggle>("Chinese")->isOn());

    // The chosen language stays chosen when tapped again.
    tap(lang->find("English"));
    runFrames(1);
    EXPECT_TRUE(lang->get<Toggle>("English")->isOn());
    EXPECT_EQ(Ox::StringTable::currentTableName(), "English");

    // With the value in memory cleared, "English" can only come back from the store.
    SettingsData::lang.clear();
    SettingsDataPersist::load();
    EXPECT_EQ(SettingsData::lang, "English");
}

TEST_F(GameTest, TurnedOnAgainOnTheWorldMapTheMusicStartsTheMapsTrack) {
    start("Home");
    const Ref<UiSettings> panel = UiSettings::create();
    panel->root->setParent(Scenes::find("Canvas"));
    panel->show();
    // Asks for the restaurant's track although the map is open. After off and on it is the map's
    // track that plays, so the choice follows the scene and not the last request.
    BgMusic::ins().game();
    // The "On" face shows while the music is on, so tapping it switches off and brings up "Off";
    // the second script goes the other way.
    game->run("tap Audio/Music/On\nuntil Audio/Music/Off\nwait 1");
    EXPECT_TRUE(musicPlaying().empty());
    game->run("tap Audio/Music/Off\nuntil Audio/Music/On\nwait 1");
    EXPECT_THAT(musicPlaying(), testing::ElementsAre("Common/Audio/bg/home"));
}
