/*
 * Builds compound values and arrays out of the int, float, string and bool entries that TypedPrefs
 * reads and writes. A colour, vector, rotation or rectangle is split into numbers under suffixed
 * keys, and an array walks its elements through the same single-value setters and getters. Nothing
 * is kept in memory here: the entry names are the whole link between a setter and its getter, so a
 * changed prefix, suffix or type word leaves earlier entries unread. Components are written one by
 * one, and each falls back to its own default when read.
 */
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "data/prefs/Color32.h"
#include "data/prefs/EulerAngles.h"
#include "data/prefs/Rect.h"
#include "data/prefs/TypedPrefs.h"
#include "data/prefs/Vector4.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/services/Log.h"

// The operations of the framework's two stores: reads with a default of their own,
// compound values kept as one entry per component (key + "-r", "-x", ...) and arrays
// as a length entry and one entry per element under "PlayerPrefsArray:" keys.
template <class Store>
class FrameworkPrefs : public TypedPrefs<Store> {
  using Base = TypedPrefs<Store>;

 public:
  // A stored length above this is broken data, not an array to rebuild.
  static constexpr int kMaxArrayLength = 100000;

  using Base::GetBool;
  using Base::GetFloat;
  using Base::GetInt;
  using Base::GetString;
  using Base::SetBool;
  using Base::SetFloat;
  using Base::SetInt;
  using Base::SetString;

  // The one-argument reads forward to the two-argument ones of the base. The using-declarations
  // above are needed for that: a GetInt declared here would otherwise hide the base's overloads.
  static int GetInt(std::string_view key) { return GetInt(key, 0); }
  static float GetFloat(std::string_view key) { return GetFloat(key, 0.0f); }
  static std::string GetString(std::string_view key) { return GetString(key, ""); }
  static bool GetBool(std::string_view key) { return GetBool(key, false); }

  // No entry is written under the bare key: "Tint" becomes "Tint-r", "Tint-g", "Tint-b" and
  // "Tint-a".
  static void SetColour(std::string_view key, const eng::Color& value) {
    SetFloat(Suffixed(key, "-r"), value.r);
    SetFloat(Suffixed(key, "-g"), value.g);
    SetFloat(Suffixed(key, "-b"), value.b);
    SetFloat(Suffixed(key, "-a"), value.a);
  }
  // An unset colour reads as black with zero alpha, so it is fully transparent, not opaque.
  static eng::Color GetColour(std::string_view key) { return GetColour(key, eng::Color{0, 0, 0, 0}); }
  static eng::Color GetColour(std::string_view key, const eng::Color& defaultValue) {
    return {GetFloat(Suffixed(key, "-r"), defaultValue.r), GetFloat(Suffixed(key, "-g"), defaultValue.g),
            GetFloat(Suffixed(key, "-b"), defaultValue.b), GetFloat(Suffixed(key, "-a"), defaultValue.a)};
  }

  // Stored as whole numbers from 0 to 255, but under the same four names SetColour uses for
  // floats. A key therefore belongs to one of the two forms, and the reader must match the writer.
  static void SetColour32(std::string_view key, const Color32& value) {
    SetInt(Suffixed(key, "-r"), value.r);
    SetInt(Suffixed(key, "-g"), value.g);
    SetInt(Suffixed(key, "-b"), value.b);
    SetInt(Suffixed(key, "-a"), value.a);
  }
  static Color32 GetColour32(std::string_view key) { return GetColour32(key, Color32{}); }
  static Color32 GetColour32(std::string_view key, const Color32& defaultValue) {
    // LowByte brings a stored int back into a byte's range, and its explicit cast is required
    // because braces do not allow narrowing from int to uint8_t.
    return {LowByte(GetInt(Suffixed(key, "-r"), defaultValue.r)), LowByte(GetInt(Suffixed(key, "-g"), defaultValue.g)),
            LowByte(GetInt(Suffixed(key, "-b"), defaultValue.b)), LowByte(GetInt(Suffixed(key, "-a"), defaultValue.a))};
  }

