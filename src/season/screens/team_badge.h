#pragma once

#include "frame/records/match_tables.h"
#include "platform/ui.h"

namespace tevra {

/// A team of the selected level or of its play-offs, whatever the case of the name. Null when there is none.
const GameVariableData::TeamRow* FindSeasonTeam(const std::string& name);

/// Wherever a season screen names a team: shows it on whichever of these parts the widget has.
class TeamBadge : public Component {
 public:
  void Show(const std::string& team);

  Ref<Text> name;
  Ref<Image> logo;
  Ref<Image> helmet;
  /// Takes the team's colour.
  Ref<Image> ground;
  /// Wins and losses in the league.
  Ref<Text> record;
  /// Shown only for the user's team.
  Ref<Object> userMark;
};

}  // namespace tevra
