#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/reactive/ReactiveProperty.h"
#include "frame/util/ComponentSingleton.h"
#include "frame/navigation/FlowNavigationConfiguration.h"
#include "frame/navigation/FlowNavigationUiEntity.h"
#include "frame/app/ILoadingStepper.h"
#include "frame/navigation/PathDescription.h"
#include "frame/util/ShortTypeName.h"
#include "frame/views/WaitForTask.h"
#include "frame/navigation/ePageUi.h"

namespace BaseFrame {

// The one history of what the player sees: pages, popups, system screens and loaded scenes, oldest
// first. Screens are spawned by name, parented to a layer, and despawned when popped. It survives
// scene loads, and so do the screens on its layers.
class FlowNavigation : public ComponentSingleton<FlowNavigation> {
 public:
  using SpawnUi = std::function<FlowNavigationUiEntity*(const std::string& name)>;
  using DespawnUi = std::function<void(eng::Transform* screen)>;

  static constexpr const char* kInGameUi = "InGame_Ui";

  // Pushes a screen and returns its transform; it is not shown here. Throws std::invalid_argument
  // for a layer outside 0 to 3 or a screen that cannot be spawned, and std::logic_error when the
  // fight model is not bound yet.
  eng::Transform* PushUi(const FlowNavigationConfiguration& configuration);
  // The same, requiring a T on the screen (std::logic_error naming both when it has none).
  template <class T>
  T* PushUi(const FlowNavigationConfiguration& configuration) {
    eng::Transform* pushed = PushChecked(configuration, ShortTypeName<T>(), [](FlowNavigationUiEntity& entity) {
      return entity.gameObject()->GetComponent<T>() != nullptr;
    });
    return pushed->gameObject()->GetComponent<T>();
  }

  void Pop();
  void Pop(const std::string& name);
  // Pops the entry that holds this very screen.
  void Pop(const FlowNavigationUiEntity* entity);
  void Pop(const std::shared_ptr<PathDescription>& pathDesc);
  void PopAll();

  // Load a scene singly or additively. StartSceneChange adds the settling wait after a single load.
  void ChangeScene(const FlowNavigationConfiguration& configuration);
  void PushScene(const FlowNavigationConfiguration& configuration);
  void StartSceneChange(const FlowNavigationConfiguration& configuration);
  std::shared_ptr<WaitForTask> UnloadSceneAsync(const std::string& name);

  bool HasHistory(const std::string& name) const;
  std::string PeekHistory() const;
  int GetHistoryCount() const { return static_cast<int>(_history.size()); }
  const std::vector<std::shared_ptr<PathDescription>>& History() const { return _history; }
  template <class T>
  T* GetHistoryUiEntity(const std::string& name) const {
    for (const auto& entry : _history)
      if (entry->name == name) return dynamic_cast<T*>(entry->uiEntity.get());
    return nullptr;
  }
  // Forgets the history without telling or despawning anything.
  void Clear() { _history.clear(); }
  eng::RectTransform* GetBaseUiGroup() const { return _baseUiGroup.get(); }
  eng::RectTransform* GetLayerGroup(UiLayer layer) const;

  void ProcessBackKey();

  SpawnUi OnUiSpawn;
  DespawnUi OnUiDespawn;
  std::function<void(const std::string& name)> OnForegroundUi;  // optional
  std::shared_ptr<ILoadingStepper> LoadingStepper;               // optional
  eng::ReactiveProperty<ePageUi> CurrentGameUi;                  // nothing updates it yet
  std::string prevGameUi;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  eng::Transform* PushChecked(const FlowNavigationConfiguration& configuration, const std::string& requiredName,
                              const std::function<bool(FlowNavigationUiEntity&)>& hasRequired);
  eng::Transform* LayerParent(UiLayer layer);
  static void FillLayer(eng::Transform& screen);
  void PopUi(const PathDescription& popped);
  void PopScene(const PathDescription& popped);
  void BuildLayerGroups();
  void FollowActiveScene();
  eng::Routine LoadRoutine(FlowNavigationConfiguration configuration, eng::LoadSceneMode mode);
  eng::Routine ChangeRoutine(FlowNavigationConfiguration configuration);
  eng::Routine UnloadRoutine(std::string name, std::shared_ptr<WaitForTask> wait);
  static SceneController* FindSceneController(const std::string& sceneName);

  eng::Ref<eng::RectTransform> _pageGroup;
  eng::Ref<eng::RectTransform> _popupGroup;
  eng::Ref<eng::RectTransform> _systemGroup;
  eng::Ref<eng::RectTransform> _baseUiGroup;  // the persistent top bar; not a layer, not in the history
  std::vector<std::shared_ptr<PathDescription>> _history;
  std::optional<std::string> _watchedSceneName;
};

}  // namespace BaseFrame
