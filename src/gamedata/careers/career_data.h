#pragma once

#include "app/ui/custom_background_values.h"
#include "gamedata/catalogue/career_definitions.h"
#include "gamedata/metagame_data.h"

namespace Nimbra {

/// A career, with its dates if the server has scheduled it.
class CareerData : public MetagameData {
public:
    explicit CareerData(const DigitalCareerDefinition& definition)
        : CareerData(definition, EnumName(definition.Career), DateTime::min(), DateTime::min()) {}
    CareerData(const DigitalCareerDefinition& definition, std::string id, DateTime start, DateTime end)
        : _careerDef(definition), _id(std::move(id)), _startDate(start), _endDate(end) {}

    std::string ID() const override { return EnumName(Career()); }
    /// The schedule's id for it, which need not be its `ID`.
    const std::string& ScheduleId() const { return _id; }
    std::string Name() const;
    Careers Career() const { return _careerDef.Career; }
    bool Seasonal() const { return _careerDef.Seasonal; }
    bool Daily() const { return _careerDef.Daily; }
    /// Played with scanned toy cars.
    bool PhysicalMix() const { return _careerDef.Physical; }

    DateTime StartDate() const { return _startDate; }
    DateTime EndDate() const { return _endDate; }
    /// Zero for a career without a schedule.
    TimeSpan TimeRemaining() const;

    const Sprite& ThumbnailImage() const { return _careerDef.CareerImage; }
    Color BackgroundColour() const { return _careerDef.BGColour; }
    Color BackgroundPaternColour() const { return _careerDef.BGPatternColour; }
    Color BackgroundDotsColour() const { return _careerDef.BGDotsColour; }
    CustomBackgroundValues CustomBackground() const {
        return {BackgroundColour(), BackgroundPaternColour(), BackgroundDotsColour(), _careerDef.BackgroundImage};
    }

private:
    DigitalCareerDefinition _careerDef;
    std::string _id;
    DateTime _startDate;
    DateTime _endDate;
};

} // namespace Nimbra
