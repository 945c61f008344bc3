#pragma once
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/reactive/Disposable.h"

namespace BaseFrame {

// Groups subscriptions by the object that owns them, to dispose them together.
class DisposableManager {
 public:
  static void Add(const eng::Object* obj, eng::Disposable disposable) {
    _disposableDict[obj].push_back(std::move(disposable));
  }
  // Disposes the owner's subscriptions in the order they were added; the list stays.
  static void Disposable(const eng::Object* obj) {
    auto found = _disposableDict.find(obj);
    if (found == _disposableDict.end()) return;
    for (eng::Disposable& entry : found->second) entry.Dispose();
  }

 private:
  static inline std::unordered_map<const eng::Object*, std::vector<eng::Disposable>> _disposableDict;
};

}  // namespace BaseFrame
