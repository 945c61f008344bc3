#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"

namespace BaseFrame {

enum class WeightUnit { kg, lbs };
enum class LengthUnit { m, yd };
enum class FishLengthUnit { cm, ft };

// Small shared utilities: random draws, object search, text formats, units, the network check.
class BF_Util {
 public:
  // Seeds the engine's random numbers with the day of the month of the device's local date.
  static void InitRandom();
  static int RandomRangeInclusive(int _min, int _max);
  static int RandomRange(int _min, int _max);        // _max excluded
  static float RandomRange(float _min, float _max);  // both ends included
  // A weighted index: the first positive rate whose running sum reaches a uniform draw; 0 when none.
  static int ProbabilityRandom(const std::vector<float>& rates);
  // True when a uniform draw in [0, 1] is at least `rate`.
  static bool ProbabilityRandom(float rate);
  static float ArraySum(const std::vector<float>& array, int length);

  static std::string ByteToString(const std::vector<std::uint8_t>& strByte);
  static std::vector<std::uint8_t> StringToByte(const std::string& str);

  // The first object of the hierarchy (itself included; inactive ones too with _HideFind) of that name.
  static eng::GameObject* FindObject(eng::GameObject* _obj, const std::string& _strName, bool _HideFind);
  static std::vector<eng::GameObject*> FindObjectAll(eng::GameObject* _obj, const std::string& _strName,
                                                     bool _HideFind);
  static eng::GameObject* FindObjectWithTag(eng::GameObject* _obj, const std::string& _tagName);
  static int GetObjectCountWithTag(eng::GameObject* _obj, const std::string& _tagName, bool _HideFind);
  static bool GetObjectBoolWithTag(eng::GameObject* _obj, const std::string& _tagName);
  static void HideObject(eng::GameObject* _obj, const std::string& _strName, bool _hide);
  static void ObjectActiveChange(eng::GameObject* _obj, bool _active);
  static void ObjectLayerChange(eng::GameObject* _obj, int _layer);
  static void DestroyChildObject(eng::GameObject* _obj);
  static void FlipObject(eng::GameObject* _obj);

  // The text resource at that path; empty when missing.
  static std::string ReadTextFile(const std::string& _szFileName);
  static std::vector<std::uint8_t> ReadBytesFile(const std::string& _filePath);
  static bool CheckExistFile(const std::string& _path);
  static bool OpenUrl(const std::string& _szURL);
  // Offline with the popup asked for: the system popup with the network-error notice.
  static bool CheckConnectNetwork(bool isOpenErrorPopup);
  static std::string GetMarketUrl(const std::string& iosAppId, const std::string& androidAppId);

  static float WeightUnitConverter(float _kg, WeightUnit _type);
  static float LenghCommonUnitConverter(float _m, LengthUnit _type);
  static float LenghFishUnitConverter(float _cm, FishLengthUnit _type);

  // "1,234,567"; 0 gives the empty text.
  static std::string GetThousandCommaText(long long data);
  // At most two decimals, trailing zeros dropped: "1.5", "2", "1.23".
  static std::string RoundToSecond(float value);
  // Cuts before the character whose bytes (UTF-8, at most 2 counted each) would pass the limit.
  static std::string TrimStringWithLengthOfByte(const std::string& sVal, int iByteLength);
  // atan2 of the z and x differences, in degrees.
  static float GetAngle(eng::Vector3 vStart, eng::Vector3 vEnd);
};

}  // namespace BaseFrame
