/*
 * Samples a table of timed keys by blending the two around the asked time.
 */
#include "field/cutscenes/script.h"

#include <algorithm>

namespace tevra {

std::vector<float> ValuesAt(const CutSceneScript::KeyRows& keys, float time) {
  const auto later = std::ranges::upper_bound(keys, time, {}, [](const auto& key) { return key.at(0); });
  const auto index = static_cast<size_t>(later - keys.begin());
  const std::vector<float>& from = keys.at(index == 0 ? 0 : index - 1);
  const std::vector<float>& to = later == keys.end() ? from : *later;
  // With keys at 2 and 4, time 3 gives 0.5. Before the first key or after the last, both ends are
  // one row.
  const float share = &from == &to ? 0 : (time - from[0]) / (to[0] - from[0]);
  std::vector<float> values(from.size() - 1);
  for (size_t i = 0; i < values.size(); ++i) values[i] = Lerp(from[i + 1], to.at(i + 1), share);
  return values;
}

}  // namespace tevra
