/*
 * Checks how a hologram group pairs listed materials with fading copies, and how the models under
 * it switch between the two. The quality settings and the group's own fields decide which effects
 * the copies run, while a model's fade decides which material its renderers hold. Changes to
 * fades, visibility and strengths are made first and checked after a Step, since the behaviours
 * act on them as frames pass. The quality settings are shared by the whole process, so the fixture
 * sets them again before every test.
 */
#include "ar/hologram/hologram.h"
#include "carview/quality/nimbra_quality_settings.h"
#include "engine/rendering/graphics_settings.h"
#include "engine/rendering/renderer.h"
#include "support/game_fixture.h"

#include <fstream>

namespace Testing {
namespace {
using namespace Nimbra;
using Quality = NimbraQualitySettings;
using MaterialType = HologramBehaviour::MaterialType;

class HologramTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // An empty section puts the settings on their defaults, so a test does not inherit what an
        // earlier one configured.
        Configure("");
    }

    void Configure(const std::string& rendering) {
        const auto file = folder.Path() / "quality.cfg";
        // The temporary stream is closed at the end of this statement, so the text is complete on
        // disk when Init reads the file.
        std::ofstream(file) << "[Rendering]\n" << rendering << "\n";
        Quality::Init(file);
        Quality::TrySetQualityLevel(0, false);
    }

    Ref<HologramGroupBehaviour> MakeGroup(Color backing = {1, 1, 1, 1}, float glitch = 0.5f) {
        const Ref<SceneObject> root = SceneObject::Create("Hologram group");
        const Ref<HologramGroupBehaviour> group = root->AddComponent<HologramGroupBehaviour>();
        // The fields are filled in before ApplyRenderingSettings, so the settings are applied to a
        // group that already has its values. Callers that want another quality have to call
        // Configure before this.
        group->_shadersToSwapOut.emplace_back("Paint");
        group->_backingEmissiveColour = backing;
        group->_hologramGlitchMagnitude = glitch;
        group->ApplyRenderingSettings("Rendering");
        return group;
    }

    /// A model of one quad under the group, drawn with the materials given.
    Ref<HologramBehaviour> MakeModel(const Ref<HologramGroupBehaviour>& group, Renderer::MaterialList materials) {
        const Ref<SceneObject> model = SceneObject::Create("Model", Ref<SceneObject>(&group->GetObject()));
        Mesh mesh;
        mesh.AddQuad({0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0});
        // The renderer is in place before the behaviour is added, so the behaviour finds it
        // whenever it first looks.
        Renderer::Create(std::make_shared<const Mesh>(std::move(mesh)), std::move(materials), model);
        return model->AddComponent<HologramBehaviour>();
    }

    // Looks at the first slot alone; a model made with several materials has its others checked by
    // index.
    static const std::shared_ptr<Material>& Held(const Ref<HologramBehaviour>& model) {
        return model->GetObject().GetComponentInChildren<Renderer>()->SharedMaterials().front();
    }
};

TEST_F(HologramTest, TheQualityTierTheBackingColourAndTheGlitchStrengthDecideWhatRuns) {
    struct Row {
        const char* quality;
        Color backing;
        float glitch;
        bool backingOn, glitchOn;
    };
    const Color white{1, 1, 1, 1}, black{0, 0, 0, 1};
    // Backing needs a quality of at least 1 and a colour other than black; the glitch needs
    // quality 2 and a strength above 0. A file without the entry behaves like quality 2. Black
    // here has full alpha, so it is the colour that switches the backing off and not its
    // transparency.
    const Row rows[] = {
        {"", white, 0.5f, true, true},
        {"HologramQuality = 2", white, 0.5f, true, true},
        {"HologramQuality = 1", white, 0.5f, true, false},
        {"HologramQuality = 0", white, 0.5f, false, false},
        {"HologramQuality = 2", black, 0.5f, false, true},
        {"HologramQuality = 2", white, 0, true, false},
    };
    for (const Row& row : rows) {
        Configure(row.quality);
        const Ref<HologramGroupBehaviour> group = MakeGroup(row.backing, row.glitch);
        const auto paint = std::make_shared<Material>("Paint");
        ASSERT_TRUE(group->RegisterMaterial(paint));
        Step();
        const std::shared_ptr<Material>& copy = group->MaterialInfos().front()._hologramMaterial;
        EXPECT_EQ(group->BackingEnabled(), row.backingOn) << row.quality;
        EXPECT_EQ(group->GlitchEnabled(), row.glitchOn) << row.quality;
        // The group's answer and the copy's own settings are checked separately, as the group
        // could decide rightly and still not pass it on to the material.
        EXPECT_EQ(copy->Get<bool>("_hologramBacking"), row.backingOn) << row.quality;
        EXPECT_EQ(copy->HasKeyword("_GLITCH"), row.glitchOn) << row.quality;
        // Each row gets a group of its own, and the step lets the old one go before the next is
        // configured.
        Destroy(Ref<SceneObject>(&group->GetObject()));
        Step();
    }
}

