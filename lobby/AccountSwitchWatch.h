#pragma once

class PlayerViewModel;

// The fight driver's look at the games service each frame: the first signed-in account a device
// sees takes over its progress; a later, different account is asked about once (the account-switch
// question over the menu) until the question is declined.
class AccountSwitchWatch {
 public:
  static void Check(PlayerViewModel& player);
};
