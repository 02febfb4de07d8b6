#pragma once

#include "app/metastate/screen_sequence.h"
#include "app/ui/nimbra_ui_screen_controller.h"

namespace Nimbra {

/// Base of the screens that run as a step of a sequence. Opened without one, their steps do nothing.
/// With `noFlow`, a step leaves no way back to this screen.
template <class ViewType, class ContextType = NimbraMetaStateContext>
class NimbraUISequentialScreenController : public NimbraUIScreenController<ViewType, ContextType> {
public:
    /// Null when the screen was opened without one.
    ScreenSequence Sequence() const {
        return this->template GetUITransitionData<NimbraSequentialScreenTransitionData>();
    }

    void SequencedTransition(bool noFlow = false) { this->StartSequence(Sequence(), noFlow); }

    /// Skips to the end screen.
    void SequencedEndTransition(bool noFlow = false) {
        const ScreenSequence sequence = Sequence();
        if (!sequence || !sequence->sequenceEndScreen)
            return;
        const ScreenEnums end = *sequence->sequenceEndScreen;
        if (noFlow)
            this->TransitionScreenNoFlow(UIActions::SetScreen, end, sequence->sequenceEndTransitionData);
        else
            this->TransitionScreen(UIActions::SetScreen, end, sequence->sequenceEndTransitionData);
    }

    void SequencedSwitchContext() {
        if (const ScreenSequence sequence = Sequence(); sequence && sequence->switchContextFunction)
            sequence->switchContextFunction();
    }

    void SequencedEndOrSwitch(bool noFlow = false) {
        if (const ScreenSequence sequence = Sequence(); sequence && sequence->sequenceEndScreen)
            SequencedTransition(noFlow);
        else
            SequencedSwitchContext();
    }

    bool SequencedHasTransitionData() const { return SequencedGetTransitionData<UITransitionData>() != nullptr; }

    void SequencedSetTransitionData(ScreenEnums screen, UITransitionDataPtr data) {
        if (const ScreenSequence sequence = Sequence())
            sequence->SetData(screen, std::move(data));
    }

    /// The pool's data for this screen; null when there is none, or it is of another type.
    template <class T>
    std::shared_ptr<T> SequencedGetTransitionData() const {
        const ScreenSequence sequence = Sequence();
        return sequence ? std::dynamic_pointer_cast<T>(sequence->DataFor(this->ScreenID())) : nullptr;
    }
};

} // namespace Nimbra
