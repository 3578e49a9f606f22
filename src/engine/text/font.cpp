#include "engine/text/font.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <fstream>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb.h>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace tandrel {
namespace {

struct FontFile {
  const char* path;
  // How much thicker its strokes are made, in ems: the type is slender even in bold.
  float extraWeight;
};

// In the order of `FontFace`.
constexpr std::array<FontFile, 4> kFontFiles{{{TANDREL_FONT_MEDIUM, 0.012f},
                                              {TANDREL_FONT_BOLD, 0.024f},
                                              {TANDREL_FONT_EMOJI, 0},
                                              {TANDREL_FONT_FALLBACK, 0}}};

// Outlines are loaded at this size, unhinted, and scaled from there.
constexpr int kOutlinePixelsPerEm = 1024;
constexpr float kOutlineUnitsPerEm = kOutlinePixelsPerEm * 64;

// Each letter needs a glyph of its own, for carets and for titles that move letter by letter.
constexpr hb_feature_t kNoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                    HB_FEATURE_GLOBAL_END};

template <auto Destroy>
struct Deleter {
  void operator()(auto* object) const { Destroy(object); }
};
template <typename T, auto Destroy>
using Owned = std::unique_ptr<T, Deleter<Destroy>>;

// Reading on demand, unlike mapping, keeps the ten megabytes of emoji out of memory.
unsigned long ReadFromStream(FT_Stream stream, unsigned long offset, unsigned char* buffer,
                             unsigned long count) {
  auto& file = *static_cast<std::ifstream*>(stream->descriptor.pointer);
  if (count == 0) return 0;
  file.clear();
  file.seekg(static_cast<std::streamoff>(offset));
  file.read(reinterpret_cast<char*>(buffer), static_cast<std::streamsize>(count));
  return static_cast<unsigned long>(file.gcount());
}

Bitmap FromPremultipliedBgra(const FT_Bitmap& source) {
  Bitmap bitmap({source.width, source.rows});
  for (int y = 0; y < bitmap.size.y; ++y) {
    const unsigned char* bgra = source.buffer + static_cast<std::ptrdiff_t>(y) * source.pitch;
    for (int x = 0; x < bitmap.size.x; ++x, bgra += 4) {
      const auto straight = [&](int channel) {
        return ToByte(static_cast<float>(bgra[channel]) / static_cast<float>(bgra[3]));
      };
      if (bgra[3] > 0) bitmap.At(x, y) = {straight(2), straight(1), straight(0), bgra[3]};
    }
  }
  return bitmap;
}

// The game's own type is small and read for every new letter, so one copy of it is kept in memory for all
// threads. The emoji and the fallback are read on demand.
bool IsKeptInMemory(FontFace id) {
  return id == FontFace::Medium || id == FontFace::Bold;
}

// The file of a font kept in memory, and the bounds of the letters that most texts use: each thread that
// opens the font starts with them, so that the first text need not load every outline.
struct KeptType {
  // Empty when the file can't be read.
  std::string content;
  std::unordered_map<std::uint32_t, Rect> bounds;
};

std::shared_ptr<const KeptType> ReadKeptType(FontFace id);

// Starts reading it beside the caller the first time it is asked for. Empty for a font read on demand.
const std::shared_future<std::shared_ptr<const KeptType>>& KeptTypeOf(FontFace id) {
  static std::mutex mutex;
  static std::array<std::shared_future<std::shared_ptr<const KeptType>>, kFontFiles.size()> kept;
  const std::scoped_lock lock(mutex);
  auto& entry = kept[static_cast<int>(id)];
  if (entry.valid()) return entry;
  if (IsKeptInMemory(id)) {
    entry = std::async(std::launch::async, ReadKeptType, id).share();
  } else {
    std::promise<std::shared_ptr<const KeptType>> none;
    none.set_value(std::make_shared<const KeptType>());
    entry = none.get_future().share();
  }
  return entry;
}

// A font that can't be opened has no glyphs.
class Font {
 public:
  explicit Font(FontFace id) : Font(id, KeptTypeOf(id).get()) {}
  // From what is kept of it in memory, if anything.
  Font(FontFace id, std::shared_ptr<const KeptType> kept);

  bool IsOpen() const { return face != nullptr; }
  const char* Path() const { return source.path; }

  bool Has(char32_t codePoint) const;
  std::vector<ShapedGlyph> Shape(std::u32string_view text);
  // Those of the printable ASCII letters, and of any measured before.
  std::unordered_map<std::uint32_t, Rect> MeasureCommonLetters();
  Rect Bounds(std::uint32_t glyph);
  Bitmap RasterizeOutline(std::uint32_t glyph, int pixelsPerEm);
  Bitmap RasterizeEmoji(std::uint32_t glyph, int pixelsPerEm);

 private:
  // Valid until the next glyph is loaded.
  FT_Outline* LoadOutline(std::uint32_t glyph);

