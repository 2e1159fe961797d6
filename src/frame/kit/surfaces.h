// What is looked at but not touched.
#pragma once

#include "frame/kit/theme.h"

namespace tevra {

Widget<Rect> AddRow(Object& parent, float gap = Theme::kGap);
Widget<Rect> AddColumn(Object& parent, float gap = Theme::kGap);
/// Takes up the room that is left in a row or column.
Widget<Rect> AddSpacer(Object& parent);
/// A hairline across a column.
Widget<Image> AddDivider(Object& parent);

/// A plain shape of one colour.
Widget<Image> AddShape(Object& parent, Color color, float radius = 0);
/// The navy panel. Presses do not pass through it.
Widget<Image> AddPanel(Object& parent, std::string name = "Panel");
/// A leaning strip in a colour, such as a team's, darker toward the bottom.
Widget<Image> AddStrip(Object& parent, Color color);
/// Gives a strip another colour.
void SetStripColor(Image& strip, Color color);
/// A line of a list or table: a row with a faint ground, or a golden one.
Widget<Image> AddListRow(Object& parent, bool highlighted = false);
void SetRowHighlighted(Image& row, bool highlighted);

/// A picture by resource name, whole and undistorted. Give it a size; the name may be empty for now.
Widget<Image> AddPicture(Object& parent, const std::string& picture = "");
/// One of UI/Icons, by its last name.
Widget<Image> AddIcon(Object& parent, const std::string& icon, float size = 32);
/// One of UI/Backgrounds, by its last name, over the whole parent. Presses do not pass through it.
Widget<Image> AddBackdrop(Object& parent, const std::string& background = "Field");
/// Darkens the whole parent and keeps presses from what is behind.
Widget<Image> AddDimmer(Object& parent, std::string name = "Dimmer");

Widget<Image> AddSpinner(Object& parent, float size = 56);
/// Gives the track. Set the `fill_amount` of ProgressFill(track).
Widget<Image> AddProgressBar(Object& parent);
Image& ProgressFill(Object& bar);

}  // namespace tevra
