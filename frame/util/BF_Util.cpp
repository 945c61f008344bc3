/*
 * Stateless helpers for random draws, object searches, files, units and text. The searches rest on
 * two recursive walks: Collect gathers objects by name and can stop at the first match, while
 * VisitHierarchy calls a visitor on an object and then on its descendants, with no early stop.
 * Name lookups build on Collect; tag lookups and bulk changes build on VisitHierarchy.
 */
#include "frame/util/BF_Util.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "engine/core/Clock.h"
#include "engine/device/Device.h"
#include "engine/services/Random.h"
#include "engine/services/Resources.h"
#include "frame/localization/BF_Localization.h"
#include "lobby/SystemPopupViewController.h"

namespace BaseFrame {

void BF_Util::InitRandom() {
  const auto localDay = std::chrono::floor<std::chrono::days>(eng::Clock::Get().LocalNow());
  const unsigned dayOfMonth = static_cast<unsigned>(std::chrono::year_month_day(localDay).day());
  // The seed lies between 1 and 31, so runs on the same day of the month start from the same
  // random state.
  eng::Random::InitState(dayOfMonth);
}

// The integer Range excludes its upper end, hence the + 1: (1, 6) can return 6. _max must stay
// below the largest int, or the addition overflows.
int BF_Util::RandomRangeInclusive(int _min, int _max) { return eng::Random::Range(_min, _max + 1); }

int BF_Util::RandomRange(int _min, int _max) { return eng::Random::Range(_min, _max); }

float BF_Util::RandomRange(float _min, float _max) { return eng::Random::Range(_min, _max); }

int BF_Util::ProbabilityRandom(const std::vector<float>& rates) {
  const float r = eng::Random::value();
  float sum = 0;
  for (float rate : rates) sum += rate;
  float running = 0;
  for (std::size_t i = 0; i < rates.size(); ++i) {
    running += rates[i];
    // Without the test for a positive rate, a leading entry of rate 0 would win when the draw is
    // exactly 0.
    if (rates[i] > 0 && r * sum <= running) return static_cast<int>(i);
  }
  return 0;
}

bool BF_Util::ProbabilityRandom(float rate) { return eng::Random::value() >= rate; }

float BF_Util::ArraySum(const std::vector<float>& array, int length) {
  float sum = 0;
  for (int i = 0; i < length && i < static_cast<int>(array.size()); ++i) sum += array[static_cast<std::size_t>(i)];
  return sum;
}

std::string BF_Util::ByteToString(const std::vector<std::uint8_t>& strByte) {
  return std::string(strByte.begin(), strByte.end());
}

std::vector<std::uint8_t> BF_Util::StringToByte(const std::string& str) {
  return std::vector<std::uint8_t>(str.begin(), str.end());
}

namespace {

// Depth first, parents before children. Skipping an inactive object drops its whole branch, which
// loses nothing, since its descendants are inactive in the hierarchy too.
void Collect(eng::GameObject* go, const std::string& name, bool hideFind, bool firstOnly,
             std::vector<eng::GameObject*>& found) {
  if (!hideFind && !go->activeInHierarchy()) return;
  if (go->name() == name) {
    found.push_back(go);
    if (firstOnly) return;
  }
  for (eng::Transform* child : go->transform()->children()) {
    // A match deeper in an earlier child's branch must also stop the remaining siblings.
    if (firstOnly && !found.empty()) return;
    Collect(child->gameObject(), name, hideFind, firstOnly, found);
  }
}

template <class Visit>
void VisitHierarchy(eng::GameObject* go, const Visit& visit) {
  visit(*go);
  const auto children = go->transform()->children();  // the visit may change them
  for (eng::Transform* child : children) VisitHierarchy(child->gameObject(), visit);
}

}  // namespace

eng::GameObject* BF_Util::FindObject(eng::GameObject* _obj, const std::string& _strName, bool _HideFind) {
  if (!_obj) return nullptr;
  std::vector<eng::GameObject*> found;
  Collect(_obj, _strName, _HideFind, true, found);
  return found.empty() ? nullptr : found.front();
}

std::vector<eng::GameObject*> BF_Util::FindObjectAll(eng::GameObject* _obj, const std::string& _strName,
                                                     bool _HideFind) {
  std::vector<eng::GameObject*> found;
  if (_obj) Collect(_obj, _strName, _HideFind, false, found);
  return found;
}

eng::GameObject* BF_Util::FindObjectWithTag(eng::GameObject* _obj, const std::string& _tagName) {
  eng::GameObject* found = nullptr;
  if (_obj)
    VisitHierarchy(_obj, [&](eng::GameObject& go) {
      // The walk runs on after a match, so `!found` is what keeps the first one. Inactive objects
      // count as well.
      if (!found && go.CompareTag(_tagName)) found = &go;
    });
  return found;
}

int BF_Util::GetObjectCountWithTag(eng::GameObject* _obj, const std::string& _tagName, bool _HideFind) {
  int count = 0;
  if (_obj)
    VisitHierarchy(_obj, [&](eng::GameObject& go) {
      if (go.CompareTag(_tagName) && (_HideFind || go.activeInHierarchy())) ++count;
    });
  return count;
}

bool BF_Util::GetObjectBoolWithTag(eng::GameObject* _obj, const std::string& _tagName) {
  return FindObjectWithTag(_obj, _tagName) != nullptr;
}

// The search includes inactive objects, so one that was switched off can be found and switched on
// again. `_hide` goes straight to SetActive: true activates the object.
void BF_Util::HideObject(eng::GameObject* _obj, const std::string& _strName, bool _hide) {
  if (eng::GameObject* found = FindObject(_obj, _strName, true)) found->SetActive(_hide);
}

void BF_Util::ObjectActiveChange(eng::GameObject* _obj, bool _active) {
  if (_obj) VisitHierarchy(_obj, [&](eng::GameObject& go) { go.SetActive(_active); });
}

void BF_Util::ObjectLayerChange(eng::GameObject* _obj, int _layer) {
  if (_obj) VisitHierarchy(_obj, [&](eng::GameObject& go) { go.layer = _layer; });
}

void BF_Util::DestroyChildObject(eng::GameObject* _obj) {
  if (!_obj) return;
  // Copied before the walk begins; objects are then compared with it by name, which is how the
  // root itself is spared.
  const std::string keep = _obj->name();
  VisitHierarchy(_obj, [&](eng::GameObject& go) {
    if (go.name() != keep) eng::Destroy(&go);
  });
}

// Needs a non-null object, unlike the hierarchy helpers above. A second call restores the first
// orientation.
void BF_Util::FlipObject(eng::GameObject* _obj) {
  eng::Vector3 scale = _obj->transform()->localScale();
  scale.x = -scale.x;
  _obj->transform()->SetLocalScale(scale);
}

std::string BF_Util::ReadTextFile(const std::string& _szFileName) {
  // A missing resource and an empty one look the same to the caller.
  return eng::Resources::LoadText(_szFileName).value_or(std::string());
}

std::vector<std::uint8_t> BF_Util::ReadBytesFile(const std::string& _filePath) {
  return eng::Resources::LoadBytes(_filePath).value_or(std::vector<std::uint8_t>());
}

bool BF_Util::CheckExistFile(const std::string& _path) {
  std::error_code error;
  // With the error_code overload a failed query gives false instead of throwing.
  return std::filesystem::exists(_path, error);
}

bool BF_Util::OpenUrl(const std::string& _szURL) { return eng::Device::LinkOpener().Open(_szURL); }

bool BF_Util::CheckConnectNetwork(bool isOpenErrorPopup) {
  if (eng::Device::Reachability().IsReachable()) return true;
  if (isOpenErrorPopup) {
    BF_Localization& texts = BF_Localization::Instance();
    SystemPopupViewController::Popup(texts.GetTextCommon("Common_Notify_L"), texts.GetTextPopup("Popup_NetworkError"),
                                     {});
  }
  return false;
}

std::string BF_Util::GetMarketUrl(const std::string& /*iosAppId*/, const std::string& androidAppId) {
  return "market://details?id=" + androidAppId;
}

float BF_Util::WeightUnitConverter(float _kg, WeightUnit _type) {
  switch (_type) {
    case WeightUnit::kg: return _kg;
    case WeightUnit::lbs: return _kg * 2.204623f;
  }
  return 0;
}

float BF_Util::LenghCommonUnitConverter(float _m, LengthUnit _type) {
  switch (_type) {
    case LengthUnit::m: return _m;
    case LengthUnit::yd: return _m * 1.093613f;
  }
  return 0;
}

// Takes centimetres, whereas the common length converter takes metres: 100 cm gives 3.28 ft.
float BF_Util::LenghFishUnitConverter(float _cm, FishLengthUnit _type) {
  switch (_type) {
    case FishLengthUnit::cm: return _cm;
    case FishLengthUnit::ft: return _cm * 0.0328f;
  }
  return 0;
}

std::string BF_Util::GetThousandCommaText(long long data) {
  if (data == 0) return {};
  const bool negative = data < 0;
  // Negating in unsigned arithmetic keeps the smallest long long valid, whose positive counterpart
  // does not fit the signed type.
  const std::string digits =
      std::to_string(negative ? 0ULL - static_cast<unsigned long long>(data) : static_cast<unsigned long long>(data));
  std::string text = negative ? "-" : "";
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma precedes a digit when the digits left, itself included, are a multiple of three:
    // 1234567 gets them at i = 1 and i = 4.
    if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
    text += digits[i];
  }
  return text;
}

