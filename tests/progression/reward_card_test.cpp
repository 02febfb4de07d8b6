/*
 * Binds rewards to the cards of the "rewards/RewardCards" page and checks what a player would then
 * see: sprite names, texts and which objects are visible. SetUp brings up the player and the page,
 * and Card fetches the component of a named card. A test hands it data through SetData, SetPrPlus
 * or ClearData, lets frames pass where the card animates, and reads the result back from the scene
 * by path. Several tests bind the same card again on purpose, so what an earlier binding left
 * behind is part of what they check.
 */
#include "backend/backend_fixture.h"
#include "backend/server/debug_command.h"
#include "engine/animation/animator.h"
#include "engine/ui/graphics.h"
#include "frontend/cards/car_card.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/showdowns/showdown_manager.h"
#include "progression/rewards/reward_representation_view_behaviour.h"

namespace Testing {
namespace {

class RewardCardTest : public BackendTest {
protected:
    // The page comes last because its cards look into the player's inventory, for instance to show
    // an owned car, so there has to be a player first.
    void SetUp() override {
        BackendTest::SetUp();
        StartAsReturningPlayer();
        Show("rewards/RewardCards");
    }

    // The component must sit on the named object itself, not on a child. The tests use the
    // returned reference without checking it.
    Ref<RewardRepresentationViewBehaviour> Card(std::string_view name) {
        return WaitFor(name)->GetComponent<RewardRepresentationViewBehaviour>();
    }

    // Gives the full sprite name. The tests compare just its ending, so a prefix in the name does
    // not matter.
    std::string Picture(std::string_view card) {
        return WaitFor(std::string(card) + "/picture")->GetComponent<Image>()->GetSprite().name;
    }

