#pragma once

#include "gamedata/cars/car_filter_criteria.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Nimbra {

/// A button of the collection's filter panel. Each press moves it to its next state, whose label it shows and whose
/// conditions it offers; state 0 is always "all", with no conditions.
class CarFilterButton : public Component {
public:
    void Bind(Fields& fields) override;
    void OnAwake() override;

    /// A new record after every press, so that a holder of an earlier one keeps its conditions.
    const CarFilterCriteria& ButtonFilterOutput() const { return _buttonFilterOutput; }
    int CurrentState() const { return _currState; }
    int NumberOfStates() const { return _numStates; }
    void OnButtonPressed();
    /// Back to state 0.
    void ResetState();

protected:
    /// The label keys, one for each state.
    virtual std::vector<std::string> LabelTextIDs() = 0;
    virtual CarFilterCriteria CalculateNewCarFilterCriteria(int state) const = 0;

private:
    void ShowLabel();

    Ref<Text> _labelText;
    std::vector<std::string> _buttonLabelTextIDs;
    int _numStates = 0;
    int _currState = 0;
    Ref<Button> _thisButton;
    CarFilterCriteria _buttonFilterOutput;
};

} // namespace Nimbra
