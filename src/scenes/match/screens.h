// The screens of the match scene. Each builder hands its widgets to the component that writes to them.
#pragma once

#include "frame/kit.h"
#include "frame/team_colors.h"
#include "match/game_controller.h"

namespace tevra {

class LogicTimerManagement;
class PlayManger;
class PositiveNegativeEventCalculator;
class QuestionAnswerManager;

/// The canvases' sort orders, from the back.
enum MatchLayer {
  kHelmetLayer,
  kPlayLayer,
  kGameCastLayer,
  kScoreBarLayer,
  kPauseLayer,
  kBreakLayer,
  kMatchDeveloperLayer,
  kLoaderLayer
};

/// What the score bar takes of the top of the screen.
inline constexpr float kScoreBarRoom = 76;
/// The pause button, from the top right corner.
inline const Vec2 kPauseButtonOffset{-Theme::kGap, -Theme::kGapTiny};

struct QuestionParts {
  QuestionAnswerManager& question;
  LogicTimerManagement& clock;
  PositiveNegativeEventCalculator& outcome;
};

void BuildScoreBar(GameController& match);
void BuildPlayPicker(Object& canvas, GameController& match, PlayManger& caller);
void BuildPlayItem(Object& item);
void BuildPlayOverlays(Object& canvas, GameController& match);
void BuildQuestion(Object& canvas, GameController& match, const QuestionParts& parts);
void BuildAnswerButton(Object& option);
void BuildKickOffers(Object& canvas, GameController& match, PositiveNegativeEventCalculator& outcome);
void BuildGameCast(GameController& match);
void BuildMiniField(Object& parent, GameController& match);
void BuildPauseMenu(GameController& match);
void BuildBreakScreens(GameController& match);
void BuildCoinToss(GameController& match);
void BuildMatchDeveloperPanel(GameController& match, PlayManger& caller, const QuestionParts& parts);

/// The user's team is the home side of every screen.
enum class Side { Home, Away };

/// Calls `dress` with that side's name once the match knows it.
inline void WhenTeamIsKnown(GameController& match, Side side, std::function<void(const std::string&)> dress) {
  match.teams_known.Subscribe(match, [&match, side, dress = std::move(dress)] {
    dress(side == Side::Home ? match.PlayerTeamName : match.AI_TeamName);
  });
}

/// Gives the widget two clips that fade it in from an offset and out again. It starts out of sight.
UiAnimator& AddReveal(Object& widget, const char* show, const char* hide, Vec2 from);

}  // namespace tevra
