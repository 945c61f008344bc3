/*
 * Loads one set of digit and sign sprites chosen by the type, then turns numbers into lists of
 * those sprites. OnDataLoad fills the slots that both list methods read, so it has to run first.
 * GetTextureList gives reading order with the sign in front, GetTexture the reverse with the sign
 * at the end.
 */
#include "frame/components/NumberTexture.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/render/Graphics.h"

namespace BaseFrame {

namespace {

struct SetPaths {
  std::string digitPrefix;
  std::string digitSuffix;
  std::string plus;
  std::string minus;
};

// The digit goes between prefix and suffix: 7 gives "UI/Number/7g" for type 2 and
// "UI/Number/G_Number_7" for type 4. An unlisted type gives no paths, and OnDataLoad then leaves
// the slots as they are.
std::optional<SetPaths> PathsOf(std::uint8_t type) {
  switch (type) {
    case 1:
      return SetPaths{"UI/Number/", "r", "UI/Number/plusr", "UI/Number/minusr"};
    case 2:
      return SetPaths{"UI/Number/", "g", "UI/Number/plusg", "UI/Number/minusg"};
    case 3:
      return SetPaths{"UI/Number/", "w", "UI/Number/plusw", "UI/Number/minusw"};
    case 4:
      return SetPaths{"UI/Number/G_Number_", "", "UI/Number/G_Plus", "UI/Number/G_Minus"};
    default:
      return std::nullopt;
  }
}

}  // namespace

void NumberTexture::OnDataLoad() {
  const std::optional<SetPaths> paths = PathsOf(m_bType);
  if (!paths) return;
  for (std::size_t digit = 0; digit < 10; ++digit)
    m_Texture[digit] = eng::Graphics::GetSprite(paths->digitPrefix + std::to_string(digit) + paths->digitSuffix);
  m_Texture[kPlusSlot] = eng::Graphics::GetSprite(paths->plus);
  m_Texture[kMinusSlot] = eng::Graphics::GetSprite(paths->minus);
}

std::vector<int> NumberTexture::GetArrayNumber(unsigned long long n) {
  std::vector<int> digits;
  // The body runs at least once, so 0 gives a single 0 instead of an empty list. Digits come out
  // lowest first, 507 as 7, 0, 5, and are then reversed.
  do {
    digits.push_back(static_cast<int>(n % 10));
    n /= 10;
  } while (n > 0);
  std::reverse(digits.begin(), digits.end());
  return digits;
}

std::vector<NumberTexture::Texture> NumberTexture::GetTextureList(int n, bool plus) const {
  std::vector<Texture> textures;
  // A negative number gets its minus whatever the flag says; zero counts as positive and gets a
  // plus if asked.
  if (n < 0) {
    textures.push_back(m_Texture[kMinusSlot]);
  } else if (plus) {
    textures.push_back(m_Texture[kPlusSlot]);
  }
  // Widened first, because the lowest int has no positive counterpart in an int and negating it
  // there would overflow.
  const long long value = n;
  for (int digit : GetArrayNumber(static_cast<unsigned long long>(value < 0 ? -value : value)))
    textures.push_back(m_Texture[static_cast<std::size_t>(digit)]);
  return textures;
}

std::vector<NumberTexture::Texture> NumberTexture::GetTexture(unsigned n, bool plus, bool minus) const {
  std::vector<Texture> textures;
  const std::vector<int> digits = GetArrayNumber(n);
  // Lowest digit first: 507 with a plus becomes 7, 0, 5, plus, which suits placing sprites from
  // right to left.
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) textures.push_back(m_Texture[static_cast<std::size_t>(*it)]);
  // The number is unsigned, so the sign comes from the flags alone. Plus wins if both are set, and
  // type 3 gets no minus.
  if (plus) {
    textures.push_back(m_Texture[kPlusSlot]);
  } else if (minus && m_bType != 3) {
    textures.push_back(m_Texture[kMinusSlot]);
  }
  return textures;
}

}  // namespace BaseFrame
