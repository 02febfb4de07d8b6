#pragma once

#include "engine/ui/graphics.h"
#include "game.h"

namespace Nimbra {

/// Shows which cars an event admits: one icon, or a pair.
class RestrictionIcons : public Component {
public:
    void Bind(Fields& fields) override;

    /// Without a first sprite nothing changes.
    void SetRestrictions(const std::vector<Sprite>& sprites);
    /// Names a look that the template gives its icons, such as "Greyscale"; an empty name changes nothing.
    void SetMaterials(const std::string& material);
    void SetColours(Color colour);

private:
    struct Pair {
        void Bind(Fields& fields, const std::string& name);
        void Show(bool shown, const std::vector<Sprite>& sprites) const;

        Ref<SceneObject> parent;
        Ref<Image> front;
        Ref<Image> back;
    };

    Ref<SceneObject> _soloParent;
    Ref<Image> _soloRestriction;
    Pair _duo;
    Pair _duoMiniCollection;
};

} // namespace Nimbra