  FontFace id;
  FontFile source;
  std::ifstream file;
  FT_StreamRec stream{};
  Owned<FT_LibraryRec_, FT_Done_FreeType> library;
  Owned<FT_FaceRec, FT_Done_Face> face;
  Owned<hb_font_t, hb_font_destroy> shaper;
  std::unordered_map<std::uint32_t, Rect> bounds;
  // What a font kept in memory is read from, held while it is open.
  std::shared_ptr<const KeptType> kept;
};

Font::Font(FontFace id, std::shared_ptr<const KeptType> keptType)
    : id(id), source(kFontFiles[static_cast<int>(id)]), bounds(keptType->bounds), kept(std::move(keptType)) {
  FT_Open_Args arguments{};
  Owned<hb_blob_t, hb_blob_destroy> blob;
  bool isReadable = false;
  if (IsKeptInMemory(id)) {
    const std::string& content = kept->content;
    blob.reset(hb_blob_create(content.data(), static_cast<unsigned>(content.size()), HB_MEMORY_MODE_READONLY,
                              nullptr, nullptr));
    arguments.flags = FT_OPEN_MEMORY;
    arguments.memory_base = reinterpret_cast<const FT_Byte*>(content.data());
    arguments.memory_size = static_cast<FT_Long>(content.size());
    isReadable = !content.empty();
  } else {
    blob.reset(hb_blob_create_from_file(source.path));
    file.open(source.path, std::ios::binary | std::ios::ate);
    stream.size = static_cast<unsigned long>(file.tellg());
    stream.descriptor.pointer = &file;
    stream.read = ReadFromStream;
    arguments.flags = FT_OPEN_STREAM;
    arguments.stream = &stream;
    isReadable = static_cast<bool>(file);
  }
  const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), 0));
  shaper.reset(hb_font_create(tables.get()));

  FT_Library newLibrary = nullptr;
  FT_Init_FreeType(&newLibrary);
  library.reset(newLibrary);
  FT_Face newFace = nullptr;
  if (!isReadable || FT_Open_Face(newLibrary, &arguments, 0, &newFace) != 0) return;
  face.reset(newFace);
  if (id == FontFace::Emoji) {
    FT_Select_Size(newFace, 0);
  } else {
    FT_Set_Pixel_Sizes(newFace, 0, kOutlinePixelsPerEm);
  }
}

bool Font::Has(char32_t codePoint) const {
  hb_codepoint_t glyph = 0;
  return face && hb_font_get_nominal_glyph(shaper.get(), codePoint, &glyph);
}

std::vector<ShapedGlyph> Font::Shape(std::u32string_view text) {
  const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
  const auto length = static_cast<int>(text.size());
  hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(text.data()), length, 0, length);
  hb_buffer_set_cluster_level(buffer.get(), HB_BUFFER_CLUSTER_LEVEL_CHARACTERS);
  hb_buffer_set_flags(buffer.get(), HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES);
  hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
  hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
  hb_shape(shaper.get(), buffer.get(), &kNoLigatures, id == FontFace::Emoji ? 0 : 1);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
  const auto unitsPerEm = static_cast<float>(hb_face_get_upem(hb_font_get_face(shaper.get())));

  std::vector<ShapedGlyph> shaped(text.size());
  for (unsigned i = 0; i < count; ++i) {
    ShapedGlyph& entry = shaped[infos[i].cluster];
    if (entry.glyph.index != 0 || infos[i].codepoint == 0) continue;
    const Vec2 offset = Vec2(positions[i].x_offset, positions[i].y_offset) / unitsPerEm;
    const float advance = static_cast<float>(positions[i].x_advance) / unitsPerEm;
    const Rect ink = Bounds(infos[i].codepoint);
    entry = {.glyph = {id, infos[i].codepoint},
             .advance = advance > 0 ? advance + source.extraWeight / 2 : 0,
             .bounds = {ink.min + offset, ink.max + offset}};
  }
  return shaped;
}

std::unordered_map<std::uint32_t, Rect> Font::MeasureCommonLetters() {
  for (char32_t letter = U' '; letter <= U'~'; ++letter) {
    hb_codepoint_t glyph = 0;
    if (face && hb_font_get_nominal_glyph(shaper.get(), letter, &glyph)) Bounds(glyph);
  }
  return bounds;
}

Rect Font::Bounds(std::uint32_t glyph) {
  if (id == FontFace::Emoji) return kEmojiBounds;
  const auto [entry, isNew] = bounds.try_emplace(glyph);
  if (const FT_Outline* outline = isNew ? LoadOutline(glyph) : nullptr) {
    FT_BBox box;
    FT_Outline_Get_CBox(outline, &box);
    entry->second = {Vec2(box.xMin, box.yMin) / kOutlineUnitsPerEm,
                     Vec2(box.xMax, box.yMax) / kOutlineUnitsPerEm};
  }
  return entry->second;
}

