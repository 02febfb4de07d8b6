#include "carview/effects/camera_effects_manager.h"
#include "carview/effects/plane_reflection.h"
#include "carview/effects/post_process_camera_fx.h"
#include "carview/effects/screen_flash.h"
#include "carview/quality/nimbra_quality_settings.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/qt/qt_host.h"
#include "engine/qt/qt_peer.h"
#include "engine/ui/controls.h"
#include "platform/files.h"
#include "support/game_fixture.h"

#include <QImage>
#include <QImageReader>
#include <QQmlFile>
#include <QQmlListReference>

#include <fstream>

namespace Testing {
namespace {
using namespace Nimbra;

/// A small 3D scene under the shipped quality settings.
class LookTest : public GameTest {
protected:
    void ShowStage(int level) {
        NimbraQualitySettings::Init("QualitySettings.cfg");
        NimbraQualitySettings::TrySetQualityLevel(level, false);
        registry.Init(nullptr);
        stage = Show("rendering/Stage3D");
        camera = Camera::Main();
        registry.RegisterSceneCamera(camera);
        registry.SetActiveCamera(camera);
        Step(40);
    }

    QColor SeenAt(Vec3 world) {
        Step();
        QtHost& host = Service<QtHost>();
        return host.Grab().pixelColor(host.ToWindow(camera->WorldToScreenPoint(world)).toPoint());
    }

    static bool IsRed(const QColor& color) { return color.red() > color.green() + 35 && color.red() > color.blue(); }

    /// A mirror image is what a copy of the ball turned upside down below the floor would look like: it touches the
    /// ball where that meets the floor, straight below it, and looks as large as the copy. Its outline is met on the
    /// row and the column through its centre, in the picture and on the copy's surface.
    void ExpectTheMirrorImageIsTheBallsCopy(float pixels = 3) {
        QtHost& host = Service<QtHost>();
        const Vec3 mirrored = ball * Vec3(1, -1, 1);
        const QImage picture = host.Grab();
        const auto onScreen = [&](Vec3 world) {
            const QPointF at = host.ToWindow(camera->WorldToScreenPoint(world));
            return Vec2(at.x(), at.y());
        };
        const Vec2 centre = onScreen(mirrored);
        const auto redness = [&](QPoint at) {
            const QColor seen = picture.pixelColor(at);
            return seen.red() - std::max(seen.green(), seen.blue());
        };
        // The copy's outline in window pixels (y down), from its surface: the ball is 2.6 by 1.8 by 1.8 across.
        Vec2 low = centre, high = centre;
        for (int i = 0; i < 360; ++i) {
            for (int j = 1; j < 180; ++j) {
                const float around = i * Math::Deg2Rad, up = j * Math::Deg2Rad;
                const Vec2 at = onScreen(mirrored + Vec3(1.3f * std::sin(up) * std::cos(around), 0.9f * std::cos(up),
                                                         0.9f * std::sin(up) * std::sin(around)));
                if (std::abs(at.y - centre.y) < 1)
                    low.x = std::min(low.x, at.x), high.x = std::max(high.x, at.x);
                if (std::abs(at.x - centre.x) < 1)
                    high.y = std::max(high.y, at.y);
            }
        }
        // The edge lies where the picture turns from as red as the image's centre to as red as the floor beside it.
        const QPoint from(static_cast<int>(centre.x), static_cast<int>(centre.y));
        const int edge = (redness(from) + redness(QPoint(static_cast<int>(low.x) - 30, from.y()))) / 2;
        const auto seenEdge = [&](QPoint step) {
            QPoint at = from;
            while (picture.rect().contains(at + step) && redness(at + step) > edge)
                at += step;
            return Vec2(at.x(), at.y());
        };
        EXPECT_NEAR(seenEdge({-1, 0}).x, low.x, pixels) << "the image's left edge";
        EXPECT_NEAR(seenEdge({1, 0}).x, high.x, pixels) << "the image's right edge";
        EXPECT_NEAR(seenEdge({0, 1}).y, high.y, pixels) << "the image's bottom";
    }

