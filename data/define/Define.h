/*
 * Gathers settings that are fixed at build time under one class with no instance state, so other
 * code reads them through the class name. Numbers are compile-time constants and can size arrays,
 * while strings and string arrays are inline objects built at start-up and shared by every source
 * file that includes the header. Several values come from macros in DefineSettings.h, so one build
 * setting can feed several constants. Addresses pass through a small helper that turns a missing
 * host into an empty string, which callers can test before making a request.
 */
#pragma once
#include <array>
#include <string>

#include "data/define/DefineSettings.h"

// Global values: languages, entry names used outside the player model, limits and the
// identifiers of the maker's services. Nothing changes them after start.
class Define {
  // Joins the two parts as they are, adding no scheme or slash: "host" and "/refundkr.html" give
  // "host/refundkr.html". The host therefore must not end in a slash. It has to stay above the
  // constants that call it, because the initializer of a static member sees just the names
  // declared before it.
  static std::string WithHost(const std::string& host, const std::string& path) {
    return host.empty() ? std::string() : host + path;
  }

 public:
  static constexpr int MAXMAP = 13;
  // Shares its index with aLanguageName: 3 is "Chinese (Traditional)" here and "繁體字" there. Add or
  // move entries in both arrays together. A list shorter than 16 still compiles and leaves empty
  // strings at the end.
  static inline const std::array<std::string, 16> aLanguage = {
      "Korean",   "English",  "Chinese (Simplified)", "Chinese (Traditional)", "Japanese", "Russian",
      "French (France)", "German", "Spanish", "Portuguese", "Italian", "Turkish", "Hindi", "Thai", "Indonesian",
      "Vietnamese"};
  static inline const std::array<std::string, 16> aLanguageName = {
      "한국어",  "English", "简体字", "繁體字",  "日本語",   "русский язык", "français", "Deutsch",
      "Español", "Portugués", "italiano", "Türkçe", "हिंदी", "ภาษาไทย", "Bahasa Indonesia", "tiếng Việt"};
  static inline const std::array<std::string, 2> aLeaderBoardID = {TARNWICK_LEADERBOARD_WORLD,
                                                                    TARNWICK_LEADERBOARD_MULTI};
  static inline const std::array<std::string, 5> aAcievementID = {
      "achievement_ranking_1", "achievement_ranking_2", "achievement_ranking_3", "achievement_ranking_4",
      "achievement_ranking_5"};
  static inline const std::array<std::string, 7> aAccessoriesBoneName = {
      "Bip001 HeadNub", "Bip001 Neck", "Bip001 Spine1", "Bip001 L Hand", "Bip001 R Hand", "Bip001 L Foot",
      "Bip001 R Foot"};
  // With the minimum and maximum both 2, a multiplayer match has exactly two players.
  static constexpr int MIN_MULTI_PLAYER_COUNT = 2;
  static constexpr int MAX_MULTI_PLAYER_COUNT = 2;
  static inline const std::string PLAYER_IMAGE_FILE_NAME = "playerImage.png";
  // The aquarium's save text and the last text that did not read whole, kept outside the bundle.
  static inline const std::string KEY_AQUA_SLOT_DATA = "AquaSlotData";
  static inline const std::string KEY_AQUA_SLOT_DATA_BACKUP = "AquaSlotDataBackup";
  static inline const std::string KEY_SETTING_SOUND = "KEY_SETTING_SOUND";
  // This value and the next differ from their constant names. The string is what identifies the
  // entry, so a constant can be renamed freely, but a changed string no longer finds what was
  // saved under the old one.
  static inline const std::string KEY_SETTING_SOUND_BGM = "bgm_sound";
  static inline const std::string KEY_SETTING_SOUND_EFFECT = "fx_sound";
  static inline const std::string KEY_SETTING_VIBRATION = "KEY_SETTING_VIBRATION";
  static inline const std::string KEY_SETTING_PUSH = "KEY_SETTING_PUSH";
  static inline const std::string KEY_SETTING_LANGUAGE = "KEY_SETTING_LANGUAGE";
  static inline const std::string KEY_LOCALPUSH_IDLIST = "KEY_LOCALPUSH_IDLIST";
  static inline const std::string KEY_CHECK_AGREE = "KEY_CHECK_AGREE";
  static inline const std::string KEY_CHECK_ACCOUNT = "KEY_CHECK_ACCOUNT";
  static inline const std::string KEY_USER_DATA = "KEY_USER_DATA";
  // The value says END; kept as the game has always stored it.
  static inline const std::string KEY_NIDDLE_CHARGE_START_TIME = "KEY_NIDDLE_CHARGE_END_TIME";
  static inline const std::string KEY_NIDDLE_AMOUNT = "KEY_NIDDLE_AMOUNT";
  static constexpr float DEFAULT_RESOLUTION_WIDTH = 720;
  static constexpr float DEFAULT_RESOLUTION_HEIGHT = 1280;
  static inline const std::string KEY_CHECK_GUEST_LOGIN = "KEY_CHECK_GUEST_LOGIN";
  static inline const std::string KEY_CHECK_LOGIN_TRY_COUNT = "KEY_CHECK_LOGIN_TRY_COUNT";
  static inline const std::string KEY_CHECK_LOGIN_LAST_ID = "KEY_CHECK_LOGIN_LAST_ID";
  static inline const std::string GUEST_NICK_NAME = "GUEST";
  static constexpr int ADD_AQUARIUM_SLOT_COUNT = 2;
  static constexpr int MAX_PLATFORM_LOGIN_TRY_COUNT = 3;
  static constexpr int ENABLE_ADMOB_PLAYER_LEVEL = 5;
  static constexpr int MAX_ADMOB_LANDING_COUNT = 5;
  static constexpr float ADMOB_CLOSE_DELAY_TIME = 0;
  static inline const std::string KEY_MARKET_UPDATE = "KEY_MARKET_UPDATE";
  static inline const std::string VELMORA_GAMEID = TARNWICK_VELMORA_GAME_ID;
  static inline const std::string FREE_GAME = "0";
  static inline const std::string CHARGE_GAME = "1";
  static constexpr int VELMORA_BILLING_SERVER = 1;
  // Paired by index with ArchievementIds: level 30 sits at index 2, as does
  // "achievement_level_30". Keep both arrays in the same order and of the same length.
  static inline const std::array<int, 6> ArchievementReachLevels = {10, 20, 30, 40, 50, 60};
  static inline const std::array<std::string, 6> ArchievementIds = {
      "achievement_level_10", "achievement_level_20", "achievement_level_30",
      "achievement_level_40", "achievement_level_50", "achievement_level_60"};
  static inline const std::string LeaderBoardId = TARNWICK_LEADERBOARD_WORLD;
  static constexpr int IAP_PACKAGE_BEGIN_INDEX = 6;
  static constexpr int NUMBER_OF_DAILYQUEST_LIST = 4;
  static constexpr int NUMBER_OF_DAILYQUEST_GROUP = 3;
  static constexpr int NUMBER_OF_DAILYQUEST_DAYS = 7;
  static constexpr int NUMBER_OF_DAILYQUEST_REWARD_GROUP = 2;

