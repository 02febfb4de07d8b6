#pragma once

#include "game.h"

namespace Nimbra {

NAMED_ENUM(UIPartType, Text, Image);

/// Base of the records that single parts of a screen are configured with.
struct UIPartBehaviourData {
    virtual ~UIPartBehaviourData() = default;
};

using UIPartDataList = std::vector<std::shared_ptr<UIPartBehaviourData>>;

/// What every part of a screen is handed.
struct UIPartSetupData {
    Sprite MixSprite = {};
    std::string MixTitleLocKey = {};
    std::string MixSubTitleLocKey = {};
    int64_t Apn = 0;
    UIPartDataList UiPartDatas = {};
};

/// A configurable part of a screen.
class UIPartBehaviour : public Component {
public:
    virtual void SetupUIPartData(const UIPartSetupData& data) = 0;

    /// The first record of exactly this type; a derived one does not count.
    template <class T>
    static std::shared_ptr<T> GetUIPartBehaviourData(const UIPartDataList& records) {
        for (const auto& record : records) {
            if (const UIPartBehaviourData* plain = record.get(); plain && typeid(*plain) == typeid(T))
                return std::static_pointer_cast<T>(record);
        }
        return nullptr;
    }
};

} // namespace Nimbra