    /// How many of the floor's blurred pictures are drawn anew in each frame.
    int DrawnBlurLevels() const {
        const Ref<PlaneReflection> reflection = stage->FindChild("floor")->GetComponent<PlaneReflection>();
        const QObject* view = QtObjectOf(reflection->ReflectionMap()->viewport.GetObject()->GetPeer());
        int drawn = 0;
        for (const QVariant& level : view->property("madeLevels").toList())
            drawn += level.value<QObject*>()->property("live").toBool();
        return drawn;
    }

    const Vec3 ball{-1.5f, 0.9f, 0};
    CameraEffectsManager registry;
    Ref<SceneObject> stage;
    Ref<Camera> camera;
};

class LookAtLevelTest : public LookTest, public testing::WithParamInterface<int> {};

TEST_P(LookAtLevelTest, MeshesAreDrawnWhereTheCameraProjectsThemAndMirroredInTheFloor) {
    ShowStage(GetParam());
    Shot(fmt::format("stage_level_{}", GetParam()));
    const Vec3 mirrored = ball * Vec3(1, -1, 1);
    EXPECT_TRUE(IsRed(SeenAt(ball)));
    EXPECT_TRUE(IsRed(SeenAt(mirrored)));
    EXPECT_FALSE(IsRed(SeenAt(mirrored * Vec3(-1, 1, 1))));
}
INSTANTIATE_TEST_SUITE_P(, LookAtLevelTest, testing::Values(-1, 2));

TEST_F(LookTest, TheLevelCanChangeWhileASceneIsShown) {
    ShowStage(-1);
    const Vec3 behindCrate{1.1f, 0, 0.3f};
    const QColor sunny = SeenAt(behindCrate);
    NimbraQualitySettings::TrySetQualityLevel(2, true);
    EXPECT_LT(SeenAt(behindCrate).value(), sunny.value());
    NimbraQualitySettings::TrySetQualityLevel(-1, true);
    EXPECT_TRUE(IsRed(SeenAt(ball)));
}

TEST_F(LookTest, CodeChangesMaterialsMeshesAndLayers) {
    ShowStage(-1);
    const Ref<Renderer> renderer = stage->FindChild("ball")->GetComponent<Renderer>();
    const auto shared = renderer->SharedMaterials()[0];
    const Ref<Renderer> copy = Renderer::Create(Meshes::Find("box"), {shared}, stage);
    const Vec3 beside{2, 2, 0};
    copy->GetObject().SetPosition(beside);

    renderer->OwnMaterials()[0]->SetColor({0, 1, 0, 1});
    EXPECT_FALSE(IsRed(SeenAt(ball)));
    EXPECT_TRUE(IsRed(SeenAt(beside)));

    copy->GetObject().SetLayer(5);
    camera->layerCullDistances[5] = 3;
    EXPECT_FALSE(IsRed(SeenAt(beside)));
    camera->layerCullDistances[5] = 30;
    EXPECT_TRUE(IsRed(SeenAt(beside)));
    copy->SetMesh(nullptr);
    EXPECT_FALSE(IsRed(SeenAt(beside)));
    copy->SetMesh(Meshes::Find("sphere"));
    EXPECT_TRUE(IsRed(SeenAt(beside)));
    camera->cullingMask = 1;
    EXPECT_FALSE(IsRed(SeenAt(beside)));
}

/// A race's car is drawn once it has loaded, and then goes under a carrier of its own that moves it: with the floor's
/// reflection drawing the world in every frame, as it does while the race loads behind the showroom.
TEST_F(LookTest, AMeshThatWasDrawnFollowsTheNewCarrierItIsMovedUnder) {
    ShowStage(-1);
    const auto shared = stage->FindChild("ball")->GetComponent<Renderer>()->SharedMaterials()[0];
    const Vec3 loaded{1.5f, 1.2f, 2}, racing{-0.5f, 2.2f, 3};
    const Ref<Renderer> car = Renderer::Create(Meshes::Find("sphere"), {shared}, stage);
    car->GetObject().SetLocalPosition(loaded);
    car->GetObject().SetLocalScale(Vec3(0.5f));
    ASSERT_FALSE(IsRed(SeenAt(racing)));
    ASSERT_TRUE(IsRed(SeenAt(loaded)));

    const Ref<SceneObject> carrier = SceneObject::Create("carrier", stage);
    carrier->SetLocalPosition(loaded);
    car->GetObject().SetParent(carrier);
    car->GetObject().SetLocalPosition(Vec3(0));
    carrier->SetPosition(racing);
    EXPECT_TRUE(IsRed(SeenAt(racing)));
    EXPECT_FALSE(IsRed(SeenAt(loaded)));
    carrier->SetPosition(loaded);
    EXPECT_TRUE(IsRed(SeenAt(loaded)));
    EXPECT_FALSE(IsRed(SeenAt(racing)));
}

TEST_F(LookTest, EachPartOfAMeshFileTakesItsOwnMaterial) {
    ShowStage(-1);
    Mesh mesh;
    mesh.AddBox({{0, 2, -1}, {1, 3, 0}}, {}, 0);
    mesh.AddBox({{2, 2, -1}, {3, 3, 0}}, {}, 1);
    const std::string file = folder.Path() / "pair.mesh";
    std::ofstream(file, std::ios::binary) << ToText(mesh.Encode());
    std::ofstream(folder.Path() / "Pair.qml") << R"(import Kit3D
        Mesh { mesh: Qt.resolvedUrl("pair.mesh"); materials: [Surface {}, Surface { color: "red" }] })";

