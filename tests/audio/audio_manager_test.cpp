/*
 * Plays the game's sounds through the audio manager and judges them mostly by the rendered mix:
 * peaks for loudness and silence, zero crossings for pitch. The fixture has the music running
 * before each test, so tests that measure another sound by its peak mute the music first. Other
 * tests ask which banks are loaded, which voice line is current or whether a named event plays.
 * Banks load while the game steps, so events of a section need its banks requested and some frames
 * run first.
 */
#include "audio/audio_fixture.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "platform/files.h"
#include "platform/preferences.h"

namespace Testing {
namespace {

using namespace Nimbra;
using Category = AudioManagerSound::Category;
using Section = AudioManager::AudioBankSection;

// A peak of 0.001 is 60 dB below full scale; anything under it counts as silent.
constexpr float Silence = 1e-3f;

TEST_F(AudioTest, MutingMusicSilencesOnlyMusic) {
    // Shows that the music can be heard at all, without which the silence after muting would prove
    // nothing.
    EXPECT_GT(PeakOver(0.5), 0.02f);
    MuteMusic();
    EXPECT_LT(PeakOver(0.3), Silence);

    AudioManagerUISound::PlayUISound("event:/UI/UI_Next_Button");
    EXPECT_GT(PeakOver(0.3), 0.02f);

    audio->SfxLevel = 0;
    // Lets the new level take effect before the next sound is measured, as MuteMusic does for the
    // music.
    Listen(0.2);
    AudioManagerUISound::PlayUISound("event:/UI/UI_Next_Button");
    EXPECT_LT(PeakOver(0.3), Silence);
}

TEST_F(AudioTest, StoredLevelsApplyFromTheFirstSampleAfterARestart) {
    // The stored number is not the level itself: a stored 0 comes back as full level, and silence
    // is stored as -1.
    for (const auto& [stored, level] : {std::pair(0.0f, 1.0f), {0.5f, 0.5f}, {-1.0f, 0.0f}}) {
        Service<Platform::Preferences>().SetFloat("music", stored);
        KillAndRestart();
        StartAudio();
        EXPECT_EQ(audio->MusicLevel, level);
        // Compares two truths: the mix must be silent at level 0 and audible at the others.
        // Nothing is listened to beforehand, so a short burst of music at the wrong level would
        // show in the peak.
        EXPECT_EQ(PeakOver(0.3) < Silence, level == 0);
    }
}

TEST_F(AudioTest, TheEnginesPitchRisesWithSpeed) {
    MuteMusic();
    const auto engine = AudioManagerSound::StartLoopSound("event:/Engines/Car", Category::Engine);
    audio->CarLayerManager.SetCarLayerAmplitudes("Muscle", true, engine.get());
    EXPECT_EQ(engine->GetParameterValue(ParameterKey("WhineAmplitude")).value, -90);

    // Counts upward zero crossings, one for each cycle of a simple wave: a 50 Hz tone gives about
    // 25 in the half second measured. The 0.4 seconds before are thrown away, so that the pitch
    // has settled at the new speed.
    const auto crossingsAt = [&](float speed) {
        engine->SetParameterValue(ParameterKey("SpeedNormalised"), speed);
        Listen(0.4);
        const std::vector<float> wave = Listen(0.5);
        int crossings = 0;
        for (size_t i = 1; i < wave.size(); ++i)
            crossings += wave[i - 1] < 0 && wave[i] >= 0;
        return crossings;
    };
    const int idle = crossingsAt(0);
    // Without a real count at idle, the comparison that follows would pass on almost nothing. With
    // 40 crossings at idle, it asks for more than 56.
    EXPECT_GT(idle, 10);
    EXPECT_GT(crossingsAt(0.3f), idle * 1.4);
}

TEST_F(AudioTest, ABusyRaceMixDoesNotClip) {
    audio->LoadAudioBanksForSection(Section::Gameplay);
    audio->SetMusicContext(AudioManagerMusicBehaviour::Context::Gameplay);
    const auto engine = AudioManagerSound::StartLoopSound("event:/Engines/Car", Category::Engine);
    for (const char* name : {"SpeedNormalised", "ScrapingWall", "BoostMode"})
        engine->SetParameterValue(ParameterKey(name), 1);
    Listen(1);
    audio->ListenerLocation = SceneObject::Create("Ears");
    audio->TryPlayRaceFeedbackSound(AudioManagerRaceFeedback::RaceFeedbackEvent::Boosting, true);
    AudioManagerUISound::PlayUISound("event:/Race/Jump");
    AudioManagerUISound::PlayUISound("event:/Race/FinishLine");
    // The lower bound proves that the sounds did play together; the upper one keeps the peak short
    // of full scale, which is 1.
    EXPECT_THAT(PeakOver(1), testing::AllOf(testing::Gt(0.2f), testing::Lt(0.95f)));
}

// The arcade's crates knock where they land, once a second at most, and not when they only settle.
TEST_F(AudioTest, ACrateKnocksWhenItLandsHardAndNotWhenItSettles) {
    audio->LoadAudioBanksForSection(Section::Gameplay);
    Step(3);
    audio->ListenerLocation = SceneObject::Create("Ears");
    const Ref<SceneObject> ground = SceneObject::Create("Ground");
    // The ground is 1 thick and centred at -0.5, so its top lies at height 0.
    ground->SetPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->size = {40, 1, 40};
    const auto dropped = [&](Vec3 from) {
        const Ref<SceneObject> crate = Show("scenes/arcade/Crate");
        crate->SetPosition(from);
        bool knocked = false;
        // Ninety frames are 1.5 seconds, and a fall of 4 m takes about 0.9. The knock is looked
        // for in each frame because it may have ended by the last one.
        for (int frame = 0; frame < 90; ++frame) {
            Physics::Simulate(1.0f / 60);
            Step();
            knocked |= Service<SoundSystem>().IsPlaying("event:/Slingshot/Crate_Knock");
        }
        Destroy(crate);
        Step();
        return knocked;
    };
    // From 4 m it lands at nearly 9 m/s; from 0.3 m at about 2 m/s, below the squared speed of 10 that it needs.
    EXPECT_TRUE(dropped({0, 4, 0}));
    // A fall of 0.3 m gives a squared speed of 2 × 9.81 × 0.3, about 5.9, which stays under 10.
    EXPECT_FALSE(dropped({0, 0.9f, 0}));
}

// A crate in a scene that starts while its context's banks are still being read, as the arcade's does behind the
// loading screen: what it hits then is not heard, and it knocks once they are there.
TEST_F(AudioTest, ACrateThatLandsWhileItsBankIsBeingReadIsSilentAndKnocksOnceItIsThere) {
    audio->ListenerLocation = SceneObject::Create("Ears");
    const Ref<SceneObject> ground = SceneObject::Create("Ground");
    ground->SetPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->size = {40, 1, 40};
    audio->LoadAudioBanksForSection(Section::Gameplay);
    // No frame is stepped from the request to the first landing; stepping would let the reading go
    // on and could finish it too early.
    ASSERT_TRUE(audio->IsLoadingSoundbanks());
    ASSERT_FALSE(audio->IsSoundbankLoaded("Slingshot"));

    const Ref<SceneObject> crate = Instantiate(Resources::Load<Template>("scenes/arcade/Crate"));
    // Forces a hard landing within a single physics step: at 9 m/s the crate moves 0.15 m in a
    // sixtieth of a second, and the squared speed of 81 is well over the limit.
    const auto slam = [&] {
        crate->SetPosition({0, 0.65f, 0});
        crate->GetComponent<Rigidbody>()->SetVelocity({0, -9, 0});
        Physics::Simulate(1.0f / 60);
        return Service<SoundSystem>().IsPlaying("event:/Slingshot/Crate_Knock");
    };
    EXPECT_FALSE(slam()) << "a knock before its bank was read";
    // Confirms that the silence came from the bank still being read and not from a landing that
    // failed to knock.
    ASSERT_TRUE(audio->IsLoadingSoundbanks()) << "the bank was read before the crate landed";
    StepUntil("the race's banks", [&] { return !audio->IsLoadingSoundbanks(); });
    ASSERT_TRUE(audio->IsSoundbankLoaded("Slingshot"));
    Step();
    EXPECT_TRUE(slam());
}

TEST_F(AudioTest, SwitchingSectionsKeepsSharedBanksAndInvalidatesTheRest) {
    expectEverySoundHeard = false; // the showroom's ambience is asked for once its bank has gone
    audio->LoadAudioBanksForSection(Section::Frontend);
    Step(2);
    const auto ambience = AudioManagerSound::StartLoopSound("event:/Amb/Showroom", Category::UI);
    ASSERT_TRUE(ambience->IsPlaying());

    // The voice bank serves both sections and stays; the showroom's bank goes and takes its
    // playing loop with it.
    audio->UnloadUnrequiredSoundBanks(Section::Gameplay);
    EXPECT_TRUE(audio->IsSoundbankLoaded("VO"));
    EXPECT_FALSE(ambience->IsPlaying());
    // Make still returns an object for an event whose bank is gone, but one with no valid instance
    // behind it.
    EXPECT_FALSE(AudioManagerSound::Make("event:/Amb/Showroom", Category::UI)->HasValidInstance());

    audio->LoadAudioBanksForSection(Section::Gameplay);
    Step(2);
    EXPECT_TRUE(audio->IsSoundbankLoaded("Race"));
    audio->UnloadCurrentAudioBankSection();
    EXPECT_FALSE(audio->IsSoundbankLoaded("VO"));
    EXPECT_TRUE(Logged("Audio diagnostics for Gameplaysection\n\tFMOD Memory usage"));
}

TEST_F(AudioTest, AMissingOrDamagedBankIsReportedAndTheGameGoesOn) {
    // Half of a real bank starts out well formed and then breaks off. It is written under a root
    // of its own, so that it is found by name like any other bank.
    Bytes cut = Resources::LoadBytes("FMOD/Race").value();
    cut.resize(cut.size() / 2);
    ASSERT_TRUE(Platform::Files::Write(folder.Path() / "extra/FMOD/Cut.bank", cut));
    Resources::AddRoot(folder.Path() / "extra");

    const std::pair<std::string, std::string> cases[] = {{"", "Empty or null soundbank supplied"},
                                                         {"Gone", "Failed to load soundbank asset: Gone"},
                                                         {"Cut", "Failed to load soundbank: Cut"}};
    for (const auto& [name, error] : cases) {
        const auto request = audio->LoadSoundbankAsync(name);
        Run(request->WaitForCompletion());
        EXPECT_EQ(request->Error(), error);
    }
    EXPECT_TRUE(Logged("Failed to load soundbank: Cut"));
    // The music still plays after the three failures.
    EXPECT_GT(PeakOver(0.3), 0.02f);
}

TEST_F(AudioTest, AVoiceLineYieldsOnlyToAHigherPriorityOrByEnding) {
    audio->LoadAudioBanksForSection(Section::Frontend);
    Step(2);
    // Returns the path of the line that is current after the request, so a refused line shows as
    // the earlier one's path.
    const auto say = [&](const std::string& path, int priority) {
        AudioManagerSound::PlayVO({path, priority});
        return audio->GetCurrentVOSound()->EventPath();
    };
    say("event:/VO/VO_E_01", 1);
    EXPECT_EQ(say("event:/VO/VO_E_28", 1), "event:/VO/VO_E_01");
    EXPECT_EQ(say("event:/VO/VO_E_28", 2), "event:/VO/VO_E_28");
    // Three seconds let the second line end; after that even priority 0 is accepted.
    StepSeconds(3);
    EXPECT_EQ(say("event:/VO/VO_E_66", 0), "event:/VO/VO_E_66");

    audio->StopAndReleaseTrackedSounds();
    EXPECT_FALSE(audio->GetCurrentVOSound());
    EXPECT_GT(PeakOver(0.3), 0.02f) << "the music is not tracked";
}

TEST_F(AudioTest, ButtonsClickAndASecondManagerRemovesItself) {
    const Ref<SceneObject> second = Show("AudioManager");
    // The reference tests false once its object has been destroyed, which is how the second
    // manager's removal shows.
    EXPECT_FALSE(second);
    // With the music off, the peak after the press can come only from the click.
    MuteMusic();
    Show("kit/Gallery");
    Press("play");
    EXPECT_GT(PeakOver(0.1), 0.02f);
}

// An event is heard when one of its layers has samples; one that sets the level of buses is heard through them.
TEST_F(AudioTest, EveryEventPathInTheSourcesIsInABankAndIsHeard) {
    std::set<std::string> known;
    for (const std::string& path : Resources::List("FMOD")) {
        const auto bank = SoundBank::Decode(*Resources::LoadBytes(path));
        for (const SoundEvent& event : bank->events) {
            const bool heard =
                !event.busLevels.empty() ||
                std::ranges::any_of(event.layers, [](const SoundLayer& layer) { return layer.frames > 0; });
            EXPECT_TRUE(heard) << event.paths.front() << " in " << path << " is silent";
            known.insert(event.paths.begin(), event.paths.end());
        }
    }

    const auto root = std::filesystem::canonical(Main::GameInstance::ShareFolder() / "assets").parent_path();
    int named = 0;
    for (const char* sources : {"src", "assets", "tools"}) {
        for (const auto& file : std::filesystem::recursive_directory_iterator(root / sources)) {
            // Piece 0 is the text before the first event and is skipped. Each later piece starts
            // just after the prefix: from Play("event:/UI/Tap") comes UI/Tap"), which is cut at
            // the quote to UI/Tap.
            const std::vector<std::string> pieces = Split(Platform::Files::ReadText(file).value_or(""), "\"event:/");
            for (size_t i = 1; i < pieces.size(); ++i, ++named)
                EXPECT_TRUE(known.contains("event:/" + Split(pieces[i], "\"")[0]))
                    << Split(pieces[i], "\"")[0] << " in " << file;
        }
    }
    // Fails if the walk found hardly any paths, in which case the checks above would have passed
    // for want of work.
    EXPECT_GT(named, 20);
}

} // namespace
} // namespace Testing
