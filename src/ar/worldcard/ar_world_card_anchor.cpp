#include "ar/worldcard/ar_world_card_anchor.h"

#include "engine/animation/animator.h"
#include "engine/cameras/camera.h"
#include "engine/core/temporary_folder.h"
#include "engine/input/input.h"
#include "engine/rendering/graphics_settings.h"
#include "engine/rendering/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "frontend/cards/baseball_card.h"
#include "gamedata/cars/car_data.h"

#include <fstream>

namespace Nimbra {

REGISTER_COMPONENT(ARWorldCardAnchor);

namespace {

/// The AR screen keeps its controls along the top, the bottom and the right; the card keeps to the room between them,
/// so that it never covers one. Distances are of the 1920x1080 layout.
constexpr float Side = 40, RightColumn = 480, TopBar = 140, BottomRow = 190;
const Vec2 FreeArea{1920 - Side - RightColumn, 1080 - TopBar - BottomRow};

} // namespace
REGISTER_COMPONENT(ARInfoCardPicture);

void ARWorldCardAnchor::Bind(Fields& fields) {
    fields.Required("_card", _card);
    fields.Optional("_cardsParent", _cardsParent);
    fields.Optional("pixelsAtOneMetre", pixelsAtOneMetre);
}

void ARWorldCardAnchor::OnAwake() {
    _animator = GetComponent<Animator>();
    const Ref<SceneObject> parent = _cardsParent.empty() ? nullptr : SceneObject::Find(_cardsParent);
    _cardObject = Instantiate(_card, parent);
    _cardGroup = _cardObject->GetComponent<CanvasGroup>();
    _cardObject->SetActive(GetObject().ActiveInHierarchy());
}

void ARWorldCardAnchor::OnEnable() {
    if (_cardObject)
        _cardObject->SetActive(true);
}

void ARWorldCardAnchor::OnDisable() {
    if (_cardObject)
        _cardObject->SetActive(false);
}

void ARWorldCardAnchor::OnDestroy() {
    if (_cardObject)
        Destroy(_cardObject);
}

float ARWorldCardAnchor::Reveal() const {
    if (!_animator || _animator->LayerCount() == 0)
        return 1;
    const Animator::StateInfo state = _animator->CurrentState(0);
    const float progress = Math::Clamp01(state.normalisedTime);
    if (state.name == "Reveal")
        return progress;
    if (state.name == "Hide")
        return 1 - progress;
    return state.name == "Hidden" ? 0.f : 1.f;
}

void ARWorldCardAnchor::OnLateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    if (!_cardObject || !camera)
        return;
    const Vec3 at = GetObject().Position();
    const Vec3 screen = camera->WorldToScreenPoint(at);
    const Vec3 towards = camera->GetObject().Position() - at;
    const bool facing = glm::dot(GetObject().Forward(), towards) > 0;
    const float reveal = Reveal();
    const bool shown = screen.z > 0.02f && facing && reveal > 0;
    if (_cardGroup) {
        _cardGroup->SetAlpha(shown ? reveal : 0);
        _cardGroup->SetInteractable(shown && reveal >= 1);
        _cardGroup->SetBlocksRaycasts(shown);
    }
    if (!shown)
        return;
    const float screenScale = screen.z > 0 ? pixelsAtOneMetre / screen.z / 560 : 1;
    RectTransform& rect = _cardObject->GetRect();
    const float largest = std::min({1.1f, FreeArea.x / rect.Size().x, FreeArea.y / rect.Size().y});
    _cardObject->SetLocalScale(Vec3(Math::Clamp(screenScale, 0.3f, largest) * (0.85f + 0.15f * reveal)));
    // Beside the car on the side it stands, or on the other side where that leaves it more room; what it stands
    // beside is what it hangs from. As the car turns, the point that the card hangs from swings round it and can come
    // between the camera and the car: the card keeps as far from the car across the screen as that point is from it in
    // the room, whichever way the car faces.
    const Ref<SceneObject> beside = GetObject().Parent() ? GetObject().Parent()->Parent() : nullptr;
    Vec2 right(screen), left(screen);
    if (beside) {
        const Vec3 base = beside->Position();
        const Vec2 car(camera->WorldToScreenPoint(base));
        const Vec3 across = camera->GetObject().Right() * glm::length(at - base);
        const float reach = glm::length(Vec2(camera->WorldToScreenPoint(base + across)) - car);
        const float side = right.x >= car.x ? 1.f : -1.f;
        right = {car.x + side * reach, screen.y};
        left = {car.x - side * reach, screen.y};
    }
    const auto place = [&rect](Vec2 point, float pivot) {
        rect.SetPivot({pivot, 0.5f});
        rect.SetScreenPosition(point);
        const Vec2 shift = IntoFreeArea(rect.ScreenRect());
        rect.SetScreenPosition(point + shift);
        return std::abs(shift.x);
    };
    const bool onRight = right.x >= left.x;
    const float shifted = place(right, onRight ? 0.f : 1.f);
    if (beside && shifted > 0 && place(left, onRight ? 1.f : 0.f) > shifted)
        place(right, onRight ? 0.f : 1.f);
}

Vec2 ARWorldCardAnchor::IntoFreeArea(const Rect& card) {
    const Vec2 screen = Input::ScreenSize();
    const float unit = std::min(screen.x / 1920, screen.y / 1080);
    const Vec2 low{Side * unit, BottomRow * unit};
    const Vec2 high{screen.x - RightColumn * unit, screen.y - TopBar * unit};
    // Where the card is larger than the room, its left and top edges show.
    const float x = std::max(std::min(0.f, high.x - card.Max().x), low.x - card.min.x);
    const float y = std::min(std::max(0.f, low.y - card.min.y), high.y - card.Max().y);
    return {x, y};
}

ARInfoCardPicture::~ARInfoCardPicture() = default;

void ARInfoCardPicture::SetData(const CarData& car) {
    // Drawn at the size that the texture quality gives a material's picture, rather than whole and then made smaller:
    // the surface that it is drawn on holds a quarter as much for each level that the quality skips.
    const int skipped = std::clamp(Global<GraphicsSettings>().textureMipLimit, 0, 3);
    const Bytes picture =
        BaseballCard::CreateCard("UI/ViewPrefabs/BaseballCard", car, BaseballCard::PictureSize >> skipped);
    const Ref<Renderer> face = _face ? _face->GetComponent<Renderer>() : nullptr;
    if (picture.empty() || !face || face->SharedMaterials().empty())
        return;
    // The toolkit draws a picture from a file; each drawing gets a name of its own, as pictures are kept by name.
    if (!_folder)
        _folder = std::make_unique<TemporaryFolder>("qelvo-ar-card");
    const std::filesystem::path file = _folder->Path() / fmt::format("card{}.png", ++_drawings);
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(picture.data()), std::ssize(picture));
    face->OwnMaterials().front()->Set("_MainTex", "file://" + file.string());
}

} // namespace Nimbra