    /// A car of the catalogue, by its series.
    static int64_t CarOfSeries(CarSeries series) {
        // The first match in catalogue order wins. With no match the method throws, so the test
        // stops here instead of binding a car that does not exist.
        for (const auto& [apn, car] : Catalogue().Cars) {
            if (car.Series == series)
                return apn;
        }
        throw std::logic_error("no car of that series");
    }
};

TEST_F(RewardCardTest, ACurrencyShowsThePictureOfTheHighestThresholdThatItsAmountReaches) {
    struct Case {
        Currencies currency;
        int amount;
        std::string picture;
    };
    const Ref<RewardRepresentationViewBehaviour> card = Card("currency");
    // The amounts sit on both sides of a threshold: 99 soft still gives coins_1 and 100 gives
    // coins_2, so a threshold counts as reached when the amount equals it. An amount of 0 already
    // reaches the lowest, and a million stays at the highest, coins_6.
    for (const auto& [currency, amount, picture] : std::vector<Case>{{Currencies::Soft, 0, "coins_1"},
                                                                     {Currencies::Soft, 99, "coins_1"},
                                                                     {Currencies::Soft, 100, "coins_2"},
                                                                     {Currencies::Soft, 1'000'000, "coins_6"},
                                                                     {Currencies::Hard, 4, "gems_1"},
                                                                     {Currencies::Hard, 300, "gems_6"}}) {
        card->SetData(RewardData(currency, amount));
        EXPECT_THAT(Picture("currency"), testing::EndsWith(picture)) << EnumName(currency) << " " << amount;
        EXPECT_EQ(TextOf("currency/amount"), "x" + std::to_string(amount));
        EXPECT_FALSE(card->IsBlueprint());
    }
    // Below every threshold the picture stays as it was.
    card->SetData(RewardData(Currencies::Soft, -5));
    // gems_6 is left over from the last case of the loop, 300 hard, even though the card now holds
    // a soft reward. Reordering the cases changes what must be expected here.
    EXPECT_THAT(Picture("currency"), testing::EndsWith("gems_6"));
    // Fuel has no pictures by amount, and shows its own.
    card->SetData(RewardData(Currencies::Refuel, 2));
    EXPECT_THAT(Picture("currency"), testing::EndsWith("fuel"));
    EXPECT_EQ(TextOf("currency/amount"), "x2");
}

TEST_F(RewardCardTest, BlueprintsCountUpOnTheCarsCardOneNumberARepeatAndCanBeSkipped) {
    const int64_t apn = Catalogue().Cars.begin()->first;
    const Ref<RewardRepresentationViewBehaviour> card = Card("blueprint");
    card->SetData(RewardData(apn, 4));
    Step();
    EXPECT_TRUE(card->IsBlueprint());
    EXPECT_TRUE(FindVisible("blueprint/car"));
    // The list starts with the text of the first frame, so shown.back() has something to compare
    // with on the first pass below.
    std::vector<std::string> shown{TextOf("blueprint/amount")};
    // A text is noted when it differs from the last one noted, so a number that stands for many
    // frames counts once. It is read before the finished flag is returned, which keeps the final
    // number even if the count ends in that very frame.
    StepUntil("the count-up", [&] {
        if (shown.back() != TextOf("blueprint/amount"))
            shown.push_back(TextOf("blueprint/amount"));
        return card->IsAnimFinished();
    });
    // The exact list proves that the count begins at x1 rather than x0 and leaves out no number on
    // the way to 4.
    EXPECT_THAT(shown, testing::ElementsAre("x1", "x2", "x3", "x4"));

    // The card has just finished counting to 4. Half a second is too short to reach 50, so a
    // finished flag at this point would be a leftover of the old count.
    card->SetData(RewardData(apn, 50));
    StepSeconds(0.5);
    EXPECT_FALSE(card->IsAnimFinished()) << "a new reward starts its own count";
    // Skipping jumps straight to the full amount, and the skip button goes away with the count it
    // belonged to.
    Press("blueprint/skip");
    Step();
    EXPECT_TRUE(card->IsAnimFinished());
    EXPECT_EQ(TextOf("blueprint/amount"), "x50");
    EXPECT_FALSE(FindVisible("blueprint/skip"));
}

TEST_F(RewardCardTest, ANewRewardStopsTheCountUpOfTheOldOne) {
    const int64_t apn = Catalogue().Cars.begin()->first;
    const Ref<RewardRepresentationViewBehaviour> card = Card("blueprint");
    card->SetData(RewardData(apn, 30));
    StepSeconds(1);
    // The new reward is no blueprint and arrives after one second of the count to 30. The three
    // seconds that follow give a surviving count time to write over x7 or to bring the car back.
    card->SetData(RewardData(Currencies::Hard, 7));
    StepSeconds(3);
    EXPECT_EQ(TextOf("blueprint/amount"), "x7");
    EXPECT_FALSE(FindVisible("blueprint/car"));
}

TEST_F(RewardCardTest, AShowdownPrizeShowsOnlyItsIconAndAmount) {
    const Ref<RewardRepresentationViewBehaviour> card = Card("blueprint");
    // The card that shows cars for blueprints is used here for a reward without a car, so the car
    // object has to stay hidden.
    card->SetData(RewardData(Currencies::ShowdownPrize, 1));
    Step();
    EXPECT_FALSE(FindVisible("blueprint/car"));
    EXPECT_EQ(TextOf("blueprint/amount"), "x1");
    EXPECT_THAT(WaitFor("blueprint/icon")->GetComponent<Image>()->GetSprite().name, testing::EndsWith("trophy"));
}

TEST_F(RewardCardTest, ShowdownPointsWearTheLookOfTheTeamAndACarTeamsPointsItsCarOnTheTeamsDisc) {
    const Ref<RewardRepresentationViewBehaviour> card = Card("showdownCurrency");
    card->SetData(RewardData(Currencies::Showdown, 5));
    Step(2);
    EXPECT_TRUE(FindVisible("showdownCurrency/teamCircle")) << "the foxes are no car team";
    EXPECT_FALSE(FindVisible("showdownCurrency/teamCar"));

    // The server starts the showdown, and the answer must have come back before the active
    // showdown is read below.
    DebugCommand next;
    next.commandType = DebugCommands::StartShowdown;
    ASSERT_TRUE(Await(Backend().Send(next))->Succeeded());
    const ShowdownManager& showdowns = *PlayerInventory::ShowdownManager();
    const ShowdownTeamData team = ShowdownData(showdowns.ActiveShowdown()).TeamAData();
    // The checks below hold for a team that has a car, so other showdown data should fail here and
    // not in the visuals.
    ASSERT_EQ(team.ID(), "Thunderhoof");
    // The definition is null until the team's look has arrived, which can be later than the
    // server's answer. Binding the card before that would test it without the look.
    StepUntil("the team's look", [&] { return showdowns.GetTeamDefinition(ShowdownTeams::Thunderhoof) != nullptr; });
    // The same five points are bound a second time so that the card takes up the new team:
    // teamCircle gives way to teamCar.
    card->SetData(RewardData(Currencies::Showdown, 5));
    Step(2);
    EXPECT_FALSE(FindVisible("showdownCurrency/teamCircle"));
    ASSERT_TRUE(FindVisible("showdownCurrency/teamCar"));
    EXPECT_EQ(WaitFor("showdownCurrency/teamCar/mascot")->GetComponent<Image>()->GetSprite(), team.FrontMascotSprite());
    Shot("reward_showdown_points_car_team");
}

TEST_F(RewardCardTest, APRPlusCardTakesTheAmountOfTheToySeriesOnlyForAToyCar) {
    const int64_t apn = CarOfSeries(CarSeries::D);
    // The expected amounts come from the catalogue, so changing them there does not break the
    // test. A series that is missing makes at() throw.
    const auto amountOf = [](CarSeries series) { return Catalogue().CarSeries.at(series).PRPlusAmount; };
    const Ref<RewardRepresentationViewBehaviour> card = Card("prPlus");
    card->SetPrPlus(apn, false);
    Step();
    EXPECT_EQ(TextOf("prPlus/amount"), "+" + std::to_string(amountOf(CarSeries::D)));
    EXPECT_FALSE(FindVisible("prPlus/qelvoMark"));
    // The car is the same one of series D. The flag alone switches the amount to that of S2 and
    // brings up the mark.
    card->SetPrPlus(apn, true);
    Step();
    EXPECT_EQ(TextOf("prPlus/amount"), "+" + std::to_string(amountOf(CarSeries::S2)));
    EXPECT_TRUE(FindVisible("prPlus/qelvoMark"));
    Shot("reward_cards");
}

TEST_F(RewardCardTest, ACarThePlayerOwnsShowsItsOwnedCardOnBlueprintAndPRPlusCards) {
    // Needs a player who has at least one digital car, as at(0) throws on an empty list.
    const CarInstanceData owned = PlayerInventory::DigitalCarInstanceData().at(0);
    int64_t unowned = 0;
    // The loop runs through to the end, so the last car that the player lacks is taken. Zero
    // stands for none found and is ruled out afterwards.
    for (const auto& [apn, car] : Catalogue().Cars) {
        if (!PlayerInventory::DoesPlayerOwnCar(apn, true, true))
            unowned = apn;
    }
    ASSERT_NE(unowned, 0);
    const Ref<RewardRepresentationViewBehaviour> blueprint = Card("blueprint");
    const Ref<RewardRepresentationViewBehaviour> prPlus = Card("prPlus");
    const auto frameOf = [this](std::string_view card) {
        return WaitFor(std::string(card) + "/car")->FindChild("face/frame")->GetComponent<Image>()->GetSprite().name;
    };
    const auto shownCar = [this](std::string_view card) {
        return WaitFor(std::string(card) + "/car")->GetComponent<CarRepresentationViewBehaviour>()->Data();
    };
    // Either frame marks a car that is not owned. The owned car must wear neither, the other car
    // one of the two.
    const auto unrevealedFrame = testing::AnyOf(testing::EndsWith("frame_seen"), testing::EndsWith("frame_unseen"));
    blueprint->SetData(RewardData(owned.APN, 2));
    prPlus->SetPrPlus(owned.APN, false);
    Step();
    for (const char* card : {"blueprint", "prPlus"}) {
        // The reward names only an APN. A matching instance id shows that the card looked up the
        // player's own car for it.
        EXPECT_EQ(shownCar(card).InstanceID(), owned.Id) << card;
        EXPECT_EQ(shownCar(card).State(), CarData::CarState::Owned) << card;
        EXPECT_THAT(frameOf(card), testing::Not(unrevealedFrame)) << card;
    }
    Shot("reward_cards_owned");

    // Both cards are bound again without being cleared, so this also shows that nothing of the
    // owned instance stays on them.
    blueprint->SetData(RewardData(unowned, 2));
    prPlus->SetPrPlus(unowned, false);
    Step();
    for (const char* card : {"blueprint", "prPlus"}) {
        EXPECT_FALSE(shownCar(card).IsInstance()) << card;
        EXPECT_THAT(frameOf(card), unrevealedFrame) << card;
    }
}

TEST_F(RewardCardTest, NoRewardHidesTheCarAndTheAmount) {
    const Ref<RewardRepresentationViewBehaviour> card = Card("blueprint");
    card->SetData(RewardData(Catalogue().Cars.begin()->first, 3));
    // The reward is withdrawn right after it was set, with its count to 3 barely begun. Two
    // seconds are enough for a count that was not stopped to show the amount again.
    card->ClearData();
    StepSeconds(2);
    EXPECT_FALSE(FindVisible("blueprint/car"));
    EXPECT_FALSE(FindVisible("blueprint/amount"));
    EXPECT_FALSE(card->IsBlueprint());
}

} // namespace
} // namespace Testing