    const Ref<SceneObject> pair =
        Instantiate(Service<Host>().LoadTemplate("file://" + (folder.Path() / "Pair.qml").string()));
    EXPECT_EQ(pair->GetComponent<Renderer>()->LocalBounds().Size(), Vec3(3, 1, 1));
    EXPECT_FALSE(IsRed(SeenAt({0.5f, 2.5f, -1})));
    EXPECT_TRUE(IsRed(SeenAt({2.5f, 2.5f, -1})));

    Destroy(pair);
    Step();
    EXPECT_FALSE(Meshes::Find("file://" + file));
}

TEST_F(LookTest, TheLevelsTextureQualitySkipsTheLargestLevelsOfAPictureAndItsChangeReloadsIt) {
    ShowStage(2);
    std::ofstream(folder.Path() / "tile.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="32">
        <rect width="64" height="32" fill="red"/></svg>)";
    std::ofstream(folder.Path() / "Tile.qml") << R"(import Kit3D
        Mesh { mesh: "box"; materials: [Surface { picture: Qt.resolvedUrl("tile.svg") }] })";
    const Ref<SceneObject> tile =
        Instantiate(Service<Host>().LoadTemplate("file://" + (folder.Path() / "Tile.qml").string()));
    // The size of the picture that the material's texture is made from.
    const auto drawnSize = [&] {
        Step(2);
        QObject* material = QQmlListReference(QtObjectOf(tile->GetPeer()), "materials").at(0);
        const auto* input = material->property("uPicture").value<QObject*>();
        const auto* texture = input->property("texture").value<QObject*>();
        return QImageReader(QQmlFile::urlToLocalFileOrQrc(texture->property("source").toUrl())).size();
    };
    EXPECT_EQ(drawnSize(), QSize(64, 32)) << "the highest level draws pictures whole";
    NimbraQualitySettings::TrySetQualityLevel(-1, true);
    EXPECT_EQ(drawnSize(), QSize(32, 16)) << "the lowest level skips the largest";
    NimbraQualitySettings::TrySetQualityLevel(2, true);
    EXPECT_EQ(drawnSize(), QSize(64, 32));
}

TEST_F(LookTest, TheRendererLetsGoOfThePipelinesThatOnlyMeshesThatHaveGoneUsed) {
    ShowStage(-1);
    QtHost& host = Service<QtHost>();
    const auto keptAfterRelease = [&] {
        host.ReleaseUnusedDrawingResources();
        Step();
        return host.CachedPipelines();
    };
    SeenAt(ball);
    const std::optional<size_t> before = keptAfterRelease();
    ASSERT_TRUE(before) << "the host cannot read the renderer's pipeline cache, so it cannot let go of what it holds";
    // A material of features that nothing else on the stage has.
    std::ofstream(folder.Path() / "Glow.qml") << R"(import Kit3D
        Mesh { mesh: "sphere"; y: 2; materials: [Surface { color: "red"; lit: false; rim: true; blend: "add" }] })";
    const Ref<SceneObject> glow =
        Instantiate(Service<Host>().LoadTemplate("file://" + (folder.Path() / "Glow.qml").string()));
    SeenAt(ball);
    ASSERT_GT(host.CachedPipelines(), before) << "the glowing sphere was drawn with pipelines of its own";
    EXPECT_GT(keptAfterRelease(), before) << "what is still drawn keeps its pipelines";

    Destroy(glow);
    Step(2);
    EXPECT_EQ(keptAfterRelease(), before);
    EXPECT_TRUE(IsRed(SeenAt(ball))) << "the stage draws on";
}

