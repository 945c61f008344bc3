/*
 * Builds the listings by looking up the ids of kStoreProductIds in the design tables. A shop row
 * priced for the store wins; otherwise the id's prefix or its exact text picks the aquarium or
 * package table, and an id nothing answers is left out. The kListedOnly products are appended
 * last, so the result follows the registration order only up to them. Amounts stay whole cents
 * until Listing turns them into text.
 */
#include "platform/StoreCatalog.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "data/tables/BF_Table.h"
#include "platform/StoreProductIds.h"

namespace {

constexpr int kCashPrice = 2;   // tbl_shop's nType_price of a store-priced row
constexpr int kPackageLevelUp = 2;  // tbl_package's type of the level-up packs
constexpr int kPackageStart = 1;

// Lobby packages the design tables give no price for: the store listing's own.
struct ListedPrice {
  const char* productId;
  const char* title;
  int cents;
};
// An id here must have no store-priced row in tbl_shop, or it is listed twice.
constexpr ListedPrice kListedOnly[] = {
    {"pack_20000", "Special Package", 999},
    {"coinmhook_1", "Hook Pack 1", 199},
    {"coinmhook_2", "Hook Pack 2", 799},
    {"coinmhook_3", "Hook Pack 3", 2999},
};
constexpr const char* kDescription = "Tarnwick in-game goods";
constexpr std::string_view kTankPrefix = "fishtank_";
constexpr std::string_view kLevelUpPrefix = "levelup_pack_";

// Cents are split by integer division and the remainder is padded to two digits: 999 gives "9.99",
// 1205 gives "12.05".
std::string Dollars(int cents) {
  char text[24];
  std::snprintf(text, sizeof text, "%d.%02d", cents / 100, cents % 100);
  return text;
}

eng::StoreListing Listing(const std::string& id, const std::string& title, int cents) {
  return {id, title, kDescription, Dollars(cents), "USD"};
}

// The n-th (from 1) package row of a kind, in index order.
const tbl_package* PackageOfKind(const BF_Table& tables, int type, int n) {
  for (const auto& [index, row] : tables.GetTblPackage()) {
    // The && lowers n only on rows of the wanted type, so for levelup_pack_2 n goes 2, 1, 0 and
    // the second such row is returned.
    if (row.type == type && --n == 0) return &row;
  }
  return nullptr;
}

const tbl_shop* ShopRow(const BF_Table& tables, const std::string& id) {
  for (const auto& [index, row] : tables.GetTblShop()) {
    if (row.nName == id && row.nType_price == kCashPrice) return &row;
  }
  return nullptr;
}

std::string ShopTitle(const tbl_shop& row) {
  switch (row.type) {
    case 1:
      return std::to_string(row.nItem_Amounts) + " Coins";
    case 2:
      return std::to_string(row.nItem_Amounts) + " Feed";
    default:
      return "Premium Package";
  }
}

}  // namespace

std::vector<eng::StoreListing> StoreCatalog::Listings(const BF_Table& tables) {
  std::vector<eng::StoreListing> listings;
  for (const std::string_view view : kStoreProductIds) {
    const std::string id(view);
    if (const tbl_shop* row = ShopRow(tables, id)) {
      listings.push_back(Listing(id, ShopTitle(*row), row->nPrice_Cost));
    } else if (id.starts_with(kTankPrefix)) {
      // Tank n is row n + 1 of the aquarium table.
      const tbl_aquarium tank = tables.GetTblAquarium(std::stoi(id.substr(kTankPrefix.size())) + 1);
      if (tank.hasValue) listings.push_back(Listing(id, tank.name, tank.nPrice_Cost));
    } else if (id.starts_with(kLevelUpPrefix)) {
      // std::stoi reads the number after the prefix and throws when no digits follow, so ids with
      // this prefix must end in one.
      if (const tbl_package* row = PackageOfKind(tables, kPackageLevelUp, std::stoi(id.substr(kLevelUpPrefix.size())))) {
        listings.push_back(Listing(id, row->nName, row->nPrice_Cash));
      }
    } else if (id == "start_pack_2020") {
      if (const tbl_package* row = PackageOfKind(tables, kPackageStart, 1)) {
        listings.push_back(Listing(id, row->nName, row->nPrice_Cash));
      }
    }
  }
  for (const ListedPrice& listed : kListedOnly) listings.push_back(Listing(listed.productId, listed.title, listed.cents));
  return listings;
}
