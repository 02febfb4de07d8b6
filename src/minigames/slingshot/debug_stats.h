#pragma once

#include "game.h"

#include <deque>

namespace Nimbra {

/// One figure of a launch game's debug overlay: a title and a value under it, in a cell of an 11 by 11 grid over
/// the screen.
struct DebugText {
    int _buttonX = 0;
    int _buttonY = 0;
    /// The value's offset from the title, in cells.
    float _offsetX = 0;
    float _offsetY = 0.3f;
    std::string _title;
    std::string _value;
};

/// A launch game's figures drawn over the play, for a developer: shift with D shows and hides them. The games fill
/// the values while it is shown.
class DebugStats : public Component {
public:
    static constexpr int GridCells = 11;

    void OnAwake() override;
    void OnUpdate() override;
    void OnDisable() override { HideLabels(); }

    bool Show() const { return _show; }
    void SetShow(bool show);
    /// Empties every value.
    virtual void Reset();
    /// The row with that title, if there is one.
    DebugText* Find(std::string_view title);
    void SetValue(std::string_view title, std::string value);
    const std::deque<DebugText>& Rows() const { return _debugTexts; }

protected:
    /// Where a subclass lists its own rows, after the launch figures.
    virtual void AddChildDebugTexts() {}
    DebugText& AddDebugText(int x, int y, std::string title);

private:
    void HideLabels();
    void DrawLabels();

    // A deque, so that a row handed out stays where it is when rows are added.
    std::deque<DebugText> _debugTexts;
    bool _show = false;
    std::vector<Ref<SceneObject>> _labels;
};

/// The overlay of a timed game mode: its clock and score beside the launch figures.
class GameModeDebugStats : public DebugStats {
protected:
    void AddChildDebugTexts() override;
};

/// The marathon's overlay: its clock, score, which playspace of how many, and up to four of its challenges.
class MarathonDebugStats : public DebugStats {
public:
    static constexpr int ChallengeRows = 4;

    void Reset() override;
    /// None outside 0 to 3.
    DebugText* GetChallenge(int index);
    void ResetAllChallenges();

protected:
    void AddChildDebugTexts() override;

private:
    std::array<DebugText*, ChallengeRows> _challenges{};
};

/// The reactor's overlay. The reactor fills only the launch figures: its own rows stand titled and empty.
class ReactorDebugStats : public DebugStats {
protected:
    void AddChildDebugTexts() override;
};

} // namespace Nimbra
