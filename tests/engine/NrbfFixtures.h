#pragma once
// Byte streams for the NRBF reader and writer tests, and a builder for small ones.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace nrbf_fixtures {

constexpr std::string_view kLibrary = "Tarnwick, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::string_view kMscorlib = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// Hex digits two per byte; whitespace between them is ignored.
inline std::vector<std::uint8_t> FromHex(std::string_view hex) {
  std::vector<std::uint8_t> bytes;
  std::string digits;
  for (const char c : hex) {
    if (c == ' ' || c == '\n') continue;
    digits.push_back(c);
    if (digits.size() == 2) {
      bytes.push_back(static_cast<std::uint8_t>(std::stoi(digits, nullptr, 16)));
      digits.clear();
    }
  }
  return bytes;
}

// Appends records field by field, little-endian, strings with their length prefix.
class StreamBytes {
 public:
  StreamBytes& U8(int value) {
    bytes_.push_back(static_cast<std::uint8_t>(value));
    return *this;
  }
  StreamBytes& I32(std::int32_t value) {
    for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i)));
    return *this;
  }
  StreamBytes& Text(std::string_view text) {
    std::size_t length = text.size();
    while (length >= 0x80) {
      bytes_.push_back(static_cast<std::uint8_t>(length | 0x80));
      length >>= 7;
    }
    bytes_.push_back(static_cast<std::uint8_t>(length));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    return *this;
  }
  StreamBytes& Hex(std::string_view hex) {
    const auto more = FromHex(hex);
    bytes_.insert(bytes_.end(), more.begin(), more.end());
    return *this;
  }
  StreamBytes& Header(std::int32_t rootId = 1) { return U8(0).I32(rootId).I32(-1).I32(1).I32(0); }
  StreamBytes& Library(std::int32_t id, std::string_view name = kLibrary) { return U8(0x0C).I32(id).Text(name); }
  StreamBytes& String(std::int32_t id, std::string_view text) { return U8(0x06).I32(id).Text(text); }
  StreamBytes& Reference(std::int32_t id) { return U8(0x09).I32(id); }
  StreamBytes& End() { return U8(0x0B); }

  operator std::vector<std::uint8_t>() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

// The framework's stream for a List<AppInfomation> of {"A1", "https://a.example"} and
// {"B2", "https://b.example"}, capacity 4, two Add calls.
inline std::vector<std::uint8_t> AppInfomationList() {
  return FromHex(
      "00 01 00 00 00 FF FF FF FF 01 00 00 00 00 00 00 00 0C 02 00 00 00 3F 54 61 72 6E 77 69 63 6B 2C"
      "20 56 65 72 73 69 6F 6E 3D 30 2E 30 2E 30 2E 30 2C 20 43 75 6C 74 75 72 65 3D 6E 65 75 74 72 61"
      "6C 2C 20 50 75 62 6C 69 63 4B 65 79 54 6F 6B 65 6E 3D 6E 75 6C 6C 04 01 00 00 00 73 53 79 73 74"
      "65 6D 2E 43 6F 6C 6C 65 63 74 69 6F 6E 73 2E 47 65 6E 65 72 69 63 2E 4C 69 73 74 60 31 5B 5B 41"
      "70 70 49 6E 66 6F 6D 61 74 69 6F 6E 2C 20 54 61 72 6E 77 69 63 6B 2C 20 56 65 72 73 69 6F 6E 3D"
      "30 2E 30 2E 30 2E 30 2C 20 43 75 6C 74 75 72 65 3D 6E 65 75 74 72 61 6C 2C 20 50 75 62 6C 69 63"
      "4B 65 79 54 6F 6B 65 6E 3D 6E 75 6C 6C 5D 5D 03 00 00 00 06 5F 69 74 65 6D 73 05 5F 73 69 7A 65"
      "08 5F 76 65 72 73 69 6F 6E 04 00 00 0F 41 70 70 49 6E 66 6F 6D 61 74 69 6F 6E 5B 5D 02 00 00 00"
      "08 08 09 03 00 00 00 02 00 00 00 02 00 00 00 07 03 00 00 00 00 01 00 00 00 04 00 00 00 04 0D 41"
      "70 70 49 6E 66 6F 6D 61 74 69 6F 6E 02 00 00 00 09 04 00 00 00 09 05 00 00 00 0D 02 05 04 00 00"
      "00 0D 41 70 70 49 6E 66 6F 6D 61 74 69 6F 6E 02 00 00 00 02 69 64 03 75 72 6C 01 01 02 00 00 00"
      "06 06 00 00 00 02 41 31 06 07 00 00 00 11 68 74 74 70 73 3A 2F 2F 61 2E 65 78 61 6D 70 6C 65 01"
      "05 00 00 00 04 00 00 00 06 08 00 00 00 02 42 32 06 09 00 00 00 11 68 74 74 70 73 3A 2F 2F 62 2E"
      "65 78 61 6D 70 6C 65 0B");
}

