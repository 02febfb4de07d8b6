#pragma once

#include "loopway/agile/agile_challenge.h"

#include <array>
#include <deque>

namespace Loopway {

/// The three challenge slots of agile mode's Play phase. Slot 0 always holds a skill challenge, the others endurance
/// challenges, each drawn from a shuffled queue of the definitions that the built track allows. It keeps the rolling
/// averages of launches and lap times that raise new targets, and totals the coins that completed challenges earn.
class AgileChallengeManager : public Component {
public:
    static constexpr int ACTIVE_AGILE_CHALLENGES = 3;
    static inline const std::string ENDURANCE_LAUNCHES_LABLE = "AgileEnduranceLaunches";
    static inline const std::string ENDURANCE_LAPS_LABLE = "AgileEnduranceLaps";
    static inline const std::string ENDURANCE_JUMPS_LABLE = "AgileEnduranceJumps";
    static inline const std::string ENDURANCE_LOOPS_LABLE = "AgileEnduranceLoops";
    static inline const std::string SKILL_LAUNCHES_LABLE = "AgileSkillLaunches";
    static inline const std::string SKILL_LAPS_LABLE = "AgileSkillLaps";
    static inline const std::string SKILL_JUMPS_LABLE = "AgileSkillJumps";
    static inline const std::string SKILL_LOOPS_LABLE = "AgileSkillLoops";
    /// Where the definitions of each label are kept.
    static inline const std::string DefinitionsFolder = "Definitions/AgileChallenges/";

    using Locations = std::vector<std::string>;
    using Pool = std::deque<std::string>;

    void Bind(Fields& fields) override;
    void OnDestroy() override;

    /// Follows every lap for the averages.
    void Setup();
    Routine GatherDefinitionsByLable();
    Routine GetChallengeReferencesByLable(std::string label, Locations* list);

    void AnalyseTrack();
    void CreateChallengePools();
    Routine LoadNewChallenge(int slot);
    void ServeChallenge(int slot, std::shared_ptr<const AgileChallengeDefinition> definition);
    void SetupChallenge(int slot, std::shared_ptr<const AgileChallengeDefinition> definition);
    void StartChallenge(AgileChallenge& challenge);
    void StopChallenge(int slot);
    void StopAllChallenges();
    void ReplaceChallenge(int slot);

    void SetupSkillChallenge(int slot);
    void LaunchSkillChallenge(int slot);
    void ResetSkillChallenge(int slot);
    void ChallengeComplete(int slot);
    void ChallengeClaimed(int slot);
    void ChallengeRefreshed(int slot);
    bool IsChallengeActive(int slot) const;
    AgileChallenge* Challenge(int slot) const;

    int GetAndConsumeRewards() { return std::exchange(_rewardTotal, 0); }
    int GetAndConsumeCompletedCount() { return std::exchange(_completedChallenges, 0); }
    void _Update(float dt);

    /// Seconds; 0 before any lap.
    float AverageLapTime() const;
    int AverageRPM() const;
    float CurrentPlayerAugmentCap() const;

    const Locations& DefinitionsOf(const std::string& label) const;
    const Pool& SkillPool() const { return _skillPool; }
    const Pool& EndurancePool() const { return _endurancePool; }
    bool CanUseLapChallenges() const { return _canUseLaps; }
    bool CanUseLoopChallenges() const { return _canUseLoops; }
    bool CanUseJumpChallenges() const { return _canUseJumps; }
    int CompletedChallenges() const { return _completedChallenges; }
    int RewardTotal() const { return _rewardTotal; }
    const std::vector<int>& RPMStore() const { return _rpmStore; }
    const std::vector<float>& LapTimeStore() const { return _lapTimeStore; }

    int MaxEntriesForAvereage = 30;
    int MaxPlayerLevel = 10;
    int ChallengesPerLevel = 2;
    Ref<AgileModeScreenController> ScreenController;
    /// New challenges take their minimum targets until the first completion of the visit.
    bool ServeBaseChallenge = true;

private:
    struct ChallengeResourcePool {
        std::string resource;
        /// Null while the record holds nothing.
        Pool* pool = nullptr;
    };

    void OnLapStarted(const std::string& uid, int rpm, float speed, bool cheat);
    void OnLapCompleted(const std::string& uid, float time, float speed, int rpm, bool cheat);
    void PostEvent(const AgileChallenge& challenge, const std::string& eventType) const;
    static void ShuffleList(Locations& list);
    bool ValidSlot(int slot) const { return slot >= 0 && slot < ACTIVE_AGILE_CHALLENGES; }

    std::map<std::string, Locations> _definitions;
    Pool _skillPool;
    Pool _endurancePool;
    bool _canUseLaps = false;
    bool _canUseLoops = false;
    bool _canUseJumps = false;
    std::array<std::unique_ptr<AgileChallenge>, ACTIVE_AGILE_CHALLENGES> _activeChallenges;
    std::array<ChallengeResourcePool, ACTIVE_AGILE_CHALLENGES> _activeResources;
    /// Raised whenever the challenges of a Play phase are stopped, so that a load begun before lands nowhere.
    int _phase = 0;
    int _completedChallenges = 0;
    int _rewardTotal = 0;
    std::vector<int> _rpmStore;
    std::vector<float> _lapTimeStore;
    bool _subscribed = false;
};

} // namespace Loopway
