#include "app/core/application_behaviour.h"
#include "app/ui/top_bar/top_bar.h"
#include "carview/quality/nimbra_quality_settings.h"
#include "carview/showroom/attract_camera_behaviour.h"
#include "carview/showroom/drag_controls.h"
#include "content/assets/asset_manager.h"
#include "engine/cameras/camera.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/qt/qt_host.h"
#include "engine/rendering/renderer.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/showdowns/showdown_manager.h"
#include "showroom_fixture.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QQmlFile>
#include <QSvgRenderer>

#include <ranges>
#include <set>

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

    /// The paint closes the body in a tip at the nose and at the tail. Its vertices there take one normal, out of
    /// the end, so that the tip shades smoothly instead of as a star of dark and light wedges.
    static void ExpectTipsShadedWhole(const Mesh& mesh, const std::string& car) {
        const std::set<uint32_t> paint(mesh.parts.at(0).begin(), mesh.parts.at(0).end());
        const auto [back, front] = std::ranges::minmax(
            paint | std::views::transform([&](uint32_t index) { return mesh.vertices[index].position.z; }));
        for (const float end : {back, front}) {
            std::vector<Vec3> normals;
            for (const uint32_t index : paint) {
                if (std::abs(mesh.vertices[index].position.z - end) < 1e-4f)
                    normals.push_back(mesh.vertices[index].normal);
            }
            ASSERT_GT(normals.size(), 2u) << car;
            for (const Vec3& normal : normals) {
                EXPECT_GT(glm::dot(normal, normals.front()), 0.999f) << car << " at z " << end;
                EXPECT_GT(std::abs(normal.z), 0.9f) << car << " at z " << end;
            }
        }
    }

    /// Which cells of a grid laid over a car's side, from the nose's tip to the tail's and from the ground to the top,
    /// the car covers: a picture's outline without its size.
    using Mask = std::vector<bool>;
    static constexpr int MaskColumns = 96, MaskRows = 32;

    /// The cells of the opaque pixels of the picture within its box, the nose to the right.
    static Mask MaskOf(const QImage& opaque, QRect box) {
        Mask mask(MaskColumns * MaskRows);
        for (int row = 0; row < MaskRows; ++row) {
            for (int column = 0; column < MaskColumns; ++column) {
                const int x = box.left() + (2 * column + 1) * box.width() / (2 * MaskColumns);
                const int y = box.top() + (2 * row + 1) * box.height() / (2 * MaskRows);
                mask[static_cast<size_t>(row * MaskColumns + column)] = qAlpha(opaque.pixel(x, y)) > 0;
            }
        }
        return mask;
    }

    /// The box of the opaque pixels.
    static QRect BoxOf(const QImage& opaque) {
        QRect box;
        for (int y = 0; y < opaque.height(); ++y)
            for (int x = 0; x < opaque.width(); ++x)
                if (qAlpha(opaque.pixel(x, y)) > 0)
                    box |= QRect(x, y, 1, 1);
        return box;
    }

    /// Cells covered by both over cells covered by either.
    static float Overlap(const Mask& a, const Mask& b) {
        int both = 0, either = 0;
        for (size_t cell = 0; cell < a.size(); ++cell) {
            both += a[cell] && b[cell];
            either += a[cell] || b[cell];
        }
        return either == 0 ? 0 : static_cast<float>(both) / static_cast<float>(either);
    }

    /// The card's car: what it draws nearly opaque, which leaves out the soft shadow below it.
    static Mask SideOfPicture(const Sprite& picture) {
        QSvgRenderer svg(QByteArray::fromStdString(PictureText(picture)));
        QImage drawn(svg.defaultSize(), QImage::Format_ARGB32);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        svg.render(&painter);
        painter.end();
        QImage opaque(drawn.size(), QImage::Format_ARGB32);
        opaque.fill(Qt::transparent);
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                if (qAlpha(drawn.pixel(x, y)) > 200)
                    opaque.setPixel(x, y, qRgba(255, 255, 255, 255));
        return MaskOf(opaque, BoxOf(opaque));
    }

    /// The showroom's car as the window draws it, seen from far off its right side, with the nose to the right and no
    /// screen or floor logo about it: the pixels that change when the car is taken away, above the ground that it
    /// stands on.
    Mask SideOfModel() {
        const Ref<SceneObject> model = Showroom().SelectedCar();
        WaitForScreen(ScreenEnums::HOME)->BaseView()->SetVisible(false);
        ApplicationBehaviour::GetTopBarController()->BaseView()->SetVisible(false);
        Showroom().AttractCamera()->PauseUpdate = true;
        Showroom().GarageCameraBehaviour->PauseUpdate = true;
        const Ref<Camera> camera = Camera::Main();
        if (const auto brain = camera->GetComponent<CameraBrain>())
            brain->SetEnabled(false);
        const Bounds body = model->GetComponent<Renderer>()->WorldBounds();
        const Vec3 middle = body.Center();
        camera->fieldOfView = 16;
        camera->GetObject().SetPosition(middle + Vec3(25, 0, 0));
        camera->GetObject().SetRotation(Math::LookRotation(Vec3(-1, 0, 0)));
        if (const Ref<SceneObject> shadow = model->FindChild("Shadow"))
            shadow->SetActive(false);
        // The logo on the stage under the car pulses by itself, and lights run round the stage's rim.
        for (const char* name : {"ShowroomFloorLogoParent", "StageRim"}) {
            if (const Ref<SceneObject> moving = SceneObject::Find(name))
                moving->SetActive(false);
        }
        StepSeconds(0.2);
        const QImage with = Service<QtHost>().Grab();
        model->SetActive(false);
        StepSeconds(0.2);
        const QImage without = Service<QtHost>().Grab();
        model->SetActive(true);

        const float ground =
            Service<QtHost>().ToWindow(camera->WorldToScreenPoint(Vec3(middle.x, model->Position().y, middle.z))).y();
        QImage changed(with.size(), QImage::Format_ARGB32);
        changed.fill(Qt::transparent);
        for (int y = 0; y < std::min(with.height(), static_cast<int>(ground)); ++y) {
            for (int x = 0; x < with.width(); ++x) {
                const QColor a = with.pixelColor(x, y), b = without.pixelColor(x, y);
                if (std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) > 12)
                    changed.setPixel(x, y, qRgba(255, 255, 255, 255));
            }
        }
        return MaskOf(changed, BoxOf(changed));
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
    const Ref<SceneObject> stage = SceneObject::Find("Stage");
    ASSERT_TRUE(stage);
    const float stageTop = stage->Position().y + ValueAs<float>(stage->GetPeer()->Get("top"));
    std::set<std::array<float, 3>> sizes;
    for (const auto& [apn, car] : Catalogue().Cars) {
        ShowCar(apn);
        const Ref<SceneObject> model = Showroom().SelectedCar();
        ASSERT_TRUE(model) << car.AssetBundleName;
        EXPECT_TRUE(IsLoaded(car.AssetBundleName));

        // On the stage's top, not sunk into it up to the tyres' rims.
        const float ground = model->Position().y;
        EXPECT_NEAR(ground, stageTop, 0.005f) << car.AssetBundleName;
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
        ExpectTipsShadedWhole(*renderer->GetMesh(), car.AssetBundleName);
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

TEST_F(ShowroomCarsTest, EachCarSeenFromTheSideHasTheOutlineOfItsOwnCard) {
    std::map<std::string, Mask> models, cards;
    for (const auto& [apn, car] : Catalogue().Cars) {
        ShowCar(apn);
        models[car.AssetBundleName] = SideOfModel();
        cards[car.AssetBundleName] = SideOfPicture(car.CarCardThumbnail);
        Shot("side_" + car.AssetBundleName);
    }
    for (const auto& [bundle, model] : models) {
        SCOPED_TRACE(bundle);
        const float own = Overlap(model, cards.at(bundle));
        // The stage's light beam, which stands before the car, blurs the model's edges a little.
        EXPECT_GT(own, 0.65f) << "the model and its card differ";
        // Cars of other families have other outlines, and the model is nearer its own than any of theirs.
        const std::string family = bundle.substr(0, bundle.find('_'));
        for (const auto& [other, card] : cards) {
            if (other.substr(0, other.find('_')) != family && Overlap(cards.at(bundle), card) < 0.9f)
                EXPECT_GT(own, Overlap(model, card)) << "the model is drawn with the body of " << other;
        }
    }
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
