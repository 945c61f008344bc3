/*
 * Holds the single process-wide hook set, built empty on first use.
 */
#include "fishing/FightHooks.h"

FightHooks& FightHooks::Installed() {
  static FightHooks hooks;
  return hooks;
}
