#pragma once

// The entry scene "ZR_00_EntryPoint": the fishing spot behind the terms texts, the push notice
// and the quit question, bound to EntryPointSceneController.
class EntryPointScene {
 public:
  static void Register();

 private:
  static void Build();
};
