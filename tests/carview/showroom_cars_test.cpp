#include "app/core/application_behaviour.h"
#include "carview/quality/nimbra_quality_settings.h"
#include "content/assets/asset_manager.h"
#include "engine/qt/qt_host.h"
#include "engine/rendering/renderer.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/showdowns/showdown_manager.h"
#include "showroom_fixture.h"

#include <QFile>
#include <QImage>
#include <QQmlFile>

namespace Testing {
namespace {

/// The catalogue's cars in the showroom behind the home screen, after the player has downloaded them.
class ShowroomCarsTest : public ShowroomTest {
protected:
    /// The body mesh's part that holds a rear wing's blade, after the paint, accent, glass, trim and lights.
    static constexpr size_t WingPart = 6;

    static std::string PictureText(const Sprite& sprite) {
        QFile file(QQmlFile::urlToLocalFileOrQrc(QString::fromStdString(sprite.url)));
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
    }

    static bool IsLoaded(const std::string& bundle) {
        const AssetManager& assets = *ApplicationBehaviour::AssetManager();
        const auto uid = assets.TryGetBundleUID(bundle);
        return uid && assets.HasBundle(*uid) && assets.ReferenceCount(*uid) > 0;
    }

    void ShowCar(int64_t apn) {
        Run(Showroom().RemoveOldCar());
        const AsyncResult loaded = NewResult();
        Run(Showroom().LoadCar(loaded, apn, Garage::CarSlot::Main, false));
        ASSERT_TRUE(loaded->DidSucceed) << apn;
        StepSeconds(0.5);
    }
};

TEST_F(ShowroomCarsTest, EveryCarLoadsStandsOnItsWheelsAndLetsGoOfItsBundlesWhenRemoved) {
    std::set<std::array<float, 3>> sizes;
    for (const auto& [apn, car] : Catalogue().Cars) {
        ShowCar(apn);
        const Ref<SceneObject> model = Showroom().SelectedCar();
        ASSERT_TRUE(model) << car.AssetBundleName;
        EXPECT_TRUE(IsLoaded(car.AssetBundleName));

        const float ground = model->Position().y;
        CarWheelsController wheels;
        wheels.SetRootCarObject(model);
        for (int wheel = 0; wheel < CarWheelConsts::MaxWheels; ++wheel) {
            const float lowest = wheels.GetWheelCamberTransform(wheel)->Position().y - wheels.GetWheelRadius(wheel);
            EXPECT_NEAR(lowest, ground, 0.01f) << car.AssetBundleName << " wheel " << wheel;
            EXPECT_GT(wheels.GetWheelRadius(wheel), 0.25f) << car.AssetBundleName;
        }
        const Ref<Renderer> renderer = model->GetComponent<Renderer>();
        const Bounds body = renderer->WorldBounds();
        EXPECT_GT(body.min.y, ground + 0.05f) << car.AssetBundleName << " rests on its body";
        EXPECT_GT(body.Size().z, 3.0f) << car.AssetBundleName;
        EXPECT_LT(body.Size().x, body.Size().z) << car.AssetBundleName;
        // Its own body and paint, the colour that its card shows, whatever other car the showroom holds.
        EXPECT_EQ(renderer->SharedMaterials().front()->GetColor().ToHex(), car.CarColour1.ToHex())
            << car.AssetBundleName;
        sizes.insert({body.Size().x, body.Size().y, body.Size().z});
        // Its card and blueprint draw the car that the model is: with a wing exactly when the model has one.
        const std::vector<std::vector<uint32_t>>& parts = renderer->GetMesh()->parts;
        const bool winged = parts.size() > WingPart && !parts[WingPart].empty();
        for (const Sprite& picture : {car.CarCardThumbnail, car.BlueprintThumbnail}) {
            const std::string drawn = PictureText(picture);
            ASSERT_FALSE(drawn.empty()) << car.AssetBundleName << ": " << picture.name;
            EXPECT_EQ(drawn.find(R"(id="spoiler")") != std::string::npos, winged)
                << car.AssetBundleName << ": " << picture.name;
        }
    }
    EXPECT_GT(sizes.size(), Catalogue().Cars.size() / 2) << "the cars share a body";

    // The showdown's prize cars stand in the showroom too, and keep their bundles.
    const ShowdownInstanceData& showdown = PlayerInventory::ShowdownManager()->ActiveShowdown();
    std::string last;
    for (const auto& [apn, car] : Catalogue().Cars) {
        if (!showdown.TeamA.WinnerRewards.Find(apn) && !showdown.TeamB.WinnerRewards.Find(apn))
            last = car.AssetBundleName;
    }
    Run(Showroom().RemoveOldCar());
    StepSeconds(0.5);
    EXPECT_FALSE(IsLoaded(last));
    EXPECT_FALSE(IsLoaded(Catalogue().Cars.begin()->second.AssetBundleName));
}

TEST_F(ShowroomCarsTest, TheLowestAndHighestLevelsDrawTheShowroomDifferently) {
    ShowCar(Catalogue().Cars.begin()->first);
    std::vector<QImage> pictures;
    for (const int level : {-1, 2}) {
        NimbraQualitySettings::TrySetQualityLevel(level, false);
        StepSeconds(1);
        Shot(fmt::format("showroom_level_{}", level));
        pictures.push_back(Service<QtHost>().Grab());
    }
    ASSERT_EQ(pictures[0].size(), pictures[1].size());
    int differing = 0;
    for (int y = 0; y < pictures[0].height(); y += 4) {
        for (int x = 0; x < pictures[0].width(); x += 4) {
            const QColor a = pictures[0].pixelColor(x, y), b = pictures[1].pixelColor(x, y);
            differing +=
                std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) > 24;
        }
    }
    const int samples = (pictures[0].width() / 4) * (pictures[0].height() / 4);
    EXPECT_GT(differing, samples / 20) << "shadows, reflections and effects change a twentieth of the picture at least";
}

} // namespace
} // namespace Testing
