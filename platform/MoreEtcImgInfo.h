#pragma once
#include <string>

// The six local image paths of the more-games screen's decoration.
struct MoreEtcImgInfo {
  std::string strBackgroundfile;
  std::string strGotitfile;
  std::string strBtnbackfile;
  std::string strMorebtnfile;
  std::string strStartbtnfile;
  std::string strXbtnfile;
};
