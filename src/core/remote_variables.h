/*
 * Lists the remote keys with their built-in defaults, grouped by feature. The Remote members are
 * constants that hold a key and a default but no value: the call operator asks the remote
 * configuration each time, so a caller that needs one number throughout keeps its own copy. The
 * level lists are functions instead, because the key depends on the installed version. Renaming a
 * member touches only the code, while changing a key string cuts the value off from its remote
 * entry and leaves the default.
 */
#pragma once

#include "core/remote_value.h"

namespace sudsway::core {

/// The game's tuning values, each of which the publisher can override: RemoteVariables::interstitial_freq().
class RemoteVariables {
public:
    /// An int under a key that a data file names. An empty name gives the default.
    static int GetIntValue(std::string_view name, int defaultVal);

    // Level choice
    /// Installs from version 3.5.0 on have a list of their own.
    static std::vector<int> level_no_list();
    // The indexes 0 to 32 in order, whatever the remote configuration or the installed version
    // says.
    static std::vector<int> default_level_no_list();
    // The number is a length, so the built-in order runs from 0 to 40. A remote list may be
    // shorter or longer, and its indexes are not checked against that length: a remote 3,3,50
    // comes back as it is.
    static constexpr RemoteOrder floor_no_list{"floor_index", 41};
    // Built in as 0 to 30. One unreadable piece in the remote list brings back this whole order.
    static constexpr RemoteOrder dirt_no_list{"dirt_index", 31};
    // Raw text, empty when nothing is configured. It is not parsed here, so its reader has to cope
    // with empty or malformed text.
    static constexpr RemoteText dirt_difficulty_list_json{"dirt_difficulty_list_json"};
    // The lower bound keeps zero and negative numbers from the callers, so the result can serve as
    // a divisor. A remote 0 gives 15.
    static constexpr RemoteInt new_dirt_frequency{.key = "new_dirt_frequency", .fallback = 15, .least = 1};
    static constexpr RemoteBool early_levels_easier{"early_levels_easier", false};
    // Has no bounds, unlike new_dirt_frequency, so a zero or negative count reaches the caller.
    static constexpr RemoteInt skip_level_count_on_loop{"skip_level_count_on_loop", 1};
    static constexpr RemoteBool dirt_difficulty_resets_on_loop{"dirt_difficulty_resets_on_loop", true};
    static constexpr RemoteBool play_new_levels_when_looped{"play_new_levels_when_looped", false};

    // The popup queue. A first level is a level number as players see it.
    static constexpr RemoteInt popup_pressure_washer_upgrade_first_level{"popup_pressure_washer_upgrade_first_level",
                                                                         3};
    // With the defaults the offer is due at levels 3, 8, 13 and so on. A frequency of 0 makes it
    // due at the first level alone, as PopupManager::IsDue has it.
    static constexpr RemoteInt popup_pressure_washer_upgrade_frequency{"popup_pressure_washer_upgrade_frequency", 5};
    // Limits the upgrade level, not the number of showings: a washer at upgrade level 4 still gets
    // the offer, one at 5 does not.
    static constexpr RemoteInt popup_pressure_washer_upgrade_max_count{"popup_pressure_washer_upgrade_max_count", 5};
    static constexpr RemoteInt hand_skin_popup_first_level{"hand_skin_popup_first_level", 7};
    // Due at levels 7, 10, 13 and so on by default. At level 13 the washer, hand skin and capacity
    // offers fall due together, and those whose other conditions hold are queued in that order.
    static constexpr RemoteInt hand_skin_popup_frequency{"hand_skin_popup_frequency", 3};
    static constexpr RemoteInt upgrade_capacity_first_level{"upgrade_capacity_first_level", 13};
    // Due at levels 13, 23, 33 and so on by default.
    static constexpr RemoteInt upgrade_capacity_frequency{"upgrade_capacity_frequency", 10};
    // The limit itself is excluded: the last offer comes at bucket upgrade level 6.
    static constexpr RemoteInt upgrade_capacity_max_count{"upgrade_capacity_max_count", 7};
    static constexpr RemoteInt liquid_upgrade_first_level{"liquid_upgrade_first_level", 17};
    // Due at levels 17, 29, 41 and so on by default.
    static constexpr RemoteInt liquid_upgrade_frequency{"liquid_upgrade_frequency", 12};
    // The switch and the first level are separate keys. A remote first level alone does not turn
    // this on.
    static constexpr RemoteBool battlepass_active{"battlepass_active", false};
    static constexpr RemoteInt battlepass_first_level{"battlepass_first_level", 1};
    // While this is on, PopupManager queues the leaderboard when a level loads, from the first
    // level on, until its tutorial has been shown.
    static constexpr RemoteBool leaderboard_active{"leaderboard_active", false};
    // A threshold and not a schedule: level 12 qualifies as well as 11, so a showing that was
    // missed is made up later.
    static constexpr RemoteInt leaderboard_first_level{"leaderboard_first_level", 11};
    static constexpr RemoteInt double_cp_popup_first_level{"double_cp_popup_first_level", 20};
    // The interval between showings, used like the other frequencies: with a first level of 20,
    // levels 20, 27 and 34 are due.
    static constexpr RemoteInt double_cp_popup_first_frequency{"double_cp_popup_first_frequency", 7};