// The framework's stream for one object holding a struct, a boxed int, shared and
// null strings, DateTime, Decimal, Char, TimeSpan, int[] and a class array.
inline std::vector<std::uint8_t> FeatureProbe() {
  return FromHex(
      "00 01 00 00 00 FF FF FF FF 01 00 00 00 00 00 00 00 0C 02 00 00 00 3F 54 61 72 6E 77 69 63 6B 2C"
      "20 56 65 72 73 69 6F 6E 3D 30 2E 30 2E 30 2E 30 2C 20 43 75 6C 74 75 72 65 3D 6E 65 75 74 72 61"
      "6C 2C 20 50 75 62 6C 69 63 4B 65 79 54 6F 6B 65 6E 3D 6E 75 6C 6C 05 01 00 00 00 05 50 72 6F 62"
      "65 0B 00 00 00 01 70 05 62 6F 78 65 64 02 73 31 02 73 32 03 6E 75 6C 02 64 74 03 64 65 63 02 63"
      "68 02 74 73 04 69 6E 74 73 03 61 72 72 04 02 01 01 01 00 00 00 00 07 04 02 50 74 02 00 00 00 0D"
      "05 03 0C 08 0F 41 70 70 49 6E 66 6F 6D 61 74 69 6F 6E 5B 5D 02 00 00 00 02 00 00 00 05 FD FF FF"
      "FF 02 50 74 02 00 00 00 01 78 01 79 00 00 08 08 02 00 00 00 01 00 00 00 02 00 00 00 08 08 05 00"
      "00 00 06 04 00 00 00 04 73 61 6D 65 09 04 00 00 00 0A 80 00 3B 6D 30 8F D7 48 04 31 2E 35 30 C3"
      "A9 80 96 98 00 00 00 00 00 09 05 00 00 00 09 06 00 00 00 0F 05 00 00 00 03 00 00 00 08 01 00 00"
      "00 02 00 00 00 03 00 00 00 07 06 00 00 00 00 01 00 00 00 04 00 00 00 04 0D 41 70 70 49 6E 66 6F"
      "6D 61 74 69 6F 6E 02 00 00 00 0A 09 07 00 00 00 0D 02 05 07 00 00 00 0D 41 70 70 49 6E 66 6F 6D"
      "61 74 69 6F 6E 02 00 00 00 02 69 64 03 75 72 6C 01 01 02 00 00 00 06 08 00 00 00 01 78 0A 0B");
}

inline std::string ListName(std::string_view itemType) {
  return "System.Collections.Generic.List`1[[" + std::string(itemType) + ", " + std::string(kMscorlib) + "]]";
}

// List<string> {"Bob", "Rob"}.
inline std::vector<std::uint8_t> StringList() {
  return StreamBytes()
      .Header()
      .U8(0x04).I32(1).Text(ListName("System.String")).I32(3).Text("_items").Text("_size").Text("_version")
      .Hex("06 00 00 08 08")
      .Reference(2).I32(2).I32(2)
      .U8(0x11).I32(2).I32(4)
      .String(3, "Bob")
      .String(4, "Rob")
      .Hex("0D 02")
      .End();
}

// List<int> {7}: unused slots are zeros.
inline std::vector<std::uint8_t> IntList() {
  return StreamBytes()
      .Header()
      .U8(0x04).I32(1).Text(ListName("System.Int32")).I32(3).Text("_items").Text("_size").Text("_version")
      .Hex("07 00 00 08 08 08")
      .Reference(2).I32(1).I32(1)
      .U8(0x0F).I32(2).I32(4).U8(0x08).I32(7).I32(0).I32(0).I32(0)
      .End();
}

inline std::vector<std::uint8_t> RootString() { return StreamBytes().Header().String(1, "hi").End(); }

// string[300], all null: one null run.
inline std::vector<std::uint8_t> NullStrings() {
  return StreamBytes().Header().U8(0x11).I32(1).I32(300).U8(0x0E).I32(300).End();
}

// object[] {"s", 3, null, Pt{x = 9}}: a boxed int, and a library declared between records.
inline std::vector<std::uint8_t> MixedObjects() {
  return StreamBytes()
      .Header()
      .U8(0x10).I32(1).I32(4)
      .String(2, "s")
      .Hex("08 08").I32(3)
      .U8(0x0A)
      .Reference(3)
      .Library(4)
      .U8(0x05).I32(3).Text("Pt").I32(1).Text("x").Hex("00 08").I32(4).I32(9)
      .End();
}

// Pt[] {{x = 1}, {x = 2}}: structs inline with negative ids, the second reusing the
// first one's metadata by its negative id.
inline std::vector<std::uint8_t> InlineStructs() {
  return StreamBytes()
      .Header()
      .Library(2)
      .U8(0x07).I32(1).U8(0).I32(1).I32(2).U8(0x04).Text("Pt").I32(2)
      .U8(0x05).I32(-3).Text("Pt").I32(1).Text("x").Hex("00 08").I32(2).I32(1)
      .U8(0x01).I32(-4).I32(-3).I32(2)
      .End();
}

// int[2,3]: a rectangular array.
inline std::vector<std::uint8_t> Rectangular() {
  return StreamBytes()
      .Header()
      .U8(0x07).I32(1).U8(2).I32(2).I32(2).I32(3).Hex("00 08")
      .I32(1).I32(2).I32(3).I32(4).I32(5).I32(6)
      .End();
}

}  // namespace nrbf_fixtures
