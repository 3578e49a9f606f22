/*
 * Checks drawing at three levels: which texts are visible and in what order, how pictures are
 * rastered and packed into the atlas, and which colours end up on a surface. Scenes are built on
 * one canvas and turned into a draw list by a frame builder, or drawn by a renderer onto a small
 * software surface. The picture cache is also tested alone, since its rasters come from other
 * threads and have to be awaited and stored before they can be used.
 */
#include <SDL.h>

#include "engine/core/random.h"
#include "engine/draw/frame_builder.h"
#include "engine/draw/renderer.h"
#include "engine/scene/camera.h"
#include "engine/text/font.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/shapes.h"
#include "engine/ui/text.h"
#include "support/engine_test.h"

namespace tandrel {
namespace {

using testing::ElementsAre;

constexpr Rect kFullSize{{0, 0}, {1080, 2340}};

class DrawingTest : public EngineTest {
 protected:
  static Node& AddLabel(Node& parent, const std::string& text, Vec2 position = {0, 0}) {
    Node& node = parent.AddChild(text, Centered(position, {200, 60}));
    node.Add<Text>(text);
    return node;
  }

  // Lists the texts in the order in which they are drawn, the rearmost first.
  static std::vector<std::string> Labels() {
    std::vector<std::string> labels;
    for (const Text* text : VisibleTexts()) labels.push_back(text->GetText());
    return labels;
  }

