/*
 * Looks up, gathers and empties the lists of players by role, and hands out chasers for the ball's
 * receiver.
 */
#include "field/rig/player_parts.h"

namespace tevra {

PlayerManager::Players* PlayerManager::ListOf(TeamPlayers role) {
  // In the order of the enumeration.
  const std::array lists{&QB, &HB, &FB, &WR, &TE, &LT, &RT, &LG, &RG, &C, &DT, &LB, &DB, &FS, &SS, &DE, &NT};
  const auto index = static_cast<size_t>(role);
  return index < lists.size() ? lists[index] : nullptr;
}

PlayerManager::Players PlayerManager::WithRoles(std::initializer_list<TeamPlayers> roles) {
  Players found;
  // Each role passed must have a list, since the result of ListOf is used without a null check.
  for (const TeamPlayers role : roles) std::ranges::copy(*ListOf(role), std::back_inserter(found));
  return found;
}

void PlayerManager::ClearAllOffence() {
  for (Players* list : {&QB, &HB, &FB, &WR, &TE, &LT, &RT, &LG, &RG, &C}) list->clear();
}

void PlayerManager::ClearAllDefence() {
  for (Players* list : {&DT, &DE, &LB, &DB, &FS, &SS, &NT}) list->clear();
}

void PlayerManager::AddChaser(Object& model) {
  ChaserList.emplace_back(model);
  RigOf(model).playerMovement_AI->AmISelected = true;
}

Ref<Object> PlayerManager::RandomChaser() {
  // Of three chasers, two draws remove two; the third is then returned every time and stays
  // listed.
  if (ChaserList.size() < 2) return ChaserList.empty() ? nullptr : ChaserList.front();
  const auto drawn = ChaserList.begin() + RandomInt(0, static_cast<int>(ChaserList.size()));
  // Copied before the erase, which invalidates the iterator.
  const Ref<Object> chaser = *drawn;
  ChaserList.erase(drawn);
  return chaser;
}

}  // namespace tevra
