/*
 * Checks sound from mixer levels up to rendered samples. The first fixtures use small clips and a
 * mixer built in memory, while the later ones load the experience's own mixer, tables and banks.
 * Time moves only as the tests step it: helpers such as Tick, Heard and PeakOver pair an engine
 * step with an update of the object under test, and state is read afterwards. PeakOver also
 * renders the mix for each frame, so a test can tell a line that is playing from one that can be
 * heard.
 */
#include "engine/sound/sound_system.h"
#include "pylex/audio/pylex_audio.h"
#include "pylex/audio/pylex_audio_blend.h"
#include "pylex/audio/pylex_audio_list.h"
#include "pylex/audio/pylex_vo_manager.h"
#include "pylex_fixture.h"

namespace Testing {
namespace {
using namespace Pylex;
using State = PylexAudioBlend::AudioData::AudioState;

// Gives a clip a length and no sound, which is enough where only timing and identity matter. Each
// call makes a new object, so clips of equal length still compare as different pointers.
std::shared_ptr<AudioClip> Clip(float seconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->seconds = seconds;
    return clip;
}

// VO sits below Master, so Master's level also bears on it. The starting decibels differ per
// parameter, which lets a test tell which registered level a volume was scaled from.
std::shared_ptr<AudioMixer> Mixer() {
    auto mixer = std::make_shared<AudioMixer>();
    mixer->groups = {{"Master", "", "VolumeMaster"}, {"VO", "Master", "VolumeVO"}};
    mixer->parameters = {{"VolumeMaster", 0.0f}, {"VolumeVO", -10.0f}, {"VolumeMusic", -5.0f}};
    return mixer;
}

class PylexAudioTest : public EngineTest {
protected:
    float Db(const std::string& name) const {
        float value = 0;
        EXPECT_TRUE(mixer->GetFloat(name, value));
        return value;
    }

    // The source's position moves with the engine step and the fades with the blend's update, so
    // both are needed per frame.
    void Tick(PylexAudioBlend& blend, double seconds) {
        for (double t = 0; t < seconds - 1e-6; t += FrameSeconds) {
            Step();
            blend.Update(FrameSeconds);
        }
    }

