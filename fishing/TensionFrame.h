#pragma once

// What one frame of the tension gauge reads from the fish, the event manager and the player.
struct TensionFrame {
  bool flagDrag = false;         // the reel is pulled down
  bool fishDead = false;         // the fish's hit points are gone
  float fishPower = 1;           // event manager: multiplies the fish's strength
  float tensionUp = 0;           // event manager: added to the tension factor
  float tensionDown = 0;         // event manager: the released gauge falls (1 + this) times as fast
  float reverse = 1;             // event manager: negative during its reverse event
  bool tensionStop = false;      // event manager: a tension stop is on
  float powerStrike = 1;         // event manager: -1 during a crazy strike
  float hpDistance = 0;          // fish: 0, 1 below 30 % HP, 2 below 10 %
  int fishStrength = 0;          // the fish row's strength, before the challenge factor
  int fishLevel = 0;
  int fishMap = 0;               // the map the fish's row belongs to
  bool challenge = false;        // a challenge chain is on
  int challengeCount = 0;
  int playerStrength = 0;
  int playerLevel = 0;
  float attackSpeed = 1;         // the player's attack interval; 0 or below reads as 1
  float rodDamage = 0;
  float upgradedAttack = 0;      // smelting's upgraded attack
};
