#pragma once

#include "game.h"

namespace Engine {
class Button;
}

namespace Nimbra {

class GenericAnnouncementManager;
class MixesManager;
class TargetedMissionsManager;
struct AnnouncementTemplateDefinition;

/// What an announcement page may need besides its definition.
struct AnnouncementScreenDependencies {
    Ref<Nimbra::MixesManager> MixesManager;
    std::shared_ptr<Nimbra::TargetedMissionsManager> TargetedMissionsManager;
    std::shared_ptr<Nimbra::GenericAnnouncementManager> GenericAnnouncementManager;
};

/// A page of the announcement screen, which fills itself from its definition. A definition of another kind leaves the
/// page as authored.
class AnnouncementTemplateBehaviour : public Component {
public:
    /// Every page has a button that goes on; a page binds its own fields after it.
    void Bind(Fields& fields) override;
    virtual void Initialize(const std::shared_ptr<AnnouncementTemplateDefinition>& definition,
                            const AnnouncementScreenDependencies& dependencies) = 0;
    Ref<Button> GetContinueButton() const { return _continue; }
    /// Whether the page turned to another page of its own instead of finishing.
    virtual bool NextPage() { return false; }
    /// Each frame while the page is on show.
    virtual void Update() {}

protected:
    Ref<Button> _continue;
};

} // namespace Nimbra
