#pragma once

#include "engine/ui/scroll_view.h"
#include "game.h"

namespace Nimbra {

class GridLayoutViewBehaviour;

/// Dots for the pages of a horizontal scroller; pressing one glides there. A dot's second child is its highlight, and
/// its third its number. Where the pages snap, a drag let go between two of them glides on to the one it was heading
/// for.
class PaginationDotController : public Component {
public:
    void Bind(Fields& fields) override;
    void OnStart() override;
    void OnUpdate() override;

    /// The dots are made only once.
    void SetDotAmount(int count);
    void OnDotPressed(int index);
    void MoveScrollerExternal(int index) { OnDotPressed(index); }
    int DotToHighlight() const { return _dotToHighlight; }
    /// The page a glide heads for while it runs, else the highlighted one: what "the next page" counts from.
    int PageHeadingFor() const { return _glide ? _glide->page : _dotToHighlight; }
    int DotsContainerSize() const { return static_cast<int>(_dots.size()); }

private:
    struct Glide {
        float start = 0;
        float target = 0;
        float speed = 0;
        float elapsed = 0;
        int page = 0;
    };

    void Setup();
    void Highlight(float position);
    void AdvanceGlide();
    void SnapToPage();

    Ref<ScrollView> _targetScroller;
    int _numberOfDots = 0;
    bool _awaitDotCount = false;
    Ref<SceneObject> _initialDot;
    std::shared_ptr<Template> _dotTemplate;
    bool _displayNumbers = false;
    bool _useDynamicSpeed = false;
    Ref<SceneObject> _nextButton;
    Ref<GridLayoutViewBehaviour> _gridLayout;
    /// A `Row`, for its padding.
    Ref<SceneObject> _horizontalLayoutGroup;
    /// Glides a second.
    float _scrollSpeed = 1;
    bool _snapsToPages = false;

    bool _isSetUp = false;
    std::vector<Ref<SceneObject>> _dots;
    int _dotToHighlight = 0;
    float _highlightedPosition = 0;
    std::optional<Glide> _glide;
};

} // namespace Nimbra
