// The widgets that the match controller writes to, by screen. The match scene builds them.
#pragma once

#include <vector>

#include "platform/scene/scenes.h"

namespace tevra::platform {
class Button;
class Dropdown;
class Image;
class Rect;
class Text;
class UiAnimator;
}  // namespace tevra::platform

namespace tevra {

class PauseMenuScript;

struct ScoreBarScreen {
  Ref<Object> ScoreBar;
  Ref<Text> HomeTeamName, HomeTeamScore, AwayTeamName, AwayTeamScore;
  Ref<Image> HomeTeamDPBackGroundImage, AwayTeamDPBackGroundImage;  ///< The logos.
  Ref<Object> BallIndicator;                                        ///< Stands beside one of the logos.
  Ref<Text> CurrentDownText, YardsToGo, BallOn;
  Ref<Text> Quarter, QuaterText, OverTimeText, QuarterTimer;
  Ref<Text> GameTimer;  ///< The play clock.
  Ref<UiAnimator> GameTimerAnimator;
  Ref<Button> TimeoutButton, TimeoutButtonPauseMenu;
  Ref<Text> TimeoutText;
  /// Raised once the teams are known, for every screen that shows their names or colours.
  Event<> teams_known;
};

/// What is shown over the field.
struct PlayScreens {
  Ref<Object> SkipIntroButton, TossPanel, Loader, DefencePlayingPanel;
  Ref<Object> SwipeUpMessage, QuesAnsPanel, helmet, hikeButton;
  Ref<Dropdown> selectViewDropDown;
  Ref<Object> RefreePopUp;
  Ref<Image> refreeImage;
  Ref<Text> RefreePopupText, NotificationText;
  Ref<UiAnimator> GameplayUIAnim;
  Ref<Object> PuntPanel, FieldGoalPanel;
};

struct GameCastScreens {
  Ref<Object> GameCastScreen, GamecastSkipButton, GameCastContinueButton;
  Ref<PauseMenuScript> pause_menu;
  Ref<Object> CurrentDriveContainer;
  Template DrivePrefab;
  Ref<Text> drive_heading, GamecastBottomText;

  /// The little field. The user's goal line is at the right until the teams change ends.
  Ref<Object> GameCastGround, ArrowParent;
  std::vector<Ref<Object>> upright_on_ground;  ///< Pictures that must not turn with the ground.
  Ref<Rect> GameCastLine, GameCastInitialLine,
      GameCastFinalLine;  ///< The ball, the series' start, its target.
  Template GameCastArrowPrefab, GameCastArrowPrefabNega, puntArcGameCast;
  float BallLine_Multiplier = 98;       ///< Units for ten yards.
  float OffsetValueForArrow = 490;      ///< Units from midfield to a goal line.
  float OffSetValueForArrowSize = 100;  ///< The length of a mark of ten yards.
};

struct BreakScreens {
  Ref<Object> EndGamePanel;
  Ref<Text> TitleTextEndScreen, HomeTeamScoreEndScreen, AwayTeamScoreEndScreen;
  Ref<Image> HomeTeamLogoEndScreen, AwayTeamLogoEndScreen;

  Ref<Object> HalftimeScreen;
  Ref<Text> HalfTimeTitle, HalfTimeMainTitle, HalfTimeScreenText;
  Ref<Text> HalfTimePlayerTeamScoreText, HalfTimeAwayTeamScoreText;
  Ref<Image> HalftimeHomeTeamLogo, HalftimeAwayTeamLogo;

  Ref<Object> GameOverPanel;
  Ref<Text> WinnnerText;
};

}  // namespace tevra
