/*
 * Turns presses of a button into filter conditions for cars. A press advances the state, refreshes
 * the label and rebuilds the criteria, in that order, so a reader of the output after the press
 * sees all three in step. The base class keeps the state, while a subclass supplies the label keys
 * and the mapping from a state to criteria. Both must list the states in the same order, because
 * only the index links them.
 */
#include "frontend/garage/car_filter_button.h"

#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/localisation/localisation_manager.h"

namespace Nimbra {

void CarFilterButton::Bind(Fields& fields) {
    fields.Required("_labelText", _labelText);
}

void CarFilterButton::OnAwake() {
    // Read once here, and the number of labels fixes the number of states. ShowLabel needs both,
    // so it comes last.
    _buttonLabelTextIDs = LabelTextIDs();
    _numStates = static_cast<int>(_buttonLabelTextIDs.size());
    _thisButton = GetComponent<Button>();
    _thisButton->OnClick.Add(this, &CarFilterButton::OnButtonPressed);
    ShowLabel();
}

void CarFilterButton::OnButtonPressed() {
    // With three labels the presses give 1, 2, 0, 1. With a single label or none the state stays
    // at 0.
    _currState = _currState + 1 >= _numStates ? 0 : _currState + 1;
    ShowLabel();
    _buttonFilterOutput = CalculateNewCarFilterCriteria(_currState);
}

// Empty criteria are what state 0 stands for, so the subclass need not be asked.
void CarFilterButton::ResetState() {
    _currState = 0;
    ShowLabel();
    _buttonFilterOutput = {};
}

void CarFilterButton::ShowLabel() {
    // Without labels this is 0 < 0, so the text stays as it is and nothing is read past the end of
    // the list.
    if (_currState < _numStates)
        _labelText->SetText(
            LocalisationManager::Instance().GetLocalisedText(_buttonLabelTextIDs[static_cast<size_t>(_currState)]));
}

namespace {

/// A button whose states beyond the first each stand for one value of a list of the criteria.
template <auto List, auto... Values>
CarFilterCriteria OneOf(int state) {
    using Value = std::common_type_t<decltype(Values)...>;
    static constexpr std::array<Value, sizeof...(Values)> values{Values...};
    CarFilterCriteria criteria;
    // State 1 takes the first value, hence the minus one: for the source button 1 gives Digital
    // and 2 gives Physical. State 0 or a state beyond the values leaves the criteria without a
    // condition.
    if (state >= 1 && state <= static_cast<int>(values.size()))
        (criteria.*List) = {values[static_cast<size_t>(state - 1)]};
    return criteria;
}

class CarFilterButtonSource : public CarFilterButton {
    std::vector<std::string> LabelTextIDs() override {
        return {"FILTER_Source_Any", "FILTER_Source_Digital", "FILTER_Source_Physical"};
    }
    CarFilterCriteria CalculateNewCarFilterCriteria(int state) const override {
        return OneOf<&CarFilterCriteria::InstanceTypes, CarInstanceType::Digital, CarInstanceType::Physical>(state);
    }
};

class CarFilterButtonOwnership : public CarFilterButton {
    std::vector<std::string> LabelTextIDs() override { return {"FILTER_Ownership_All", "FILTER_Ownsership_Owned"}; }
    CarFilterCriteria CalculateNewCarFilterCriteria(int state) const override {
        CarFilterCriteria criteria;
        // Takes over HeldCarStates as a whole, where OneOf would enter a single value.
        if (state == 1)
            criteria.States = HeldCarStates;
        return criteria;
    }
};

class CarFilterButtonSeries : public CarFilterButton {
    std::vector<std::string> LabelTextIDs() override {
        return {"FILTER_Series_All", "FILTER_Series_D", "FILTER_Series_C",
                "FILTER_Series_B",   "FILTER_Series_A", "FILTER_Series_S"};
    }
    CarFilterCriteria CalculateNewCarFilterCriteria(int state) const override {
        using enum CarSeries;
        // The order must match the labels above: state 3 shows the B label and picks the third
        // value, B.
        return OneOf<&CarFilterCriteria::Series, D, C, B, A, S1>(state);
    }
};

class CarFilterButtonArchetype : public CarFilterButton {
    std::vector<std::string> LabelTextIDs() override {
        return {"FILTER_Type_All", "FILTER_Type_Drift", "FILTER_Type_Power", "FILTER_Type_Speed", "FILTER_Type_Stunt"};
    }
    CarFilterCriteria CalculateNewCarFilterCriteria(int state) const override {
        using enum CarArchetypes;
        return OneOf<&CarFilterCriteria::Archetypes, Drift, Power, Speed, Stunt>(state);
    }
};

class CarFilterButtonRarity : public CarFilterButton {
    std::vector<std::string> LabelTextIDs() override {
        return {"FILTER_Rarity_All", "FILTER_Rarity_Uncommon", "FILTER_Rarity_Epic", "FILTER_Rarity_Legendary"};
    }
    CarFilterCriteria CalculateNewCarFilterCriteria(int state) const override {
        using enum CarRarities;
        return OneOf<&CarFilterCriteria::Rarities, Uncommon, Epic, Legendary>(state);
    }
};

/// Its states follow the catalogue's mini-collections, in the catalogue's order.
class CarFilterButtonMiniCollection : public CarFilterButton {
    std::vector<std::string> LabelTextIDs() override {
        std::vector<std::string> labels{"FILTER_Series_All"};
        // Emptied first, since a second call would otherwise append the ids again. One loop fills
        // both lists, so the label at index i + 1 belongs to the id at index i.
        miniCollectionIDs.clear();
        for (const auto& [id, collection] : Catalogue().MiniCollections) {
            labels.push_back(collection.Name);
            miniCollectionIDs.push_back(id);
        }
        return labels;
    }
    CarFilterCriteria CalculateNewCarFilterCriteria(int state) const override {
        CarFilterCriteria criteria;
        // The ids are known only at run time, so OneOf with its compile-time values cannot serve
        // here. State 2 picks the id at index 1.
        if (state >= 1 && state <= static_cast<int>(miniCollectionIDs.size()))
            criteria.MiniCollections = {miniCollectionIDs[static_cast<size_t>(state - 1)]};
        return criteria;
    }

    std::vector<std::string> miniCollectionIDs;
};

} // namespace

// The subclasses are local to this source file, so they have to be registered here.
REGISTER_COMPONENT(CarFilterButtonSource);
REGISTER_COMPONENT(CarFilterButtonOwnership);
REGISTER_COMPONENT(CarFilterButtonSeries);
REGISTER_COMPONENT(CarFilterButtonArchetype);
REGISTER_COMPONENT(CarFilterButtonRarity);
REGISTER_COMPONENT(CarFilterButtonMiniCollection);

} // namespace Nimbra
