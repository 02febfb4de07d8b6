#pragma once

#include "engine/rendering/renderer.h"
#include "game.h"

namespace Nimbra {

/// Steps a renderer's picture through the cells of a sheet.
class FlipBookUvBehaviour : public Component {
public:
    void Bind(Fields& fields) override;
    void OnAwake() override;
    void OnUpdate() override;

private:
    void UpdateDerived() { _cellCount = _customCellCount != 0 ? _customCellCount : _rows * _columns; }
    Vec2 GetMinUv(int cell) const;
    Vec2 GetMinUvStartingTopLeft(int cell) const;
    void UpdateUVs();

    Vec2 _cellSizeUV{1};
    size_t _materialIndex = 0;
    int _rows = 1;
    int _columns = 1;
    Ref<Renderer> _renderer;
    float _startTime = 0;
    int _startCellIndex = 0;
    float _timeOnCell = 1;
    /// Scales the picture to one cell; otherwise the mesh's coordinates span one already.
    bool _useStandardUVs = false;
    bool _topLeftToBottomRight = false;
    int _customCellCount = 0;
    float _timer = 0;
    int _cell = 0;
    int _cellCount = 0;
};

/// Scrolls a renderer's picture, or that of an item with a `vector4d` property `uvRect` (x, y, width, height).
class ScrollingUvBehaviour : public Component {
public:
    void Bind(Fields& fields) override;
    void OnStart() override;
    void OnUpdate() override;

private:
    /// Picture sizes a second.
    float _scrollSpeedU = 1;
    float _scrollSpeedV = 1;
    size_t _materialIndex = 0;
    bool _useGlobalTime = false;
    Ref<Renderer> _renderer;
    Ref<SceneObject> _rawImage;
    float _time = 0;
};

} // namespace Nimbra
