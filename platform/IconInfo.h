#pragma once
#include <string>

// One app of the more-games list. While loading, nExist says whether the icon file is on disk and
// strImgfile is its local path (else the download address); after the final check nExist says
// whether the app is installed on the device (QORV_EXIST).
struct IconInfo {
  int nExist = 0;
  std::string strImgfile;
  std::string strPackage;
};