FT_Outline* Font::LoadOutline(std::uint32_t glyph) {
  if (!face || FT_Load_Glyph(face.get(), glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return nullptr;
  FT_Outline* outline = &face->glyph->outline;
  const auto growth = static_cast<FT_Pos>(source.extraWeight * kOutlineUnitsPerEm);
  FT_Outline_Embolden(outline, growth);
  FT_Outline_Translate(outline, -growth / 4, -growth / 2);
  return outline;
}

Bitmap Font::RasterizeOutline(std::uint32_t glyph, int pixelsPerEm) {
  const Rect ink = Bounds(glyph);
  FT_Outline* outline = LoadOutline(glyph);
  if (!outline || ink.IsEmpty()) return {};

  const Vec2 exact = ink.Size() * static_cast<float>(pixelsPerEm);
  Bitmap bitmap({std::ceil(exact.x), std::ceil(exact.y)});
  const FT_Fixed factor = FT_DivFix(pixelsPerEm, kOutlinePixelsPerEm);
  const FT_Matrix scaling{factor, 0, 0, factor};
  FT_Outline_Translate(outline, std::lround(-ink.min.x * kOutlineUnitsPerEm),
                       std::lround(-ink.max.y * kOutlineUnitsPerEm));
  FT_Outline_Transform(outline, &scaling);
  FT_Outline_Translate(outline, 0, FT_Pos{bitmap.size.y} * 64);

  std::vector<unsigned char> coverage(bitmap.pixels.size());
  FT_Bitmap target{};
  target.width = static_cast<unsigned>(bitmap.size.x);
  target.rows = static_cast<unsigned>(bitmap.size.y);
  target.pitch = bitmap.size.x;
  target.buffer = coverage.data();
  target.num_grays = 256;
  target.pixel_mode = FT_PIXEL_MODE_GRAY;
  FT_Outline_Get_Bitmap(library.get(), outline, &target);
  std::ranges::transform(coverage, bitmap.pixels.begin(),
                         [](unsigned char alpha) { return Pixel{.a = alpha}; });
  return bitmap;
}

Bitmap Font::RasterizeEmoji(std::uint32_t glyph, int pixelsPerEm) {
  if (!face || FT_Load_Glyph(face.get(), glyph, FT_LOAD_COLOR) != 0) return {};
  if (face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) return {};
  Bitmap full = FromPremultipliedBgra(face->glyph->bitmap);
  if (pixelsPerEm >= kEmojiPixelsPerEm) return full;
  return Downscaled(full, full.size * pixelsPerEm / kEmojiPixelsPerEm);
}

std::shared_ptr<const KeptType> ReadKeptType(FontFace id) {
  auto kept = std::make_shared<KeptType>();
  kept->content = ReadFile(kFontFiles[static_cast<int>(id)].path).value_or("");
  kept->bounds = Font(id, kept).MeasureCommonLetters();
  return kept;
}

// Fonts never change, so each thread opens them once, when first needed, and keeps them: FreeType's faces
// may not be shared between threads, though one may be handed over.
thread_local std::array<std::unique_ptr<Font>, kFontFiles.size()> threadFonts;
// Those that `StartReadingFonts` is opening for this thread.
thread_local std::array<std::future<std::unique_ptr<Font>>, kFontFiles.size()> preparedFonts;

Font& FontOf(FontFace face) {
  std::unique_ptr<Font>& font = threadFonts[static_cast<int>(face)];
  if (font) return *font;
  std::future<std::unique_ptr<Font>>& prepared = preparedFonts[static_cast<int>(face)];
  font = prepared.valid() ? prepared.get() : std::make_unique<Font>(face);
  // Said once, by the thread that lays out text, which opens its fonts before anyone rasterises.
  static std::array<std::atomic<bool>, kFontFiles.size()> isReported{};
  if (!font->IsOpen() && face != FontFace::Fallback && !isReported[static_cast<int>(face)].exchange(true))
    Log::Error("The font {} could not be opened.", font->Path());
  return *font;
}

}  // namespace

void StartReadingFonts() {
  for (const FontFace face : {FontFace::Medium, FontFace::Bold, FontFace::Emoji}) {
    auto& prepared = preparedFonts[static_cast<int>(face)];
    if (threadFonts[static_cast<int>(face)] || prepared.valid()) continue;
    prepared = std::async(std::launch::async, [face] {
      auto font = std::make_unique<Font>(face);
      // The shaper sets itself up at its first word.
      font->Shape(U"Tandrel");
      return font;
    });
  }
}

bool HasGlyph(FontFace face, char32_t codePoint) {
  return FontOf(face).Has(codePoint);
}

std::vector<ShapedGlyph> Shape(FontFace face, std::u32string_view text) {
  return FontOf(face).Shape(text);
}

Glyph FindEmoji(std::string_view text) {
  const std::vector<ShapedGlyph> shaped = Shape(FontFace::Emoji, DecodeUtf8(text));
  return shaped.empty() ? Glyph{} : shaped.front().glyph;
}

Rect GlyphBounds(Glyph glyph) {
  return FontOf(glyph.face).Bounds(glyph.index);
}

Bitmap RasterizeGlyph(Glyph glyph, int pixelsPerEm) {
  Font& font = FontOf(glyph.face);
  return glyph.face == FontFace::Emoji ? font.RasterizeEmoji(glyph.index, pixelsPerEm)
                                       : font.RasterizeOutline(glyph.index, pixelsPerEm);
}

}  // namespace tandrel
