/*
 * Reads a JSON object of named entries into sprite descriptions. Load fetches the text and passes
 * it to Parse, which turns each entry into a description through small field readers. A reader
 * returns the fallback for a missing key and throws for a present but wrong value. Parse catches
 * that per entry, so one mistake costs one sprite and not the whole catalogue.
 */
#include "engine/render/SpriteCatalog.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/render/HexColor.h"
#include "engine/services/Log.h"

namespace eng {

namespace {

using nlohmann::json;

constexpr int kMaxSide = 2048;

// Thrown by the field readers and caught in Parse, which puts the text after the entry's name in
// the log.
struct BadEntry {
  std::string what;
};

Color ColorField(const json& entry, const char* key, Color fallback) {
  if (!entry.contains(key)) return fallback;
  if (!entry[key].is_string()) throw BadEntry{std::string(key) + " is not a colour text"};
  auto color = HexColor::Parse(entry[key].get<std::string>());
  if (!color) throw BadEntry{std::string(key) + " is not #rrggbb or #rrggbbaa"};
  return *color;
}

// Checked through double first: a huge value must be refused, not wrapped into range.
template <class T>
T NumberField(const json& entry, const char* key, T fallback) {
  if (!entry.contains(key)) return fallback;
  if (!entry[key].is_number()) throw BadEntry{std::string(key) + " is not a number"};
  double value = entry[key].get<double>();
  // Written as a negated range test so that NaN, which fails both comparisons, is refused as well.
  if (!(value >= -1e6 && value <= 1e6)) throw BadEntry{std::string(key) + " is out of range"};
  // For an int field the cast drops the fraction, so 10.9 becomes 10 and 0.9 becomes 0; range
  // checks in ParseEntry see the value after this.
  return static_cast<T>(value);
}

// Matches the text exactly, case included. A value that is not text ends in the same error as an
// unknown name.
template <class Enum, std::size_t N>
Enum NamedField(const json& entry, const char* key, const std::pair<const char*, Enum> (&names)[N], Enum fallback) {
  if (!entry.contains(key)) return fallback;
  if (entry[key].is_string()) {
    std::string value = entry[key].get<std::string>();
    for (const auto& [name, e] : names)
      if (value == name) return e;
  }
  throw BadEntry{std::string("unknown ") + key};
}

constexpr std::pair<const char*, SpriteShape> kShapes[] = {
    {"rect", SpriteShape::Rect},       {"roundrect", SpriteShape::RoundedRect},
    {"circle", SpriteShape::Circle},   {"ellipse", SpriteShape::Ellipse},
    {"capsule", SpriteShape::Capsule}, {"triangle", SpriteShape::Triangle},
    {"diamond", SpriteShape::Diamond}, {"star", SpriteShape::Star},
    {"fish", SpriteShape::Fish}};
constexpr std::pair<const char*, SpriteFacing> kFacings[] = {{"up", SpriteFacing::Up},
                                                             {"down", SpriteFacing::Down},
                                                             {"left", SpriteFacing::Left},
                                                             {"right", SpriteFacing::Right}};
constexpr std::pair<const char*, SpriteDescription::Gradient> kGradients[] = {
    {"none", SpriteDescription::Gradient::None},
    {"vertical", SpriteDescription::Gradient::Vertical},
    {"horizontal", SpriteDescription::Gradient::Horizontal}};

// The order of reading matters: the fallback of fillTo is the fill just read, and the fallback of
// facing depends on the shape.
SpriteDescription ParseEntry(const json& entry) {
  if (!entry.is_object()) throw BadEntry{"not an object"};
  SpriteDescription d;
  d.shape = NamedField(entry, "shape", kShapes, SpriteShape::Rect);
  if (entry.contains("size")) {
    const json& size = entry["size"];
    if (!size.is_array() || size.size() != 2) throw BadEntry{"size is not [width, height]"};
    // NumberField looks values up by key, so the two array items are given keys to pass through
    // the same number and range checks.
    json pair = {{"w", size[0]}, {"h", size[1]}};
    d.width = NumberField(pair, "w", 0);
    d.height = NumberField(pair, "h", 0);
  }
  // Checked after truncation, so a width of 0.5 has become 0 and is refused here.
  if (d.width < 1 || d.height < 1 || d.width > kMaxSide || d.height > kMaxSide)
    throw BadEntry{"size outside 1.." + std::to_string(kMaxSide)};
  d.fill = ColorField(entry, "fill", d.fill);
  d.gradient = NamedField(entry, "gradient", kGradients, SpriteDescription::Gradient::None);
  // Without its own end colour a gradient runs from fill to fill and looks flat.
  d.fillTo = ColorField(entry, "fillTo", d.fill);
  d.outline = ColorField(entry, "outline", d.outline);
  d.outlineWidth = NumberField(entry, "outlineWidth", 0.0f);
  d.radius = NumberField(entry, "radius", -1.0f);
  d.points = NumberField(entry, "points", 5);
  // Checked for every shape, so a bad value rejects a rectangle too, although only a star has
  // points.
  if (d.points < 3 || d.points > 32) throw BadEntry{"points outside 3..32"};
  d.innerRatio = NumberField(entry, "innerRatio", 0.5f);
  if (!(d.innerRatio > 0 && d.innerRatio <= 1)) throw BadEntry{"innerRatio outside 0..1"};
  d.facing =
      NamedField(entry, "facing", kFacings, d.shape == SpriteShape::Fish ? SpriteFacing::Right : SpriteFacing::Up);
  if (entry.contains("label")) {
    if (!entry["label"].is_string()) throw BadEntry{"label is not text"};
    d.label = entry["label"].get<std::string>();
  }
  d.labelColor = ColorField(entry, "labelColor", d.labelColor);
  d.labelSize = NumberField(entry, "labelSize", 0);
  if (d.labelSize < 0 || d.labelSize > kMaxSide) throw BadEntry{"labelSize out of range"};
  return d;
}

}  // namespace

SpriteCatalog SpriteCatalog::Load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::Warning(LogCategory::Contents, "Sprites: no description file " + file.string());
    // An empty catalogue is a usable result: Find then returns null for every name.
    return {};
  }
  std::stringstream text;
  // An empty file leaves the text empty, which Parse reports as not being a JSON object.
  text << in.rdbuf();
  return Parse(text.str(), file.string());
}

SpriteCatalog SpriteCatalog::Parse(std::string_view text, const std::string& origin) {
  SpriteCatalog catalog;
  // The last argument turns exceptions off; a syntax error then comes back as a discarded value,
  // tested below.
  json root = json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    Log::Error(LogCategory::Contents, "Sprites: " + origin + " is not a JSON object; no procedural sprites");
    return catalog;
  }
  for (const auto& [name, entry] : root.items()) {
    // The try block sits inside the loop so that the entries after a bad one are still read.
    try {
      catalog.entries_.emplace(name, ParseEntry(entry));
    } catch (const BadEntry& bad) {
      Log::Error(LogCategory::Contents, "Sprites: " + origin + ": entry \"" + name + "\" skipped: " + bad.what);
    }
  }
  return catalog;
}

// The pointer refers into the map: it stays valid only while this catalogue lives and keeps the
// entry. Copy the description to hold it longer.
const SpriteDescription* SpriteCatalog::Find(std::string_view name) const {
  auto it = entries_.find(name);
  return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace eng
