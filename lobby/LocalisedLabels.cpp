/*
 * Add only records a label with its key and size limits; the text and the font size are written
 * when Refresh runs.
 */
#include "lobby/LocalisedLabels.h"

#include <utility>

#include "engine/core/RectTransform.h"
#include "frame/localization/BF_Localization.h"
#include "frame/views/UiKit.h"

void LocalisedLabels::Add(eng::Text* label, BaseFrame::eTextCategory category, std::string key, int largest,
                          int smallest) {
  _entries.push_back({eng::Ref<eng::Text>(label), category, std::move(key), largest, smallest});
}

void LocalisedLabels::Refresh() const {
  for (const Entry& entry : _entries) {
    eng::Text* label = entry.label.get();
    // An entry without a label is skipped, and the rest are still rewritten.
    if (!label) continue;
    label->text = BaseFrame::BF_Localization::Instance().GetText(entry.key, entry.category);
    const float width = UiKit::Rect(label->gameObject())->sizeDelta.x;
    // The new text must be in place first, as its length decides the size.
    label->fontSize = UiKit::OneLineFontSize(label->text, width, entry.largest, entry.smallest);
  }
}
