/*
 * Checks the race's sound through the places that drive it: timeline clips that take over the
 * car's engine or send parameters, a sound clip given its times directly, and track markers passed
 * by the player's car. The set-up loads the gameplay banks and starts a player's engine, which the
 * timeline tests then act on. Sounds are judged by their handles, by broadcasts and by the number
 * of voices in the sound system, not by what is heard.
 */
#include "audio/audio_manager.h"
#include "audio/engine/car_audio_controller.h"
#include "audio/timeline/audio_timeline_tracks.h"
#include "engine/data/value.h"
#include "engine/sound/sound_system.h"
#include "race_fixture.h"
#include "support/game_fixture.h"

namespace Testing {
namespace {
using namespace Nimbra;

class RaceAudioTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Show("AudioManager");
        // The banks are loaded, and a few frames run, before the car's engine sound is made from
        // an event and started.
        AudioManager::instance()->LoadAudioBanksForSection(AudioManager::AudioBankSection::Gameplay);
        Step(3);
        rig = std::make_unique<RaceRig>();
        Gameplay::Car& car = rig->AddCar(Gameplay::CarPhysicsModel::PLAYER_LANE);
        car.AddCarAudioController(
            {.EngineSound = AudioManagerSound::Make("event:/Engines/Car", AudioManagerSound::Category::Engine)}, true);
        engine = car.GetCarAudioController();
        engine->Reset();
        engine->StartAudio();
    }

    /// A director that plays one audio track of these clips.
    Ref<PlayableDirector> Play(Value::List clips) {
        // Builds the timeline from plain records through the asset reader, so the clips pass
        // through the same reading of fields as stored ones. The reader returns a general asset,
        // hence the cast.
        const auto timeline = std::dynamic_pointer_cast<Timeline>(Resources::ReadAsset(Value::Record{
            {"type", "Timeline"},
            {"duration", 3.0},
            {"tracks", Value::List{Value::Record{{"type", "AudioManagerSoundTrack"}, {"clips", std::move(clips)}}}}}));
        const Ref<PlayableDirector> director = SceneObject::Create("Sequence")->AddComponent<PlayableDirector>();
        director->SetTimeline(timeline);
        director->Play();
        return director;
    }

    std::unique_ptr<RaceRig> rig;
    Ref<CarAudioController> engine;
};

TEST_F(RaceAudioTest, ACarClipDrivesTheEngineUntilTheTimelineStops) {
    EXPECT_EQ(CarAudioController::Current(true), engine);
    // The clip covers 0.5 s to 2.5 s. After 10 steps the time is about 0.17 s, still before it;
    // after 40 it is about 0.67 s, inside.
    const Ref<PlayableDirector> director =
        Play({Value::Record{{"type", "AudioManagerCarAudioPlayable"},
                            {"start", 0.5},
                            {"duration", 2.0},
                            {"template", Value::Record{{"CurrentSpeed", 95.0}, {"IsJumping", true}}}}});
    Step(10);
    EXPECT_FALSE(engine->IsAnimationControlled) << "not before the clip";
    Step(30);
    EXPECT_TRUE(engine->IsAnimationControlled);
    EXPECT_EQ(engine->Animation.CurrentSpeed, 95);
    EXPECT_TRUE(engine->Animation.IsJumping);
    // The template gives no position: while the clip sets speed and jumping, the place still comes
    // from the car's physics.
    EXPECT_EQ(engine->Animation.Position, engine->Car().GetCarPhysicsModel()->trackPosition().position);

    // No step follows the stop, so the engine has to be handed back within the call itself.
    director->Stop();
    EXPECT_FALSE(engine->IsAnimationControlled) << "stopping gives the engine back to the physics at once";
}

