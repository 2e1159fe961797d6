/*
 * Fills schedule and standings rows by writing texts and colours straight into their widgets.
 * Schedule setters whose value has a place in the shared WeekLine write it there too, so a holder
 * of line() reads what the screen shows. Team names in the standings and results go through
 * TeamBadge, so those texts must sit below a badge.
 */
#include "season/screens/season_rows.h"

#include <sstream>

#include "frame/kit/theme.h"

namespace tevra {

void MatchScheduleElement::setLogo(const std::string& picture) {
  line_->logo = picture;
  logo->SetPicture(picture);
  if (!logo->texture) logo->SetEnabled(false);
}

// Set isByeWeek before calling this: a bye skips the parsing and leaves the outcome blank and
// muted. Otherwise "23-13" is read as 23 and 13 and gives W, while text without two numbers leaves
// the outcome blank.
void MatchScheduleElement::setResultText(const std::string& text) {
  resultText->text = line_->result = text;
  int own = 0;
  int other = 0;
  char dash = 0;
  const bool played = !isByeWeek && std::istringstream(text) >> own >> dash >> other;
  outcome->text = std::string(!played ? "" : own > other ? "W" : own < other ? "L" : "T");
  outcome->color = own > other ? Theme::kGood : own < other ? Theme::kBad : Theme::kMuted;
}

void MatchScheduleElement::setCurrentMatch() {
  Paint(selectedBg, kCurrentText);
  if (const Ref<ScrollView> list = object().GetAbove<ScrollView>()) list->ScrollTo(object());
}

// The outcome is not among the cells, so highlighting a row keeps its win or loss colour.
void MatchScheduleElement::Paint(Color ground, Color text) {
  bgImg->color = ground;
  for (const Ref<Text>& cell : {week, date, time, opponent, place, resultText}) cell->color = text;
}

void CurrentStandingElement::setElementProps(const std::string& tname, const std::string& w,
                                             const std::string& l) {
  TeamBadge::ShowAt(*TeamName, tname);
  win->text = w;
  lose->text = l;
}

void WeekMatchElement::setMatchElementProps(const std::string& tmA, const std::string& tmB,
                                            const std::string& scrTmA, const std::string& scrTmB) {
  TeamBadge::ShowAt(*teamA, tmA);
  TeamBadge::ShowAt(*teamB, tmB);
  scoreTeamA->text = scrTmA;
  scoreTeamB->text = scrTmB;
  // Both scores must start with a number, or std::stoi throws. For 23 and 13 the lead is 10 and
  // only team B is muted; a lead of 0 leaves both white.
  const int lead = std::stoi(scrTmA) - std::stoi(scrTmB);
  teamA->color = scoreTeamA->color = lead < 0 ? Theme::kMuted : Theme::kWhite;
  teamB->color = scoreTeamB->color = lead > 0 ? Theme::kMuted : Theme::kWhite;
}

}  // namespace tevra
