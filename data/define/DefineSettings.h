#pragma once

// Service ids and addresses of the maker and the stores. They are configuration, not
// code: a build passes its own with -D; these are the defaults. An empty host means
// the service is not set up and the game behaves as offline for it.
#ifndef TARNWICK_VELMORA_GAME_ID
#define TARNWICK_VELMORA_GAME_ID "1047"
#endif
// The customer-service reward server as "https://host:33364"; plain http is accepted only for the
// local stand-in on 127.0.0.1 (scripts/web-stand-in).
#ifndef TARNWICK_REWARD_SERVER_HOST
#define TARNWICK_REWARD_SERVER_HOST ""
#endif
// The consent server as "https://host:33364" (its description pages).
#ifndef TARNWICK_CONSENT_SERVER_HOST
#define TARNWICK_CONSENT_SERVER_HOST ""
#endif
#ifndef TARNWICK_HELP_URL_KR
#define TARNWICK_HELP_URL_KR ""
#endif
#ifndef TARNWICK_HELP_URL_GL
#define TARNWICK_HELP_URL_GL ""
#endif
#ifndef TARNWICK_CROSS_PROMOTION_HOST
#define TARNWICK_CROSS_PROMOTION_HOST ""
#endif
#ifndef TARNWICK_CROSS_PROMOTION_IOS_ID
#define TARNWICK_CROSS_PROMOTION_IOS_ID "1000000001"
#endif
#ifndef TARNWICK_CROSS_PROMOTION_AOS_ID
#define TARNWICK_CROSS_PROMOTION_AOS_ID "com.velmora.qemb"
#endif
// The maker's refund-policy page for Korea, opened from the tank selection.
#ifndef TARNWICK_REFUND_POLICY_URL_KR
#define TARNWICK_REFUND_POLICY_URL_KR ""
#endif
#ifndef TARNWICK_FAN_PAGE_URL
#define TARNWICK_FAN_PAGE_URL ""
#endif
#ifndef TARNWICK_IOS_ID
#define TARNWICK_IOS_ID "1000000000"
#endif
#ifndef TARNWICK_LEADERBOARD_WORLD
#define TARNWICK_LEADERBOARD_WORLD "leaderboard_world_ranking"
#endif
#ifndef TARNWICK_LEADERBOARD_MULTI
#define TARNWICK_LEADERBOARD_MULTI "leaderboard_multi_ranking"
#endif
// The content server of the more-games list ("https://host") and the maker's developer id on the store.
#ifndef TARNWICK_MORE_GAMES_HOST
#define TARNWICK_MORE_GAMES_HOST ""
#endif
#ifndef TARNWICK_STORE_DEVELOPER_ID
#define TARNWICK_STORE_DEVELOPER_ID ""
#endif
#ifndef TARNWICK_STORE_WEB_HOST
#define TARNWICK_STORE_WEB_HOST ""
#endif
#ifndef TARNWICK_NTP_HOST
#define TARNWICK_NTP_HOST "pool.ntp.org"
#endif
// The ad network's unit ids and the devices that are served test ads (comma-separated), and how
// the desktop's local ad network answers: "fill", "no-fill" or "error" (the environment variable
// TARNWICK_AD_FILL overrides it for one run).
#ifndef TARNWICK_AD_BANNER_UNIT_ID
#define TARNWICK_AD_BANNER_UNIT_ID "local-banner"
#endif
#ifndef TARNWICK_AD_INTERSTITIAL_UNIT_ID
#define TARNWICK_AD_INTERSTITIAL_UNIT_ID "local-interstitial"
#endif
#ifndef TARNWICK_AD_REWARDED_UNIT_ID
#define TARNWICK_AD_REWARDED_UNIT_ID "local-rewarded"
#endif
#ifndef TARNWICK_AD_TEST_DEVICES
#define TARNWICK_AD_TEST_DEVICES ""
#endif
#ifndef TARNWICK_AD_FILL
#define TARNWICK_AD_FILL "fill"
#endif
