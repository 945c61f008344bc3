#include "platform/StorePurchaseHooks.h"

StorePurchaseHooks& StorePurchaseHooks::Installed() {
  static StorePurchaseHooks hooks;
  return hooks;
}
