/*
 * Builds a four-option question: strikes the families that the defence could draw, keeps the first
 * distinct ones left and writes the answer over one.
 */
#include "match/rules/question.h"

namespace tevra {

std::optional<QuestionData> MakeQuestion(std::vector<std::string> all_families,
                                         const WeightedFamilies& drawn_from, const std::string& answer,
                                         int slot) {
  std::vector<std::string> options;
  for (const auto& row : drawn_from) std::erase(all_families, row.CoverName);
  for (std::string& family : all_families) {
    const bool repeated = family == answer || std::ranges::count(options, family) > 0;
    if (!repeated) options.push_back(std::move(family));
  }
  if (options.size() < kOptionCount) return std::nullopt;

  options.resize(kOptionCount);
  // Replaces an option, so the count stays four. A slot outside 0 to 3 throws.
  options.at(slot) = answer;
  return QuestionData{"What is the Coverage ?", std::move(options), answer};
}

}  // namespace tevra