TEST_F(HologramTest, AChangeOfTheGlitchStrengthReconfiguresEveryCopyOnTheNextFrame) {
    const Ref<HologramGroupBehaviour> group = MakeGroup();
    const auto paint = std::make_shared<Material>("Paint");
    group->RegisterMaterial(paint);
    // The copy is held from before the change, so the test also shows that the existing material
    // is altered in place and not replaced by a new one.
    const std::shared_ptr<Material> copy = group->MaterialInfos().front()._hologramMaterial;
    ASSERT_TRUE(copy->HasKeyword("_GLITCH"));
    // The field is written directly with no call to apply it, so the group has to notice the new
    // value by itself within the next frame.
    group->_hologramGlitchMagnitude = 0;
    Step();
    EXPECT_FALSE(copy->HasKeyword("_GLITCH"));
}

TEST_F(HologramTest, OnlyMaterialsOfTheListedShadersArePairedAndACopyKeepsTheOriginalsValues) {
    const Ref<HologramGroupBehaviour> group = MakeGroup();
    const auto paint = std::make_shared<Material>("Paint");
    paint->SetColor({0.9f, 0.1f, 0.2f, 1});
    paint->SetKeyword("_NORMALMAP", true);
    EXPECT_TRUE(group->RegisterMaterial(paint));
    // MakeGroup adds just "Paint", so this shader is on the group's list from the start.
    EXPECT_TRUE(group->RegisterMaterial(std::make_shared<Material>("Custom/Standard_RG")));
    EXPECT_FALSE(group->RegisterMaterial(std::make_shared<Material>("Surface")));

    std::shared_ptr<Material> copy, back;
    ASSERT_TRUE(group->TryGetHologramMaterial(paint.get(), copy));
    EXPECT_EQ(copy->Shader(), "Custom/ARFade");
    EXPECT_EQ(copy->GetColor(), paint->GetColor());
    EXPECT_TRUE(copy->HasKeyword("_NORMALMAP"));
    ASSERT_TRUE(group->TryGetOriginalMaterial(copy.get(), back));
    EXPECT_EQ(back, paint);
    // The way back is looked up by the copy, so asking with an original fails. The failed lookup
    // also clears its result: "back" held the paint from the call before and is null afterwards.
    EXPECT_FALSE(group->TryGetOriginalMaterial(paint.get(), back));
    EXPECT_EQ(back, nullptr);
}

TEST_F(HologramTest, APairLastsUntilItsLastRegistrationIsTakenBackAndLeavesItsPlaceInTheList) {
    const Ref<HologramGroupBehaviour> group = MakeGroup();
    const auto first = std::make_shared<Material>("Paint"), second = std::make_shared<Material>("Paint");
    group->RegisterMaterial(first);
    group->RegisterMaterial(first);
    group->RegisterMaterial(second);
    ASSERT_EQ(group->MaterialInfos().size(), 2);
    // A second registration of a known material changes nothing, so one taking back ends the pair.
    group->UnregisterMaterial(first);
    std::shared_ptr<Material> copy;
    EXPECT_FALSE(group->TryGetHologramMaterial(first.get(), copy));
    EXPECT_EQ(group->MaterialInfos().size(), 2);
    // The slot is emptied and not erased, so the list keeps its length and the second pair stays
    // at index 1. Code that walks the list must expect a null copy.
    EXPECT_EQ(group->MaterialInfos()[0]._hologramMaterial, nullptr);
    EXPECT_TRUE(group->TryGetHologramMaterial(second.get(), copy));
}

TEST_F(HologramTest, AModelHoldsItsOwnMaterialsAtAFadeOfOneAndTheSharedCopiesBelowIt) {
    const Ref<HologramGroupBehaviour> group = MakeGroup();
    const auto paint = std::make_shared<Material>("Paint");
    const auto glass = std::make_shared<Material>("Surface");
    const Ref<HologramBehaviour> first = MakeModel(group, {paint, glass});
    const Ref<HologramBehaviour> second = MakeModel(group, {paint});
    Step();
    // Both models use the paint, yet there is one pair: models in a group share a copy. The glass
    // has a shader that is not listed and adds none.
    ASSERT_EQ(group->MaterialInfos().size(), 1);
    const std::shared_ptr<Material> copy = group->MaterialInfos().front()._hologramMaterial;

    // The own materials come back at 1 and above, while 0.999 still means the hologram, so the
    // switch happens exactly at the end of the fade.
    const std::tuple<float, MaterialType> fades[] = {{1, MaterialType::Original},
                                                     {0.999f, MaterialType::Hologram},
                                                     {0, MaterialType::Hologram},
                                                     {1.5f, MaterialType::Original}};
    for (const auto& [fade, type] : fades) {
        first->SetFade(fade);
        second->SetFade(fade);
        Step();
        EXPECT_EQ(first->MaterialTypeInUse(), type) << fade;
        EXPECT_EQ(Held(first), type == MaterialType::Original ? paint : copy) << fade;
        // Comparing the two models shows that they hold the very same copy and not equal ones.
        EXPECT_EQ(Held(second), Held(first)) << fade;
        // A material the group does not swap stays where it is.
        EXPECT_EQ(first->GetObject().GetComponentInChildren<Renderer>()->SharedMaterials()[1], glass);
    }
}