  Node& canvas = AddCanvas(Root(), "Canvas", CanvasKind::Screen, 10);
  FrameBuilder builder;
  DrawList list;
};

TEST_F(DrawingTest, OrdersBySortingOrderAndThenByHierarchy) {
  Node& lifted = AddLabel(canvas, "lifted");
  // 30 exceeds even the order of the "Above" canvas, so this node leaves its place in the
  // hierarchy and takes its child along.
  lifted.SetSortingOrder(30);
  AddLabel(lifted, "its child");
  AddLabel(AddLabel(canvas, "parent"), "child");
  AddLabel(canvas, "sibling");
  AddLabel(AddCanvas(Root(), "Above", CanvasKind::System, 20), "above");
  AddLabel(AddCanvas(Root(), "Below", CanvasKind::Screen, 0), "below");
  EXPECT_THAT(Labels(), ElementsAre("below", "parent", "child", "sibling", "above", "lifted", "its child"));
}

TEST_F(DrawingTest, LeavesOutWhatCannotBeSeen) {
  AddLabel(canvas, "covered");
  // Comes after "covered" and before the other labels, so it can hide only that one. The others
  // each need a reason of their own to be left out.
  Panel& cover = canvas.AddChild("Cover", Fill()).Add<Panel>();
  AddLabel(Root(), "on no canvas");
  AddLabel(canvas, "inactive").SetActive(false);
  // The label is 200 wide and spans 600 to 800 from the centre, while the screen ends at 540.
  AddLabel(canvas, "off the screen", {700, 0});
  AddLabel(canvas, "  ");
  // Parent() leads back to the outer label, so the group fades both it and the label below it.
  AddLabel(AddLabel(canvas, "faded"), "under a faded one").Parent()->Add<CanvasGroup>(0);
  AddLabel(AddLabel(canvas, "shrunk"), "under a shrunk one").Parent()->SetScale(0);
  // The window reaches 150 up from its centre. A label 60 high at 150 spans 120 to 180 and is
  // partly inside; at 200 it starts at 170 and is wholly outside.
  Node& window = canvas.AddChild("Window", Centered({0, 0}, {300, 300}));
  window.Add<Mask>();
  AddLabel(window, "half masked", {0, 150});
  AddLabel(window, "masked", {0, 200});

  EXPECT_THAT(Labels(), ElementsAre("half masked"));
  // A cover that lets something through no longer hides what is behind it.
  cover.SetAlpha(0.9f);
  EXPECT_THAT(Labels(), ElementsAre("covered", "half masked"));
}

TEST_F(DrawingTest, AGrowingPictureNeedsFewRasters) {
  Node& node = canvas.AddChild("Growing");
  node.Add<Image>(Sprite::Art("confetti"));
  node.Add<Panel>(kWhite, PanelStyle{.radius = kFullyRound});
  // A raster for each size would make 200 of them, 100 for each of the two pictures.
  for (int size = 100; size < 200; ++size) {
    node.SetSize(Vec2{static_cast<float>(size)});
    builder.Build(kFullSize, list);
  }
  // Uploads pile up until they are taken, so this counts the rasters of all 100 frames.
  EXPECT_LT(builder.GetAtlas().TakeUploads().size(), 14);
}

TEST_F(DrawingTest, DrawsEverythingWhenPicturesOutgrowTheAtlas) {
  const std::vector<std::string> names{"icon_plus", "icon_close", "icon_gear", "icon_play", "icon_lock"};
  for (const std::string& name : names) canvas.AddChild(name, Fill()).Add<Image>(Sprite::Art(name));
  builder.Build(kFullSize, list);
  // Four corners for each picture, so none has been dropped for want of room.
  EXPECT_EQ(list.vertices.size(), names.size() * 4);

  const Rect atlas{{0, 0}, builder.GetAtlas().Size()};
  std::vector<Rect> taken;
  for (const auto& [position, bitmap] : builder.GetAtlas().TakeUploads()) {
    const Rect place{position, position + bitmap.size};
    // A rectangle that equals its own intersection with the atlas lies wholly inside it.
    EXPECT_EQ(place.Intersection(atlas), place);
    for (const Rect& other : taken) EXPECT_TRUE(place.Intersection(other).IsEmpty());
    taken.push_back(place);
  }
  EXPECT_GT(taken.size(), names.size());

  // The same scene again must find its pictures in the atlas, not raster them anew in each frame.
  builder.Build(kFullSize, list);
  EXPECT_TRUE(builder.GetAtlas().TakeUploads().empty());
}

TEST_F(DrawingTest, PacksAMixOfTallAndFlatPicturesIntoMostOfTheAtlas) {
  Atlas atlas({512, 512});
  // The fixed seed gives the same sizes in each run, so the share that gets filled can be compared
  // with a limit.
  Random random(3);
  std::vector<Rect> taken;
  float filled = 0;
  for (int attempt = 0; attempt < 400; ++attempt) {
    const bool isTall = attempt % 2 == 0;
    const Vec2i size{random.Between(4, isTall ? 40 : 120), random.Between(4, isTall ? 120 : 40)};
    const std::optional<Vec2i> place = atlas.Add(Bitmap(size));
    // A picture that finds no room does not end the test, as a smaller one may still fit into a
    // gap.
    if (!place) continue;
    const Rect rect{*place, *place + size};
    EXPECT_EQ(rect.Intersection({{0, 0}, {512, 512}}), rect);
    for (const Rect& other : taken) ASSERT_TRUE(rect.Intersection(other).IsEmpty());
    taken.push_back(rect);
    filled += rect.Width() * rect.Height();
  }
  // The pictures do not overlap, so their areas add up to the part of the atlas in use.
  EXPECT_GT(filled / (512 * 512), 0.8f);
  EXPECT_EQ(atlas.TakeUploads().size(), taken.size());
}

// Pictures are rasterised on other threads, and a frame asks again until they are in.
TEST_F(DrawingTest, APictureIsReadyOnceItsRasterHasComeBack) {
  PictureCache cache;
  cache.Reset({1024, 1024}, 1);
  const Glyph letter = Shape(FontFace::Bold, U"Q").front().glyph;
  // Each call is both the request and the question: the first one orders the raster, a later one
  // finds it.
  const std::function<bool()> isReady[] = {
      [&] { return cache.SpriteAt(Sprite::Art("star"), 100) != nullptr; },
      [&] { return cache.SpriteAt(Sprite::Emoji("🍎"), 60) != nullptr; },
      [&] { return cache.GlyphAt(letter, 40) != nullptr; },
      [&] { return cache.ShapeAt({.radius = 20, .blur = 8}, 1).has_value(); },
  };
  for (const auto& ask : isReady) {
    EXPECT_FALSE(ask());
    EXPECT_TRUE(cache.HasPending());
    // The order matters: first wait until the workers are done, then put their results into the
    // atlas. StoreFinished tells whether anything was stored.
    cache.AwaitPending(RasterWorkers::Clock::time_point::max());
    EXPECT_TRUE(cache.StoreFinished());
    EXPECT_TRUE(ask());
    EXPECT_FALSE(cache.HasPending());
  }
  EXPECT_FALSE(cache.IsFull());
}

TEST_F(DrawingTest, AnotherSizeStandsInUntilTheRightOneIsReady) {
  PictureCache cache;
  cache.Reset({1024, 1024}, 1);
  const Sprite star = Sprite::Art("star");
  const auto awaitAll = [&] {
    cache.AwaitPending(RasterWorkers::Clock::time_point::max());
    cache.StoreFinished();
  };
  cache.SpriteAt(star, 100);
  awaitAll();
  const AtlasPicture* large = cache.SpriteAt(star, 100);
  EXPECT_EQ(cache.SpriteAt(star, 50), large) << "a larger picture shrinks";
  awaitAll();
  const AtlasPicture* small = cache.SpriteAt(star, 50);
  EXPECT_NE(small, large);
  // This orders a raster for 200, which is the work still on its way when the cache is reset
  // below.
  EXPECT_EQ(cache.SpriteAt(star, 200), large) << "the nearest size, when there is no larger one";

  // What was on its way for the old atlas never lands in the new one.
  cache.AwaitPending(RasterWorkers::Clock::now());
  cache.Reset({1024, 1024}, 1);
  cache.AwaitPending(RasterWorkers::Clock::time_point::max());
  // Even after a full wait there is nothing to store, since the result belongs to the atlas from
  // before the reset.
  EXPECT_FALSE(cache.StoreFinished());
  EXPECT_EQ(cache.SpriteAt(star, 200), nullptr);
  EXPECT_EQ(cache.GetAtlas().TakeUploads().size(), 1) << "only the block of white";
}

TEST_F(DrawingTest, ReportsAMissingPictureOnce) {
  canvas.AddChild("Art", Fill()).Add<Image>(Sprite::Art("../nothing"));
  canvas.AddChild("Emoji", Fill()).Add<Image>(Sprite::Emoji("q"));
  builder.Build(kFullSize, list);
  builder.Build(kFullSize, list);
  EXPECT_TRUE(list.vertices.empty());
  // One line for each of the two pictures, although both builds asked for them.
  EXPECT_EQ(log.Lines(LogType::Error).size(), 2);
}

// A tenth of the screen's size, with a bar of 46 pixels on either side.
class RendererTest : public DrawingTest {
 protected:
  // At an offset from the screen's centre, in logical pixels.
  std::uint32_t ColorAt(Vec2 offset) const {
    // Ten logical pixels make one on the surface, whose centre is at (100, 117) and whose y runs
    // downwards. An offset of (234, 702) becomes (123, 46) once the fractions are cut off. The
    // alpha byte is masked out of the result.
    const Vec2i pixel{100 + offset.x / 10, 117 - offset.y / 10};
    return static_cast<const std::uint32_t*>(surface->pixels)[pixel.y * surface->w + pixel.x] & 0xffffff;
  }

