// The rows of the schedule and of the standings.
#pragma once

#include "platform/ui.h"
#include "season/screens/team_badge.h"
#include "season/season_state.h"

namespace tevra {

/// A row from a template, as the last child of a list.
template <class Row>
Row& AppendRow(const char* template_path, Object& list) {
  return *Instantiate(template_path, list).Get<Row>();
}

/// One week of the user's schedule.
class MatchScheduleElement : public Component {
 public:
  static constexpr Color kCurrentText{1, 1, 1, 1};
  static constexpr Color kPlainText{0.99f, 0.83f, 0.52f, 1};

  /// No picture hides the logo for good.
  void setLogo(const std::string& picture);
  void setDate(const std::string& text) { date->text = line_->date = text; }
  void setTime(const std::string& text) { time->text = text; }
  void setOpponent(const std::string& text) { opponent->text = line_->opponent = text; }
  void setPlace(const std::string& text) { place->text = line_->place = text; }
  /// The user's points come first. The row marks the game as won, lost or tied.
  void setResultText(const std::string& text);
  /// Highlights the row and scrolls to it.
  void setCurrentMatch();
  void removeCurrentMatch() { Paint(defaultBg, kPlainText); }
  /// Follows the row for as long as it lives, and can still be read afterwards.
  std::shared_ptr<const WeekLine> line() const { return line_; }

  Ref<Text> week;
  Ref<Text> date;
  Ref<Text> time;
  Ref<Text> opponent;
  Ref<Text> place;
  Ref<Image> logo;
  Ref<Text> resultText;
  Ref<Text> outcome;
  Ref<Button> scoutReportBtn;
  Ref<Image> bgImg;
  Color selectedBg;
  Color defaultBg;
  bool isByeWeek = false;

 private:
  void Paint(Color ground, Color text);

  std::shared_ptr<WeekLine> line_ = std::make_shared<WeekLine>();
};

/// A division's table, and its games of the week.
class DivisionStandingElement : public Component {
 public:
  Ref<Text> heading;
  Ref<Text> WeekNumGamesText;
  Ref<Object> teamsStandingContainer;
  Ref<Object> teamsMatchContainer;
};

/// A team in its division's table.
class CurrentStandingElement : public Component {
 public:
  void setElementProps(const std::string& tname, const std::string& w, const std::string& l);

  Ref<Text> TeamName;
  Ref<Text> win;
  Ref<Text> lose;
  /// Not shown.
  Ref<Text> tie;
  Ref<Text> pfor;
  Ref<Text> pagainst;
};

/// The result of one game.
class WeekMatchElement : public Component {
 public:
  void setMatchElementProps(const std::string& tmA, const std::string& tmB, const std::string& scrTmA,
                            const std::string& scrTmB);

  Ref<Text> teamA;
  Ref<Text> teamB;
  Ref<Text> scoreTeamA;
  Ref<Text> scoreTeamB;
};

}  // namespace tevra