  // The vector setters share the "-x" and "-y" names, so one key holds one vector. A Vector2 read
  // back with GetVector3 gives the stored x and y and the default z.
  static void SetVector2(std::string_view key, const eng::Vector2& value) {
    SetFloat(Suffixed(key, "-x"), value.x);
    SetFloat(Suffixed(key, "-y"), value.y);
  }
  static eng::Vector2 GetVector2(std::string_view key) { return GetVector2(key, eng::Vector2{}); }
  static eng::Vector2 GetVector2(std::string_view key, const eng::Vector2& defaultValue) {
    return {GetFloat(Suffixed(key, "-x"), defaultValue.x), GetFloat(Suffixed(key, "-y"), defaultValue.y)};
  }

  static void SetVector3(std::string_view key, const eng::Vector3& value) {
    SetFloat(Suffixed(key, "-x"), value.x);
    SetFloat(Suffixed(key, "-y"), value.y);
    SetFloat(Suffixed(key, "-z"), value.z);
  }
  static eng::Vector3 GetVector3(std::string_view key) { return GetVector3(key, eng::Vector3{}); }
  static eng::Vector3 GetVector3(std::string_view key, const eng::Vector3& defaultValue) {
    return {GetFloat(Suffixed(key, "-x"), defaultValue.x), GetFloat(Suffixed(key, "-y"), defaultValue.y),
            GetFloat(Suffixed(key, "-z"), defaultValue.z)};
  }

  static void SetVector4(std::string_view key, const Vector4& value) {
    SetFloat(Suffixed(key, "-x"), value.x);
    SetFloat(Suffixed(key, "-y"), value.y);
    SetFloat(Suffixed(key, "-z"), value.z);
    SetFloat(Suffixed(key, "-w"), value.w);
  }
  static Vector4 GetVector4(std::string_view key) { return GetVector4(key, Vector4{}); }
  static Vector4 GetVector4(std::string_view key, const Vector4& defaultValue) {
    return {GetFloat(Suffixed(key, "-x"), defaultValue.x), GetFloat(Suffixed(key, "-y"), defaultValue.y),
            GetFloat(Suffixed(key, "-z"), defaultValue.z), GetFloat(Suffixed(key, "-w"), defaultValue.w)};
  }

  // Kept as its Euler angles in degrees.
  static void SetQuaternion(std::string_view key, const eng::Quaternion& value) {
    // The prefix keeps a rotation apart from a Vector3 saved under the same key: "Spin" is stored
    // as "Quaternion:Spin-x", "-y" and "-z".
    SetVector3(Prefixed("Quaternion:", key), EulerAngles::Of(value));
  }
  static eng::Quaternion GetQuaternion(std::string_view key) {
    // An unset rotation reads as no rotation.
    return GetQuaternion(key, eng::Quaternion::identity());
  }
  static eng::Quaternion GetQuaternion(std::string_view key, const eng::Quaternion& defaultValue) {
    // The default goes through Euler angles too, so that each missing angle can fall back on its
    // own. The result is the same rotation as the default, though its four components may differ
    // in sign or rounding.
    return eng::Quaternion::Euler(GetVector3(Prefixed("Quaternion:", key), EulerAngles::Of(defaultValue)));
  }

  static void SetRect(std::string_view key, const Rect& value) {
    // Width and height travel in the z and w places, so the width of "Panel" is stored as
    // "Rect:Panel-z" and its height as "Rect:Panel-w". GetRect must unpack them in the same order.
    SetVector4(Prefixed("Rect:", key), Vector4{value.x, value.y, value.width, value.height});
  }
  static Rect GetRect(std::string_view key) { return GetRect(key, Rect{}); }
  static Rect GetRect(std::string_view key, const Rect& defaultValue) {
    const Vector4 v = GetVector4(Prefixed("Rect:", key),
                                 Vector4{defaultValue.x, defaultValue.y, defaultValue.width, defaultValue.height});
    return {v.x, v.y, v.z, v.w};
  }