TEST_F(RaceAudioTest, AParameterClipSendsItsValueEveryFrameWhileInside) {
    std::vector<std::pair<ParameterKey, float>> received;
    AudioManager::instance()->BroadcastPlayerCarSplineFmodParameter.Add(
        this, [&](ParameterKey key, float value) { received.emplace_back(key, value); });
    // The first clip names a parameter and ramps it from 0 to 1 over its half second. The second
    // has a value but no parameter name, so it has nothing to send to.
    Play({Value::Record{{"type", "AudioManagerFmodParameterPlayable"},
                        {"duration", 0.5},
                        {"template",
                         Value::Record{{"ParameterName", "Tunnel"},
                                       {"SendToPlayerEngine", true},
                                       {"ValueOverClip", Value::List{Value::List{0.0, 0.0}, Value::List{0.5, 1.0}}}}}},
          Value::Record{{"type", "AudioManagerFmodParameterPlayable"},
                        {"duration", 0.5},
                        {"template", Value::Record{{"SendToPlayerEngine", true}, {"Value", 1.0}}}}});
    // The 60 steps run on well past the clip's 0.5 s, which is about 30 frames. The bounds of 25
    // and 32 allow a few frames at its ends, and a clip that went on sending, or a second sender,
    // would exceed them.
    Step(60);
    ASSERT_GE(received.size(), 25u);
    EXPECT_LE(received.size(), 32u) << "nothing once the clip is over, and nothing from the nameless clip";
    EXPECT_EQ(received.front().first, ParameterKey("Tunnel"));
    EXPECT_LT(received.front().second, received.back().second) << "the value follows its curve";
}

// Drives the clip's behaviour by hand with times in any order, as scrubbing a timeline does,
// without a director.
TEST_F(RaceAudioTest, ASoundClipPlaysInsideItAndAgainWhenScrubbedBack) {
    AudioManagerSoundPlayableBehavior clip;
    clip.OwningClip = {.start = 0, .duration = 0.5f};
    clip.FmodEvent = "event:/Race/Jump";
    clip.StopType = StopType::None;
    clip.TrackTargetObject = SceneObject::Create("Ramp");
    // The sound is expected at the target's position, so the target is moved before the update
    // that starts it.
    clip.TrackTargetObject->SetPosition({3, 0, 40});
    clip.Update(0.1f);
    ASSERT_TRUE(clip.audioManagerSound);
    EXPECT_TRUE(clip.audioManagerSound->IsPlaying());
    EXPECT_EQ(clip.audioManagerSound->Location, Vec3(3, 0, 40));
    const auto first = clip.audioManagerSound;
    // Counted while the sound plays, so an equal count after the clip's end shows that letting go
    // of the handle did not silence it.
    const int voices = Service<SoundSystem>().GetStatistics().totalVoices;

    clip.Update(0.7f);
    EXPECT_FALSE(clip.audioManagerSound) << "the handle is let go";
    EXPECT_EQ(Service<SoundSystem>().GetStatistics().totalVoices, voices)
        << "an event that is not stopped plays to its own end";

    // Going back inside the clip starts a new sound; the comparison with the first handle shows
    // that the old one is not taken up again.
    clip.Update(0.2f);
    ASSERT_TRUE(clip.audioManagerSound);
    EXPECT_NE(clip.audioManagerSound, first);
    EXPECT_TRUE(clip.audioManagerSound->IsPlaying());
    // The time is still inside the clip here, so it is the stopping of the graph that releases the
    // handle.
    clip.OnGraphStop();
    EXPECT_FALSE(clip.audioManagerSound);
}

TEST_F(RaceAudioTest, TheTrackRushesPastTheCarAtItsMarkers) {
    Show("scenes/Audio_VastwayRace2");
    const Ref<AudioManager> manager = AudioManager::instance();
    // The scene brings the markers, while the track, the race and the car's distance are handed to
    // the manager directly; no car is driven in this test.
    manager->Track = rig->route;
    manager->RaceDefinition = Ref<Gameplay::IRace>(rig->race);
    const auto voices = [] { return Service<SoundSystem>().GetStatistics().totalVoices; };
    Step(2);
    // Taken after two frames as the baseline, so voices already sounding are not mistaken for the
    // rush.
    const int quiet = voices();
    // The first rush is a marker at 400 m, heard from 20 m before it.
    for (float distance = 300; distance < 375; distance += 1.5f) {
        manager->PlayerCarDistance = distance;
        Step();
    }
    EXPECT_EQ(voices(), quiet);
    // The rush starts at 400 - 20 = 380 m. The loop above ends at 373.5 m, short of it, and this
    // one crosses it between 379.5 and 381 m. The distance grows in small steps, as it does for a
    // moving car.
    for (float distance = 375; distance < 390; distance += 1.5f) {
        manager->PlayerCarDistance = distance;
        Step();
    }
    EXPECT_GT(voices(), quiet);
}

} // namespace
} // namespace Testing
