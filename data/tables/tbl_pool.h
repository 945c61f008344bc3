#pragma once
#include <string>

// One pooled template.
// An absent text or array is empty; a missing key reads as the all-zero row (hasValue false).
struct tbl_pool {
  bool hasValue = false;
  int index = 0;                // entry number
  std::string category;         // pool category
  std::string path;             // resource folder of the template
  std::string template_Name;    // template name
  int preloadAmount = 0;        // instances made in advance
  bool limitInstances = false;  // whether the pool caps its instances
  int limitAmount = 0;          // the cap
  bool limitFIFO = false;       // reuse the oldest instance at the cap
  std::string parentName;       // name of the pool's parent object
};
