#pragma once

#include <cstdint>
#include <string_view>

// The app's global constants: build switches, advertisement codes, paths, popup and view names,
// localization term keys and analytics names. Every subsystem reads them; nothing writes them.
struct GameConstants {
    GameConstants() = delete;

    // Build switches.
    static constexpr bool IS_TEST = false;
    static constexpr bool ADS_OFF = false;
    static constexpr bool SHOW_LOG = true;

    // Advertisement request codes and medium-rectangle positions.
    static constexpr int32_t DEFAULT_ADS_REQUEST_CODE = 9999;
    static constexpr int32_t INTER_ADS_REQUEST_CODE_1 = 1991;
    static constexpr int32_t INTER_ADS_REQUEST_CODE_2 = 1992;
    static constexpr int32_t MREC_RELOAD_POS = 1;
    static constexpr int32_t MREC_SETTING_POS = 2;
    static constexpr int32_t RELOAD_ADS_REQUEST_CODE = 101;
    static constexpr int32_t UNLOCK_GUN_ADS_REQUEST_CODE = 100;

    // Files and resources.
    static constexpr std::string_view SAVE_GAME_FILE_PATH = "savegame.data";
    static constexpr std::string_view GUN_DATABASE_FILE_PATH = "Database/GunDatabase";

    // Popup names.
    static constexpr std::string_view POPUP_LOST_INTERNET_NAME = "LostInternetPopup";
    static constexpr std::string_view POPUP_SETTING_NAME = "SettingPopup";
    static constexpr std::string_view POPUP_RELOAD_NAME = "ReloadPopup";
    static constexpr std::string_view POPUP_RATE_NAME = "RatePopup";
    static constexpr std::string_view POPUP_ALERT_NAME = "AlertPopup";
    static constexpr std::string_view POPUP_UNLOCK_NAME = "UnlockNewWeaponPopup";
    static constexpr std::string_view COMMON_POPUP_NAME = "CommonMessagePopup";
    static constexpr std::string_view LANGUAGE_POPUP = "LanguagePopup";
    static constexpr std::string_view POPUP_GUN_FACTS_NAME = "GunFactsPopup";

    // View names.
    static constexpr std::string_view FIRST_VIEW_NAME = "FirstView";
    static constexpr std::string_view SELECT_GUN_VIEW_NAME = "SelectGunView";
    static constexpr std::string_view SELECT_MODE_VIEW_NAME = "SelectModeView";
    static constexpr std::string_view GUN_VIEW_NAME = "GunView";

    // Scene lookup tags for the main canvas.
    static constexpr std::string_view TAG_UI = "UI";
    static constexpr std::string_view TAG_NAME_MAIN = "Main";

    // Store identifier of the app the grid's promotion tile opens.
    static constexpr std::string_view CROSS_GAME_ID = "com.vorn.triggerpadfx";

    // View template resource paths.
    static constexpr std::string_view TEMPLATE_SELECT_MODE = "Views/SelectModeView";
    static constexpr std::string_view TEMPLATE_SELECT_GUN = "Views/SelectGunView";
    static constexpr std::string_view TEMPLATE_GAME_VIEW = "Views/GameView";
    static constexpr std::string_view TEMPLATE_GUN_VIEW = "Views/GunView";

    // Localization term keys.
    static constexpr std::string_view OUT_OF_ENERGY_TEXT = "key_out_of_energy";
    static constexpr std::string_view OUT_OF_AMMO_TEXT = "key_out_of_ammo";
    static constexpr std::string_view OUT_OF_ENERGY_CONTENT_TEXT = "key_recharge_message";
    static constexpr std::string_view OUT_OF_AMMO_CONTENT_TEXT = "key_reload_message";
    static constexpr std::string_view RELOAD_TEXT = "key_reload";
    static constexpr std::string_view RECHARGE_TEXT = "key_recharge";
    static constexpr std::string_view ADS_UNAVAIL_TITLE_TEXT = "key_ads_unavail";
    static constexpr std::string_view ADS_UNAVAIL_MESSAGE_TEXT = "key_try_again";
    static constexpr std::string_view TAP_TO_SHOCK = "key_tap_to_shock";
    static constexpr std::string_view TAP_TO_FIRE = "key_tap_to_fire";

    // Analytics event names.
    static constexpr std::string_view EVENT_FIRST_OPEN_GAME = "first_loading_complete";
    static constexpr std::string_view EVENT_INTER_AD_ELIGIBLE = "af_inters_ad_eligible";
    static constexpr std::string_view EVENT_REWARD_AD_ELIGIBLE = "af_rewarded_ad_eligible";
    static constexpr std::string_view EVENT_OPEN_SCENE = "open_scene";
    static constexpr std::string_view EVENT_UNLOCK_GUN = "unlock_gun";
    static constexpr std::string_view EVENT_USE_GUN = "use_gun";
    static constexpr std::string_view EVENT_RELOAD_GUN = "reload_gun";
    static constexpr std::string_view EVENT_RATE_GAME = "rate_game";
    static constexpr std::string_view EVENT_AD_REWARD_2 = "ad_reward_2";
    static constexpr std::string_view EVENT_AD_REWARD_5 = "ad_reward_5";

    // Analytics parameter names.
    static constexpr std::string_view PARAM_NAME = "name";
    static constexpr std::string_view PARAM_TYPE = "type";
    static constexpr std::string_view PARAM_STAR = "star";
};
