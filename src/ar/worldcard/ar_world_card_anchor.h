#pragma once

#include "game.h"

namespace Engine {
class TemporaryFolder;
class Animator;
class CanvasGroup;
class Renderer;
} // namespace Engine

namespace Nimbra {

struct CarData;

/// A card in the AR scene, drawn as a panel of the interface over the point where it stands: it follows that point
/// as the camera moves, grows as the camera comes near, shows only while its face is turned to the camera, and is
/// revealed and hidden by the anchor's animator ("Reveal", "Hide", "Hidden").
class ARWorldCardAnchor : public Component {
public:
    void Bind(Fields& fields) override;
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    Ref<SceneObject> Card() const { return _cardObject; }

    /// Pixels of the 1920x1080 layout that the card is wide at a metre from the camera.
    float pixelsAtOneMetre = 380;

private:
    float Reveal() const;
    /// How far to move a card, in screen pixels, so that it covers none of the screen's controls.
    static Vec2 IntoFreeArea(const Rect& card);

    std::shared_ptr<Template> _card;
    std::string _cardsParent;
    Ref<SceneObject> _cardObject;
    Ref<CanvasGroup> _cardGroup;
    Ref<Animator> _animator;
};

/// The car's stat card as a picture on a face in the scene: the shareable card, drawn once for the car.
class ARInfoCardPicture : public Component {
public:
    void Bind(Fields& fields) override { fields.Required("_face", _face); }
    ~ARInfoCardPicture() override;

    void SetData(const CarData& car);

private:
    Ref<SceneObject> _face;
    std::unique_ptr<TemporaryFolder> _folder;
    int _drawings = 0;
};

} // namespace Nimbra
