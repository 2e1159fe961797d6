#pragma once

#include "frame/kit/theme.h"

namespace tevra {

/// Condensed capitals: a screen's title, and a heading, name or score.
Widget<Text> AddTitle(Object& parent, std::string text);
Widget<Text> AddHeading(Object& parent, std::string text);
/// One line for reading, plain or bold.
Widget<Text> AddLabel(Object& parent, std::string text);
Widget<Text> AddBoldLabel(Object& parent, std::string text);
/// Wraps.
Widget<Text> AddParagraph(Object& parent, std::string text);
/// Small and muted.
Widget<Text> AddCaption(Object& parent, std::string text);
/// Small, gold and widely spaced: the line above a heading, or the head of a table's column.
Widget<Text> AddOverline(Object& parent, std::string text);

}  // namespace tevra
