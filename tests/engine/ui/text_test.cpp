/*
 * Measures laid-out text through its character quads, mesh bounds and preferred size. Add makes a
 * new text node on each call, WidthOf measures a string without a limit, and Lines turns the
 * visible quads back into strings. Expected widths are mostly taken from WidthOf rather than
 * written as numbers, so they follow the font in use.
 */
#include "engine/ui/text.h"

#include "engine/core/strings.h"
#include "support/engine_test.h"

namespace tandrel {
namespace {

using testing::ElementsAre;

class TextTest : public EngineTest {
 protected:
  Text& Add(std::string text, Vec2 size, TextStyle style = {}) {
    return Root().AddChild("Text", Centered({0, 0}, size)).Add<Text>(std::move(text), kBlack, style);
  }

  // The box has no size, but the preferred width does not depend on it.
  float WidthOf(std::string text, TextStyle style = {}) {
    return Add(std::move(text), {0, 0}, style).PreferredWidth();
  }

  // The characters that leave a mark, line by line. An ellipsis counts as the one whose place it takes.
  static std::vector<std::string> Lines(Text& text) {
    const std::u32string characters = DecodeUtf8(text.PlainText());
    // Quads and decoded characters share one index, spaces and line breaks included. The strings
    // below would be shifted if the geometry skipped a character.
    const std::span<CharacterQuad> quads = text.RebuildGeometry();
    std::vector<std::string> lines;
    float baseline = 0;
    for (std::size_t i = 0; i < quads.size(); ++i) {
      if (!quads[i].isVisible) continue;
      // A new baseline starts a new line. The check for an empty list comes first because the
      // first baseline may itself be 0.
      if (lines.empty() || quads[i].baseline != baseline) lines.emplace_back();
      baseline = quads[i].baseline;
      lines.back() += EncodeUtf8(characters.substr(i, 1));
    }
    return lines;
  }

