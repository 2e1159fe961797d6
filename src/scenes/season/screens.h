// The builders of the season's screens, and the widgets that they share.
#pragma once

#include "frame/kit.h"
#include "frontend/ui_manager.h"
#include "scenes/menu/menu.h"
#include "season/screens/team_badge.h"

namespace tevra {

class PlayOffUIManager;
class SeasonScheduleScreen;
class StandingsPage;

void BuildSetUpScreen(const MenuParts& menu);
void BuildTeamScreen(const MenuParts& menu);
void BuildScheduleScreen(const MenuParts& menu);
/// After the schedule screen, whose buttons it shares.
void BuildStandingsScreen(const MenuParts& menu);
void BuildPlayOffPage(StandingsPage& page, Object& parent, UIManager& ui);
void BuildSeasonNotices(StandingsPage& page, Object& parent, UIManager& ui);

/// Each fills its parent. The wild-card panel is the first stage at All Pro.
PlayOffUIManager& AddStagePanel(Object& parent, int stage);
PlayOffUIManager& AddWildCardPanel(Object& parent);

void RegisterTeamRow();
void RegisterScheduleRow();
void RegisterStandingsRows();

/// Room for the quarterback, who stands in its middle.
Widget<Rect> AddStage(Object& parent, const Showpiece& quarterback);
/// For a screen whose component is made after its header.
Widget<Button> GiveBackButton(const Header& header, Action on_back);
/// A row in the team's colour with its logo, division and name.
Widget<TeamBadge> AddTeamBanner(Object& parent);
/// A line along the parent's foot, for a badge's `trim`.
Widget<Image> AddTrim(Object& parent);
/// A golden edge around the parent, for a badge's `userMark`.
Widget<Image> AddUserMark(Object& parent, float radius);
/// Win and Lose, under --developer only.
void AddFixedResultButtons(Object& row, SeasonScheduleScreen& schedule);

}  // namespace tevra