std::string BF_Util::RoundToSecond(float value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
  std::string s = text;
  while (!s.empty() && s.back() == '0') s.pop_back();
  // The decimal point stops the zero stripping, so 100 goes from "100.00" to "100." and then
  // "100", never to "1".
  if (!s.empty() && s.back() == '.') s.pop_back();
  // Small negatives such as -0.001 print as "-0.00" and shrink to "-0".
  return s == "-0" ? "0" : s;
}

std::string BF_Util::TrimStringWithLengthOfByte(const std::string& sVal, int iByteLength) {
  int counted = 0;
  for (std::size_t i = 0; i < sVal.size();) {
    const auto lead = static_cast<unsigned char>(sVal[i]);
    // The lead byte gives the character's length in bytes, so a cut never splits a well-formed
    // character. With a limit of 3, "aéb" counts 1, 3, 4 and returns "aé".
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    counted += length > 1 ? 2 : 1;
    if (counted > iByteLength) return sVal.substr(0, i);
    i += length;
  }
  return sVal;
}

// Height is ignored: from (0, 0, 0) to (1, 5, 1) the angle is 45. Equal points give 0.
float BF_Util::GetAngle(eng::Vector3 vStart, eng::Vector3 vEnd) {
  const eng::Vector3 d = vEnd - vStart;
  return std::atan2(d.z, d.x) * 57.29578f;
}

}  // namespace BaseFrame