  // The type word is part of each entry name, so an int array and a float array may use the same
  // key without meeting. The setter and getter of a pair must pass the same word.
  static void SetIntArray(std::string_view key, const std::vector<int>& values) { WriteArray(key, "Int", values, SetIntOf); }
  static std::vector<int> GetIntArray(std::string_view key) { return ReadArray<int>(key, "Int", GetIntOf); }
  static void SetFloatArray(std::string_view key, const std::vector<float>& values) {
    WriteArray(key, "Float", values, SetFloatOf);
  }
  static std::vector<float> GetFloatArray(std::string_view key) { return ReadArray<float>(key, "Float", GetFloatOf); }
  static void SetStringArray(std::string_view key, const std::vector<std::string>& values) {
    WriteArray(key, "String", values, SetStringOf);
  }
  static std::vector<std::string> GetStringArray(std::string_view key) {
    return ReadArray<std::string>(key, "String", GetStringOf);
  }
  static void SetBoolArray(std::string_view key, const std::vector<bool>& values) {
    WriteArray(key, "Bool", values, SetBoolOf);
  }
  static std::vector<bool> GetBoolArray(std::string_view key) { return ReadArray<bool>(key, "Bool", GetBoolOf); }
  // Each element of a compound type spreads over several entries of its own: the red part of the
  // first colour under "Tint" is "PlayerPrefsArray:Colour:Tint0-r".
  static void SetColourArray(std::string_view key, const std::vector<eng::Color>& values) {
    WriteArray(key, "Colour", values, SetColourOf);
  }
  static std::vector<eng::Color> GetColourArray(std::string_view key) {
    return ReadArray<eng::Color>(key, "Colour", GetColourOf);
  }
  static void SetColour32Array(std::string_view key, const std::vector<Color32>& values) {
    WriteArray(key, "Colour32", values, SetColour32Of);
  }
  static std::vector<Color32> GetColour32Array(std::string_view key) {
    return ReadArray<Color32>(key, "Colour32", GetColour32Of);
  }
  static void SetVector2Array(std::string_view key, const std::vector<eng::Vector2>& values) {
    WriteArray(key, "Vector2", values, SetVector2Of);
  }
  static std::vector<eng::Vector2> GetVector2Array(std::string_view key) {
    return ReadArray<eng::Vector2>(key, "Vector2", GetVector2Of);
  }
  static void SetVector3Array(std::string_view key, const std::vector<eng::Vector3>& values) {
    WriteArray(key, "Vector3", values, SetVector3Of);
  }
  static std::vector<eng::Vector3> GetVector3Array(std::string_view key) {
    return ReadArray<eng::Vector3>(key, "Vector3", GetVector3Of);
  }
  static void SetVector4Array(std::string_view key, const std::vector<Vector4>& values) {
    WriteArray(key, "Vector4", values, SetVector4Of);
  }
  static std::vector<Vector4> GetVector4Array(std::string_view key) {
    return ReadArray<Vector4>(key, "Vector4", GetVector4Of);
  }
  // Elements go through SetQuaternion, which adds its prefix in front of the array name, as in
  // "Quaternion:PlayerPrefsArray:Quaternion:Spin0-x". Rect arrays gain "Rect:" in the same way.
  static void SetQuaternionArray(std::string_view key, const std::vector<eng::Quaternion>& values) {
    WriteArray(key, "Quaternion", values, SetQuaternionOf);
  }
  static std::vector<eng::Quaternion> GetQuaternionArray(std::string_view key) {
    return ReadArray<eng::Quaternion>(key, "Quaternion", GetQuaternionOf);
  }
  static void SetRectArray(std::string_view key, const std::vector<Rect>& values) {
    WriteArray(key, "Rect", values, SetRectOf);
  }
  static std::vector<Rect> GetRectArray(std::string_view key) { return ReadArray<Rect>(key, "Rect", GetRectOf); }

  // The ":L:" part marks the length entry: an int array "Scores" keeps its length in
  // "PlayerPrefsArray:Int:L:Scores".
  static std::string ArrayLengthKey(std::string_view typeWord, std::string_view key) {
    return "PlayerPrefsArray:" + std::string(typeWord) + ":L:" + std::string(key);
  }
  // Indexes start at 0 and follow the key directly, so element 2 of the int array "Scores" is
  // "PlayerPrefsArray:Int:Scores2".
  static std::string ArrayElementKey(std::string_view typeWord, std::string_view key, int index) {
    return "PlayerPrefsArray:" + std::string(typeWord) + ":" + std::string(key) + std::to_string(index);
  }

 private:
  static std::string Suffixed(std::string_view key, const char* suffix) { return std::string(key) + suffix; }
  static std::string Prefixed(const char* prefix, std::string_view key) { return prefix + std::string(key); }
  // Keeps the lowest eight bits instead of clamping: 300 becomes 44 and -1 becomes 255.
  static std::uint8_t LowByte(int value) { return static_cast<std::uint8_t>(value & 0xFF); }

