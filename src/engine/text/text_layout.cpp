/*
 * Lays out one text in a rectangle. The constructor reads and shapes the characters once; fitting
 * then picks a font size and lines, cuts off what has no room, and places a quad for each shown
 * character, in that order, as each step uses the results of the one before. Shapes and line
 * widths stay in ems and are multiplied by the font size only when placed, so trying another size
 * needs no new shaping. Caret and hit testing read the chosen lines, so they need a fitted
 * rectangle first.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/common.hpp>

namespace tandrel {
namespace {

// In ems: from one baseline to the next, and the room of a single line, with its capitals in the middle.
constexpr float kLineDistance = 1.25f;
constexpr float kLineHeight = 1.1f;

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
// A text must fit a rectangle of its own preferred size, whatever rounding did to that.
constexpr float kTolerance = 1.0001f;
// Each step halves the range, so ten leave about a thousandth of it: between 10 and 20 the result
// is within 0.01 of the limit.
constexpr int kShrinkingSteps = 10;

float WidestOf(const std::vector<TextLine>& lines) {
  return std::ranges::max(lines, {}, &TextLine::width).width;
}

// The share of the spare room that lies before the text.
float ShareBefore(TextAlign align) {
  return align == TextAlign::Left ? 0 : align == TextAlign::Center ? 0.5f : 1;
}

float ShareBefore(VerticalAlign align) {
  return align == VerticalAlign::Top ? 0 : align == VerticalAlign::Middle ? 0.5f : 1;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style)
    : style(style), characters(ReadCharacters(text, style.weight == FontWeight::Bold, style.isRich)) {
  ShapeCharacters(characters);
}

bool TextLayout::FitInto(const Rect& newRect) {
  // There are no lines only before the first call, since breaking gives at least one, so the first
  // call does the work whatever the rectangle.
  if (!lines.empty() && rect == newRect) return false;
  rect = newRect;
  ChooseLines();
  CutOffOverflow();
  PlaceCharacters();
  return true;
}

float TextLayout::PreferredWidth() const {
  return WidestOf(BreakLines(characters, kUnlimited, Wrapping::None)) * style.size;
}

float TextLayout::PreferredHeight() const {
  const Wrapping wrapping = style.wrap ? Wrapping::Anywhere : Wrapping::None;
  // Depends on the width of the rectangle fitted last, but on the style's full size, not on the
  // shrunken one.
  return HeightOf(BreakLines(characters, RoomAt(style.size).x, wrapping).size()) * style.size;
}

// An index on the break between two lines belongs to the earlier one, and the caret stops at that
// line's end. If "ab" ends at 2 and the next line begins at 3, index 2 is after 'b' and index 3
// starts the next line.
Rect TextLayout::CaretAt(int index) const {
  std::size_t line = 0;
  while (line + 1 < lines.size() && lines[line + 1].begin <= index) ++line;
  Vec2 middle = StartOf(line) + Vec2{0, kCapHeight / 2 * fontSize};
  for (int i = lines[line].begin; i < std::min(index, lines[line].end); ++i) {
    middle.x += characters[i].shape.advance * fontSize;
  }
  return Rect::Around(middle, {0, kLineHeight * fontSize});
}

int TextLayout::IndexAt(Vec2 point) const {
  // Measured to the middle of the capitals, the same height at which the caret is centred.
  const auto distanceTo = [&](std::size_t line) {
    return std::abs(StartOf(line).y + kCapHeight / 2 * fontSize - point.y);
  };
  std::size_t line = 0;
  while (line + 1 < lines.size() && distanceTo(line + 1) < distanceTo(line)) ++line;

  int index = lines[line].begin;
  for (float x = StartOf(line).x; index < lines[line].end; ++index) {
    const float advance = characters[index].shape.advance * fontSize;
    // The nearer edge wins: on a letter 10 wide, a point at 4 lands before it and one at 6 after
    // it.
    if (point.x < x + advance / 2) break;
    x += advance;
  }
  return index;
}

Vec2 TextLayout::RoomAt(float size) const {
  // A side of zero or less means no limit. Otherwise it is turned into ems: a width of 100 at size
  // 20 has room for 5.
  const auto room = [&](float side) { return side > 0 && size > 0 ? side * kTolerance / size : kUnlimited; };
  return {room(rect.Width()), room(rect.Height())};
}

float TextLayout::HeightOf(std::size_t lineCount) const {
  // Needs at least one line, as the unsigned count would wrap below zero. Three lines at a spacing
  // of 1 take 1.1 + 2 * 1.25 = 3.6 ems.
  return kLineHeight + static_cast<float>(lineCount - 1) * kLineDistance * style.lineSpacing;
}

bool TextLayout::Fits(float size, Wrapping wrapping) const {
  const Vec2 room = RoomAt(size);
  const std::vector<TextLine> broken = BreakLines(characters, room.x, wrapping);
  return WidestOf(broken) <= room.x && HeightOf(broken.size()) <= room.y;
}

float TextLayout::LargestSize(float minSize, Wrapping wrapping) const {
  if (Fits(style.size, wrapping)) return style.size;
  // Never tested itself: if nothing larger fits, this size is returned anyway, and the overflow is
  // cut off afterwards.
  float fitting = minSize;
  float tooLarge = style.size;
  for (int step = 0; step < kShrinkingSteps; ++step) {
    const float size = (fitting + tooLarge) / 2;
    (Fits(size, wrapping) ? fitting : tooLarge) = size;
  }
  return fitting;
}

void TextLayout::ChooseLines() {
  // Without a minimum the text may shrink to half its size. A minimum above the style's size is
  // lowered to it, so the search range is never reversed.
  const float minSize = style.minSize > 0 ? std::min(style.minSize, style.size) : style.size / 2;
  Wrapping wrapping = Wrapping::None;
  // Words are split only if keeping them whole fails even at the smallest size.
  if (style.wrap)
    wrapping = Fits(minSize, Wrapping::BetweenWords) ? Wrapping::BetweenWords : Wrapping::Anywhere;
  fontSize = LargestSize(minSize, wrapping);
  lines = BreakLines(characters, RoomAt(fontSize).x, wrapping);
}

void TextLayout::CutOffOverflow() {
  const Vec2 room = RoomAt(fontSize);
  const std::size_t allLines = lines.size();
  while (lines.size() > 1 && HeightOf(lines.size()) > room.y) lines.pop_back();
  for (TextLine& line : lines) {
    // In both cases a character remains at the line's new end, either dropped for width or left
    // over from the removed lines, so the ellipsis has a valid index to take.
    if (line.width > room.x || (&line == &lines.back() && lines.size() < allLines)) {
      EndWithEllipsis(line, characters, room.x, Ellipsis().advance);
    }
  }
}

void TextLayout::PlaceCharacters() {
  // One entry for each character, shown or not, so that an index means the same in all three
  // lists.
  quads.assign(characters.size(), {});
  marks.assign(characters.size(), {});
  bounds = {};
  for (std::size_t number = 0; number < lines.size(); ++number) {
    const TextLine& line = lines[number];
    Vec2 pen = StartOf(number);
    for (int i = line.begin; i < line.end; ++i) {
      Place(i, characters[i].shape, pen);
      pen.x += characters[i].shape.advance * fontSize;
    }
    if (line.hasEllipsis) Place(line.end, Ellipsis(), pen);
  }
}

void TextLayout::Place(int index, const ShapedGlyph& shape, Vec2 pen) {
  const Rect ink{pen + shape.bounds.min * fontSize, pen + shape.bounds.max * fontSize};
  quads[index] = {.isVisible = !ink.IsEmpty(),
                  .baseline = pen.y,
                  .corners = {ink.min, {ink.min.x, ink.max.y}, ink.max, {ink.max.x, ink.min.y}}};
  // An ellipsis takes the colour of the character it replaces.
  marks[index] = {shape.glyph, characters[index].color};
  if (ink.IsEmpty()) return;
  // The first ink replaces the empty rectangle, whose corners would otherwise be merged in.
  bounds = bounds.IsEmpty() ? ink : Rect{glm::min(bounds.min, ink.min), glm::max(bounds.max, ink.max)};
}

Vec2 TextLayout::StartOf(std::size_t line) const {
  // Negative when the text is larger than the rectangle; centred text then sticks out equally on
  // both sides.
  const Vec2 spare = rect.Size() - Vec2{lines[line].width, HeightOf(lines.size())} * fontSize;
  // Y points up. The first baseline lies 1.1 - 0.2 = 0.9 ems below the top, which leaves 0.2 above
  // the capitals and 0.2 under the baseline.
  const float top = rect.max.y - spare.y * ShareBefore(style.verticalAlign);
  return {rect.min.x + spare.x * ShareBefore(style.align),
          top - (HeightOf(line + 1) - (kLineHeight - kCapHeight) / 2) * fontSize};
}

ShapedGlyph TextLayout::Ellipsis() const {
  // Follows the style's weight, not the bold tags. One code point gives one entry, so `front` has
  // something to return.
  return Shape(style.weight == FontWeight::Bold ? FontFace::Bold : FontFace::Medium, U"…").front();
}

}  // namespace tandrel
