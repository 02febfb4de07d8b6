#include "audio/audio_manager.h"
#include "engine/animation/animator.h"
#include "engine/cameras/camera.h"
#include "engine/core/random.h"
#include "engine/sound/sound_system.h"
#include "race/race_journey.h"

#include <functional>

namespace Testing {
namespace {

/// What lies along one of the shipped tracks, as its source places it, in metres along the track.
struct TrackPlaces {
    std::string race;
    std::vector<float> props;
    float tunnelFrom, tunnelTo;
    float viaductFrom, viaductTo;
};

/// A seed of the random source under which the first track's props are fireworks wherever they may be.
constexpr uint64_t FireworksSeed = 5;

const std::vector<TrackPlaces> Tracks{
    {"VastwayRace1", {700, 1350, 2050}, 2270, 2400, 1540, 1880},
    {"VastwayRace2", {620, 1500, 1900}, 2140, 2260, 960, 1300},
    {"VastwayRace3", {500, 1100, 1850, 2500}, 2120, 2240, 2700, 3040},
};

/// Whether the name is one of a prop kind's followed by the distance of its place.
std::optional<float> PropPlace(const std::string& name) {
    for (const std::string_view kind : {"Fireworks", "Fountain", "Balloons"}) {
        if (name.starts_with(kind) && name.size() > kind.size())
            return std::stof(name.substr(kind.size()));
    }
    return std::nullopt;
}

/// What a race on a shipped track showed and sounded, frame by frame, seen from the player's car.
struct Witness {
    /// By place: the player's distance when the prop came to life, and whether it was seen playing.
    std::map<float, float> cameToLifeAt;
    std::map<float, float> furthestPlayed;
    std::set<std::string> propKinds;
    std::map<float, int> waitingHidden;
    /// The places whose prop, once it had come to life, left the world while the race went on.
    std::set<float> gone;
    bool fireworksHeard = false;
    bool fountainHeard = false;
    int beeps = 0;
    bool wasBeeping = false;
    bool goBeforeTheCarsWent = false;
    bool crowdAtTheStart = false;
    /// The environment's "Tunnel" entry inside and outside the tunnel.
    std::vector<float> tunnelInside, tunnelOutside;
    /// What the player's engine heard of the road's joints, by the player's distance.
    std::vector<std::pair<float, float>> bumps;
};

class TrackLifeTest : public RaceTest {
protected:
    void Watch(Witness& seen, const TrackPlaces& track) {
        const Gameplay::GameplayDirector& director = Director();
        SoundSystem& sounds = Service<SoundSystem>();
        const float distance = director.playerDistance;
        const bool beeping = sounds.IsPlaying("event:/Race/Countdown_Beep");
        seen.beeps += beeping && !seen.wasBeeping;
        seen.wasBeeping = beeping;
        if (!director.RaceStarted()) {
            seen.goBeforeTheCarsWent |= sounds.IsPlaying("event:/Race/Go");
            seen.crowdAtTheStart |= sounds.IsPlaying("event:/Amb/Crowd");
        }
        std::set<float> present;
        for (const Ref<SceneObject>& root : AllRootObjects()) {
            const std::optional<float> place = PropPlace(root->Name());
            if (!place)
                continue;
            present.insert(*place);
            if (!root->ActiveSelf()) {
                ++seen.waitingHidden[*place];
                continue;
            }
            seen.cameToLifeAt.try_emplace(*place, distance);
            seen.propKinds.insert(root->Name().substr(0, root->Name().size() - std::to_string(int(*place)).size()));
            const Ref<Animator> clip = root->GetComponent<Animator>();
            if (clip && clip->CurrentState().name == "Play")
                seen.furthestPlayed[*place] =
                    std::max(seen.furthestPlayed[*place], clip->CurrentState().normalisedTime);
            seen.fireworksHeard |= root->Name().starts_with("Fireworks") && sounds.IsPlaying("event:/Race/Firework");
            seen.fountainHeard |= root->Name().starts_with("Fountain") && sounds.IsPlaying("event:/Race/Fountain");
        }
        for (const auto& [place, at] : seen.cameToLifeAt) {
            if (!present.contains(place))
                seen.gone.insert(place);
        }
        if (director.RaceStarted()) {
            const float tunnel =
                AudioManager::instance()->CurrentAudioManagerCommonFmodParameters.ValueOf(ParameterKey("Tunnel"));
            if (distance > track.tunnelFrom + 5 && distance < track.tunnelTo - 5)
                seen.tunnelInside.push_back(tunnel);
            else if (distance < track.tunnelFrom - 25 || distance > track.tunnelTo + 25)
                seen.tunnelOutside.push_back(tunnel);
        }
    }
};

// Each shipped track comes alive as the player's car goes round: props beside it start up ahead of the car, play
// out and go, the start is counted down and cheered, the engines ring in its tunnel and drum over its viaduct. Over
// the tracks and their random choices, every kind of prop is seen, and each that has a sound is heard.
TEST_F(TrackLifeTest, EveryShippedTrackComesAliveAlongThePlayersWay) {
    std::set<std::string> kinds;
    bool fireworksHeard = false;
    bool fountainHeard = false;
    for (const TrackPlaces& track : Tracks) {
        SCOPED_TRACE(track.race);
        Prepare(track.race, -165);
        Witness seen;
        const Ref<AudioManager> audio = AudioManager::instance();
        const Engine::Object listener;
        audio->BroadcastPlayerCarSplineFmodParameter.Add(&listener, [&](ParameterKey key, float value) {
            if (key == ParameterKey("RoadBumps"))
                seen.bumps.emplace_back(Director().playerDistance, value);
        });
        Race([&](RaceTest& test) {
            Racer(test);
            Watch(seen, track);
        });
        audio->BroadcastPlayerCarSplineFmodParameter.RemoveAll(&listener);

        for (const float place : track.props) {
            SCOPED_TRACE(place);
            ASSERT_TRUE(seen.cameToLifeAt.contains(place)) << "no prop came to life";
            EXPECT_GT(seen.waitingHidden[place], 0) << "the prop waits out of sight";
            // The trigger stands 80 m before the place, and leads the car by its speed above 45 m/s.
            EXPECT_LT(seen.cameToLifeAt[place], place - 80);
            EXPECT_GT(seen.cameToLifeAt[place], place - 80 - 120);
            EXPECT_GE(seen.furthestPlayed[place], 0.9f) << "the prop plays its clip through";
            // Once nothing waits for its trigger, the race stops clearing the props away: the last one stays.
            if (place != track.props.back())
                EXPECT_TRUE(seen.gone.contains(place)) << "the prop goes when its clip has ended";
        }
        EXPECT_EQ(seen.beeps, 3) << "three beeps count the start down";
        EXPECT_TRUE(seen.goBeforeTheCarsWent);
        EXPECT_TRUE(seen.crowdAtTheStart);

        ASSERT_FALSE(seen.tunnelInside.empty());
        EXPECT_THAT(seen.tunnelInside, testing::Each(testing::FloatEq(1)));
        EXPECT_THAT(seen.tunnelOutside, testing::Each(testing::FloatEq(0)));

        // Faded in over the first 10 m of the viaduct and out over its last.
        ASSERT_FALSE(seen.bumps.empty());
        for (const auto& [at, value] : seen.bumps) {
            // The step that passes the end of the fade-in sends its last value once more.
            if (at >= track.viaductFrom + 13 && at < track.viaductTo - 10)
                ADD_FAILURE() << "sent again mid-way, at " << at;
            else if (at < track.viaductFrom + 10)
                EXPECT_NEAR(value, (at - track.viaductFrom) / 10, 0.05f) << at;
        }
        EXPECT_FLOAT_EQ(seen.bumps.back().second, 0) << "the drumming ends with the viaduct";
        LeaveRace();
        kinds.insert(seen.propKinds.begin(), seen.propKinds.end());
        fireworksHeard |= seen.fireworksHeard;
        fountainHeard |= seen.fountainHeard;
    }
    // Races again, round the tracks, until each kind has been chosen somewhere.
    for (size_t race = 0; race < 3 && kinds.size() < 3; ++race) {
        const TrackPlaces& track = Tracks[race];
        Prepare(track.race, -165);
        Witness seen;
        Race([&](RaceTest& test) {
            Racer(test);
            Watch(seen, track);
        });
        LeaveRace();
        kinds.insert(seen.propKinds.begin(), seen.propKinds.end());
        fireworksHeard |= seen.fireworksHeard;
        fountainHeard |= seen.fountainHeard;
    }
    EXPECT_EQ(kinds, (std::set<std::string>{"Balloons", "Fireworks", "Fountain"}));
    EXPECT_TRUE(fireworksHeard);
    EXPECT_TRUE(fountainHeard);
}

/// The descendants of the object, at any depth, that meet the condition.
void CollectWhere(const SceneObject& object, const std::function<bool(const SceneObject&)>& condition,
                  std::vector<Ref<SceneObject>>& found) {
    for (const Ref<SceneObject>& child : object.Children()) {
        if (condition(*child))
            found.push_back(child);
        CollectWhere(*child, condition, found);
    }
}

/// The descendants of the object, at any depth, that bear the name.
void CollectNamed(const SceneObject& object, std::string_view name, std::vector<Ref<SceneObject>>& found) {
    CollectWhere(object, [name](const SceneObject& child) { return child.Name() == name; }, found);
}

// The fireworks that the player's car sets off burst where the chase camera looks: a burst opens inside the picture,
// not over its top edge, as the car closes in on the launcher.
TEST_F(TrackLifeTest, FireworksBurstInsideTheChaseCamerasPicture) {
    // The random source picks fireworks at both of this track's places that offer them.
    Random::Seed(FireworksSeed);
    Prepare("VastwayRace1", -165);
    std::set<const SceneObject*> opened;
    int inPicture = 0;
    Race([&](RaceTest& test) {
        Racer(test);
        const Ref<Camera> camera = Camera::Main();
        if (!camera)
            return;
        for (const Ref<SceneObject>& root : AllRootObjects()) {
            if (!root->Name().starts_with("Fireworks") || !root->ActiveSelf())
                continue;
            const Ref<SceneObject> spot = root->FindChild("Spot");
            ASSERT_TRUE(spot);
            std::vector<Ref<SceneObject>> bursts;
            CollectNamed(*root, "burst", bursts);
            for (const Ref<SceneObject>& burst : bursts) {
                const Value shown = burst->GetPeer()->Get("visible");
                if (!shown.GetIf<bool>() || !*shown.GetIf<bool>() || !opened.insert(burst.Get()).second)
                    continue;
                // The prop's content is authored inside its spot, which its scene objects leave out of their chain.
                const Vec3 world = spot->Position() + burst->Position() - root->Position();
                const Vec3 at = camera->WorldToViewportPoint(world);
                inPicture += at.z > 0 && at.x >= 0 && at.x <= 1 && at.y >= 0 && at.y <= 1;
            }
        }
    });
    LeaveRace();
    ASSERT_GE(opened.size(), 4u) << "no fireworks went up";
    EXPECT_EQ(inPicture, static_cast<int>(opened.size())) << "bursts that opened inside the picture";
}

/// What the prop's element reads for the property, as a number or a vector.
template <class T>
T Read(const SceneObject& object, const char* property) {
    return ValueAs<T>(object.GetPeer()->Get(property));
}

/// The descendants of the object, at any depth, whose elements have the property.
void CollectHaving(const SceneObject& object, const char* property, std::vector<Ref<SceneObject>>& found) {
    CollectWhere(
        object, [property](const SceneObject& child) { return child.GetPeer() && child.GetPeer()->Has(property); },
        found);
}

// The race moves a prop's clip on by each of its steps but shows it once a frame: a frame that runs three steps
// poses it once, three steps further on, and the game's own clock leaves it there. And a burst's stars still fly out
// from it together, each at the distance and the size that the burst's progress gives it.
TEST_F(TrackLifeTest, APropIsPosedOnceAFrameAtTheTimeOfItsLastStep) {
    Random::Seed(FireworksSeed);
    Prepare("VastwayRace1", -165);
    constexpr int StepsAFrame = 3;
    const Engine::Object listener;
    std::map<const SceneObject*, int> poses, handovers;
    std::map<const SceneObject*, float> lastTime;
    int framesWatched = 0, framesPosedOnce = 0, framesHandedOverOnce = 0, framesMovedOnByTheSteps = 0, starsSeen = 0;
    Race(
        [&](RaceTest& test) {
            Racer(test);
            for (const Ref<SceneObject>& root : AllRootObjects()) {
                const Ref<Animator> clip = root->GetComponent<Animator>();
                if (!PropPlace(root->Name()) || !root->ActiveSelf() || !clip)
                    continue;
                const auto [entry, first] = poses.try_emplace(root.Get(), 0);
                const float time = clip->CurrentState().normalisedTime;
                int& handedOver = handovers[root.Get()];
                if (first) {
                    clip->StateEntered.Add(&listener, [&count = entry->second](const std::string&) { ++count; });
                    clip->GetElement()->Connect("currentChanged", listener, [&handedOver] { ++handedOver; });
                } else if (time < 1) {
                    ++framesWatched;
                    framesPosedOnce += entry->second == 1;
                    framesHandedOverOnce += handedOver == 1;
                    const float length = clip->CurrentState().length;
                    framesMovedOnByTheSteps +=
                        std::abs((time - lastTime[root.Get()]) * length - StepsAFrame * FrameSeconds) < 1e-3f;
                }
                entry->second = handedOver = 0;
                lastTime[root.Get()] = time;

                std::vector<Ref<SceneObject>> bursts;
                CollectNamed(*root, "burst", bursts);
                for (const Ref<SceneObject>& burst : bursts) {
                    Ref<SceneObject> rocket = burst->Parent();
                    while (rocket && !rocket->GetPeer()->Has("burst"))
                        rocket = rocket->Parent();
                    ASSERT_TRUE(rocket);
                    const auto progress = static_cast<float>(Read<double>(*rocket, "burst"));
                    if (progress <= 0 || progress >= 1)
                        continue;
                    const Vec3 centre = Read<Vec3>(*burst, "scenePosition");
                    const float reach = 15 * (1 - (1 - progress) * (1 - progress));
                    const float size = 1.6f * (1 - progress) + 0.3f;
                    std::vector<Ref<SceneObject>> stars;
                    CollectHaving(*burst, "direction", stars);
                    EXPECT_EQ(stars.size(), 10u);
                    for (const Ref<SceneObject>& star : stars) {
                        ++starsSeen;
                        const Vec3 offset = Read<Vec3>(*star, "scenePosition") - centre;
                        EXPECT_LT(glm::distance(offset, Read<Vec3>(*star, "direction") * reach), 0.01f);
                        EXPECT_LT(glm::distance(Read<Vec3>(*star, "sceneScale"), Vec3(size)), 1e-3f);
                    }
                }
            }
        },
        StepsAFrame);
    LeaveRace();
    ASSERT_GT(framesWatched, 30) << "no prop played";
    EXPECT_EQ(framesPosedOnce, framesWatched) << "frames that posed a playing prop once";
    EXPECT_EQ(framesHandedOverOnce, framesWatched) << "frames that handed its look to its template once";
    EXPECT_EQ(framesMovedOnByTheSteps, framesWatched) << "frames that moved its clip on by their steps";
    EXPECT_GT(starsSeen, 100) << "no burst was seen";
}

} // namespace
} // namespace Testing