TEST_F(LookTest, AFloorIsHandedItsBlurStepsAndItsCameraGoesWithIt) {
    ShowStage(-1);
    const Ref<SceneObject> floor = stage->FindChild("floor");
    const Ref<Camera> mirrored = floor->GetComponent<PlaneReflection>()->ReflectionCamera();
    EXPECT_EQ(floor->GetComponent<Renderer>()->Block(0).Get<float>("_PlaneReflectionLodSteps"), 9);
    EXPECT_NEAR(mirrored->GetObject().Position().y, -2.2f, 1e-4f);
    SeenAt(ball);

    Destroy(stage);
    Step(3);
    EXPECT_FALSE(mirrored);

    stage = Show("rendering/Stage3D");
    camera = Camera::Main();
    EXPECT_TRUE(IsRed(SeenAt(ball * Vec3(1, -1, 1))));
}

TEST_F(LookTest, TheSceneDrawsOnWhenAReflectingFloorGoesAlone) {
    ShowStage(-1);
    SeenAt(ball);
    Destroy(stage->FindChild("floor"));
    Step(3);
    EXPECT_TRUE(IsRed(SeenAt(ball)));
}

/// A stage's underside below the floor's plane is clipped from the mirrored view rather than hiding what stands on it;
/// and the rougher the floor, the further down its chain of blurred pictures it looks.
TEST_F(LookTest, TheMirrorImageShowsOverWhatLiesBelowTheFloorAndBlursWithRoughness) {
    ShowStage(-1);
    const Ref<Renderer> underside = Renderer::Create(
        Meshes::Find("box"), stage->FindChild("ball")->GetComponent<Renderer>()->SharedMaterials(), stage);
    underside->OwnMaterials()[0]->SetColor({0.1f, 0.1f, 0.8f, 1});
    underside->GetObject().SetLocalPosition({0, -0.4f, 0});
    underside->GetObject().SetLocalScale({7, 0.5f, 7});

    QtHost& host = Service<QtHost>();
    const Vec3 mirrored = ball * Vec3(1, -1, 1);
    const std::shared_ptr<Material> look = stage->FindChild("floor")->GetComponent<Renderer>()->OwnMaterials()[0];
    // The greatest change in redness between neighbouring pixels along the row through the image's centre, past its
    // edge.
    const auto sharpness = [&](float roughness) {
        look->Set("mirrorBlur", roughness);
        Step(3);
        EXPECT_TRUE(IsRed(SeenAt(mirrored))) << "at a roughness of " << roughness;
        const QImage picture = host.Grab();
        const QPoint from = host.ToWindow(camera->WorldToScreenPoint(mirrored)).toPoint();
        const QPoint to = host.ToWindow(camera->WorldToScreenPoint(mirrored + Vec3(2.5f, 0, 0))).toPoint();
        int sharpest = 0;
        std::optional<int> last;
        for (int x = from.x(); x <= to.x(); ++x) {
            const QColor seen = picture.pixelColor(x, from.y());
            const int redness = seen.red() - std::max(seen.green(), seen.blue());
            if (last)
                sharpest = std::max(sharpest, std::abs(redness - *last));
            last = redness;
        }
        return sharpest;
    };
    // Only the blurred pictures that the floor samples are drawn anew: its roughness of 0.12 of the 9 steps of a 384
    // map mixes the pictures 1 and 2 steps down.
    EXPECT_EQ(DrawnBlurLevels(), 2);
    const int polished = sharpness(0);
    Shot("stage_mirror_polished");
    ExpectTheMirrorImageIsTheBallsCopy();

    const int rough = sharpness(0.45f);
    Shot("stage_mirror_rough");
    EXPECT_GT(polished, 2 * rough);
    EXPECT_GT(rough, 0) << "the image has blurred away";
    // 0.45 of the 9 steps of a 384 map: the pictures 4 and 5 steps down are mixed.
    EXPECT_EQ(DrawnBlurLevels(), 5);
}

