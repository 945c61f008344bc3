#pragma once
#include <array>
#include <string>

class PlayerViewModel;
struct StorePurchaseHooks;

// The goods of each store product, added to the player and saved. The first purchase of a pack
// with a first-purchase flag gives twice the later amount and sets the flag.
class StoreGrant {
 public:
  struct Result {
    bool granted = false;               // the product is one the game sells
    bool firstCoinOrFeedPack = false;   // the shop's first-purchase looks change
  };

  struct Goods {
    int coins = 0, needles = 0, feed = 0, mcoin = 0;
  };
  // A pack's later-purchase goods (its first purchase gives twice them); none for other products.
  static Goods PackGoods(const std::string& productId);

  StoreGrant(PlayerViewModel& player, StorePurchaseHooks& hooks) : player_(player), hooks_(hooks) {}

  // Every write goes through the preference store, so a caller's all-or-nothing group holds it.
  Result Grant(const std::string& productId);

 private:
  struct Pack;
  static const std::array<Pack, 12>& Packs();
  bool GrantPack(const std::string& productId, Result& result);
  bool GrantSpecialPackage(const std::string& productId);
  bool GrantFishTank(const std::string& productId);
  bool GrantLevelUpPack(const std::string& productId);
  bool GrantStartPack(const std::string& productId);
  void AddCoin(int gain);
  void AddNeedle(int gain);
  void AddMCoin(int gain);
  void AddFeed(int gain);
  void Report(const char* purchaseName);

  PlayerViewModel& player_;
  StorePurchaseHooks& hooks_;
};
