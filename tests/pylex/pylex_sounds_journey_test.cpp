/*
 * Plays the game through its own screens and a toy portal, frame by frame, and checks which sound
 * events the sound system reports at each point. The fixture turns short names into event paths
 * and offers two kinds of check: a look at the present frame, and a wait that steps the game until
 * a sound begins. Tests press buttons, put cars on the portal or block its gates, then look for
 * the sound that should follow. Since playback is read live, the pauses between steps matter: a
 * sound left over from one action could otherwise satisfy the check for the next.
 */
#include "engine/sound/sound_system.h"
#include "pylex/audio/pylex_audio_list.h"
#include "pylex/core/pylex_save_game.h"
#include "pylex/modes/pylex_garage_game_mode.h"
#include "pylex/modes/pylex_garage_game_mode_behaviour.h"
#include "pylex/modes/pylex_playable_director_queue.h"
#include "pylex/pylex_journey.h"
#include "pylex/ui/pylex_message_box.h"
#include "sandbox/toys/portal.h"

namespace Testing {
namespace {
using namespace Pylex;
using Hub = PylexGarageGameMode::Hub;
using ModeType = PylexGame::GameModeType;

/// What the experience's scene and screens sound like as they are played, as the sound system hears it.
class PylexSoundsJourney : public PylexJourney {
protected:
    // "Click" becomes "event:/Pylex/SFX/Click". The answer covers the present frame only and does
    // not tell which object plays the sound; tests that care ask an object's own AudioSource.
    static bool Playing(std::string_view sound) {
        return Service<SoundSystem>().IsPlaying(fmt::format("event:/Pylex/SFX/{}", sound));
    }
    static bool PlayingMusic(std::string_view music) {
        return Service<SoundSystem>().IsPlaying(fmt::format("event:/Pylex/Music/{}", music));
    }
    /// Waits for the sound to start, and says whether it did.
    bool Hears(std::string_view sound, double seconds = 5) {
        // Time is counted in stepped frames, not on the wall clock. The check comes before the
        // step, so a sound already playing counts at once; a caller who wants a new start must
        // first be sure the sound is quiet.
        for (double waited = 0; waited < seconds; waited += FrameSeconds) {
            if (Playing(sound))
                return true;
            Step();
        }
        // The state after the last step is not looked at, so a sound that begins exactly there
        // counts as not heard.
        return false;
    }
    void StartAtHome() {
        BootToFlow();
        PlayFlow();
        StepUntil("the collection", [] { return InHub(Hub::Collection); }, 30);
    }
    // Both conditions are needed: without the second, a wait could end while the garage is still
    // moving between hubs. The garage pointer is used unchecked, so the garage mode must exist
    // before this is called.
    static bool InHub(Hub hub) {
        const PylexGarageGameMode* garage = Game().GarageGameMode();
        return garage->IsActive() && garage->ActiveHub() == hub && !garage->IsTransitioningBetweenHubs();
    }
    static PylexGarageGameMode& Garage() { return *Game().GarageGameMode(); }
    static Sandbox::CarTag Car() { return Sandbox::CarTag::Of(PylexGame::DieCastCarFakeApn); }
};

TEST_F(PylexSoundsJourney, ItsButtonsClickThroughItsOwnMixerWhichTheSoundSettingMutes) {
    BootToFlow();
    WaitForPanel("SET_VOLUME");
    EXPECT_TRUE(PlayingMusic("BootFlow"));
    const Ref<SceneObject> volumeContinue = FindVisible("volumeContinue");
    Press(volumeContinue);
    EXPECT_TRUE(Playing("Click"));
    // One sound on the button's own source shows that the click comes from there and is not
    // doubled.
    EXPECT_EQ(volumeContinue->GetComponent<AudioSource>()->SoundsPlaying(), 1u);
    EXPECT_FALSE(Service<SoundSystem>().IsPlaying("event:/UI/UI_Generic_Select")) << "nor the app's click beside it";
    PlayFlow();
    StepUntil("the collection", [] { return InHub(Hub::Collection); }, 30);

    StepSeconds(0.5);
    Press("settings/press");
    EXPECT_TRUE(Playing("Click"));
    StepUntil("the settings", [] { return ScreenOn(FlowLayer) == "PYLEX_SETTINGS"; }, 5);
    const Ref<SceneObject> sound = FindVisible("audioButton");
    // The level is kept so that it can be compared after muting and unmuting. The lower bound of
    // 0.3 stops that comparison from passing with silence on both sides.
    const float heard = sound->GetComponent<AudioSource>()->EffectiveVolume();
    EXPECT_GT(heard, 0.3f);
    // Muted, a click still plays for as long, unheard.
    Press(sound);
    // An ASSERT, because the volume checks below mean nothing if the press did not change the
    // saved setting.
    ASSERT_TRUE(Game().SaveGame()->SaveData().SettingAudioMuted);
    EXPECT_TRUE(Playing("Click"));
    EXPECT_EQ(sound->GetComponent<AudioSource>()->EffectiveVolume(), 0.0f);
    Press(sound);
    EXPECT_EQ(sound->GetComponent<AudioSource>()->EffectiveVolume(), heard) << "sound back on";
    // The language menu's items too, though the menu goes as the item is pressed.
    Press("languageButton");
    EXPECT_TRUE(Playing("Click"));
    // The click just heard needs time to end, or it would satisfy the check after the next press.
    StepSeconds(0.5);
    Press("language_en-US");
    EXPECT_TRUE(Playing("Click"));
    StepSeconds(0.5);
    Press("exit");
    EXPECT_TRUE(Playing("Click"));

    // And the message box's.
    StepUntil("the settings gone", [] { return ScreenOn(FlowLayer).empty(); }, 5);
    Toys().portal.SetBattery(0.05f, false);
    StepUntil("the low-battery box", [] { return Game().MessageBoxManager()->IsBoxUp(); }, 30);
    // The same half second again, this time with its effect checked: no click is left from the
    // settings screen when the box's button is pressed.
    StepSeconds(0.5);
    EXPECT_FALSE(Playing("Click"));
    Press("primary");
    EXPECT_TRUE(Playing("Click"));
}

TEST_F(PylexSoundsJourney, TheForegroundSweepsInWithItsSoundEachTimeTheModeChanges) {
    StartAtHome();
    // A quiet second first, so that the sound heard after the press can only belong to the change
    // to the race.
    StepSeconds(1);
    EXPECT_FALSE(Playing("Transition"));
    Press("race/press");
    EXPECT_TRUE(Hears("Transition", 2));
    StepUntil("the race", [] { return Game().ActiveGameModeType() == ModeType::Race; }, 10);
    StepSeconds(1);
    EXPECT_FALSE(Playing("Transition")) << "once for each change";
    EXPECT_TRUE(PlayingMusic("RaceIntro")) << "the race waits for its cars to its own music";
    Press("home/press");
    EXPECT_TRUE(Hears("Transition", 2));
    StepUntil("the garage", [] { return Game().ActiveGameModeType() == ModeType::Garage; }, 20);
}

TEST_F(PylexSoundsJourney, TheCarInTheMiddleSoundsAsItComesAndGoesAndTheIdleCollectionAsItAttracts) {
    // The steps of StartAtHome are written out here because its wait for the collection would run
    // past the sounds of the intro's car.
    BootToFlow();
    PlayFlow();
    // The intro's car drives in and out again.
    EXPECT_TRUE(Hears("CarDriveIn", 10));
    EXPECT_TRUE(Hears("CarDriveOut", 20));
    StepUntil("the collection", [] { return InHub(Hub::Collection); }, 30);
    StepUntil("an attract timeline", [] { return Garage().AttractAnimations()->IsPlaying(); }, 15);
    // The test does not settle which attract timeline runs, so the sound of any of the four will
    // do.
    EXPECT_TRUE(Playing("AttractSweep") || Playing("AttractPulse") || Playing("AttractBeam") || Playing("AttractBay"));
    // A car put on the portal cuts in with a spin.
    Toys().portal.PutCarOn(Car());
    EXPECT_TRUE(Hears("CarSpinOut", 10));
    EXPECT_TRUE(Hears("CarSpinIn", 5));
    // The cut-in must be over before the car is taken off, so that the drive-out heard next
    // belongs to the removal.
    StepUntil("the car still", [] { return !Garage().IsCarTransitioning(); }, 10);
    Toys().portal.TakeCarOff();
    EXPECT_TRUE(Hears("CarDriveOut", 20));

    // An electric car's transitions swap in its own engine, and back for the next car.
    const auto behaviour = FindComponent<PylexGarageGameModeBehaviour>();
    // Searches the list by the Name member of each entry. The ASSERT below keeps the end iterator
    // from being dereferenced when no entry is called "Enter".
    const auto enter = std::ranges::find(behaviour->CarTransitionAnimationList(), std::string("Enter"),
                                         &PylexGarageGameModeBehaviour::CarTransitionAnimations::Name);
    ASSERT_NE(enter, behaviour->CarTransitionAnimationList().end());
    // Taken by reference, so the swaps act on the list the scene itself uses. Only the first of
    // the entry's random choices is tried.
    PylexAudioList& driveIn = enter->RandomSelectFirstAnimation.at(0).AudioListBehaviourToPlayOnStart->AudioList();
    // The second argument picks the set of clips: 1 gives the electric engine and 0 the usual one,
    // as the two checks below show.
    driveIn.SwapAudioClips(behaviour->AudioSwapList(), 1);
    driveIn.PlayNext();
    // The limit is a few frames only, so the sound has to come from the PlayNext call and not from
    // something the scene does later.
    EXPECT_TRUE(Hears("CarDriveInElectric", 0.1));
    driveIn.SwapAudioClips(behaviour->AudioSwapList(), 0);
    EXPECT_EQ(driveIn.AudioClipList().at(0)->sound, "event:/Pylex/SFX/CarDriveIn");
}

TEST_F(PylexSoundsJourney, EachHubLivesWithItsOwnAmbientAnimationsAndTheirSoundsWhileItIsInUse) {
    // The animations of each hub and what each sounds like, as the scene shows them.
    const std::map<std::string, std::pair<Hub, std::string>> ambient{
        {"AmbientSignOn", {Hub::Intro, "NeonBuzz"}},
        {"AmbientDrone", {Hub::Collection, "DroneWhirr"}},
        {"AmbientShelfFlicker", {Hub::Collection, "NeonZap"}},
        {"AmbientBubbles", {Hub::CarWash, "BubblePops"}},
        {"AmbientDrips", {Hub::CarWash, "Drips"}},
        {"AmbientTyreRoll", {Hub::WheelChange, "TyreRoll"}},
        {"AmbientWrench", {Hub::WheelChange, "WrenchClatter"}}};
    // Counts how often each object goes from hidden to shown. Missing map entries read as 0 and
    // false, so an object that is already active when first looked at counts as one start.
    std::map<std::string, int> started;
    std::set<std::string> heard;
    std::map<std::string, bool> shown;
    // Added before the boot so that the intro's sign is not missed. Frames therefore also arrive
    // before there is a game or a garage, and these return early.
    Service<Runtime>().FrameStarted.Add(this, [&] {
        if (!GameStarted() || !Game().GarageGameMode())
            return;
        for (const auto& [name, where] : ambient) {
            const Ref<SceneObject> object = SceneObject::Find(name);
            const bool now = object && object->ActiveInHierarchy();
            if (now && !shown[name]) {
                ++started[name];
                EXPECT_EQ(Garage().ActiveHub(), where.first) << name << " starts only in its own hub";
                EXPECT_FALSE(Garage().IsTransitioningBetweenHubs()) << name << " starts only once the hub is entered";
            }
            shown[name] = now;
            // Looked at in every frame the object is shown, not just its first, since the sound
            // may begin part-way through the animation.
            if (now && Service<SoundSystem>().IsPlaying("event:/Pylex/Amb/" + where.second))
                heard.insert(name);
        }
    });
    StartAtHome();
    EXPECT_GE(started["AmbientSignOn"], 1) << "the intro's sign lights up as the garage opens";
    StepUntil(
        "both of the collection's", [&] { return started["AmbientDrone"] && started["AmbientShelfFlicker"]; }, 30);
    // A car on the portal, for the car wash and the wheel change to take.
    Toys().portal.PutCarOn(Car());
    // The buttons pressed next belong to the UI, so the wait also covers the time in which the
    // garage asks for it to be hidden.
    StepUntil("the car still", [] { return !Garage().IsCarTransitioning() && !Garage().RequestingHideUI(); }, 20);
    Press("carWash/press");
    // This panel has to be answered before the hub is entered; the wheel change shows one as well.
    PressOnPanel("FTUE_SLATE 1", "ftueButton");
    StepUntil("the car wash", [] { return InHub(Hub::CarWash); }, 20);
    StepUntil("both of the car wash's", [&] { return started["AmbientBubbles"] && started["AmbientDrips"]; }, 30);
    Press("home/press");
    StepUntil("the collection again", [] { return InHub(Hub::Collection); }, 20);
    Press("wheelChange/press");
    PressOnPanel("FTUE_SLATE 1", "ftueButton");
    StepUntil("the wheel change", [] { return InHub(Hub::WheelChange); }, 20);
    StepUntil("both of the wheel change's", [&] { return started["AmbientTyreRoll"] && started["AmbientWrench"]; }, 30);
    // The last animation may only just have started; this leaves it time to be heard before the
    // seven names are checked.
    StepSeconds(0.5);
    for (const auto& [name, where] : ambient)
        EXPECT_TRUE(heard.contains(name)) << name << " is heard";

    // They are garage effects: the sound setting mutes them too.
    const float heardLevel = Service<SoundSystem>().BusLevel("pylexAmbient");
    // Read from the bus, so it does not matter whether an ambient sound happens to play at this
    // moment. The lower bound makes the later comparison with the restored level meaningful.
    EXPECT_GT(heardLevel, 0.3f);
    Press("settings/press");
    StepUntil("the settings", [] { return ScreenOn(FlowLayer) == "PYLEX_SETTINGS"; }, 5);
    Press("audioButton");
    ASSERT_TRUE(Game().SaveGame()->SaveData().SettingAudioMuted);
    EXPECT_EQ(Service<SoundSystem>().BusLevel("pylexAmbient"), 0.0f);
    Press("audioButton");
    EXPECT_EQ(Service<SoundSystem>().BusLevel("pylexAmbient"), heardLevel) << "sound back on";
}

TEST_F(PylexSoundsJourney, TheWheelChangesArmsSoundAsTheyTakeThrowAndFitWheels) {
    StartAtHome();
    // The intro's car, still in the middle, goes up on the jack.
    Press("wheelChange/press");
    EXPECT_TRUE(Hears("JackRaise", 5));
    PressOnPanel("FTUE_SLATE 1", "ftueButton");
    StepUntil("the wheel change", [] { return InHub(Hub::WheelChange); }, 20);
    Toys().portal.PutCarOn(Car());
    StepUntil("the car on the jack", [] { return Garage().CarController()->IsCarOnFullyOnJack(); }, 20);

    // Held, the front arm reaches with its wrench going; let go too soon, it gives up with its own sound.
    Toys().portal.SetGateBlocked(true, true);
    // The first argument chooses the gate, true for the front arm and false for the rear; the
    // second says whether it is blocked. Blocking a gate stands for holding it.
    EXPECT_TRUE(Hears("WheelFitting", 5));
    // Six frames are too few to take a wheel off, so letting go now aborts the reach.
    Step(6);
    Toys().portal.SetGateBlocked(true, false);
    EXPECT_TRUE(Hears("WheelAbort", 1));
    EXPECT_FALSE(Playing("WheelFitting")) << "the abort cuts the wrench";
    StepSeconds(1);
    Toys().portal.SetGateBlocked(true, true);
    // Held until the count of removed wheels reaches 1. Letting go after that throws the wheel,
    // where letting go earlier gave the abort.
    StepUntil("a wheel off", [] { return Garage().WheelChange()->GetNumberOfWheelsRemoved() == 1; }, 5);
    Toys().portal.SetGateBlocked(true, false);
    EXPECT_TRUE(Hears("WheelThrow", 2));
    StepSeconds(1.5);
    // With one wheel missing, the same hold fits a new one, and the count goes from 1 back to 0.
    Toys().portal.SetGateBlocked(true, true);
    EXPECT_TRUE(Hears("WheelFitting", 2));
    StepUntil("the new wheel on", [] { return Garage().WheelChange()->GetNumberOfWheelsRemoved() == 0; }, 10);
    Toys().portal.SetGateBlocked(true, false);
    EXPECT_TRUE(Hears("WheelRetract", 1));
    // The rear arm has its own.
    Toys().portal.SetGateBlocked(false, true);
    EXPECT_TRUE(Hears("WheelFitting", 1));
    // Asking the source of arm 1 tells the rear arm's wrench from the front arm's, which uses the
    // same event name.
    EXPECT_EQ(Garage().WheelChange()->Arms()[1].AudioSource->SoundsPlaying(), 1u);
    Toys().portal.SetGateBlocked(false, false);
    StepSeconds(1);
    Toys().portal.TakeCarOff();
    EXPECT_TRUE(Hears("JackLower", 10));
}

} // namespace
} // namespace Testing
