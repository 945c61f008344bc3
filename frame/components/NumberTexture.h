#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"

namespace BaseFrame {

// The digit, plus and minus images of one colour set, for numbers drawn from single images.
class NumberTexture {
 public:
  using Texture = std::shared_ptr<const eng::Sprite>;
  static constexpr std::size_t kPlusSlot = 10;
  static constexpr std::size_t kMinusSlot = 11;

  explicit NumberTexture(std::uint8_t type) : m_bType(type) {}

  // Loads the twelve images of its set (again on a second call); an unknown set loads nothing.
  void OnDataLoad();
  // The decimal digits, most significant first.
  static std::vector<int> GetArrayNumber(unsigned long long n);
  Texture GetTexture(std::size_t slot) const { return slot < m_Texture.size() ? m_Texture[slot] : nullptr; }
  // In reading order: the sign (minus when negative, plus when asked), then the digits.
  std::vector<Texture> GetTextureList(int n, bool plus) const;
  // From the units digit up, then the plus sign when asked, or the minus sign (not in set 3).
  std::vector<Texture> GetTexture(unsigned n, bool plus, bool minus) const;

  std::uint8_t type() const { return m_bType; }

 private:
  std::array<Texture, 12> m_Texture{};
  std::uint8_t m_bType;  // the colour set, 1 to 4
};

}  // namespace BaseFrame