  // Members are destroyed in reverse order, so the surface must stand before the SDL renderer that
  // draws on it, and that one before the Renderer that refers to it.
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface{
      SDL_CreateRGBSurfaceWithFormat(0, 200, 234, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface};
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> target{
      SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer};
  Renderer renderer{*target};
};

TEST_F(RendererTest, PutsPixelsWhereTheSceneSays) {
  Root().AddChild("Camera").Add<Camera>();
  Node& world = AddCanvas(Root(), "World", CanvasKind::World, 0);
  world.AddChild("Wider than the screen", Centered({0, 0}, {20, 20})).Add<Panel>(kWhite);
  // The expected offset of (234, 702) follows from 234 logical pixels to a world unit: 1 * 234 and
  // 3 * 234.
  world.AddChild("Tile", Centered({1, 3}, {1, 1})).Add<Panel>(Color::Hex(0x00ff00));
  Node& window = canvas.AddChild("Window", Centered({0, -600}, {400, 400}));
  window.Add<Mask>();
  // The disc's centre is at (200, -600) on the screen and its radius is 300, while the mask ends
  // at x = 200. So (250, -600) is in the disc but not in the mask, and (-80, -420) is in the mask
  // but about 333 from the disc's centre.
  window.AddChild("Disc", Centered({200, 0}, {600, 600}))
      .Add<Panel>(Color::Hex(0xff0000), PanelStyle{.radius = kFullyRound});
  renderer.Present();

  EXPECT_EQ(ColorAt({234, 702}), 0x00ff00);
  EXPECT_EQ(ColorAt({100, -600}), 0xff0000);
  EXPECT_EQ(ColorAt({250, -600}), 0xffffff) << "beyond the mask";
  EXPECT_EQ(ColorAt({-80, -420}), 0xffffff) << "beyond the round edge";
  // The screen ends 540 from its centre, so 520 is still inside and 560 is in the bar.
  EXPECT_EQ(ColorAt({520, 0}), 0xffffff);
  EXPECT_NE(ColorAt({560, 0}), 0xffffff) << "the bar beside the screen";
}

TEST_F(RendererTest, AWindowMakesItsTextureBeforeDrawingFromIt) {
  Renderer window(*target, {.first = std::chrono::seconds(0)});
  EXPECT_TRUE(window.Present());
  canvas.AddChild("Disc", Centered({0, 0}, {600, 600}))
      .Add<Panel>(Color::Hex(0xff0000), PanelStyle{.radius = kFullyRound});

  EXPECT_TRUE(window.Present());
  EXPECT_NE(ColorAt({0, 0}), 0xff0000) << "the frame that makes the texture";
  EXPECT_TRUE(window.Present());
  EXPECT_EQ(ColorAt({0, 0}), 0xff0000);
  // The disc took two frames, one for its texture and one to show it. Only then is nothing left to
  // do.
  EXPECT_FALSE(window.Present());
}

TEST_F(RendererTest, DrawsOnlyWhenSomethingHasChanged) {
  Node& label = AddLabel(canvas, "Hello");
  EXPECT_TRUE(renderer.Present());
  EXPECT_FALSE(renderer.Present());
  label.SetAnchoredX(1);
  EXPECT_TRUE(renderer.Present());
  EXPECT_FALSE(renderer.Present());
  // Forces a frame although the scene is unchanged.
  renderer.Invalidate();
  EXPECT_TRUE(renderer.Present());
  EXPECT_THROW(renderer.SavePng(""), std::runtime_error);
}

}  // namespace
}  // namespace tandrel
