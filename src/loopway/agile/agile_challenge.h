#pragma once

#include "backend/shared_enums.h"
#include "gamedata/metagame_data.h"
#include "loopway/agile/agile_challenge_definition.h"

namespace Nimbra {
struct AgileChallengeEvent;
}

namespace Loopway {

class AgileChallengeManager;
class AgileChallengeRepresentationViewBehaviour;
class AgileModeScreenController;

/// One offer of agile mode's Play phase: count X laps, launches, loops or jumps, each clearing the bar Y when there
/// is one, for a reward of soft currency. Its numbers come from its definition, raised by the player's recent laps
/// and launches as far as the manager's cap allows. It listens to the track's laps and pumps while its slot holds it.
class AgileChallenge : public Object {
public:
    AgileChallenge(std::shared_ptr<const AgileChallengeDefinition> definition, Ref<AgileChallengeManager> manager,
                   Ref<AgileChallengeRepresentationViewBehaviour> card, int slot);
    ~AgileChallenge() override;

    virtual void Update(float) {}
    /// Subscribes and shows the card.
    virtual void InitChallenge();
    virtual void SetupChallengeValues() {}
    virtual void StartChallenge();
    virtual void ResetChallenge();
    virtual void DeInitChallenge();

    const std::string& GetChallengeType() const { return Definition->GetChallengeType(); }
    /// The card's text: the definition's phrase with the targets in it.
    std::string GetDescription() const;
    /// What the challenge records are told of it.
    AgileChallengeEvent Record() const;
    void Post(const std::string& eventType) const;

    int CurrentCount() const { return _currentCount; }
    bool IsCompleted() const { return _completed; }
    bool IsFailed() const { return _failed; }
    int CurrentSlot() const { return _currentSlot; }
    bool HasZLimit() const { return Z_Selection != Challenge_Z_Selection::None; }

    int TargetCount = 0;
    float TargetBarrier = 0;
    float TargetSkillBarrier = 0;
    int RewardAmount = 0;
    Currencies RewardType = Currencies::Soft;
    std::string UniqueId;
    Challenge_X_Selection X_Selection;
    Challenge_Y_Selection Y_Selection;
    Challenge_Z_Selection Z_Selection;
    const std::shared_ptr<const AgileChallengeDefinition> Definition;

protected:
    virtual void OnPumpAction(int) {}
    virtual void OnLapStarted(const std::string&, int, float) {}
    virtual void OnLapCompleted(const std::string&, float, float, int) {}
    virtual void SendChallengeStats() {}
    virtual void AdvanceCount(int amount);
    virtual void Completed();
    virtual void Failed();

    /// Counts a lap start toward a launch count.
    void CountLaunch(int rpm);
    /// Counts a finished lap toward a lap, loop or jump count.
    void CountLap(float lapTime, float mph, int launchRpm, int loopsOnTrack, int jumpsOnTrack);
    [[noreturn]] void ThrowBadDefinition() const;
    Ref<AgileModeScreenController> Screen() const;
    void AddStat(PlayerStats stat) const;

    Ref<AgileChallengeManager> _manager;
    Ref<AgileChallengeRepresentationViewBehaviour> _card;
    int _currentSlot = -1;
    int _currentCount = 0;
    bool _completed = false;
    bool _failed = false;

private:
    void CalculateAugmentedValues();
    void HandleLapStarted(const std::string& uid, int rpm, float speed, bool cheat);
    void HandleLapCompleted(const std::string& uid, float time, float mph, int rpm, bool cheat);
    void HandlePump(int rise) { OnPumpAction(rise); }
    bool Counts(const std::string& uid, bool cheat) const;
};

/// Counts from the moment it is offered, as long as the skill challenge does not have the screen.
class AgileChallengeEndurance : public AgileChallenge {
public:
    AgileChallengeEndurance(std::shared_ptr<const AgileChallengeDefinition> definition,
                            Ref<AgileChallengeManager> manager, Ref<AgileChallengeRepresentationViewBehaviour> card,
                            int slot);

    void InitChallenge() override;

protected:
    void OnLapStarted(const std::string& uid, int rpm, float speed) override;
    void OnLapCompleted(const std::string& uid, float time, float mph, int rpm) override;
    void SendChallengeStats() override;
    void AdvanceCount(int amount) override;
    void Completed() override;

private:
    int _loopsOnTrack = 0;
    int _jumpsOnTrack = 0;
};

/// Counts only once the player has started it: it takes the screen with a countdown and must be done within Z
/// seconds or with at most Z pumps. Lost or stopped, it stays in its slot to be tried again.
class AgileChallengeSkill : public AgileChallenge {
public:
    AgileChallengeSkill(std::shared_ptr<const AgileChallengeDefinition> definition, Ref<AgileChallengeManager> manager,
                        Ref<AgileChallengeRepresentationViewBehaviour> card, int slot);

    void Update(float dt) override;
    void SetupChallengeValues() override;
    void StartChallenge() override;
    void ResetChallenge() override;

    bool ChallengeStarted() const { return _challengeStarted; }
    float TimeLeft() const { return _timeLeft; }
    float PumpsLeft() const { return _pumpsLeft; }

protected:
    void OnPumpAction(int rise) override;
    void OnLapStarted(const std::string& uid, int rpm, float speed) override;
    void OnLapCompleted(const std::string& uid, float time, float mph, int rpm) override;
    void SendChallengeStats() override;
    void AdvanceCount(int amount) override;
    void Completed() override;
    void Failed() override;

private:
    bool CheckZCondition() const;
    void BackToSmallCard();

    int _loopsOnTrack = 0;
    int _jumpsOnTrack = 0;
    float _timeLeft = -1;
    float _pumpsLeft = -1;
    int _showingTime = -1;
    bool _challengeStarted = false;
    Ref<AgileChallengeRepresentationViewBehaviour> _smallCard;
};

/// A challenge as its card shows it.
class AgileChallengeData : public MetagameData {
public:
    explicit AgileChallengeData(const AgileChallenge& challenge);

    std::string ID() const override { return ChallengeDefinition ? ChallengeDefinition->GetChallengeType() : ""; }
    /// The localised phrase with the targets in it; floats as briefly as they can be written, such as 12.5 or 3000.
    std::string Name() const;

    std::shared_ptr<const AgileChallengeDefinition> ChallengeDefinition;
    int RewardAmount = 0;
    int TargetScore = 0;
    float TargetBarrier = 0;
    float TargetSkillBarrier = 0;
};

} // namespace Loopway
