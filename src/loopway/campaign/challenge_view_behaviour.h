#pragma once

#include "game.h"
#include "gamedata/careers/challenge_data.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Nimbra {

/// The card of a track-set challenge: its difficulty, the event's name and up to three goal lines, each an icon and a
/// short phrase from the challenge's numbers.
class ChallengeViewBehaviour : public Component {
public:
    void Bind(Fields& fields) override;

    void SetChallengeData(const ChallengeData& challenge);
    void SetGoalText();
    /// Says laps or launches as the track now built is a ring or a line: the card may have been filled before.
    void FollowTrack();
    /// Once laid out, the lines settle after a frame.
    Routine FixLayoutGroups();

    const std::optional<ChallengeData>& Data() const { return _data; }

    /// The difficulty labels, by how often the card was filled.
    static constexpr std::array<std::string_view, 3> ChallengeStringNames{"CHALLENGES_Easy", "CHALLENGES_Medium",
                                                                          "CHALLENGES_Hard"};

private:
    struct Line {
        std::string text;
        Sprite icon;
    };

    void SetupLocStrings();
    /// The goal lines of the challenge, empty ones included.
    std::array<std::optional<Line>, 3> Lines() const;

    std::optional<ChallengeData> _data;
    Ref<Text> ChallengeID;
    Ref<Text> EventName;
    std::array<Ref<Text>, 3> _goals;
    std::array<Ref<Image>, 3> _goalIcons;
    Sprite Icon_Car, Icon_Energy, Icon_Jump, Icon_Lap, Icon_Launch, Icon_Loop, Icon_Pump, Icon_Revs, Icon_Speed,
        Icon_Timer;
    std::map<std::string_view, std::string> _words;
    bool _isTrackLooped = false;
    Ref<SceneObject> Divider1;
    Ref<SceneObject> Divider2;
    Ref<SceneObject> ChallengeLayout;
    int _challengeDataPasses = 0;
};

} // namespace Nimbra
