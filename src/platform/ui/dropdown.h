#pragma once

#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace tevra::platform {

/// One choice out of a list that opens over everything else.
class Dropdown : public Button {
 public:
  std::vector<std::string> options;
  /// Writing `value` changes the choice without calling `on_changed`; SetValue calls it if that is a change.
  int value = 0;
  void SetValue(int index);
  std::function<void(int)> on_changed;
  /// The chosen option, or nothing when `value` names none.
  std::string Chosen() const;

  /// What a row of the open list calls.
  void Choose(int index);
  void Close();
  /// Empty while the list is closed.
  Ref<Object> OpenRow(int index) const;

  Ref<Text> caption;
  float row_height = 48;
  /// Fills the open list, which has been given its place, with a row for each option.
  std::function<void(Dropdown&, Object& list)> build_list;
  /// The parent of those rows, which `build_list` sets.
  Ref<Object> rows;

  void Present(Appearance& appearance) override;
  void OnClick(const PointerEvent& event) override;
  std::string_view Kind() const override { return "dropdown"; }

 private:
  void OnDisable() override { Close(); }

  Ref<Object> popup_;
};

}  // namespace tevra::platform
