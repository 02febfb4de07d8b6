/*
 * Animates pictures by changing their texture offset, in jumps from cell to cell or in a steady
 * scroll. Both components write scale and offset together into the renderer's block for one
 * material, and look for a renderer on their own object if none is bound.
 */
#include "carview/effects/uv_animation.h"

namespace Nimbra {

REGISTER_COMPONENT(FlipBookUvBehaviour);
REGISTER_COMPONENT(ScrollingUvBehaviour);

void FlipBookUvBehaviour::Bind(Fields& fields) {
    fields.Optional("_cellSizeUV", _cellSizeUV);
    fields.Optional("_materialIndex", _materialIndex);
    fields.Optional("_rows", _rows);
    fields.Optional("_columns", _columns);
    fields.Optional("_renderer", _renderer);
    fields.Optional("_startTime", _startTime);
    fields.Optional("_startCellIndex", _startCellIndex);
    fields.Optional("_timeOnCell", _timeOnCell);
    fields.Optional("_useStandardUVs", _useStandardUVs);
    fields.Optional("_topLeftToBottomRight", _topLeftToBottomRight);
    fields.Optional("_customCellCount", _customCellCount);
}

void FlipBookUvBehaviour::OnAwake() {
    if (!_renderer)
        _renderer = GetComponent<Renderer>();
    _timer = _startTime;
    _cell = _startCellIndex;
    UpdateDerived();
    UpdateUVs();
}

void FlipBookUvBehaviour::OnUpdate() {
    // Besides stopping the animation, this keeps the divisions by `_columns` below away from zero.
    if (_rows <= 0 || _columns <= 0)
        return;
    _timer += Time::Delta();
    if (_timer < _timeOnCell)
        return;
    UpdateUVs();
    // The cell was shown before this line moves on, so `_cell` holds the one that the next step
    // will show.
    _cell = _cell + 1 >= _cellCount ? 0 : _cell + 1;
    // Keeps the time left over, but steps one cell a frame at most: with 0.1 a cell and a timer at
    // 0.25, one cell is shown and 0.15 stays for the next frame.
    _timer -= _timeOnCell;
}

// Counts rows downwards from the mesh's own coordinates: with 4 columns and cells of 0.25, cell 5
// is column 1, row 1, giving (0.25, -0.25).
Vec2 FlipBookUvBehaviour::GetMinUv(int cell) const {
    return _cellSizeUV * Vec2(cell % _columns, -(cell / _columns));
}

// Row 0 is the top one, which has the highest V: in a 4 by 4 sheet with cells of 0.25, cell 5
// gives (0.25, (4 - 1 - 1) * 0.25) = (0.25, 0.5).
Vec2 FlipBookUvBehaviour::GetMinUvStartingTopLeft(int cell) const {
    return _cellSizeUV * Vec2(cell % _columns, _rows - 1 - cell / _columns);
}

void FlipBookUvBehaviour::UpdateUVs() {
    if (!_renderer || _columns == 0)
        return;
    const Vec2 offset = _topLeftToBottomRight ? GetMinUvStartingTopLeft(_cell) : GetMinUv(_cell);
    _renderer->Block(_materialIndex).Set("_MainTex_ST", Vec4(_useStandardUVs ? _cellSizeUV : Vec2(1), offset));
}

void ScrollingUvBehaviour::Bind(Fields& fields) {
    fields.Optional("_scrollSpeedU", _scrollSpeedU);
    fields.Optional("_scrollSpeedV", _scrollSpeedV);
    fields.Optional("_materialIndex", _materialIndex);
    fields.Optional("_useGlobalTime", _useGlobalTime);
    fields.Optional("_renderer", _renderer);
    fields.Optional("_rawImage", _rawImage);
}

void ScrollingUvBehaviour::OnStart() {
    if (!_renderer)
        _renderer = GetComponent<Renderer>();
}

void ScrollingUvBehaviour::OnUpdate() {
    // Global time keeps scrollers of equal speed in step, whenever they started; otherwise each
    // counts from its own start.
    _time = _useGlobalTime ? static_cast<float>(Time::Now()) : _time + Time::Delta();
    const Vec2 offset = Vec2(_scrollSpeedU, _scrollSpeedV) * _time;
    if (_rawImage) {
        const Vec4 rectangle = ValueAs<Vec4>(_rawImage->GetPeer()->Get("uvRect"));
        // Replaces the position only and keeps the width and height just read. An image takes
        // precedence over a renderer.
        _rawImage->GetPeer()->Set("uvRect", Vec4(offset, rectangle.z, rectangle.w));
    } else if (_renderer) {
        _renderer->Block(_materialIndex).Set("_MainTex_ST", Vec4(1, 1, offset));
    }
}

} // namespace Nimbra