/// The showroom's camera rides a turned boom, is posed by a brain from a virtual camera that looks down at the stage
/// from further off with a narrower view, and the scene is drawn into a picture smaller than the window.
TEST_F(LookTest, TheMirrorImageIsTheBallsCopyForACameraOnATurnedBoomWithTheSceneScaled) {
    ShowStage(-1);
    const Ref<SceneObject> boom = SceneObject::Create("boom", stage);
    boom->SetLocalPosition({0.4f, 0.3f, -0.5f});
    boom->SetLocalRotation(Math::Euler({0, 35, 0}));
    camera->GetObject().SetParent(boom);
    const Ref<SceneObject> shot = SceneObject::Create("shot", stage);
    shot->SetPosition({1.5f, 1.6f, 7.5f});
    const Ref<VirtualCamera> look = shot->AddComponent<VirtualCamera>();
    look->fieldOfView = 38;
    look->lookAt = SceneObject::Create("target", stage);
    look->lookAt->SetPosition({-1.5f, 0.55f, 0});
    camera->GetObject().AddComponent<CameraBrain>();
    registry.EnableSceneScaling(960, 540);
    stage->FindChild("floor")->GetComponent<Renderer>()->OwnMaterials()[0]->Set("mirrorBlur", 0.0f);
    Step(5);
    ASSERT_NEAR(camera->fieldOfView, 38, 0.01f);
    ASSERT_TRUE(camera->target && camera->target->fillsScreen) << "the scene is drawn smaller than the window";
    Shot("stage_mirror_on_boom");
    // Seen from higher up, the ball's underside lies in its own shadow, so the image's edge is found a little short of
    // the copy's; an image of another size misses it by far more.
    ExpectTheMirrorImageIsTheBallsCopy(12);
}

TEST_F(LookTest, AFloorWithoutItsShaderMirrorsNothing) {
    const Ref<PlaneReflection> floor = Show("rendering/Broken")->GetComponent<PlaneReflection>();
    EXPECT_FALSE(floor->CheckSupport());
    EXPECT_FALSE(floor->GetComponent<Renderer>()->Block(0).Has("_PlaneReflection"));
}

TEST_F(LookTest, TheDebugOverlayDrivesTheBlocksThatExist) {
    ShowStage(2);
    camera->GetObject().AddComponent<PostProcessStackDebugFX>();
    Press("Chroma/toggle");
    Press("Bloom/toggle");
    Press("Bloom/amount");
    Shot("post_overlay");
    const Ref<Bloom> bloom = camera->GetComponent<PostProcessVolume>()->profile->Find<Bloom>();
    EXPECT_FALSE(bloom->enabled);
    EXPECT_NEAR(bloom->intensity, 12.5f, 0.2f);
}

TEST_F(LookTest, TheFlashWaitsForItsPictureAndShowsItInItsShape) {
    const Ref<SceneObject> overlay = Show("ui/effects/ScreenFlash");
    const Ref<ScreenFlash> flash = overlay->GetComponent<ScreenFlash>();
    EXPECT_FALSE(flash->InUse());
    flash->Flash();
    StepSeconds(5);
    EXPECT_TRUE(flash->InUse());

    const Ref<SceneObject> gallery = Show("kit/Gallery");
    flash->SetScreenShot(Service<Host>().CapturePng(*gallery->GetPeer(), 300, 200));
    Destroy(gallery);
    StepSeconds(0.8);
    Shot("screen_flash");
    const Vec2 size = overlay->FindChild("preview")->GetRect().Size();
    EXPECT_NEAR(size.x / size.y, 1.5f, 0.01f);
    StepUntil("the preview has gone", [&] { return !flash->InUse(); }, 2);

    flash->Flash();
    Step(2);
    flash->Abort();
    EXPECT_FALSE(flash->InUse());
}

} // namespace
} // namespace Testing
