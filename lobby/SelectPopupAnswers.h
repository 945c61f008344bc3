#pragma once

// The answers of the two-button questions that reach beyond the popup: leaving the fishing for a
// page the menu asked for, and the account-switch question's yes and no.
class SelectPopupAnswers {
 public:
  // Yes to "leave the fishing?": ends the cast, closes the menu and reloads the game scene on the
  // page of the fight model's uiBaseChangeSceneNumber (any other number changes no scene).
  static void LeaveFishing();
  // Yes to "load the signed-in account's game?": that account becomes the store's user and its
  // saved game is loaded.
  static void AcceptAccountSwitch();
  // No (or the back key): signs that account out, so no later cloud save writes this device's
  // progress into its saved game, and lets the question come back for the next account.
  static void DeclineAccountSwitch();
};
