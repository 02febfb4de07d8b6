#pragma once

#include "engine/ui/controls.h"
#include "game.h"

namespace Nimbra {

/// A card of a grid, which reports the presses of its button or toggle. A derived card's `Bind` and `OnAwake` call
/// these.
class GridLayoutItemBehaviour : public UIComponent {
public:
    void Bind(Fields& fields) override;
    void OnAwake() override;

    bool VisibleAndEnabled() const { return _visibleAndEnabled; }
    void SetVisibleAndEnabled(bool visible);
    /// Whether it is drawn. A card kept ready out of view is not, though it stays active, so that its pictures are
    /// still decoded ahead.
    bool Drawn() const { return _drawn; }
    void SetDrawn(bool drawn);
    /// How far beyond its box it draws, from the template's `reach`; unknown where the template does not say.
    std::optional<float> Reach() const;
    Vec2 Position() const { return GetRect().AnchoredPosition(); }
    void SetPosition(Vec2 position) { GetRect().SetAnchoredPosition(position); }
    Ref<Selectable> GetSelectable() const { return _selectable; }
    /// The state of the toggle; a card with a button is never selected.
    bool Selected() const;
    void SetSelected(bool selected);

    /// The index of the data shown; -1 while the card is spare.
    int GridIndex = -1;
    Event<GridLayoutItemBehaviour&> OnPressed;
    Event<GridLayoutItemBehaviour&, bool> OnToggled;

private:
    Ref<Selectable> _selectable;
    bool _visibleAndEnabled = true;
    bool _drawn = true;
};

/// A card that shows one record. `Record` is whatever its lists hold, such as `CarData` or a `std::shared_ptr`.
template <class Record>
class RepresentationViewBehaviour : public GridLayoutItemBehaviour {
public:
    bool HasData() const { return _data.has_value(); }
    /// Throws until a record has been set.
    const Record& Data() const { return _data.value(); }
    /// A derived card calls this, then shows the record.
    virtual void SetData(Record data) { _data = std::move(data); }
    void Refresh() {
        if (_data)
            SetData(*_data);
    }

protected:
    /// For a card that can show nothing again.
    void ResetData() { _data.reset(); }

private:
    std::optional<Record> _data;
};

} // namespace Nimbra
