#pragma once
#include <array>
#include <string_view>

// The 23 consumable products, in the order they are registered with the store; screens read
// local prices by this position.
inline constexpr std::array<std::string_view, 23> kStoreProductIds = {
    "coin_10000",     "coin_25000",     "coin_50000",     "coin_100000",    "coin_250000",
    "coin_500000",    "feed_100",       "feed_200",       "pack_20000",     "pack_30000",
    "coinmhook_1",    "coinmhook_2",    "coinmhook_3",    "fishtank_1",     "fishtank_2",
    "fishtank_3",     "fishtank_4",     "fishtank_5",     "fishtank_6",     "levelup_pack_1",
    "levelup_pack_2", "levelup_pack_3", "start_pack_2020"};
