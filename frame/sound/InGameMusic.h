#pragma once
#include <string>
#include <vector>

namespace BaseFrame {

// The in-game page's music as the older sound manager fills it: the clips it may play and the
// music source with the clip it holds.
struct InGameMusic {
  struct Source {
    std::string clip;  // the resource path of the clip; empty: none
    bool loop = false;
  };

  std::vector<std::string> m_pBGMClip;  // resource paths of the loaded clips
  Source m_pBGM;
};

}  // namespace BaseFrame
