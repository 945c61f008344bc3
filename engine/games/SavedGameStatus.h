#pragma once

namespace eng {

// The status of a saved-games answer, in the service's own numbers: 1 is success (and
// "selected" for the chooser); everything else is a failure.
enum class SavedGameStatus {
  Success = 1,
  Canceled = 2,            // the chooser was closed without a choice
  InternalError = -2,      // the service's storage failed
  NotAuthorized = -3,      // nobody is signed in, or saved games are not enabled
  BadInput = -4,           // an empty or unusable name
};

}  // namespace eng
