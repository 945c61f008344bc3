/*
 * Turns a slash-separated resource path into a real file below a configurable root folder and
 * reads it whole. The lookups share Find, which splits the path, refuses malformed ones, walks
 * down one directory per segment, takes the best-ranked file for the last segment and then checks
 * that the result lies inside the root once links are followed. Load opens the location Find
 * returned, not the path the caller gave. The root is the one piece of state kept between calls.
 */
#include "engine/services/Resources.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <iterator>
#include <system_error>
#include <tuple>

#include "engine/services/Log.h"

namespace eng {

namespace {

namespace fs = std::filesystem;

// Quiet silences just the "no resource" warning; a refused path, or one that leads outside the
// root, is logged either way.
enum class Missing { Warn, Quiet };

// Hands out a mutable reference so that SetRoot can assign through it. As a function-local static
// it is built on first use, whatever order other globals are initialised in.
fs::path& RootPath() {
  static fs::path root = TARNWICK_RESOURCE_DIR;
  return root;
}

std::string Quoted(std::string_view path) { return "'" + std::string(path) + "'"; }

// The result has at least one element, even for an empty path, so Find may call back() on it.
// "a/b" gives "a" and "b"; "a/" gives "a" and an empty segment, which Refusal turns down. The
// views point into path and must not outlive it.
std::vector<std::string_view> SplitSegments(std::string_view path) {
  std::vector<std::string_view> segments;
  std::size_t start = 0;
  while (true) {
    const std::size_t slash = path.find('/', start);
    segments.push_back(path.substr(start, slash - start));
    if (slash == std::string_view::npos) return segments;
    start = slash + 1;
  }
}

// Why a path is refused, or nothing when it is well formed.
std::optional<std::string_view> Refusal(std::string_view path,
                                        const std::vector<std::string_view>& segments) {
  // Must come before the front() call below, which is undefined on an empty view.
  if (path.empty()) return "empty path";
  if (path.find('\0') != std::string_view::npos) return "NUL character";
  if (path.find('\\') != std::string_view::npos) return "backslash";
  if (path.front() == '/') return "absolute path";
  for (std::string_view segment : segments) {
    // Catches "a//b" and a trailing slash.
    if (segment.empty()) return "empty segment";
    if (segment == "." || segment == "..") return "relative segment";
  }
  return std::nullopt;
}

// The cast to unsigned char matters: tolower is undefined for the negative values a plain char can
// hold.
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// The size test must come first, since this form of std::equal reads as many characters from b as
// a has.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return Lower(x) == Lower(y); });
}

// The position in the list is the rank, so .txt gives 0 and .ogg gives 5. Any other extension gets
// 6 and loses to all the listed ones.
int ExtensionRank(const fs::path& file) {
  static constexpr std::array<std::string_view, 6> preferred = {".txt", ".tsv", ".json",
                                                                ".png", ".wav", ".ogg"};
  const std::string extension = file.extension().string();
  for (std::size_t i = 0; i < preferred.size(); ++i) {
    if (EqualsIgnoringCase(extension, preferred[i])) return static_cast<int>(i);
  }
  return static_cast<int>(preferred.size());
}

// Lower ranks win: exact name, then the name in another case, then a stem match.
using Rank = std::tuple<int, int, std::string>;

// The error_code overload makes an entry that cannot be examined count as no match instead of
// throwing.
std::optional<Rank> DirectoryRank(const fs::directory_entry& entry, std::string_view name) {
  std::error_code error;
  if (!entry.is_directory(error)) return std::nullopt;
  const std::string entryName = entry.path().filename().string();
  if (!EqualsIgnoringCase(entryName, name)) return std::nullopt;
  return Rank{entryName == name ? 0 : 1, 0, entryName};
}

std::optional<Rank> FileRank(const fs::directory_entry& entry, std::string_view name) {
  std::error_code error;
  if (!entry.is_regular_file(error)) return std::nullopt;
  const std::string entryName = entry.path().filename().string();
  if (EqualsIgnoringCase(entryName, name)) return Rank{entryName == name ? 0 : 1, 0, entryName};
  // Only the last extension is dropped: "hero.idle.png" answers to "hero.idle", not to "hero". For
  // the name "hero", hero.json ranks {2, 2} and hero.png {2, 3}, so the json file wins.
  if (EqualsIgnoringCase(entry.path().stem().string(), name)) {
    return Rank{2, ExtensionRank(entry.path()), entryName};
  }
  return std::nullopt;
}

// Directory iteration has no defined order. The entry name as last part of Rank settles ties, so
// the same folder contents give the same winner on each run.
template <typename RankOf>
std::optional<fs::path> BestEntry(const fs::path& directory, std::string_view name, RankOf rankOf) {
  std::error_code error;
  fs::directory_iterator entries(directory, error);
  if (error) return std::nullopt;
  std::optional<Rank> bestRank;
  std::optional<fs::path> best;
  for (const fs::directory_entry& entry : entries) {
    std::optional<Rank> rank = rankOf(entry, name);
    if (rank && (!bestRank || *rank < *bestRank)) {
      bestRank = std::move(rank);
      best = entry.path();
    }
  }
  return best;
}

// The file's real location, when it lies inside the root once links are followed.
std::optional<fs::path> CanonicalInside(const fs::path& candidate, const fs::path& root) {
  std::error_code error;
  const fs::path canonicalRoot = fs::weakly_canonical(root, error);
  if (error) return std::nullopt;
  fs::path canonicalCandidate = fs::weakly_canonical(candidate, error);
  if (error) return std::nullopt;
  const auto [rootEnd, candidateEnd] =
      std::mismatch(canonicalRoot.begin(), canonicalRoot.end(), canonicalCandidate.begin(),
                    canonicalCandidate.end());
  if (rootEnd != canonicalRoot.end() || candidateEnd == canonicalCandidate.end())
    return std::nullopt;
  return canonicalCandidate;
}

std::optional<fs::path> Find(std::string_view path, Missing missing) {
  const std::vector<std::string_view> segments = SplitSegments(path);
  if (std::optional<std::string_view> reason = Refusal(path, segments)) {
    Log::Warning(LogCategory::Contents,
                 "Resources: refused path " + Quoted(path) + " (" + std::string(*reason) + ")");
    return std::nullopt;
  }
  const fs::path& root = RootPath();
  std::optional<fs::path> current = root;
  // Stops before the last segment, so a one-segment path goes straight to the file search. Each
  // step commits to the best directory and never returns to a second one that differs only in
  // case.
  for (std::size_t i = 0; current && i + 1 < segments.size(); ++i) {
    current = BestEntry(*current, segments[i], DirectoryRank);
  }
  if (current) current = BestEntry(*current, segments.back(), FileRank);
  if (!current) {
    if (missing == Missing::Warn) {
      Log::Warning(LogCategory::Contents,
                   "Resources: no resource " + Quoted(path) + " under " + root.string());
    }
    return std::nullopt;
  }
  std::optional<fs::path> inside = CanonicalInside(*current, root);
  if (!inside) {
    Log::Warning(LogCategory::Contents, "Resources: refused path " + Quoted(path) +
                                            " (leads outside " + root.string() + ")");
  }
  return inside;
}

template <typename Container>
std::optional<Container> Load(std::string_view path) {
  std::optional<fs::path> file = Find(path, Missing::Warn);
  if (!file) return std::nullopt;
  std::ifstream in(*file, std::ios::binary);
  std::optional<Container> bytes;
  if (in) bytes.emplace(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  // An empty file is a success and gives an empty container; nullopt is kept for a file that did
  // not open or broke off while being read.
  if (!bytes || in.bad()) {
    Log::Warning(LogCategory::Contents,
                 "Resources: cannot read " + Quoted(path) + " from " + file->string());
    return std::nullopt;
  }
  return bytes;
}

}  // namespace

void Resources::SetRoot(const std::filesystem::path& root) {
  RootPath() = root.empty() ? fs::path(TARNWICK_RESOURCE_DIR) : root;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
  return Load<std::string>(path);
}

std::optional<std::vector<std::uint8_t>> Resources::LoadBytes(std::string_view path) {
  return Load<std::vector<std::uint8_t>>(path);
}

bool Resources::Exists(std::string_view path) { return Find(path, Missing::Quiet).has_value(); }

std::optional<std::filesystem::path> Resources::Resolve(std::string_view path) {
  return Find(path, Missing::Warn);
}

}  // namespace eng
