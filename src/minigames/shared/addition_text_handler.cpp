/*
 * Runs the life of the addition texts, from showing to hiding and reuse. `Add` shows a prepared
 * object, a clone or both, writes the value through the marker component and records a deadline in
 * game seconds. `Update` compares those deadlines with the current time, hides what is due and
 * moves expired clones to the spare list, from which `CloneOf` serves later calls before it
 * instantiates anything. Shown objects and clones are tracked in separate lists, each under its
 * own mutex. `Cleanup` empties both sides, and is where clones are destroyed.
 */
#include "minigames/shared/addition_text_handler.h"

#include "engine/animation/animator.h"
#include "engine/ui/graphics.h"

#include <charconv>

namespace Nimbra {

REGISTER_COMPONENT(AdditionTextMarker);

void AdditionTextHandler::AnimatorHandler::Bind(Fields& fields) {
    fields.Optional("_animator", _animator);
    fields.Optional("_layerName", _layerName);
    fields.Optional("_stateName", _stateName);
    fields.Optional("_triggerName", _triggerName);
    fields.Optional("_reEnable", _reEnable);
    fields.Optional("_disable", _disable);
    fields.Optional("_enable", _enable);
    fields.Optional("_dumpLayerNames", _dumpLayerNames);
}

// The switches act around the playing: off first, then state and trigger, then on. `_disable`
// alone leaves the animator off, `_enable` alone leaves it on, and `_reEnable`, like both
// together, turns it off and on again.
void AdditionTextHandler::AnimatorHandler::Play() {
    if (!_animator)
        return;
    // The animator's layers have no names to list: the pass that would list them finds nothing to say.
    if (_dumpLayerNames && !_layerNamesDumped)
        _layerNamesDumped = true;
    if (_disable || _reEnable)
        _animator->SetEnabled(false);
    if (!_stateName.empty()) {
        // `from_chars` leaves the number untouched when it can't parse one, so an empty or
        // non-numeric name keeps -1, which stands for any layer; "2" gives 2.
        int layer = -1;
        std::from_chars(_layerName.data(), _layerName.data() + _layerName.size(), layer);
        _animator->Play(_stateName, layer, 0.f);
    }
    if (!_triggerName.empty())
        _animator->SetTrigger(_triggerName);
    if (_enable || _reEnable)
        _animator->SetEnabled(true);
}

void AdditionTextHandler::AdditionText::Bind(Fields& fields) {
    fields.Optional("_object", _object);
    fields.Optional("_activateObject", _activateObject);
    fields.Optional("_activateLifetime", _activateLifetime);
    fields.Optional("_toClone", _toClone);
    fields.Optional("_location", _location);
    fields.Optional("_cloneLifetime", _cloneLifetime);
    fields.Optional("_activateClones", _activateClones);
    fields.Optional("_animatorHandler", _animatorHandler);
}

// Needs a marker on the object itself; without one the value is not written. `Init` runs each
// time, so a reused clone gets its switches and animation again.
void AdditionTextHandler::Write(const Ref<SceneObject>& object, int value) {
    if (const Ref<AdditionTextMarker> marker = object->GetComponent<AdditionTextMarker>()) {
        marker->Init();
        marker->SetText(std::to_string(value));
    }
}

Ref<SceneObject> AdditionTextHandler::CloneOf(const std::shared_ptr<Template>& source, const Ref<SceneObject>& location,
                                              bool& kept) {
    Ref<SceneObject> clone;
    {
        const std::scoped_lock lock(_clonedLock);
        // Drops entries whose clone no longer exists, so the search below can call `Parent` on
        // each one that is left.
        std::erase_if(_spareClones, [](const ClonedInfo& spare) { return !spare._clone; });
        const auto spare = std::ranges::find_if(_spareClones, [&](const ClonedInfo& info) {
            return info._template == source && info._clone->Parent() == location;
        });
        kept = spare != _spareClones.end();
        if (kept) {
            // Copied out before the erase, which invalidates the iterator. Leaving the list under
            // the lock keeps a second call from taking the same clone.
            clone = spare->_clone;
            _spareClones.erase(spare);
        }
    }
    if (!kept)
        return Instantiate(source, location);
    // The clone is already a child of the location, so the last index is the count less one: 2
    // among three children.
    clone->SetSiblingIndex(location->ChildCount() - 1);
    return clone;
}

void AdditionTextHandler::Add(AdditionText* additionText, int value) {
    if (!additionText || value <= 0)
        return;
    const double now = Time::Now();
    if (const Ref<SceneObject>& object = additionText->_object) {
        if (additionText->_activateObject) {
            object->SetActive(true);
            const std::scoped_lock lock(_activatedLock);
            // Shown again, the object keeps only its new deadline.
            std::erase_if(_activatedInfo,
                          [&](const ActivatedInfo& info) { return !info._shownObject || info._shownObject == object; });
            // With a lifetime of 2, adding at 10 and again at 11 hides the object at 13, not 12.
            // With 0 no entry is made, and any earlier one is already gone, so neither `Update`
            // nor `Cleanup` hides it.
            if (additionText->_activateLifetime > 0)
                _activatedInfo.push_back({object, now + additionText->_activateLifetime});
        }
        // Written even when `_activateObject` is off, so an object shown by other means still gets
        // the value.
        Write(object, value);
    }
    if (additionText->_location && additionText->_toClone) {
        bool kept = false;
        if (const Ref<SceneObject> clone = CloneOf(additionText->_toClone, additionText->_location, kept)) {
            // A kept clone was hidden; a new one shows as its template has it unless the text shows its clones.
            Write(clone, value);
            if (additionText->_activateClones || kept)
                clone->SetActive(true);
            const float lifetime = additionText->_cloneLifetime > 0 ? additionText->_cloneLifetime : 2;
            const std::scoped_lock lock(_clonedLock);
            // The template is stored along with the clone because `CloneOf` matches spares by it.
            _clonedInfo.push_back({clone, now + lifetime, additionText->_toClone});
        }
    }
    if (additionText->_animatorHandler)
        additionText->_animatorHandler->Play();
}

void AdditionTextHandler::Update() {
    const double now = Time::Now();
    {
        const std::scoped_lock lock(_activatedLock);
        std::erase_if(_activatedInfo, [&](const ActivatedInfo& info) {
            if (!info._shownObject)
                return true;
            // A deadline counts as passed once it is reached: one of 12 holds at 11.9 and ends at
            // 12.
            if (now < info._whenToDeactivate)
                return false;
            info._shownObject->SetActive(false);
            return true;
        });
    }
    std::vector<ClonedInfo> due;
    {
        const std::scoped_lock lock(_clonedLock);
        std::erase_if(_clonedInfo, [&](const ClonedInfo& info) {
            if (!info._clone)
                return true;
            if (now < info._whenToDestroy)
                return false;
            // Only collected here, so that `SetActive` on the clones runs after the lock is
            // released.
            due.push_back(info);
            return true;
        });
    }
    for (const ClonedInfo& info : due)
        info._clone->SetActive(false);
    // Clones become spare only once hidden. Were they listed earlier, `CloneOf` could hand one out
    // and the loop above would then hide it while in use.
    const std::scoped_lock lock(_clonedLock);
    _spareClones.insert(_spareClones.end(), due.begin(), due.end());
}

// Hides objects before their deadline and destroys clones, both showing and spare. The lists end
// up empty, so a second call finds nothing to do.
void AdditionTextHandler::Cleanup() {
    {
        const std::scoped_lock lock(_activatedLock);
        for (const ActivatedInfo& info : _activatedInfo) {
            if (info._shownObject)
                info._shownObject->SetActive(false);
        }
        _activatedInfo.clear();
    }
    std::vector<Ref<SceneObject>> due;
    {
        const std::scoped_lock lock(_clonedLock);
        for (const std::vector<ClonedInfo>* clones : {&_clonedInfo, &_spareClones}) {
            for (const ClonedInfo& info : *clones) {
                if (info._clone)
                    due.push_back(info._clone);
            }
        }
        _clonedInfo.clear();
        _spareClones.clear();
    }
    for (const Ref<SceneObject>& clone : due)
        Destroy(clone);
}

void AdditionTextMarker::Bind(Fields& fields) {
    fields.Optional("_text", _text);
    fields.Optional("_format", _format);
    fields.Optional("_animatorHandler", _animatorHandler);
    fields.Optional("_objectsToDeactivate", _objectsToDeactivate);
    fields.Optional("_objectsToActivate", _objectsToActivate);
}

// Deactivation comes first, so an object in both lists ends up active. The animation plays last,
// after the switching.
void AdditionTextMarker::Init() {
    HandleActivation(_objectsToDeactivate, false);
    HandleActivation(_objectsToActivate, true);
    if (_animatorHandler)
        _animatorHandler->Play();
}

void AdditionTextMarker::HandleActivation(const std::vector<Ref<SceneObject>>& objects, bool activate) {
    for (const Ref<SceneObject>& object : objects) {
        if (object)
            object->SetActive(activate);
    }
}

void AdditionTextMarker::SetText(const std::string& text) const {
    if (!_text)
        return;
    if (_format.empty()) {
        _text->SetText(text);
        return;
    }
    // Works on a copy, as the format with its placeholder is needed again for the next value.
    std::string shown = _format;
    // Each search resumes behind the text just inserted, so a text that itself holds "{value}"
    // can't loop for ever. With "+{value}" and "25" the match is at 1, the result is "+25" and the
    // next search, from 3, finds nothing.
    for (size_t at = shown.find("{value}"); at != std::string::npos; at = shown.find("{value}", at + text.size()))
        shown.replace(at, std::string_view("{value}").size(), text);
    _text->SetText(shown);
}

} // namespace Nimbra