    // Ads
    static constexpr RemoteBool ads_enabled{"ads_enabled", true};
    static constexpr RemoteBool banner_active{"banner_active", true};
    static constexpr RemoteInt interstitial_freq{"interstitial_freq", 60};
    static constexpr RemoteInt first_inter_level{"first_inter_level", 3};
    static constexpr RemoteInt inter_frequency_after_rewarded{"inter_frequency_after_rewarded", 60};
    // This and the next two are independent keys, so they can be on in any combination. By default
    // only this one is.
    static constexpr RemoteBool inter_before_next_level{"inter_before_next_level", true};
    static constexpr RemoteBool inter_after_level_end{"inter_after_level_end", false};
    static constexpr RemoteBool inter_at_level_end_start{"inter_at_level_end_start", false};
    static constexpr RemoteBool rental_idle_inter_active{"rental_idle_inter_active", false};
    static constexpr RemoteBool shop_enabled{"shop_enabled", false};

    // The stat model
    static constexpr RemoteFloat hose_power_multiplier{"hose_power_multiplier", 1};
    // Floats carry no bounds, so a remote zero or negative number reaches the caller unchanged. A
    // value that needs a limit has to get it where it is used.
    static constexpr RemoteFloat gate_bonus_diminishing_step{"gate_bonus_diminishing_step", 100};
    static constexpr RemoteFloat gate_bonus_diminishing_multiplier{"gate_bonus_diminishing_multiplier", 1};
    static constexpr RemoteInt upgrade_power_diminishing_step{"upgrade_power_diminishing_step", 10};
    static constexpr RemoteFloat upgrade_power_diminishing_multiplier{"upgrade_power_diminishing_multiplier", 0};
    static constexpr RemoteInt upgrade_power_diminish_count{"upgrade_power_diminish_count", 8};
    static constexpr RemoteFloat upgrade_power_multiplier{"upgrade_power_multiplier", 1};

    // Movement, washer and station
    static constexpr RemoteFloat pressure_washer_width_multiplier{"pressure_washer_width_multiplier", 0.65f};
    static constexpr RemoteInt pressure_washer_max_width{"pressure_washer_max_width", 55};
    static constexpr RemoteInt pressure_control_type{"pressure_control_type", 0};
    static constexpr RemoteFloat pressure_washer_hardness_multiplier{"pressure_washer_hardness_multiplier", 0.02f};
    static constexpr RemoteFloat cp_generate_cooldown_multiplier{"cp_generate_cooldown_multiplier", 3};
    static constexpr RemoteFloat cp_generate_min_cooldown{"cp_generate_min_cooldown", 0.02f};
    static constexpr RemoteFloat pressure_washer_water_capacity_decrease{"pressure_washer_water_capacity_decrease", 0};
    // The start and end levels are read on their own, and nothing here keeps the start below the
    // end. A remote change to one has to fit the other, which may still be at its default.
    static constexpr RemoteInt pressure_washer_water_capacity_decrease_start_level{
        "pressure_washer_water_capacity_decrease_start_level", 1};
    static constexpr RemoteInt pressure_washer_water_capacity_decrease_end_level{
        "pressure_washer_water_capacity_decrease_end_level", 10};
    static constexpr RemoteBool washer_swerve_active{"washer_swerve_active", false};
    static constexpr RemoteFloat swerve_smoothness{"swerve_smoothness", 0.5f};
    static constexpr RemoteBool character_uses_phyiscs{"character_uses_phyiscs", true};
    static constexpr RemoteBool fixed_sensitivity_on_all_devices{"fixed_sensitivity_on_all_devices", false};
    static constexpr RemoteInt double_pressure_first_level{"double_pressure_first_level", 12};
    static constexpr RemoteInt double_pressure_free_count{"double_pressure_free_count", 3};

