#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Scene.h"

namespace eng {

enum class LoadSceneMode { Single, Additive };

// Scenes by name: each is a builder function that creates the scene's objects.
class SceneManager {
 public:
  static void RegisterScene(const std::string& name, std::function<void()> builder);
  static bool IsRegistered(const std::string& name);

  // Loads over a few frames; progress stops at 0.9 while allowSceneActivation is false.
  // An unknown name is logged and yields a null operation.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                        LoadSceneMode mode = LoadSceneMode::Single);
  static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);

  static Scene* GetActiveScene();
  static bool SetActiveScene(Scene* scene);
  static Scene* GetSceneByName(const std::string& name);
  static int sceneCount();
  static Scene* GetSceneAt(int index);
};

}  // namespace eng
