/*
 * Holds the single set of hooks, built at the first call.
 */
#include "model/PlayerModelHooks.h"

PlayerModelHooks& PlayerModelHooks::Installed() {
  static PlayerModelHooks hooks;
  return hooks;
}