    // Bonus gates and boosters
    static constexpr RemoteBool negative_bonus_per_level_loop_active{"negative_bonus_per_level_loop_active", false};
    static constexpr RemoteInt negative_bonus_loop_limit{"negative_bonus_loop_limit", 10};
    static constexpr RemoteFloat negative_bonus_amount_multiplier{"negative_bonus_amount_multiplier", 1};
    // Off by default, and separate from the first level below: changing that level does not switch
    // this on.
    static constexpr RemoteBool double_hose_active{"double_hose_active", false};
    static constexpr RemoteInt double_hose_first_level{"double_hose_first_level", 11};
    static constexpr RemoteBool rain_powerup_active{"rain_powerup_active", false};
    static constexpr RemoteInt rain_powerup_first_level{"rain_powerup_first_level", 15};
    static constexpr RemoteFloat second_hose_power_multiplier{"second_hose_power_multiplier", 0.5f};
    static constexpr RemoteFloat rain_hit_power{"rain_hit_power", 10};
    // On by default, unlike double_hose_active and rain_powerup_active, so here the remote
    // configuration is needed to turn it off.
    static constexpr RemoteBool triple_water_active{"triple_water_active", true};

    // Bottles
    static constexpr RemoteInt default_bucket_capacity{"default_bucket_capacity", 100};
    static constexpr RemoteInt bucket_capacity_per_upgrade{"bucket_capacity_per_upgrade", 10};

    // The ending runway
    /// Lines further apart than this would leave the washer running on for ever.
    static constexpr int kLongestLineDistance = 100;
    static constexpr RemoteInt ending_start_count{"ending_start_count", 8};
    static constexpr RemoteInt ending_count_increase_per_line{"ending_count_increase_per_line", 16};
    // Both bounds are allowed values. A remote 0 or 101 gives 8, not the nearest bound.
    static constexpr RemoteInt ending_distance_between_lines{
        .key = "ending_distance_between_lines", .fallback = 8, .least = 1, .most = kLongestLineDistance};
    static constexpr RemoteInt double_ending_increment_per_line{"double_ending_increment_per_line", 12};
    static constexpr RemoteBool ending_checkpoint_system_active{"ending_checkpoint_system_active", false};
    // On by default, while car_wash_active is off. The two are separate keys, and neither follows
    // the other.
    static constexpr RemoteBool ending_car_active{"ending_car_active", true};
    static constexpr RemoteBool car_wash_active{"car_wash_active", false};
    static constexpr RemoteInt car_wash_first_line{"car_wash_first_line", 20};
    static constexpr RemoteInt line_increased_per_washed_car{"line_increased_per_washed_car", 5};
    static constexpr RemoteBool level_end_difficulty_system_active{"level_end_difficulty_system_active", false};
    static constexpr RemoteFloat level_end_difficulty_increase_per_car_washed{
        "level_end_difficulty_increase_per_car_washed", 0.2f};
    static constexpr RemoteBool level_end_use_rental_visual{"level_end_use_rental_visual", false};
    static constexpr RemoteFloat ending_movement_speed_multiplier{"ending_movement_speed_multiplier", 1};
    static constexpr RemoteFloat ending_power_multiplier{"ending_power_multiplier", 1};
    static constexpr RemoteBool ending_fast_forward_buttons_active{"ending_fast_forward_buttons_active", false};
    // Empty by default, so turning on ending_fast_forward_buttons_active does not supply any
    // options by itself.
    static constexpr RemoteText ending_fast_forward_options_json{"ending_fast_forward_options_json"};

