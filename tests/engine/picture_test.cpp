#include "engine/qt/qt_host.h"
#include "engine/qt/qt_peer.h"
#include "support/game_fixture.h"

#include <QImage>
#include <QQuickItem>

namespace Testing {
namespace {

/// Pictures in windows of several sizes; the stage fits 1920x1080 into each.
class PictureTest : public GameTest, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    PictureTest() { std::tie(config.settings.window.width, config.settings.window.height) = GetParam(); }

    /// The toolkit's image inside a `Picture`.
    static QQuickItem& ImageOf(const Ref<SceneObject>& picture) {
        auto* item = qobject_cast<QQuickItem*>(QtObjectOf(picture->GetPeer()));
        for (QQuickItem* child : item->childItems()) {
            if (child->inherits("QQuickImage"))
                return *child;
        }
        throw std::logic_error("a picture without an image");
    }

    /// How many of its decoded pixels each pixel of the window shows, across and down.
    static std::pair<double, double> DecodedPerShown(const Ref<SceneObject>& picture) {
        const QQuickItem& image = ImageOf(picture);
        const QRectF shown = image.mapRectToScene(
            QRectF(0, 0, image.property("paintedWidth").toReal(), image.property("paintedHeight").toReal()));
        return {image.implicitWidth() / shown.width(), image.implicitHeight() / shown.height()};
    }

    static void ExpectSharpAndNoLarger(const Ref<SceneObject>& picture) {
        const auto [across, down] = DecodedPerShown(picture);
        EXPECT_GE(std::min(across, down), 0.99) << picture->Name() << " is drawn blurred";
        EXPECT_LE(std::max(across, down), 1.35) << picture->Name() << " is decoded larger than it is shown";
    }
};

TEST_P(PictureTest, APictureIsDecodedAtTheSizeItIsShownAndAgainWhenItGrows) {
    const Ref<SceneObject> view = Show("kit/ShownPictures");
    const Ref<SceneObject> backdrop = view->FindChild("backdrop");
    const Ref<SceneObject> logo = view->FindChild("card/logo");
    ExpectSharpAndNoLarger(backdrop);
    ExpectSharpAndNoLarger(logo);

    auto* card = qobject_cast<QQuickItem*>(QtObjectOf(view->FindChild("card")->GetPeer()));
    const double small = ImageOf(logo).implicitWidth();
    card->setScale(1);
    Step();
    ExpectSharpAndNoLarger(logo);
    const double large = ImageOf(logo).implicitWidth();
    EXPECT_GT(large, 1.8 * small);
    Service<QtHost>().Grab();

    // Shown smaller again, it keeps what it has rather than decoding it anew, and draws it without a fault: the
    // texture it was drawn from keeps nothing to make smaller copies from.
    card->setScale(0.5);
    Step();
    Service<QtHost>().Grab();
    EXPECT_EQ(ImageOf(logo).implicitWidth(), large);
    EXPECT_EQ(ImageOf(logo).property("status").toInt(), 1) << "the picture went blank as it shrank";
}

TEST_P(PictureTest, APictureIsDecodedOnlyOnceItIsShown) {
    const Ref<SceneObject> view = Show("kit/ShownPictures");
    const Ref<SceneObject> hero = view->FindChild("page/hero");
    EXPECT_EQ(ImageOf(hero).property("status").toInt(), 0) << "a picture that was never shown is decoded";

    view->FindChild("page")->SetActive(true);
    Step();
    ExpectSharpAndNoLarger(hero);
}

INSTANTIATE_TEST_SUITE_P(, PictureTest,
                         testing::Values(std::pair(1280, 720), std::pair(1920, 1080), std::pair(2400, 1080)),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

} // namespace
} // namespace Testing
