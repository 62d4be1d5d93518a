#include <gmock/gmock.h>

#include "Engine/ui/Button.h"
#include "Ox/extras/audio/Audio.h"
#include "Ox/extras/audio/ButtonClickSoundSetter.h"
#include "support/GameTest.h"

using namespace Engine;

namespace {

constexpr int Rate = 44100;

AudioClipRef tone(float seconds) {
    return AudioClip::fromSamples("tone", std::vector<float>(static_cast<size_t>(seconds * Rate), 0.1f), 1, Rate);
}

/// Holds assets by path and remembers whether it was unloaded with them.
struct FakeBundle : Ox::AssetBundle {
    std::map<std::string, std::any> assets;
    int unloadedWithAssets = 0;

    std::any load(const std::string& path) override {
        const auto found = assets.find(path);
        return found == assets.end() ? std::any() : found->second;
    }
    void unload(bool loadedAssets) override { unloadedWithAssets += loadedAssets; }
};

} // namespace

class OlderAudioTest : public EngineTest {
protected:
    OlderAudioTest() : audio(Ox::Audio::Instance()) {
        audio.Settings = {};
        audio.setSoundEnabled(true);
        audio.setMusicEnabled(true);
    }

    static std::vector<Ref<AudioSource>> sources(const std::string& name) {
        std::vector<Ref<AudioSource>> found;
        for (const NodeRef& node : Scenes::roots())
            if (node->name == "{Audio}")
                for (Node* child : node->childSpan())
                    if (child->name == name) found.push_back(child->get<AudioSource>());
        return found;
    }

    Ox::Audio& audio;
};

TEST_F(OlderAudioTest, EffectSourcesGrowWithOverlapsAndAreReused) {
    audio.Play(tone(0.5f));
    audio.Play(tone(1));
    audio.Play(tone(1));
    const std::vector<Ref<AudioSource>> three = sources("{Sound}");
    ASSERT_EQ(three.size(), 3u);

    runFor(2);
    const AudioClipRef fourth = tone(1);
    audio.Play(fourth);
    EXPECT_EQ(sources("{Sound}"), three);
    EXPECT_EQ(three[0]->clip, fourth);
    EXPECT_TRUE(three[0]->isPlaying());

    audio.setSoundEnabled(false);
    audio.Play(tone(1));
    audio.Play(tone(1));
    EXPECT_EQ(sources("{Sound}").size(), 3u);
    EXPECT_FALSE(three[1]->isPlaying());
}

TEST_F(OlderAudioTest, KeysFindClipsInResourcesOrInTheFirstBundleThatHasThem) {
    audio.Settings.Mapping = {{"click", "Common/Audio/Sound/btn_click"},
                              {"gone", "No/Such/Sound"},
                              {"bundled", "sounds/a"},
                              {"notAClip", "sounds/b"}};
    audio.Play("missing");
    audio.Play("gone");
    EXPECT_TRUE(sources("{Sound}").empty());
    audio.Play("click");
    ASSERT_EQ(sources("{Sound}").size(), 1u);
    EXPECT_EQ(sources("{Sound}")[0]->clip, AudioClip::get("Common/Audio/Sound/btn_click"));

    const auto empty = std::make_shared<FakeBundle>();
    const auto first = std::make_shared<FakeBundle>();
    const auto second = std::make_shared<FakeBundle>();
    const AudioClipRef inFirst = tone(1), inSecond = tone(1);
    first->assets = {{"sounds/a", inFirst}, {"sounds/b", std::string("text")}};
    second->assets = {{"sounds/a", inSecond}, {"sounds/b", tone(1)}};
    audio.Settings.Type = Ox::Audio::AudioSettings::SourceType::AssetBundle;
    audio.Settings.AssetBundles = {empty, first, second};

    // A bundle that has the path decides, even when what it has is no clip.
    audio.PlayBackground("notAClip", true);
    EXPECT_TRUE(sources("{bg}").empty());
    audio.PlayBackground("bundled", true);
    ASSERT_EQ(sources("{bg}").size(), 1u);
    const Ref<AudioSource> music = sources("{bg}")[0];
    EXPECT_EQ(music->clip, inFirst);
    EXPECT_TRUE(music->loop);
    EXPECT_TRUE(music->isPlaying());

    audio.Settings.UnloadAllAssetBundles();
    EXPECT_TRUE(audio.Settings.AssetBundles.empty());
    EXPECT_EQ(first->unloadedWithAssets + second->unloadedWithAssets + empty->unloadedWithAssets, 3);
    Ox::Audio2::AudioResource resource{{{"one", first}, {"two", second}}};
    resource.UnloadAllAssetBundles();
    EXPECT_TRUE(resource.AssetBundles.empty());
    EXPECT_EQ(first->unloadedWithAssets + second->unloadedWithAssets, 4);
}

TEST_F(OlderAudioTest, DisablingMusicStopsItAndEnablingDoesNotResume) {
    audio.Settings.Mapping = {{"theme", "Common/Audio/Sound/btn_click"}};
    audio.PlayBackground("theme", true);
    const Ref<AudioSource> music = sources("{bg}").at(0);
    EXPECT_TRUE(music->isPlaying());
    audio.setMusicEnabled(false);
    EXPECT_FALSE(music->isPlaying());
    audio.PlayBackground("theme", true);
    audio.setMusicEnabled(true);
    EXPECT_FALSE(music->isPlaying());
    audio.PlayBackground("theme", false);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FALSE(music->loop);
    EXPECT_EQ(sources("{bg}").size(), 1u);
}

TEST_F(OlderAudioTest, EveryButtonGetsOneClickSoundAndCloseButtonsTheirOwn) {
    const NodeRef panel = Node::create("panel");
    const NodeRef hidden = Node::create("hidden", panel);
    hidden->setActive(false);
    const Ref<Button> ok = Node::create("btnOk", hidden)->add<Button>();
    const Ref<Button> close = Node::create("btnClose", panel)->add<Button>();
    Node::create("label", panel);

    Ox::ButtonClickSoundSetter::SetupAll(nullptr);
    Ox::ButtonClickSoundSetter::SetupAll(panel);
    Ox::ButtonClickSoundSetter::SetupAll(panel);
    audio.Settings.Mapping = {{"click_button", "Common/Audio/Sound/btn_click"}};
    ok->onClick.emit();
    EXPECT_EQ(sources("{Sound}").size(), 1u);

    std::vector<std::string> heard;
    Ox::ButtonClickSoundSetter::OnClick = [&] { heard.push_back("click"); };
    Ox::ButtonClickSoundSetter::OnClosePage = [&] { heard.push_back("close"); };
    ok->onClick.emit();
    close->onClick.emit();
    EXPECT_THAT(heard, testing::ElementsAre("click", "close"));
}

TEST_F(OlderAudioTest, PlaysOnAfterItsTreeWasTornDown) {
    audio.Play(tone(1));
    for (const NodeRef& node : Scenes::roots())
        if (node->name == "{Audio}") node->destroy();
    runFrames(1);
    audio.Play(tone(1));
    EXPECT_EQ(sources("{Sound}").size(), 1u);
}