  static constexpr int PLAYER_MAX_LEVEL = 110;
  // The cloud record holds experience in 64 bits, so compare with this limit before narrowing to
  // int.
  static constexpr int PLAYER_MAX_EXP = 8806547;
  // An address whose host is not set is empty: the game treats that service as offline.
  static inline const std::string VELMORA_SUPPORT_URL = WithHost(TARNWICK_REWARD_SERVER_HOST, "/VelmoraGameData/GameReward.aspx");
  // This address and the two description pages below share one host setting, so leaving it unset
  // empties all three.
  static inline const std::string VELMORA_SERVER_URL = WithHost(TARNWICK_CONSENT_SERVER_HOST, "/GdprServer/euip.aspx");
  static inline const std::string VELMORA_DETAIL_URL_AOS = WithHost(TARNWICK_CONSENT_SERVER_HOST, "/GdprServer/aosdesc.html");
  static inline const std::string VELMORA_DETAIL_URL_IOS = WithHost(TARNWICK_CONSENT_SERVER_HOST, "/GdprServer/iosdesc.html");
  static inline const std::string VELMORA_POST_FIELD_UUID = "idx";
  static inline const std::string VELMORA_POST_FIELD_GAME_ID = "gameid";
  static inline const std::string VELMORA_GAME_ID = TARNWICK_VELMORA_GAME_ID;
  // The two help addresses are taken whole from their macros, without the host check.
  static inline const std::string VELMORA_SUPPORT_URL_KR = TARNWICK_HELP_URL_KR;
  static inline const std::string VELMORA_SUPPORT_URL_GL = TARNWICK_HELP_URL_GL;
  // Ends in "?" so that one of the query strings below can be appended directly. Test this
  // constant for being offline, since the query strings are never empty, even without a host.
  static inline const std::string VELMORA_CROSS_PROMOTION_HOST_URL = WithHost(TARNWICK_CROSS_PROMOTION_HOST, "/QorvExtNotify/ExtNotify.aspx?");
  // The {0} is a placeholder for the country and must be filled in before the request. The
  // std::string wrapper is needed because two string literals cannot be joined with +.
  static inline const std::string VELMORA_CROSS_PROMOTION_IOS_URL =
      "os=ios&id=" + std::string(TARNWICK_CROSS_PROMOTION_IOS_ID) + "&country={0}&screen=col";
  static inline const std::string VELMORA_CROSS_PROMOTION_AOS_URL =
      "os=aos&id=" + std::string(TARNWICK_CROSS_PROMOTION_AOS_ID) + "&country={0}&screen=col";
  static constexpr int NUMBER_OF_WORLDMAP = 4;
  static constexpr int LOCAL_PUSH_ID_AQUARIUM_MAX = 1;
  // Lies well above LOCAL_PUSH_ID_AQUARIUM_MAX, which keeps the tournament id apart from the
  // aquarium range.
  static constexpr int LOCAL_PUSH_ID_TOURNAMENT = 100;
  static constexpr int NUMBER_OF_SCENARIO_QUEST = 3;
  static inline const std::string VELMORA_FACEBOOK_FAN_PAGE = TARNWICK_FAN_PAGE_URL;
  static inline const std::string VELMORA_REFUND_URL_KR = WithHost(TARNWICK_REFUND_PAGE_HOST, "/refundkr.html");
  static inline const std::string ANROID_ID = "com.velmora.tarnwick";
  static inline const std::string IOS_ID = TARNWICK_IOS_ID;
  static constexpr int AQUARIUM_POPUP_CONDITION_MAXCOUNT = 5;
  static constexpr int ITEM_INDEX_GOLD = 0;
  // Gold is 0 and the next two are negative, so item indexes need a signed type: -1 stored in 16
  // unsigned bits would read back as 65535.
  static constexpr int ITEM_INDEX_DIAMOND = -1;
  static constexpr int ITEM_INDEX_EXP = -2;
  static constexpr float WavePositionY = -1.0f;
  static constexpr int NUMBER_OF_AD_COUNT_SELL_CONTAIN_RELEASE = 5;
  // Repeats the text of ANROID_ID, so a changed package name has to be edited in both places.
  static inline const std::string APP_MARKET_URL = "market://details?id=com.velmora.tarnwick";
  static constexpr int MAX_ROD_INDEX = 1032;
};
