#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

/// Base of components that keep their state in the properties of their object's item.
class UIComponent : public Component {
public:
    RectTransform& GetRect() const { return GetObject().GetRect(); }

protected:
    Peer& Visual() const {
        if (!GetObject().GetPeer())
            GetRect();
        return *GetObject().GetPeer();
    }

    template <class T>
    T Read(const char* property) const {
        return ValueAs<T>(Visual().Get(property));
    }

    void Write(const char* property, const Value& value) const { Visual().Set(property, value); }
    void Listen(const char* signal, std::function<void()> handler) {
        Visual().Connect(signal, *this, std::move(handler));
    }
};

} // namespace Engine