    // Level completion, upgrades, car wash and rental area
    static constexpr RemoteInt hose_unlock_frequency{"hose_unlock_frequency", 4};
    static constexpr RemoteInt same_hose_reoffer_frequency{"same_hose_reoffer_frequency", 3};
    static constexpr RemoteBool display_hose_progress_after_reject{"display_hose_progress_after_reject", true};
    // A float, so the remote configuration can set a fraction such as 2.5. Code that turns the
    // product into whole coins or points has to choose its rounding.
    static constexpr RemoteFloat claim3_multiplier_value{"claim3_multiplier_value", 3};
    static constexpr RemoteInt upgrade_level_per_rw_watched{"upgrade_level_per_rw_watched", 1};
    static constexpr RemoteInt ticket_upgrade_limit{"ticket_upgrade_limit", 2};
    static constexpr RemoteInt ticket_upgrade_limit_reset_level_count{"ticket_upgrade_limit_reset_level_count", 2};
    static constexpr RemoteBool hand_skin_bonus_income_active{"hand_skin_bonus_income_active", false};
    static constexpr RemoteBool pressure_popup_show_stats{"pressure_popup_show_stats", false};
    static constexpr RemoteBool pressure_upgrade_popup_button_active{"pressure_upgrade_popup_button_active", false};
    // Built in as 0 to 7. The key differs from the member's name, so a search for the remote entry
    // has to use the string.
    static constexpr RemoteOrder hand_skin_no_list{"hand_skin_index", 8};
    static constexpr RemoteInt car_wash_base_sell_price{"car_wash_base_sell_price", 640};
    static constexpr RemoteInt price_increased_per_washed_car{"price_increased_per_washed_car", 700};
    // The level end and the rental area each have their own margin. Tuning one leaves the other at
    // its default of 0.03.
    static constexpr RemoteFloat level_end_car_wash_complete_margin{"level_end_car_wash_complete_margin", 0.03f};
    static constexpr RemoteFloat rental_car_wash_complete_margin{"rental_car_wash_complete_margin", 0.03f};
    static constexpr RemoteBool rental_area_enabled{"rental_area_enabled", false};
    // Handed on as plain text and empty by default. Whoever reads it has to parse it and supply
    // its own fallback.
    static constexpr RemoteText rent_duration_rewards{"rent_duration_rewards"};
    static constexpr RemoteInt rental_auto_wash_duration{"rental_auto_wash_duration", 1800};
    static constexpr RemoteBool rental_longer_tutorial_active{"rental_longer_tutorial_active", false};
    static constexpr RemoteBool rental_move_scene_on_first_wash{"rental_move_scene_on_first_wash", false};
    static constexpr RemoteBool rental_manual_wash_active{"rental_manual_wash_active", false};
    // The switch does not depend on the two prices below: they can be read, and give their
    // defaults, while it is off.
    static constexpr RemoteBool car_upgrade_active{"car_upgrade_active", false};
    static constexpr RemoteInt car_upgrade_base_price{"car_upgrade_base_price", 200};
    static constexpr RemoteInt car_upgrade_price_per_level{"car_upgrade_price_per_level", 1000};

    // Catalogues, cleaning feedback, live events and tools
    static constexpr RemoteText hose_powers_json{"hose_powers_json"};
    static constexpr RemoteFloat pressure_area_low_clear_percent_for_text{"pressure_area_low_clear_percent_for_text",
                                                                          0.3f};
    static constexpr RemoteInt pressure_area_low_clear_text_frequency{"pressure_area_low_clear_text_frequency", 3};
    static constexpr RemoteText leaderboard_divisions_json{"leaderboard_divisions_json"};
    // This and the two switches below default to false, so they stay off wherever no remote value
    // arrives.
    static constexpr RemoteBool battlePassTestMode{"battlePassTestMode", false};
    static constexpr RemoteBool sr_debugger_active{"sr_debugger_active", false};
    static constexpr RemoteBool tiktok_debug_mode{"tiktok_debug_mode", false};
};

}  // namespace sudsway::core
