#pragma once

#include "frame/records/match_tables.h"
#include "platform/ui.h"

namespace tevra {

const GameVariableData::TevraTeams& TeamLists();
/// A team of the selected level or of its play-offs, by its name as it stands or in capitals. Null when there
/// is none.
const GameVariableData::TeamRow* FindSeasonTeam(const std::string& name);

/// Wherever a season screen names a team: shows it on whichever of these parts the widget has.
class TeamBadge : public Component {
 public:
  /// For the badge that a name belongs to.
  static void ShowAt(Text& name, const std::string& team) { name.object().GetAbove<TeamBadge>()->Show(team); }
  void Show(const std::string& team);

  Ref<Text> name;
  Ref<Image> logo;
  Ref<Image> helmet;
  /// These take the team's first and second colours.
  Ref<Image> ground;
  Ref<Image> trim;
  Ref<Text> division;
  /// Shown only for the user's team.
  Ref<Object> userMark;
};

}  // namespace tevra
