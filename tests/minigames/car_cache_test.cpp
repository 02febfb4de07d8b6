/*
 * Checks the cache that keeps loaded cars ready for the launch modes. A request goes through
 * TryLoadCar, which answers at once for a cached car and otherwise after a load that runs over
 * several frames. The factory passed in Make wraps each loaded model and notes its uid, so the
 * made list shows which loads really happened and in what order. The player has to own the cars
 * before the game starts, and the asset context has to be ready before the first load.
 */
#include "app/core/application_behaviour.h"
#include "content/assets/asset_manager_context.h"
#include "gamedata/catalogue/definitions.h"
#include "minigames/shared/car_cache.h"
#include "sandbox/game_server/game_server.h"
#include "support/journey_fixture.h"

namespace Testing {
namespace {

/// What a launch mode would wrap a loaded car in.
class CachedCar : public Component {};

class CarCacheTest : public JourneyTest {
protected:
    using Cache = Nimbra::Slingshot::CarCache<CachedCar>;

    // The uids differ only in their last two digits, 00 to 02, one for each of the first three
    // catalogue cars. They are given to the server before the player's journey begins.
    void SetUp() override {
        JourneyTest::SetUp();
        int toy = 0;
        for (const auto& [apn, car] : Catalogue().Cars) {
            if (toy == 3)
                break;
            uids.push_back(Format("04A1B2C3D4E5{0:00}", toy++));
            Service<Sandbox::GameServer>().GiveCar(apn, uids.back());
        }
        StartAsReturningPlayer();
        AssetManagerContext::BaseLayerAssetManagerContext().Init(ApplicationBehaviour::AssetManager(), "Base Layer");
    }

    void TearDown() override {
        // The cache goes first, while the asset context that its cars were loaded under still
        // exists.
        cache.reset();
        AssetManagerContext::BaseLayerAssetManagerContext().DeInit();
        JourneyTest::TearDown();
    }

    // Making a cache again replaces the former one, but the made list carries on, so it counts
    // loads across both.
    void Make(int capacity) {
        cache = std::make_unique<Cache>();
        cache->Init(capacity, [this](Ref<SceneObject> model, const std::string& uid) {
            made.push_back(uid);
            return model->AddComponent<CachedCar>();
        });
    }

    /// Loads and waits; the callback's car, or none when it did not call back.
    std::optional<Ref<CachedCar>> Load(const std::string& uid) {
        std::optional<Ref<CachedCar>> got;
        cache->TryLoadCar(uid, [&](Ref<CachedCar> car) { got = car; });
        // A refused car never calls back, so waiting for the answer alone would run into the
        // timeout. The outer optional keeps "no answer" apart from an answer holding an empty
        // reference.
        StepUntil("the load", [&] { return got || !cache->IsBusy(); });
        return got;
    }

    std::vector<std::string> Cached() const {
        std::vector<std::string> ids;
        for (const auto& [uid, car] : cache->Cached())
            ids.push_back(uid);
        return ids;
    }

    std::vector<std::string> uids;
    std::vector<std::string> made;
    std::unique_ptr<Cache> cache;
};

// With a capacity of 3, loading three cars leaves two cached, so one has already made room by the
// end of the preload.
TEST_F(CarCacheTest, PreloadedCarsComeOneAfterAnotherAndTheCacheKeepsOneFewerThanItsCapacity) {
    Make(3);
    cache->Preload(uids);
    StepUntil("the preload", [&] { return made.size() == 3 && !cache->IsBusy(); });
    EXPECT_EQ(made, uids);
    EXPECT_EQ(cache->Cached().size(), 2u);

    const std::string kept = Cached().front();
    std::vector<Ref<CachedCar>> handedOut;
    for (int ask = 0; ask < 2; ++ask)
        cache->TryLoadCar(kept, [&](Ref<CachedCar> car) { handedOut.push_back(car); });
    ASSERT_EQ(handedOut.size(), 2u) << "a cached car comes at once";
    EXPECT_EQ(handedOut[0], handedOut[1]);
    EXPECT_TRUE(handedOut[0]->GetObject().ActiveSelf());
    // Only requests count as uses: after the preload and two requests the count is 2, and no
    // further car is made.
    EXPECT_EQ(cache->Cached().at(kept).UseCount, 2);
    EXPECT_EQ(made.size(), 3u);

    // The most used car makes room for the next.
    const std::string evicted =
        *std::ranges::find_if(uids, [&](const auto& uid) { return !cache->Cached().contains(uid); });
    // Loading the missing car drops the one with the highest use count, not the least used. Its
    // references turn empty only after the frame in which it is destroyed.
    Load(evicted);
    EXPECT_TRUE(cache->Cached().contains(evicted));
    EXPECT_FALSE(cache->Cached().contains(kept));
    Step();
    EXPECT_FALSE(handedOut[0]) << "an evicted car is destroyed";
}

TEST_F(CarCacheTest, ACarThatIsNotThePlayersIsNeitherLoadedNorAnswered) {
    Make(3);
    EXPECT_EQ(Load("04FFFFFFFFFFFF"), std::nullopt);
    EXPECT_TRUE(made.empty());
}

// One fewer than a capacity of 1 would be none, yet the latest car is still kept.
TEST_F(CarCacheTest, ACapacityOfOneKeepsTheLastCarAndTwoLoadsOfOneCarLeaveOneEntry) {
    Make(1);
    ASSERT_TRUE(Load(uids[0]));
    EXPECT_EQ(Cached(), (std::vector<std::string>{uids[0]}));
    Load(uids[1]);
    EXPECT_EQ(Cached(), (std::vector<std::string>{uids[1]}));

    Make(3);
    std::vector<Ref<CachedCar>> answers;
    // The second request is made before the first load has finished. Both callbacks have to be
    // answered with the same car, and the cache must not hold it twice.
    for (int ask = 0; ask < 2; ++ask)
        cache->TryLoadCar(uids[2], [&](Ref<CachedCar> car) { answers.push_back(car); });
    StepUntil("both loads", [&] { return answers.size() == 2; });
    EXPECT_EQ(cache->Cached().size(), 1u);
    EXPECT_EQ(answers[0], answers[1]);
}

} // namespace
} // namespace Testing
