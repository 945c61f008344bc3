#include "platform/ProjectInformation.h"

// Build settings; CMake passes the version of the project and the build number.
#ifndef TARNWICK_COMPANY_NAME
#define TARNWICK_COMPANY_NAME "Velmora"
#endif
#ifndef TARNWICK_PRODUCT_NAME
#define TARNWICK_PRODUCT_NAME "Tarnwick"
#endif
#ifndef TARNWICK_APPLICATION_ID
#define TARNWICK_APPLICATION_ID "com.velmora.tarnwick"
#endif
#ifndef TARNWICK_BUNDLE_VERSION
#define TARNWICK_BUNDLE_VERSION "0.0.0"
#endif
#ifndef TARNWICK_BUNDLE_CODE
#define TARNWICK_BUNDLE_CODE 1
#endif

ProjectInformation ProjectInformation::Load() {
  ProjectInformation information;
  information.CompanyName = TARNWICK_COMPANY_NAME;
  information.ProductName = TARNWICK_PRODUCT_NAME;
  information.ApplicationIdentifier = TARNWICK_APPLICATION_ID;
  information.BundleVersion = TARNWICK_BUNDLE_VERSION;
  information.BundleCode = TARNWICK_BUNDLE_CODE;
  return information;
}
