#pragma once

#include <optional>
#include <string>
#include <vector>

#include "match/rules/coverage_choice.h"

namespace tevra {

inline constexpr int kOptionCount = 4;

struct QuestionData {
  std::string QuestionStatement;
  std::vector<std::string> AllOptions;
  std::string CorrentAnswer;
};

/// The answer stands at `slot`. The other options are the first families that the defence could not have
/// drawn, so all four differ. Empty when too few of those are left.
std::optional<QuestionData> MakeQuestion(std::vector<std::string> all_families,
                                         const WeightedFamilies& drawn_from, const std::string& answer,
                                         int slot);

}  // namespace tevra
