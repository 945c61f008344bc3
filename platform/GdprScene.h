#pragma once

// The consent scene "ZR_00_GDPR": the fishing spot behind its policy pages and the quit notice,
// with GDPRManager bound to their buttons.
class GdprScene {
 public:
  static void Register();

 private:
  static void Build();
};