  static bool StaysInside(const Text& text) {
    const Rect rect = text.GetNode().LocalRect();
    return rect.Contains(text.MeshBounds().min) && rect.Contains(text.MeshBounds().max);
  }
};

TEST_F(TextTest, CentresCapitalsAndKernsInPixelsAndInWorldUnits) {
  // Dividing by the size lets one set of tolerances serve both scales. Rounding to whole units
  // would go unnoticed at 100 but not at 0.15.
  for (const float size : {100.0f, 0.15f}) {
    const Rect ink = Add("HIH", Vec2{4, 2} * size, {.size = size}).MeshBounds();
    EXPECT_NEAR(ink.Center().x / size, 0, 0.01);
    EXPECT_NEAR(ink.Center().y / size, 0, 0.01);
    EXPECT_NEAR(ink.Height() / size, 0.72, 0.02);
  }
  // The slanted sides of A and V let the pair move closer together than their separate widths.
  EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 0.5f);
}

TEST_F(TextTest, WrapsAtSpacesHyphensAndLineBreaks) {
  // The width just holds "three well-", so the word breaks behind its hyphen. Lines leaves out the
  // spaces, hence "onetwo".
  Text& text = Add("one two  three well-known\nx", {WidthOf("three well-") + 1, 0}, {.wrap = true});
  EXPECT_THAT(Lines(text), ElementsAre("onetwo", "threewell-", "known", "x"));

  const Rect unlimited = text.MeshBounds();
  // The box had no height before, which sets no limit. With exactly the preferred height, the text
  // must neither shrink nor lose a line.
  text.GetNode().SetHeight(text.PreferredHeight());
  EXPECT_NEAR(text.MeshBounds().Height(), unlimited.Height(), 0.01);
  EXPECT_TRUE(StaysInside(text));
}

TEST_F(TextTest, ShrinksBeforeItBreaksAWordAndBreaksBeforeItCutsOff) {
  const float width = WidthOf("HARMONICA");
  Text& text = Add("HARMONICA", {width * 0.7f, 200}, {.wrap = true});
  EXPECT_THAT(Lines(text), ElementsAre("HARMONICA"));
  // The word shrinks to about 0.7 of its width and no further than it has to.
  EXPECT_GT(text.MeshBounds().Width(), width * 0.65f);
  EXPECT_TRUE(StaysInside(text));

  text.GetNode().SetWidth(width * 0.45f);
  const std::vector<std::string> pieces = Lines(text);
  // Too narrow for shrinking to help, the word is broken at full size instead: 1 / 0.45 is about
  // 2.2, so it takes three lines. Fatal on failure, since the pieces are indexed below.
  ASSERT_EQ(pieces.size(), 3);
  EXPECT_EQ(pieces[0] + pieces[1] + pieces[2], "HARMONICA");
  EXPECT_TRUE(StaysInside(text));
}

TEST_F(TextTest, EndsWithAnEllipsisWhereShrinkingDoesNotHelp) {
  for (const bool wrap : {false, true}) {
    Text& text = Add("HHHH HHHH HHHH HHHH HHHH HHHH HHHH", {200, 90}, {.minSize = 36, .wrap = wrap});
    EXPECT_EQ(Lines(text).size(), wrap ? 2 : 1);
    EXPECT_TRUE(StaysInside(text));

    CharacterQuad last;
    // Keeps the last visible quad, which is where the ellipsis stands.
    for (const CharacterQuad& quad : text.RebuildGeometry()) last = quad.isVisible ? quad : last;
    const Vec2 size = last.corners[2] - last.corners[0];
    EXPECT_GT(size.x, 3 * size.y) << "three dots are wide and low";
  }
}

TEST_F(TextTest, ReadsTagsOnlyWhenRich) {
  const std::string marked = "<b>a</b> <color=#ff0000>b</color></b></color> <i> <color=red> 1<2";
  // Closing tags without an opening one disappear, while the unknown tag and the unknown colour
  // stay as plain text, as does the bare "<".
  EXPECT_EQ(Add(marked, {0, 0}, {.isRich = true}).PlainText(), "a b <i> <color=red> 1<2");
  // Plain text keeps its tags as characters. The string is ASCII, so its byte count equals its
  // number of quads.
  EXPECT_EQ(Add(marked, {0, 0}).RebuildGeometry().size(), marked.size());

  const TextStyle medium{.weight = FontWeight::Medium, .isRich = true};
  EXPECT_FLOAT_EQ(WidthOf("<b>word</b>", medium), WidthOf("word"));
  // Closing the bold tag returns to the medium weight of the style, which is narrower than the
  // default.
  EXPECT_LT(WidthOf("<b></b>word", medium), WidthOf("word"));
}

TEST_F(TextTest, ShowsAMarkForBrokenBytesAndUnknownLetters) {
  Text& text = Add("a\xff漢İfi🍎", {0, 0});
  // One quad each for the letter, the broken byte, the two letters after it, f, i and the emoji.
  // The f and i must not merge into one.
  ASSERT_EQ(text.RebuildGeometry().size(), 7);
  for (const CharacterQuad& quad : text.RebuildGeometry()) EXPECT_TRUE(quad.isVisible);

  for (const char* odd : {"", " ", "\n\n", "\u200d", "\u0301e\u0301", "\xf0\x9f", "\t\r"}) {
    // Nothing visible, lone accents and a cut-off sequence still give one quad per decoded
    // character, so indices stay aligned.
    EXPECT_EQ(Add(odd, {1, 1}, {.wrap = true}).RebuildGeometry().size(), DecodeUtf8(odd).size());
  }
}

TEST_F(TextTest, FindsEachCaretPlaceAgain) {
  Text& text = Add("ab cd\n\nçe ", {WidthOf("ab c"), 0}, {.align = TextAlign::Left, .wrap = true});
  // Ten characters have eleven caret places. They include the wrap inside "ab cd", the empty line
  // and the trailing space.
  for (int index = 0; index <= 10; ++index) EXPECT_EQ(text.IndexAt(text.CaretAt(index).Center()), index);
  // Points far outside snap to the nearest end. Up is positive, so this one lies above and to the
  // left.
  EXPECT_EQ(text.IndexAt({-999, 999}), 0);
  EXPECT_EQ(text.IndexAt({999, -999}), 10);
}

TEST_F(TextTest, TellsWhenItsGeometryIsOutOfDate) {
  Text& text = Add("AB", {200, 100});
  // Spoils a corner through the returned span and keeps the old value. The next rebuild must write
  // it afresh, even though no property has changed.
  const Vec2 corner = std::exchange(text.RebuildGeometry()[0].corners[0], Vec2{-500});
  EXPECT_FALSE(text.HavePropertiesChanged());
  EXPECT_EQ(text.RebuildGeometry()[0].corners[0], corner);

  text.GetNode().SetWidth(300);
  EXPECT_TRUE(text.HavePropertiesChanged());
  // Clears the state left by the new width, so the last check depends on SetText alone.
  text.RebuildGeometry();
  text.SetText("ABC");
  EXPECT_TRUE(text.HavePropertiesChanged());
}

}  // namespace
}  // namespace tandrel
