#include "app/native/web_view.h"
#include "engine/animation/animator.h"
#include "engine/ui/rect_transform.h"
#include "pylex/audio/pylex_vo_manager.h"
#include "pylex/core/pylex_save_game.h"
#include "pylex/modes/pylex_garage_game_mode.h"
#include "pylex/pylex_journey.h"

namespace Testing {
namespace {

using Strings = std::vector<std::string>;

class PylexSettingsTest : public PylexJourney {
protected:
    static float WelcomeLineSeconds() {
        std::shared_ptr<Engine::AudioClip> clip;
        return Game().VOManager()->TryGetVOAudioClip("Welcome", clip) ? clip->Length() : 0;
    }
    /// The share of the settings card left empty below the given control.
    float EmptyBelow(std::string_view control) const {
        const Rect card = FindVisible("card")->GetRect().ScreenRect();
        return (FindVisible(control)->GetRect().ScreenRect().min.y - card.min.y) / card.size.y;
    }
    void ChooseLanguage(const std::string& tag) {
        Press("languageButton");
        Press("language_" + tag);
        WaitFor("licenseButton");
    }
};

TEST_F(PylexSettingsTest, PlaysWithoutAPortalSpeaksEachLanguageAndConnectsFromTheSettings) {
    RecordPath();
    BootToFlow();
    PressOnPanel("SET_VOLUME", "volumeContinue");
    PressOnPanel("CONNECT", "skipConnect");
    StepUntil("the home screen", [] { return ScreenOn(HomeLayer) == "PYLEX_HOME"; });
    EXPECT_TRUE(Game().PortalLessExperience());
    StepSeconds(2.5);
    Shot("pylex_home_portalless");
    EXPECT_FALSE(CanPress(FindVisible("race/press"))) << "no race without a portal";

    // The garage's intro keeps the buttons hidden until the collection is reached and the intro car has left, with
    // no portal to bring another; idle there, its attract timelines would hide them again.
    StepUntil(
        "the collection",
        [] {
            const Pylex::PylexGarageGameMode& garage = *Game().GarageGameMode();
            return garage.ActiveHub() == Pylex::PylexGarageGameMode::Hub::Collection && !garage.RequestingHideUI() &&
                   garage.CarController()->CurrentAPN() == 0;
        },
        20);
    // Without the race and the battle, their backing is gone too: no empty panel is left in the corner.
    const auto shown = [this](std::string_view name) {
        return FindVisible(name)->GetComponentInChildren<Engine::Animator>()->CurrentState().name == "Activating";
    };
    EXPECT_TRUE(shown("carWashWheelChangeBacking"));
    EXPECT_FALSE(shown("dinoBattleRaceBacking"));
    Press("settings/press");
    WaitFor("licenseButton");
    // Each language's texts, voice and web pages, such as the age rating's: German has no voice of its own and speaks
    // English.
    const std::vector<std::tuple<std::string, std::string, std::string, float, std::string>> languages{
        {"de", "Einstellungen", "Sprache: Deutsch", 2.6f, "Das Spiel ist für Spieler jedes Alters freigegeben."},
        {"it", "Impostazioni", "Lingua: Italiano", 2.6f * 1.1f, "Il gioco è classificato per giocatori di ogni età."},
        {"es-es", "Ajustes", "Idioma: Español", 2.6f * 1.08f,
         "El juego está clasificado para jugadores de todas las edades."},
        {"en-US", "Settings", "Language: English", 2.6f, "The game is rated for players of every age."},
        {"fr", "Réglages", "Langue : Français", 2.6f * 1.12f, "Le jeu est classé pour les joueurs de tous les âges."}};
    for (const auto& [tag, title, button, welcome, ratingPage] : languages) {
        ChooseLanguage(tag);
        EXPECT_THAT(VisibleTexts(), testing::Contains(title)) << tag;
        EXPECT_EQ(TextOf("languageButton"), button);
        EXPECT_NEAR(WelcomeLineSeconds(), welcome, 0.01) << tag;
        EXPECT_EQ(Game().SaveGame()->SaveData().SettingIETFLanguage, tag);
        if (tag == "en-US")
            Shot("pylex_settings_en");
        Press("ratingSealPortalLess");
        StepUntil("the age rating's page", [&] { return std::ranges::count(VisibleTexts(), ratingPage) > 0; }, 10);
        if (tag == "de")
            Shot("pylex_rating_page_de");
        Press("closeBrowser");
        WaitUntilGone("PhoneBrowser");
    }
    Press("languageButton");
    StepSeconds(0.5);
    Shot("pylex_settings_languages");
    // The card is as tall as what it shows, the list of languages or the settings.
    EXPECT_LT(EmptyBelow("language_es-es"), 0.15f);
    PressBack();
    WaitFor("licenseButton");
    StepSeconds(0.5);
    Shot("pylex_settings_fr");
    EXPECT_LT(EmptyBelow("privacyButton"), 0.15f);

    path.clear();
    Press("connectButton");
    StepUntil("the connection flow", [] { return ScreenOn(FlowLayer) == "PYLEX_BOOTUP_FLOW"; });
    WaitForPanel("CONNECT");
    StepSeconds(0.5);
    Shot("pylex_bootup_CONNECT_fr");
    StepUntil("the home screen again", [] { return ScreenOn(FlowLayer).empty() && Panel().empty(); }, 30);
    Step();
    EXPECT_EQ(path, (Strings{"screen PYLEX_BOOTUP_FLOW", "CONNECT", "CONNECTED"}));
    EXPECT_FALSE(Game().PortalLessExperience());
    EXPECT_TRUE(Game().PortalState()->IsConnected());
    EXPECT_EQ(ScreenOn(HomeLayer), "PYLEX_HOME");
    StepSeconds(1);
    EXPECT_TRUE(CanPress(FindVisible("race/press")));
    EXPECT_THAT(VisibleTexts(), testing::Contains("Course")) << "the home screen speaks French too";
    Shot("pylex_home_fr");
}

TEST_F(PylexSettingsTest, TheBrowsersLanguageIsTheAppsAgainOnceTheExperienceHasEnded) {
    ASSERT_EQ(Nimbra::BrowserActivity::Language(), "") << "the phone's";
    BootToFlow();
    EXPECT_EQ(Nimbra::BrowserActivity::Language(), "en-US") << "the experience's";
    Engine::Destroy(Engine::Ref<Engine::SceneObject>(&Host()->GetObject()));
    StepUntil("the experience's end", [] { return !Host(); });
    Step();
    EXPECT_EQ(Nimbra::BrowserActivity::Language(), "") << "the phone's again";
}

} // namespace
} // namespace Testing