TEST_F(HologramTest, TheFadeLineRisesWithTheFadeFromBelowTheModelByTheNoiseHeight) {
    const Ref<HologramGroupBehaviour> group = MakeGroup();
    group->_hologramNoiseHeight = 0.2f;
    const Ref<HologramBehaviour> model = MakeModel(group, {std::make_shared<Material>("Paint")});
    model->_startHeight = 1;
    model->_endHeight = 3;
    const Ref<Renderer> renderer = model->GetObject().GetComponentInChildren<Renderer>();
    // The line starts at the start height less the noise, 1 - 0.2 = 0.8, and the height is
    // measured from there. The full way is 3 - 1 + 0.2 = 2.2, so a fade of 0.5 gives 1.1 and 0.99
    // gives 2.178. The last row stops short of 1, where the model would be back in its own
    // materials.
    for (const auto& [fade, height] : {std::pair{0.f, 0.f}, {0.5f, 1.1f}, {0.99f, 2.178f}}) {
        model->SetFade(fade);
        Step();
        EXPECT_NEAR(renderer->Block(0).Get<float>("_hologramFadeStart"), 0.8f, 1e-5f);
        EXPECT_NEAR(renderer->Block(0).Get<float>("_hologramFadeHeight"), height, 1e-4f) << fade;
    }
}

TEST_F(HologramTest, AHiddenModelSwitchesItsRenderersOffAndOnAgain) {
    const Ref<HologramBehaviour> model = MakeModel(MakeGroup(), {std::make_shared<Material>("Paint")});
    const Ref<Renderer> renderer = model->GetObject().GetComponentInChildren<Renderer>();
    model->SetVisible(false);
    // The wish to hide is carried out on the next frame, so the renderer is looked at after a
    // step.
    Step();
    EXPECT_FALSE(renderer->Enabled());
    model->SetVisible(true);
    Step();
    EXPECT_TRUE(renderer->Enabled());
}

TEST_F(HologramTest, TheGroupScrollsItsLightAndHandsItsValuesToEveryShaderWhileAHologramShows) {
    const Ref<HologramGroupBehaviour> group = MakeGroup();
    group->_hologramEmissiveScrollSpeed1 = 0.3f;
    group->_hologramEmissiveUVScale2 = 4;
    const Ref<HologramBehaviour> model = MakeModel(group, {std::make_shared<Material>("Paint")});
    model->SetFade(0);
    Step(6);
    // Six frames at a sixtieth of a second take 0.03 off an offset that started at 0, which wraps into [0, 1).
    EXPECT_NEAR(group->EmissiveOffsets().x, 0.97f, 1e-4f);
    const ShaderParameters& globals = Global<GraphicsSettings>().globals;
    // Reads the shared value anew on each call, so the same name can be used before and after
    // further frames.
    const auto scroll = [&] { return globals.Get<Vec4>("_hologramEmissiveUVOffsetScale"); };
    EXPECT_NEAR(scroll().x, 0.97f, 1e-4f);
    // The second scale is handed over as its inverse: 4 becomes 0.25.
    EXPECT_NEAR(scroll().w, 0.25f, 1e-6f);
    EXPECT_EQ(globals.Get<float>("_hologramGlitchMag"), 0.5f);

    // Back in its own materials, the model needs none of the values, and they stay as they were.
    model->SetFade(1);
    Step();
    // Taken one frame after the fade reached 1, when the switch back has happened, so later frames
    // can be compared with it.
    const float left = scroll().x;
    Step(6);
    EXPECT_EQ(scroll().x, left);
    // The group's own offset runs on while the shared value rests. After 13 frames it stands at 1
    // - 13 × 0.005 = 0.935, with no second wrap on the way, so a plain comparison is enough.
    EXPECT_LT(group->EmissiveOffsets().x, left);
}

} // namespace
} // namespace Testing