    std::shared_ptr<AudioMixer> mixer = Mixer();
    Ref<SceneObject> root = SceneObject::Create("root");
};

TEST_F(PylexAudioTest, VolumesMapOntoTheRegisteredLevelsOnAStraightLineFromSilence) {
    PylexAudio audio;
    audio.Init(mixer);
    audio.SetVOVolumeUnclamped(1.05f);
    // The line runs from -80 dB at 0 to the registered level at 1. For VO that is -80 + 1.05 * 70
    // = -6.5, so the unclamped setter may go above the registered -10.
    EXPECT_FLOAT_EQ(Db("VolumeVO"), -6.5f);
    audio.SetVOVolumeUnclamped(1.0f);
    EXPECT_FLOAT_EQ(Db("VolumeVO"), -10.0f);
    audio.SetVOVolume(1.5f);
    // The clamped setter treats 1.5 as 1.
    EXPECT_FLOAT_EQ(Db("VolumeVO"), -10.0f);
    audio.SetSettingsVolume(0);
    EXPECT_FLOAT_EQ(Db("VolumeMaster"), -80.0f);
    audio.SetSettingsVolume(1);
    // The settings volume and the overall volume both act on VolumeMaster, and either one at zero
    // is enough to bring it to -80 dB. Full level needs both at 1.
    audio.SetVolume(0);
    EXPECT_FLOAT_EQ(Db("VolumeMaster"), -80.0f);
    audio.SetVolume(1);
    EXPECT_FLOAT_EQ(Db("VolumeMaster"), 0.0f);
    EXPECT_FLOAT_EQ(Db("VolumeMusic"), -5.0f);
}

TEST_F(PylexAudioTest, TheExperiencesMixerExposesTheSevenLevelsAndMutingSilencesEveryGroup) {
    const auto shipped = Resources::Load<AudioMixer>("pylex/audio/PylexMixer");
    ASSERT_TRUE(shipped);
    PylexAudio audio;
    audio.Init(shipped);
    EXPECT_GT(shipped->GainOf("GarageSFX"), 0.5f);
    audio.SetSettingsVolume(0);
    // The volume was set on the master parameter alone, so a gain of exactly zero in each group
    // shows that GainOf takes the groups above into account.
    for (const auto& group : shipped->groups)
        EXPECT_EQ(shipped->GainOf(group.name), 0.0f) << group.name;
    audio.SetSettingsVolume(1);
    audio.SetVOVolumeUnclamped(1.05f);
    float vo = 0;
    ASSERT_TRUE(shipped->GetFloat("VolumeVO", vo));
    // By the same straight line, 1.9 = -80 + 1.05 * 78, which puts the registered level in the
    // mixer resource at -2 dB. Changing that level there means changing this number.
    EXPECT_NEAR(vo, 1.9f, 1e-4f);
    audio.SetGarageSFXVolume(0);
    EXPECT_EQ(shipped->GainOf("GarageSFX"), 0.0f);
    EXPECT_GT(shipped->GainOf("RaceSFX"), 0.0f);
}

TEST_F(PylexAudioTest, AParameterTheMixerLacksOrRegisteredTwiceKeepsItsFirstState) {
    PylexAudioManager manager;
    manager.Init(mixer);
    // The mixer has no such parameter, so registering fails, and setting its volume afterwards
    // fails as well instead of creating it.
    EXPECT_FALSE(manager.RegisterParameter("VolumeDinoSFX"));
    EXPECT_FALSE(manager.TrySetVolume(0.5f, "VolumeDinoSFX"));
    EXPECT_TRUE(manager.RegisterParameter("VolumeVO"));
    // Moves the parameter behind the manager's back. Had the second registration taken the current
    // value, full volume would now mean -30 dB; it is refused, and full volume still means -10.
    mixer->SetFloat("VolumeVO", -30);
    EXPECT_FALSE(manager.RegisterParameter("VolumeVO"));
    EXPECT_TRUE(manager.TrySetVolume(1, "VolumeVO"));
    EXPECT_FLOAT_EQ(Db("VolumeVO"), -10.0f);
}

TEST_F(PylexAudioTest, ASourceEndsItsClipOnTheFrameClockWithoutASoundDevice) {
    const Ref<AudioSource> source = root->AddComponent<AudioSource>();
    source->clip = Clip(0.5f);
    source->Play();
    StepSeconds(0.25);
    EXPECT_TRUE(source->IsPlaying());
    // A quarter second at 32000 samples a second is 8000. Two frames of tolerance allow for the
    // step on which playing starts and for rounding to whole frames.
    EXPECT_NEAR(static_cast<double>(source->TimeSamples()), 0.25 * 32000, 32000 * 2 * FrameSeconds);
    // This brings the total to 0.55 seconds, just past the end of the half-second clip.
    StepSeconds(0.3);
    EXPECT_FALSE(source->IsPlaying());
    source->loop = true;
    source->Play();
    // Two seconds are four lengths of the clip, so still playing means that it went round.
    StepSeconds(2);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(PylexAudioTest, ABlendStartsTheNextClipWhereTheLastIsAndCrossFades) {
    const std::vector clips = {Clip(10), Clip(10), Clip(10)};
    PylexAudioBlend blend;
    blend.Init("Music", root, 3, mixer, "Master", 5);
    ASSERT_TRUE(blend.TryPlay(0, clips[0], false, true));
    Tick(blend, 1);
    EXPECT_EQ(blend.Sources()[0].State, State::Playing);
    const int64_t position = blend.Sources()[0].Source->TimeSamples();
    ASSERT_TRUE(blend.TryPlay(1, clips[1], true, true));
    // No step runs between reading the position and this check, so the two must match exactly.
    // Sources started in step are what keeps the cross-fade in time.
    EXPECT_EQ(blend.Sources()[1].Source->TimeSamples(), position);
    EXPECT_EQ(blend.Sources()[0].State, State::PlayingFadingOut);
    Tick(blend, 0.1);
    // Halfway is reached about 0.1 second in, so a full fade takes about 0.2. The next 0.2 seconds
    // therefore leave time to spare before the old source must be stopped.
    EXPECT_NEAR(blend.Sources()[0].Volume, 0.5f, 0.1f);
    EXPECT_NEAR(blend.Sources()[1].Volume, 0.5f, 0.1f);
    Tick(blend, 0.2);
    EXPECT_EQ(blend.Sources()[0].State, State::Stopped);
    EXPECT_FALSE(blend.Sources()[0].Source->IsPlaying());
    EXPECT_EQ(blend.Sources()[1].State, State::Playing);
    // The blend was set up with three sources, 0 to 2, so index 3 is refused.
    EXPECT_FALSE(blend.TryPlay(3, clips[0], false, false));
    blend.DeInit();
}

TEST_F(PylexAudioTest, PlayingTheSourceThatIsFadingOutTurnsItBackWithoutARestart) {
    const auto clip = Clip(10);
    PylexAudioBlend blend;
    blend.Init("Music", root, 2, mixer, "Master", 5);
    blend.TryPlay(0, clip, false, false);
    Tick(blend, 1);
    blend.Stop();
    // Short enough that the fade-out is still running. Had it finished, the next play would be a
    // fresh start and not the turn-back tested here.
    Tick(blend, 0.05);
    const int64_t position = blend.Sources()[0].Source->TimeSamples();
    blend.TryPlay(0, clip, false, false);
    EXPECT_EQ(blend.Sources()[0].State, State::PlayingFadingIn);
    // A restart would put the position back near zero, well below the second or so already played.
    EXPECT_GE(blend.Sources()[0].Source->TimeSamples(), position);
    blend.DeInit();
}

TEST_F(PylexAudioTest, ClipListsPlayInCycleOrSequenceAndSwapTheirClips) {
    const Ref<AudioSource> source = root->AddComponent<AudioSource>();
    std::vector clips = {Clip(1), Clip(1), Clip(1)};
    const std::vector original = clips;
    const auto played = [&](PylexAudioList::SelectType type, int plays) {
        PylexAudioList list;
        list.Init(&clips, source, type);
        // With one-shots off, the list puts its clip on the source, where the lambda can read it.
        list.SetPlayOneShot(false);
        std::vector<int> order;
        for (int i = 0; i < plays; ++i) {
            // Cleared before each play, so a PlayNext that does nothing shows up as -1 and not as
            // the clip before.
            source->clip = nullptr;
            list.PlayNext();
            order.push_back(source->clip ? static_cast<int>(std::ranges::find(clips, source->clip) - clips.begin())
                                         : -1);
        }
        return order;
    };
    EXPECT_EQ(played(PylexAudioList::SelectType::Cycle, 4), (std::vector{0, 1, 2, 0}));
    // A sequence stops after its last clip, where a cycle begins again at 0.
    EXPECT_EQ(played(PylexAudioList::SelectType::Sequence, 4), (std::vector{0, 1, 2, -1}));

    PylexAudioSwapList electric;
    const auto whine = Clip(1);
    // One entry holds the variants of one clip: index 0 is the original and index 1 the
    // replacement. Index 2 lies past the end, so it changes nothing.
    electric._swapAudioClipsList = {{clips[1], whine}};
    PylexAudioList list;
    list.Init(&clips, source, PylexAudioList::SelectType::Cycle);
    list.SwapAudioClips(electric, 2);
    EXPECT_EQ(clips, original);
    list.SwapAudioClips(electric, 1);
    // The list works on the caller's vector through the pointer given to Init, so the swap shows
    // in clips itself. The vector must outlive the list.
    EXPECT_EQ(clips[1], whine);
    list.SwapAudioClips(electric, 0);
    EXPECT_EQ(clips, original);

    std::vector<std::shared_ptr<AudioClip>> none;
    PylexAudioList empty;
    empty.Init(&none, source, PylexAudioList::SelectType::Random);
    // Index 0 is already out of range for an empty vector, and the list has to refuse it without
    // touching an element.
    EXPECT_FALSE(empty.TryPlayAtIndex(0));
}

TEST_F(PylexAudioTest, AVolumeFadeReachesItsTargetAndOneOverNoTimeNeverRuns) {
    const Ref<AudioSource> source = root->AddComponent<AudioSource>();
    PylexAudioVolumeController fade;
    fade.Init(source);
    // A target with no time to reach it starts no fade, so the update leaves the source at its
    // full volume.
    fade.SetVolumeTarget(0, 0);
    fade.Update(1);
    EXPECT_EQ(source->volume, 1.0f);
    fade.SetVolumeTarget(0.5f, 1);
    // Two updates of half a second make up the one-second fade. After the first the controller
    // still reports 1; after the second both it and the source stand at the target.
    fade.Update(0.5f);
    EXPECT_FLOAT_EQ(fade.Volume(), 1.0f);
    fade.Update(0.5f);
    EXPECT_FLOAT_EQ(fade.Volume(), 0.5f);
    EXPECT_FLOAT_EQ(source->volume, 0.5f);
}

class VoiceOverTest : public PylexAudioTest {
protected:
    // The base class has already built the root and the mixer. The lengths matter to the tests
    // below: two lines last a second and one lasts 0.2.
    VoiceOverTest() {
        vo.Init(root, mixer, "VO");
        table._voDataList = {{"Welcome", Clip(1)}, {"HomeArrival", Clip(1)}, {"Short", Clip(0.2f)}};
        vo.SetVOLanguageDefintion(table);
    }
    ~VoiceOverTest() override { vo.DeInit(); }

    /// Which lines sound, frame by frame, over the seconds given.
    std::vector<std::string> Heard(double seconds) {
        std::vector<std::string> heard;
        for (double t = 0; t < seconds; t += FrameSeconds) {
            Step();
            vo.Update(FrameSeconds);
            for (const auto& source : vo.Blend().Sources()) {
                for (const auto& line : table._voDataList) {
                    // Lines are matched by clip pointer, and a stopped source is skipped even if
                    // it still holds its clip. Only a change from the last entry is added, so a
                    // line heard over many frames appears once. Two lines sounding together could
                    // alternate and appear repeatedly.
                    if (source.Source->clip == line.Clip && source.State != State::Stopped &&
                        (heard.empty() || heard.back() != line.ID))
                        heard.push_back(line.ID);
                }
            }
        }
        return heard;
    }

    PylexVOManager vo;
    PylexVOLanguageDefinition table;
};

TEST_F(VoiceOverTest, QueuedLinesPlayOneAfterAnotherAndAnUnknownIdQueuesNothing) {
    EXPECT_TRUE(vo.TryPlayVO("Welcome", false, false));
    EXPECT_TRUE(vo.TryPlayVO("Short", false, false));
    EXPECT_TRUE(vo.TryPlayVO("HomeArrival", false, false));
    EXPECT_FALSE(vo.TryPlayVO("Nobody", false, false));
    // The lines last 1 + 0.2 + 1 = 2.2 seconds, so 3.5 leaves room for any gaps between them and
    // for the last to stop.
    EXPECT_EQ(Heard(3.5), (std::vector<std::string>{"Welcome", "Short", "HomeArrival"}));
    EXPECT_FALSE(vo.IsPlaying());
}

TEST_F(VoiceOverTest, AnInterruptingLineFadesTheCurrentOneOutAndDropsTheQueue) {
    vo.TryPlayVO("Welcome", false, false);
    vo.TryPlayVO("HomeArrival", false, false);
    Heard(0.6);
    vo.TryPlayVO("Short", true, false);
    // One line is queued, not two: the interruption removed HomeArrival before adding Short.
    EXPECT_EQ(vo.QueuedCount(), 1u);
    std::vector<std::string> heard = Heard(0.45);
    // The interrupting line does not cut in at once. Over this stretch the current line is the
    // only one heard.
    EXPECT_EQ(heard, (std::vector<std::string>{"Welcome"}));
    heard = Heard(1.5);
    EXPECT_THAT(heard, testing::Contains("Short"));
    EXPECT_THAT(heard, testing::Not(testing::Contains("HomeArrival")));
}

TEST_F(VoiceOverTest, AListCountsEveryAttemptAndAOnceListPlaysOnceUntilReset) {
    PylexVOList once;
    once.Init({"Welcome", "Missing"}, true, &vo);
    once.PlayNext(false, false);
    once.PlayNext(false, false);
    // The second call on a once list neither plays nor counts. Reset clears the count as well, so
    // the next play brings it to 1 again, not 2.
    EXPECT_EQ(once.PlayCount(), 1);
    once.Reset();
    once.PlayNext(false, false);
    EXPECT_EQ(once.PlayCount(), 1);

    PylexVOList lines;
    lines.Init({"Welcome"}, false, &vo);
    vo.TryPlayVO("HomeArrival", false, false);
    Heard(0.6);
    // Lines are still waiting, so the list does not add its own, and the refusal leaves its count
    // at 0.
    lines.PlayNextIfNoQueue();
    EXPECT_EQ(lines.PlayCount(), 0);
    vo.StopAndClearQueue();
    // Gives the stopped line time to go before the list tries again.
    Heard(0.1);
    lines.PlayNextIfNoQueue();
    EXPECT_EQ(lines.PlayCount(), 1);
}

TEST_F(VoiceOverTest, APromptRepeatsAfterItsTimeOrPlaysOnce) {
    PylexPlayVOAfterTime prompt;
    prompt.Init({"Short"}, 1.0f, true, false, &vo);
    int plays = 0;
    for (int frame = 0; frame < 200; ++frame) {
        // The prompt is updated before the manager, so a new line is seen in the queue before the
        // manager can take it out. Swapping the two updates could hide a play from the count.
        const size_t before = vo.QueuedCount();
        prompt.Update(FrameSeconds);
        plays += vo.QueuedCount() > before;
        vo.Update(FrameSeconds);
    }
    // At sixty frames a second, 200 frames are about 3.3 seconds, which holds three waits of one
    // second.
    EXPECT_EQ(plays, 3);
    PylexPlayVOAfterTime single;
    single.Init({"Short"}, 0.5f, false, false, &vo);
    for (int frame = 0; frame < 120; ++frame)
        single.Update(FrameSeconds);
    EXPECT_FALSE(single.Active());
}

TEST_F(VoiceOverTest, AMissingTableLeavesTheCurrentOne) {
    EXPECT_FALSE(vo.TryLoadAndSetLanguageDefinition("PylexVOMasterDefinition_xx"));
    std::shared_ptr<AudioClip> clip;
    // A failed load must not clear the table, or lines known before would no longer be found.
    EXPECT_TRUE(vo.TryGetVOAudioClip("Welcome", clip));
}

/// The experience's own mixer and tables, with the sound system's mix open to inspection.
class SpokenLinesTest : public EngineTest {
protected:
    SpokenLinesTest() {
        // Provided before the audio objects are set up, since PeakOver renders from whichever
        // sound system is the service.
        Provide(std::make_shared<SoundSystem>(false));
        audio.Init(mixer);
        vo.Init(root, mixer, "VO");
    }
    ~SpokenLinesTest() override { vo.DeInit(); }

    // The table supplies the lines and their clips, the bank the sound behind them. A failed
    // ASSERT leaves only this helper and not the test that called it, so a test carries on after
    // the failure is recorded.
    void Speak(const std::string& language) {
        ASSERT_TRUE(vo.TryLoadAndSetLanguageDefinition("pylex/audio/PylexVOMasterDefinition_" + language));
        ASSERT_TRUE(vo.TryLoadSoundBank("PylexVO_" + language));
    }

    /// The loudest sample of the mix over the next while, with the lines going on.
    float PeakOver(double seconds) {
        // One sixtieth of a second of sound is rendered per step to keep the mix level with the
        // frame clock. Some tests drop the result and call this just to let time pass.
        float peak = 0;
        for (double t = 0; t < seconds; t += FrameSeconds) {
            Step();
            vo.Update(FrameSeconds);
            for (const float sample : Service<SoundSystem>().Output().Render(SoundOutput::MixRate / 60))
                peak = std::max(peak, std::abs(sample));
        }
        return peak;
    }

    std::shared_ptr<AudioMixer> mixer = Resources::Load<AudioMixer>("pylex/audio/PylexMixer");
    Ref<SceneObject> root = SceneObject::Create("root");
    PylexAudio audio;
    PylexVOManager vo;
};

TEST_F(SpokenLinesTest, EveryLineOfEveryLanguageSoundsFromItsBankForAsLongAsItsClip) {
    std::vector<std::string> englishIds;
    for (const std::string language : {"en-US", "fr", "it", "es-es"}) {
        SCOPED_TRACE(language);
        const auto table =
            Resources::Load<PylexVOLanguageDefinition>("pylex/audio/PylexVOMasterDefinition_" + language);
        const auto bytes = Resources::LoadBytes("FMOD/PylexVO_" + language, ".bank");
        ASSERT_TRUE(table && bytes);
        const auto bank = SoundBank::Decode(*bytes);
        ASSERT_TRUE(bank);

        std::vector<std::string> ids;
        for (const auto& line : table->_voDataList) {
            ids.push_back(line.ID);
            const auto event = std::ranges::find_if(bank->events, [&](const SoundEvent& each) {
                // A line and its sound are joined by path alone: the clip names an event, which
                // must be among the paths of an event in the bank.
                return std::ranges::count(each.paths, line.Clip->sound) > 0;
            });
            ASSERT_NE(event, bank->events.end()) << line.ID << " has no sound";
            // With a single layer, that layer's length and samples stand for the whole event.
            ASSERT_EQ(event->layers.size(), 1u);
            // The rate is made a double so that the division keeps its fraction. The bank may
            // differ from the clip's stated length by a millisecond at most.
            EXPECT_NEAR(event->layers[0].frames / double{SoundBank::SampleRate}, line.Clip->Length(), 1e-3) << line.ID;
            // Said, not silent.
            int loudest = 0;
            for (const int16_t sample :
                 std::span(bank->samples).subspan(event->layers[0].offset, event->layers[0].frames))
                loudest = std::max(loudest, std::abs(int{sample}));
            EXPECT_GT(loudest, 10000) << line.ID;
        }
        if (englishIds.empty())
            englishIds = ids;
        // The first language sets the reference, and the others must have the same ids in the same
        // order, so a line added to one table has to be added to each.
        EXPECT_EQ(ids, englishIds) << "Every language speaks the same lines";
    }
    // Guards against an empty table, for which the loops above would pass without checking a line.
    EXPECT_GE(englishIds.size(), 40u);
}

TEST_F(SpokenLinesTest, ALineIsHeardThroughTheVoiceOverGroupUntilItsClipEnds) {
    Speak("fr");
    audio.SetVOVolumeUnclamped(1.05f);
    std::shared_ptr<AudioClip> welcome;
    ASSERT_TRUE(vo.TryGetVOAudioClip("Welcome", welcome));
    ASSERT_TRUE(vo.TryPlayVO("Welcome", false, false));
    EXPECT_GT(PeakOver(1.5), 0.1f);
    EXPECT_TRUE(vo.IsPlaying());
    // The line and its sound end together, on the frame clock.
    PeakOver(welcome->Length() - 1.5 + 0.1);
    // The wait runs 0.1 second past the clip's length, so the line must have ended by itself.
    EXPECT_FALSE(vo.IsPlaying());
    EXPECT_LT(PeakOver(0.3), 1e-4f);

    // With the group turned down, the line still plays for as long, unheard.
    audio.SetVOVolume(0);
    ASSERT_TRUE(vo.TryPlayVO("Welcome", false, false));
    EXPECT_LT(PeakOver(1.5), 1e-4f);
    // Volume does not affect timing: an unheard line still takes its full length, and it comes
    // back partway through once the group is turned up.
    EXPECT_TRUE(vo.IsPlaying());
    audio.SetVOVolume(1);
    EXPECT_GT(PeakOver(0.5), 0.05f);
    // Muting the experience silences the line through the master group above, once the mixer has faded it.
    audio.SetSettingsVolume(0);
    PeakOver(0.05);
    EXPECT_LT(PeakOver(0.3), 1e-4f);
}

TEST_F(SpokenLinesTest, ALanguageChangeSwapsTheBankAndAMissingBankLeavesTheLinesSilentButTimed) {
    Speak("en-US");
    Speak("it");
    ASSERT_TRUE(vo.TryPlayVO("RaceFirstPlace", false, false));
    EXPECT_GT(PeakOver(0.8), 0.1f);
    // The event path carries the language, so this shows that the line did not come from the bank
    // loaded first.
    EXPECT_FALSE(Service<SoundSystem>().IsPlaying("event:/Pylex/VO/en-US/RaceFirstPlace"));
    // Lets the Italian line run out, so that it cannot be mistaken for the next one.
    PeakOver(2);

    EXPECT_FALSE(vo.TryLoadSoundBank("PylexVO_xx"));
    ASSERT_TRUE(vo.TryPlayVO("RaceFirstPlace", false, false));
    // The failed load has also dropped the Italian bank, unlike a failed table load, which keeps
    // the old table. The line is silent but still timed by its clip.
    EXPECT_LT(PeakOver(0.8), 1e-4f);
    EXPECT_TRUE(vo.IsPlaying());
}

/// The same, for the experience's effects and music.
class ExperienceSoundsTest : public SpokenLinesTest {};

TEST_F(ExperienceSoundsTest, EveryOtherClipSoundsFromTheExperiencesOwnBankForAsLongAsItLastsAndLoopsWhenItShould) {
    const auto bytes = Resources::LoadBytes(fmt::format("FMOD/{}", PylexAudio::SoundBankName), ".bank");
    ASSERT_TRUE(bytes);
    const auto bank = SoundBank::Decode(*bytes);
    ASSERT_TRUE(bank);
    const auto clips = Resources::List("pylex/audio/clips");
    // Keeps the loop below from passing on an empty or nearly empty list.
    EXPECT_GE(clips.size(), 30u);
    for (const std::string& path : clips) {
        const auto clip = Resources::Load<AudioClip>(path);
        ASSERT_TRUE(clip) << path;
        const auto event = std::ranges::find_if(
            bank->events, [&](const SoundEvent& each) { return std::ranges::count(each.paths, clip->sound) > 0; });
        ASSERT_NE(event, bank->events.end()) << path << " has no sound";
        const SoundLayer& layer = event->layers.at(0);
        EXPECT_NEAR(layer.frames / double{SoundBank::SampleRate}, clip->Length(), 1e-3) << path;
        // Effects are short; the music that waits or plays on, and the effects that go on while held, loop.
        const bool music = clip->sound.starts_with("event:/Pylex/Music/");
        EXPECT_GT(clip->Length(), 0.05f) << path;
        EXPECT_LT(clip->Length(), music ? 60.0f : 4.0f) << path;
        // The names decide what must loop: anything ending in Loop, and music that does not end in
        // Ending. An effect such as WheelFitting must therefore play once, and a new clip has to
        // be named to match its bank layer.
        const bool loops = clip->sound.ends_with("Loop") || (music && !clip->sound.ends_with("Ending"));
        EXPECT_EQ(layer.loop, loops) << path;
        int loudest = 0;
        for (const int16_t sample : std::span(bank->samples).subspan(layer.offset, layer.frames))
            loudest = std::max(loudest, std::abs(int{sample}));
        EXPECT_GT(loudest, 8000) << path;
    }

    // Heard through its group, and not once the player mutes the experience.
    ASSERT_TRUE(audio.TryLoadSoundBank(std::string(PylexAudio::SoundBankName)));
    const Ref<SceneObject> speaker = SceneObject::Create("speaker", root);
    const Ref<AudioSource> source = speaker->AddComponent<AudioSource>();
    // The source needs both the mixer and the group name for the volumes set through audio to
    // reach it.
    source->mixer = mixer;
    source->outputAudioMixerGroup = "GarageSFX";
    source->PlayOneShot(Resources::Load<AudioClip>("pylex/audio/clips/WheelFitting"));
    EXPECT_GT(PeakOver(0.5), 0.1f);
    audio.SetSettingsVolume(0);
    PeakOver(0.05);
    EXPECT_LT(PeakOver(0.2), 1e-4f);
    // About 0.75 seconds have passed since the start, so the clip must last longer than that for
    // this to hold. Muting leaves it running.
    EXPECT_TRUE(source->IsPlaying());
    audio.DeInit();
    EXPECT_FALSE(Service<SoundSystem>().CreateInstance("event:/Pylex/SFX/WheelFitting")) << "the bank goes with it";
}

} // namespace
} // namespace Testing
