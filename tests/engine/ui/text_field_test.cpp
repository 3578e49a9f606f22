/*
 * Types into a text field through simulated keystrokes and taps, then checks the text, the focus
 * and the caret. AddField attaches the field to the fixture's text, placeholder and caret and taps
 * it, so tests start with the focus set. Type sends a whole string as one keystroke, Hit sends
 * several keys within one frame, and both run a frame to have them handled.
 */
#include "engine/ui/text_field.h"

#include "support/ui_test.h"

namespace tandrel {
namespace {

using testing::ElementsAre;

class TextFieldTest : public UiTest {
 protected:
  TextField& AddField(TextField::Settings settings) {
    // Wrapping has to agree with the field's settings, since the style belongs to the text and not
    // to the field.
    text.SetStyle(
        {.align = TextAlign::Left, .verticalAlign = VerticalAlign::Top, .wrap = settings.isMultiline});
    auto& field = window.Add<TextField>(TextField::View{text, placeholder, caret}, settings);
    Tap({0, 0});
    return field;
  }

  void Type(std::string typed) {
    input.keystrokes.push_back({.text = std::move(typed)});
    RunFrames();
  }
  void Hit(std::initializer_list<EditKey> keys) {
    for (const EditKey key : keys) input.keystrokes.push_back({key, {}});
    RunFrames();
  }

  Node& window = canvas.AddChild("name", Centered({0, 0}, {400, 160}));
  Text& text = window.AddChild("text", Fill()).Add<Text>();
  Text& placeholder = window.AddChild("placeholder", Fill()).Add<Text>("Your name");
  Node& caret = window.AddChild("caret", Centered({0, 0}, {4, 0}));
};

TEST_F(TextFieldTest, EditsByCharactersWithinTheLimit) {
  using enum EditKey;
  TextField& field = AddField({.characterLimit = 6});
  std::vector<std::string> submitted;
  field.onSubmit.Subscribe(field, [&] { submitted.push_back(field.GetText()); });
  // On an empty field these keys have nothing to act on and must do no harm.
  Hit({Backspace, Delete, Left});
  // The tab, the line break and the delete character are dropped, leaving three letters. Each
  // takes two bytes, so the limit of six would already be reached if bytes were counted.
  Type("çğ\t\n\x7fş");
  EXPECT_EQ(field.GetText(), "çğş");
  EXPECT_FALSE(placeholder.GetNode().IsActive());
  // Left puts the caret before the last letter, and Backspace then removes the middle one.
  Hit({Left, Backspace});
  EXPECT_EQ(field.GetText(), "çş");
  // Two of six places are taken, so the first four letters go in at the caret and the rest are cut
  // off.
  Type("İÖÜıéà");
  Type("x");
  EXPECT_EQ(field.GetText(), "çİÖÜış");
  // Delete removes the first letter, Right does nothing at the end, and Backspace removes the last
  // letter before Enter submits.
  Hit({Home, Delete, End, Right, Backspace, Enter});
  EXPECT_THAT(submitted, ElementsAre("İÖÜı"));
  field.SetText("");
  EXPECT_EQ(field.GetText(), "");
  EXPECT_TRUE(placeholder.GetNode().IsActive());
}

TEST_F(TextFieldTest, TapsPlaceTheCaretAndMoveTheKeyboard) {
  TextField& field = AddField({});
  Type("mango");
  // The text fills a window at the centre of the canvas, so a point in the text also serves as a
  // place to tap.
  Tap(text.CaretAt(2).Center());
  Type("-");
  EXPECT_TRUE(caret.IsActive());
  Tap({0, 500});
  Type("lost");
  EXPECT_FALSE(caret.IsActive());

  // Focus sets the caret at the end: it was last behind the dash, yet the mark lands after
  // "mango".
  field.Focus();
  Type("!");
  field.SetInteractable(false);
  Type("lost");
  EXPECT_FALSE(field.HasFocus());
  EXPECT_EQ(field.GetText(), "ma-ngo!");
}

TEST_F(TextFieldTest, ArrowsMoveBetweenLines) {
  using enum EditKey;
  TextField& field = AddField({.isMultiline = true});
  Type("aaa\r\naaa");
  // The pasted "\r\n" counts as one line break. Enter opens a third line, and the arrows then lead
  // to the second line, one letter to the right, and up to the first line at the same column.
  Hit({Enter, Up, Right, Up});
  Type("1");
  Hit({Down, End});
  Type("2");
  EXPECT_EQ(field.GetText(), "a1aa\naaa2\n");
}

class LongTextTest : public TextFieldTest, public testing::WithParamInterface<bool> {};

// Fills the field with 25 + 35 * 5 = 200 characters, far more than fit, with and without line
// wrapping.
TEST_P(LongTextTest, SlidesAtFullSizeToKeepTheCaretInView) {
  AddField({.isMultiline = GetParam()});
  const auto expectCaretInViewAt = [this](int index) {
    // Slightly less than half, so that a caret touching the edge is not failed by rounding.
    const Vec2 half = caret.Size() * 0.49f;
    EXPECT_TRUE(window.LocalRect().Contains(caret.LocalPosition() + half)) << index;
    EXPECT_TRUE(window.LocalRect().Contains(caret.LocalPosition() - half)) << index;
    // Ties the caret node to the place in the text it stands for, so sliding only one of them is
    // noticed.
    const Vec2 inText = text.GetNode().WorldTransform()(text.CaretAt(index).Center());
    EXPECT_LT(Length(inText - caret.WorldPosition()), 2.5f) << index;
  };
  const float lineHeight = caret.Height();
  Type(std::string(25, 'w'));
  for (int i = 0; i < 35; ++i) Type(" word");
  expectCaretInViewAt(200);
  // The caret is as high as a line, so an unchanged height shows that the text was not shrunk to
  // fit.
  EXPECT_FLOAT_EQ(caret.Height(), lineHeight);
  Hit({EditKey::Home});
  expectCaretInViewAt(0);
}

INSTANTIATE_TEST_SUITE_P(SingleLineAndMultiline, LongTextTest, testing::Bool());

}  // namespace
}  // namespace tandrel
