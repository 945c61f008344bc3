#pragma once

// The title scene "ZR_01_Title": the logo over the fishing spot, the title page with its tips,
// loading icon and progress bar, and the store-update question.
class TitleScene {
 public:
  static void Register();

 private:
  static void Build();
};