  // Element writers and one-argument readers, as plain functions for the array walks.
  static void SetIntOf(const std::string& key, int value) { SetInt(key, value); }
  // The wrappers exist because GetInt and its fellows are overloaded, and a template parameter
  // cannot be deduced from an overloaded name. Each one picks a single overload, here the one
  // whose default is 0.
  static int GetIntOf(const std::string& key) { return GetInt(key); }
  static void SetFloatOf(const std::string& key, float value) { SetFloat(key, value); }
  static float GetFloatOf(const std::string& key) { return GetFloat(key); }
  static void SetStringOf(const std::string& key, const std::string& value) { SetString(key, value); }
  static std::string GetStringOf(const std::string& key) { return GetString(key); }
  static void SetBoolOf(const std::string& key, bool value) { SetBool(key, value); }
  static bool GetBoolOf(const std::string& key) { return GetBool(key); }
  static void SetColourOf(const std::string& key, const eng::Color& value) { SetColour(key, value); }
  static eng::Color GetColourOf(const std::string& key) { return GetColour(key); }
  static void SetColour32Of(const std::string& key, const Color32& value) { SetColour32(key, value); }
  static Color32 GetColour32Of(const std::string& key) { return GetColour32(key); }
  static void SetVector2Of(const std::string& key, const eng::Vector2& value) { SetVector2(key, value); }
  static eng::Vector2 GetVector2Of(const std::string& key) { return GetVector2(key); }
  static void SetVector3Of(const std::string& key, const eng::Vector3& value) { SetVector3(key, value); }
  static eng::Vector3 GetVector3Of(const std::string& key) { return GetVector3(key); }
  static void SetVector4Of(const std::string& key, const Vector4& value) { SetVector4(key, value); }
  static Vector4 GetVector4Of(const std::string& key) { return GetVector4(key); }
  static void SetQuaternionOf(const std::string& key, const eng::Quaternion& value) { SetQuaternion(key, value); }
  static eng::Quaternion GetQuaternionOf(const std::string& key) { return GetQuaternion(key); }
  static void SetRectOf(const std::string& key, const Rect& value) { SetRect(key, value); }
  static Rect GetRectOf(const std::string& key) { return GetRect(key); }

  // Longer earlier arrays keep their extra elements; the length entry hides them.
  template <class T, class Write>
  static void WriteArray(std::string_view key, std::string_view typeWord, const std::vector<T>& values, Write write) {
    // An empty array still writes its length 0, which is what makes a later read return nothing
    // after a longer array. The reader accepts at most kMaxArrayLength elements, so values must
    // stay within that.
    SetInt(ArrayLengthKey(typeWord, key), static_cast<int>(values.size()));
    for (std::size_t i = 0; i < values.size(); ++i) {
      // Indexing a const vector<bool> yields a bool by value, not a reference. The cast gives the
      // writer a const T& for every element type, and the temporary lives until the call returns.
      write(ArrayElementKey(typeWord, key, static_cast<int>(i)), static_cast<const T&>(values[i]));
    }
  }

  // The length entry is read (and decrypted) once for the whole array.
  template <class T, class Read>
  static std::vector<T> ReadArray(std::string_view key, std::string_view typeWord, Read read) {
    // A missing length entry reads as 0, so an array that was never saved comes back empty without
    // a warning.
    const int length = GetInt(ArrayLengthKey(typeWord, key));
    // Checked before the reserve, where a negative length cast to size_t would become a huge
    // request. 0 and 100000 pass; -1 and 100001 are logged and read as empty.
    if (length < 0 || length > kMaxArrayLength) {
      eng::Log::Warning(eng::LogCategory::System, "Stored array '" + std::string(key) + "' has the impossible length " +
                                                      std::to_string(length) + "; reading it as empty");
      return {};
    }
    std::vector<T> values;
    values.reserve(static_cast<std::size_t>(length));
    // The result has exactly the stored length: a missing element is not skipped but takes its
    // reader's default, such as 0, an empty string or the identity rotation, so later elements
    // keep their positions.
    for (int index = 0; index < length; ++index) {
      values.push_back(read(ArrayElementKey(typeWord, key, index)));
    }
    return values;
  }
};
