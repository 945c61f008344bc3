#pragma once
#include <memory>

#include "frame/global/Singleton.h"
#include "platform/ZRADCombine.h"

// Holds the one ad front; every caller reaches it as ZRADs::Instance().m_AdCombine.
class ZRADs : public Singleton<ZRADs> {
 public:
  std::unique_ptr<ZRADCombine> m_AdCombine = std::make_unique<ZRADCombine>();
};
