#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "frame/localization/eTextCategory.h"

// Labels of a drawn screen that show a fixed text key: rewritten in the current language each
// time the screen shows, on one line at the largest size that fits their box.
class LocalisedLabels {
 public:
  void Add(eng::Text* label, BaseFrame::eTextCategory category, std::string key, int largest, int smallest);
  void Refresh() const;

 private:
  struct Entry {
    eng::Ref<eng::Text> label;
    BaseFrame::eTextCategory category;
    std::string key;
    int largest;
    int smallest;
  };
  std::vector<Entry> _entries;
};
