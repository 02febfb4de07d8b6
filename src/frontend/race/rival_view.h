#pragma once

#include "engine/ui/graphics.h"
#include "game.h"

namespace Nimbra {

/// The rival's panel before a race: the rival's rating, coloured by how the player's car compares.
class PRivalViewBehaviour : public Component {
public:
    void Bind(Fields& fields) override;

    void RecommendedRivalPR(int rating);
    void SetRivalColor(Color colour);
    Routine FixMyLayouts();

    Color GoodPRColor() const { return _goodPRColor; }
    Color WarnPRColor() const { return _warnPRColor; }
    Color BadPRColor() const { return _badPRColor; }
    int PRWarningThreshold() const { return _prWarningThreshold; }

private:
    Ref<Image> _rivalButtonImage;
    Ref<Image> _rivalStroke;
    Ref<Text> _rivalRecommendedPR;
    Ref<RectTransform> _PRLayout;
    Color _goodPRColor{0.5607843f, 0.909804f, 0.03137255f, 1};
    Color _warnPRColor{0.9137256f, 0.8117648f, 0.03921569f, 1};
    Color _badPRColor{0.9137256f, 0.32f, 0.03137255f, 1};
    int _prWarningThreshold = 20;
};

} // namespace Nimbra
