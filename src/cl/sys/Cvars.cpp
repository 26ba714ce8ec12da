/*
 * Connects the module's global `CVar*` pointers to records in the engine's variable table. Two
 * constant tables pair the address of a pointer with a console name: one for variables the module
 * registers itself, with a typed default and flags, and one for variables the engine owns. Each of
 * the two public functions walks one table, calls the engine through `gm->pCvars` and stores the
 * returned record in the named global. Both need `gm` and its `pCvars` to be set beforehand, and
 * code that reads a pointer has to run after the function that fills it.
 */
#include "cl/sys/Cvars.h"

#include "shared/engine/Cvars.h"
#include "shared/engine/Main.h"

#include <variant>

namespace
{
using namespace CVarFlag;

// One row of `ClientCvars`: everything needed to register a variable and publish its record. It
// stays an aggregate of plain literal types so that the whole table can be `constexpr` and needs
// no constructor to run at load time.
struct TClientCvar
{
    // Address of the global pointer to fill, not the pointer's value, which is still null when the
    // table is built. The row is constant but the pointer it refers to isn't, so registration can
    // write through it.
    CVar** global;
    // Key in the engine's table, and the name the console knows. Nothing ties it to the identifier
    // of the global beside it, so renaming one leaves the other as it was.
    const char* name;
    // The literal in the row picks the alternative: `150` is stored as an int, `5.0f` as a float
    // and `"main.hud"` as a `const char*`. Writing `1` instead of `1.0f` therefore changes the
    // type the variable is registered with, without a compile error. A plain `5.0` is a double and
    // doesn't compile, as it converts to neither number type without narrowing.
    std::variant<int, float, const char*> initial; ///< Its type is the variable's.
    // `CVarFlag` bits joined with `|`, passed on to the engine unchanged. `None` marks a row with
    // no special handling.
    uint32_t flags;
};

// One row of `EngineCvars`. It has no default, type or flags because those belong to the engine's
// own registration; only the name is needed to get at the record.
struct TEngineCvar
{
    // Address of the global that receives the engine's record, filled in the same way as in
    // `TClientCvar`.
    CVar** global;
    // Has to be spelled exactly as the engine registers it, since the lookup goes by name alone.
    const char* name;
};

// Rows are grouped by their flags, from `None` through `Editor`, `Archive`, `Internal` and `Debug`
// to `Level` and its combinations, so a new variable belongs in the block with the same set. A new
// row also needs a pointer declared in the header, and a declared pointer without a row here or in
// `EngineCvars` stays null. Types differ between similar variables: `cl_fov` is the int 90, while
// `cl_camerafov` is the float 90.0. The array's size is deduced, so rows can be added or removed
// without touching a count.
constexpr TClientCvar ClientCvars[] = {
    {&u_menuy, "u_menuy", 150, None},
    {&u_menux, "u_menux", 20, None},
    {&cl_snd_forcedmaxdistance, "cl_snd_forcedmaxdistance", 0, None},
    {&cl_snd_compensatemode, "cl_snd_compensatemode", 2, None},
    {&cl_predict_printerrors, "cl_predict_printerrors", 0, None},
    {&cl_interval_hlp_msg, "cl_interval_hlp_msg", 20000, None},
    {&cl_entityinfoduration, "cl_entityinfoduration", 5.0f, None},
    {&cl_localents, "cl_localents", 1.0f, None},
    {&cl_funky, "cl_funky", 0, None},
    {&cl_roll, "cl_roll", 1, None},
    {&cl_hud_file, "cl_hud_file", "main.hud", None},
    {&cl_hud_render, "cl_hud_render", 1, None},
    {&cl_hud_mark_height, "cl_hud_mark_height", 3000.0f, None},
    {&cl_hud_objective_stay_time, "cl_hud_objective_stay_time", 4000, None},
    {&cl_hud_objective_fade_time, "cl_hud_objective_fade_time", 1000, None},
    {&cl_noui, "cl_noui", 0, None},
    {&cl_notip_armor, "cl_notip_armor", 0, None},
    {&cl_debugmarks, "cl_debugmarks", 0, None},
    {&cl_maxentitymarks, "cl_maxentitymarks", -1, None},
    {&cl_effects, "cl_effects", 1, None},
    {&r_optimizedgpupipeline, "r_optimizedgpupipeline", 1, None},
    {&cl_compasmapscale, "cl_compasmapscale", 1.0f, None},
    {&cl_camerafov, "cl_camerafov", 90.0f, None},
    {&cl_cfg_tech_dmg_dist, "cl_cfg_tech_dmg_dist", 20000.0f, None},
    {&cl_cfg_tech_dmg_max_dist, "cl_cfg_tech_dmg_max_dist", 100000.0f, None},
    {&cl_upd_mrk_ent_count, "cl_upd_mrk_ent_count", 60, None},
    {&cl_shield_start_color, "cl_shield_start_color", "0x00bcd8ff", None},
    {&cl_shield_end_color, "cl_shield_end_color", "0x003abcfd", None},
    {&cl_fly_by_distance, "cl_fly_by_distance", 1500.0f, None},
    {&cl_fly_by_min_time, "cl_fly_by_min_time", 400, None},
    {&cl_fly_by_max_time, "cl_fly_by_max_time", 500, None},

    {&cl_show_ui_editor, "cl_show_ui_editor", 0, Editor},
    {&cl_show_vkl_ui, "cl_show_vkl_ui", 1, Editor},
    {&cl_disable_design_popup, "cl_disable_design_popup", 0, Editor},
    {&cl_disable_vkl_ui_execution, "cl_disable_vkl_ui_execution", 0, Editor},
    {&cl_disable_vkl_ui_highlight, "cl_disable_vkl_ui_highlight", 0, Editor},
    {&cl_lock_vkl_ui_element_selection, "cl_lock_vkl_ui_element_selection", 0, Editor},
    {&cl_show_vkl_ui_inspector, "cl_show_vkl_ui_inspector", 1, Editor},

    {&cl_ui_editor_sizemovemode, "cl_ui_editor_sizemovemode", 0, Archive},
    {&cl_miniconsole, "cl_miniconsole", 1, Archive},
    {&cl_miniconsoletime, "cl_miniconsoletime", 2, Archive},
    {&cl_maxminiconsolelines, "cl_maxminiconsolelines", 5, Archive},
    {&cl_snd_dangeroustracks, "cl_snd_dangeroustracks",
     "dangeroustracks/4.ogg dangeroustracks/5.ogg dangeroustracks/6.ogg dangeroustracks/fight.ogg", Archive},
    {&cl_snd_relaxtracks, "cl_snd_relaxtracks", "mus_amb/mus_amb_1.ogg mus_amb/mus_amb_2.ogg mus_amb/mus_amb_3.ogg",
     Archive},
    {&cl_use_hud_objectives, "cl_use_hud_objectives", 1, Archive},
    {&cl_blood, "cl_blood", 0, Archive},
    {&cl_mouse_smooth, "cl_mouse_smooth", 0.5f, Archive},
    {&cl_mouse_ud, "cl_mouse_ud", 0.1f, Archive},
    {&cl_mouse_lr, "cl_mouse_lr", -0.1f, Archive},
    {&cl_mouse_sensitivity, "cl_mouse_sensitivity", 0.5f, Archive},
    {&cl_mouse_invert, "cl_mouse_invert", 0, Archive},
    {&cl_drawweapon, "cl_drawweapon", 1, Archive},
    {&cl_shortdeathmessages, "cl_shortdeathmessages", 0, Archive},
    {&cl_onlylongdeathmessages, "cl_onlylongdeathmessages", 1, Archive},
    {&cl_loop_selector, "cl_loop_selector", 0, Archive},
    {&cl_permanent_selector, "cl_permanent_selector", 0, Archive},
    {&cl_fov, "cl_fov", 90, Archive},
    {&cl_logos, "cl_logos", 1, Archive},
    {&cl_idledeadtime, "cl_idledeadtime", 1000, Archive},
    {&cl_drawfps, "cl_drawfps", 0, Archive},
    {&cl_maxeffects, "cl_maxeffects", 8192, Archive},
    {&cl_maxmarks, "cl_maxmarks", 256, Archive},
    {&cl_use_hwd_cursor, "cl_use_hwd_cursor", 1, Archive},
    {&cl_move_lr_slope_max, "cl_move_lr_slope_max", 1.5f, Archive},
    {&cl_move_lr_slope_mult, "cl_move_lr_slope_mult", 10.0f, Archive},
    {&cl_move_fb_slope_max, "cl_move_fb_slope_max", 1.5f, Archive},
    {&cl_move_fb_slope_mult, "cl_move_fb_slope_mult", 10.0f, Archive},
    {&cl_move_jiggle, "cl_move_jiggle", 0, Archive},
    {&cl_move_ud_delta, "cl_move_ud_delta", 30.0f, Archive},
    {&cl_move_mp_lr_slope_max, "cl_move_mp_lr_slope_max", 0.75f, Archive},
    {&cl_move_mp_lr_slope_mult, "cl_move_mp_lr_slope_mult", 7.0f, Archive},
    {&cl_move_mp_fb_slope_max, "cl_move_mp_fb_slope_max", 0.5f, Archive},
    {&cl_move_mp_fb_slope_mult, "cl_move_mp_fb_slope_mult", 3.0f, Archive},
    {&cl_run_lr_slope_max, "cl_run_lr_slope_max", 2.5f, Archive},
    {&cl_run_lr_slope_mult, "cl_run_lr_slope_mult", 20.0f, Archive},
    {&cl_run_fb_slope_max, "cl_run_fb_slope_max", 2.5f, Archive},
    {&cl_run_fb_slope_mult, "cl_run_fb_slope_mult", 20.0f, Archive},
    {&cl_run_jiggle, "cl_run_jiggle", 1, Archive},
    {&cl_run_ud_delta, "cl_run_ud_delta", 100.0f, Archive},
    {&cl_fx_earthquake, "cl_fx_earthquake", 1, Archive},
    {&cl_fx_lenzflare, "cl_fx_lenzflare", 1, Archive},
    {&cl_fx_tracers, "cl_fx_tracers", 1, Archive},
    {&cl_fx_onscreenblood, "cl_fx_onscreenblood", 1, Archive},
    {&cl_fx_rocketsplinters, "cl_fx_rocketsplinters", 1, Archive},
    {&cl_fx_rocketsmoke, "cl_fx_rocketsmoke", 1, Archive},
    {&cl_fx_enablemarks, "cl_fx_enablemarks", 1, Archive},
    {&cl_fx_dropshells, "cl_fx_dropshells", 12, Archive},
    {&cl_fx_helpframes, "cl_fx_helpframes", 1, Archive},
    {&cl_fx_mgun_tracers, "cl_fx_mgun_tracers", 3, Archive},
    {&cl_fx_thermoparticles, "cl_fx_thermoparticles", 1, Archive},
    {&cl_fx_bulletflaretime, "cl_fx_bulletflaretime", 8.0f, Archive},
    {&cl_fx_likefilm, "cl_fx_likefilm", 1, Archive},
    {&cl_helpframe_scan, "cl_helpframe_scan", 50, Archive},
    {&cl_hudfov, "cl_hudfov", 0.5f, Archive},
    {&r_statisrender, "r_statisrender", 2, Archive},
    {&r_bulletfx, "r_bulletfx", 2, Archive},
    {&r_maxstatishits, "r_maxstatishits", 4, Archive},
    {&cl_crosshair_width, "cl_crosshair_width", 1.0f, Archive},
    {&cl_crosshair_color, "cl_crosshair_color", "0xff00ff00", Archive},
    {&cl_crosshair_type, "cl_crosshair_type", 1, Archive},
    {&cl_blocked_wpn_offset, "cl_blocked_wpn_offset", 125.0f, Archive},
    {&cl_blocked_wpn_speed, "cl_blocked_wpn_speed", 500.0f, Archive},
    {&cl_maxwpnsounds, "cl_maxwpnsounds", 2, Archive},
    {&cl_maxwpnsounds_played_at_once, "cl_maxwpnsounds_played_at_once", 3, Archive},
    {&snd_3dalg, "snd_3dalg", 0, Archive},
    {&cl_usetutorial, "cl_usetutorial", 1, Archive},
    {&cl_hud_subtitles, "cl_hud_subtitles", 1, Archive},
    {&g_startscene, "g_startscene", "", Archive},
    {&cl_rain_quality_level, "cl_rain_quality_level", 2, Archive},

    {&cl_fx_water, "cl_fx_water", 0, Internal},
    {&cl_fx_mark_common_angle, "cl_fx_mark_common_angle", 1.0461504f, Internal},
    {&cl_fx_mark_actorskin_angle, "cl_fx_mark_actorskin_angle", 3.1415927f, Internal},
    {&cl_tutorial_time, "cl_tutorial_time", 20.0f, Internal},
    {&cl_tutorial_list, "cl_tutorial_list", "control control2 knife shield ladder emotion", Internal},
    {&cl_tutorial_default_active, "cl_tutorial_default_active", "emotion", Internal},
    {&cl_hud_danger_health, "cl_hud_danger_health", 25, Internal},
    {&cl_glasshit_sound_time, "cl_glasshit_sound_time", 0.2f, Internal},
    {&cl_msgbox_max_width, "cl_msgbox_max_width", 500, Internal},
    {&cl_death_screen_fade_time, "cl_death_screen_fade_time", 0.5f, Internal},

    {&cl_fps, "cl_fps", 1.0f, Archive | Internal},

    {&cl_exclusive_mouse, "cl_exclusive_mouse", 0, Debug},
    {&cl_showinfo, "cl_showinfo", 0, Debug},
    {&cl_debug_selfmodel, "cl_debug_selfmodel", 0, Debug},
    {&cl_debug_usebboxes, "cl_debug_usebboxes", 0, Debug},
    {&cl_debug_drawentbboxes, "cl_debug_drawentbboxes", 0, Debug},
    {&cl_debug_entity_orgs, "cl_debug_entity_orgs", 0, Debug},
    {&cl_debug_draw_only_active, "cl_debug_draw_only_active", 0, Debug},
    {&cl_debug_playerlerp, "cl_debug_playerlerp", 0, Debug},
    {&cl_debug_showhits, "cl_debug_showhits", 0, Debug},
    {&cl_debug_drawuinames, "cl_debug_drawuinames", 0, Debug},
    {&cl_debug_drawuirects, "cl_debug_drawuirects", 0, Debug},
    {&cl_debug_rooms, "cl_debug_rooms", 0, Debug},
    {&cl_debug_material, "cl_debug_material", 0, Debug},
    {&cl_debug_arflag, "cl_debug_arflag", 0, Debug},
    {&cl_edittags, "cl_edittags", 0, Debug},
    {&cl_snd_drawsounds, "cl_snd_drawsounds", 0, Debug},
    {&cl_snd_checkduplicatehandles, "cl_snd_checkduplicatehandles", 0, Debug},
    {&cl_snd_recalculate_time, "cl_snd_recalculate_time", 100, Debug},
    {&cl_predict_dont, "cl_predict_dont", 0, Debug},
    {&cl_crossblend, "cl_crossblend", 1, Debug},
    {&cl_hud_debuging, "cl_hud_debuging", 0, Debug},
    {&cl_fl_x, "cl_fl_x", 360, Debug},
    {&cl_fl_y, "cl_fl_y", 220, Debug},
    {&cl_fl_w, "cl_fl_w", 200, Debug},
    {&cl_fl_h, "cl_fl_h", 200, Debug},
    {&cl_fl_print, "cl_fl_print", 0, Debug},
    {&cl_debugmaplayer, "cl_debugmaplayers", -1, Debug},
    {&cl_debug_effectsspeed, "cl_debug_effectsspeed", -1.0f, Debug},
    {&cl_debug_effects, "cl_debug_effects", 0, Debug},
    {&cl_disable_occlusions, "cl_disable_occlusions", 0, Debug},
    {&cl_allyiconsize, "cl_allyiconsize", 300.0f, Debug},
    {&cl_minresolution, "cl_minresolution", 512, Debug},
    {&cl_camera_freeze, "cl_camera_freeze", 0, Debug},
    {&cl_hide_sniper_fov, "cl_hide_sniper_fov", 25.0f, Debug},

    {&cl_credits_align_offset, "cl_credits_align_offset", -200.0f, Internal | Debug},
    {&cl_credits_align_offset2, "cl_credits_align_offset2", -188.0f, Internal | Debug},

    {&cl_upmove, "cl_upmove", 6700, Editor | Internal | Debug},
    {&cl_rotatespeed_x, "cl_rotatespeed_x", 2500, Editor | Internal | Debug},
    {&cl_rotatespeed_y, "cl_rotatespeed_y", 1250, Editor | Internal | Debug},

    {&cl_forwardmove, "cl_forwardmove", 3000.0f, Editor | Internal | Movement | Debug},
    {&cl_sidemove, "cl_sidemove", 3000.0f, Editor | Internal | Movement | Debug},

    {&cl_nearplane, "cl_nearplane", 150.0f, Level},
    {&cl_farplane, "cl_farplane", 200000.0f, Level},
    {&cl_skipentitysize, "cl_skipentitysize", 0.01f, Level},
    {&cl_skipentitydist, "cl_skipentitydist", 5000.0f, Level},
    {&cl_drawallyicons, "cl_drawallyicons", 1, Level},

    {&cl_fx_train, "cl_fx_train", 0, Internal | Level},
    {&cl_nextlevel, "cl_nextlevel", "", Internal | Level},
    {&cl_usewideeffect, "cl_usewideeffect", 1, Internal | Level},
    {&cl_hud_compas, "cl_hud_compas", 1, Internal | Level},
    {&cl_rain_range, "cl_rain_range", 40000.0f, Internal | Level},
    {&cl_rain_dx, "cl_rain_dx", 250.0f, Internal | Level},
    {&cl_rain_dy, "cl_rain_dy", -40000.0f, Internal | Level},
    {&cl_rain_dz, "cl_rain_dz", 3340.0f, Internal | Level},

    {&cl_fx_weather, "cl_fx_weather", 0, Internal | Replicated | Level},

    {&cl_freecamera, "cl_freecamera", 0, Internal | Debug | Level},
};

// Variables the module uses but doesn't define. They are kept apart from `ClientCvars` so that the
// module never offers a default or flags of its own for them. The prefix doesn't decide which
// table a name belongs to: `cl_username` is here, while `r_bulletfx` and `snd_3dalg` are the
// module's. Rows follow the order of the last block of declarations in the header, which makes the
// two lists easy to compare.
constexpr TEngineCvar EngineCvars[] = {
    {&cl_username, "cl_username"},
    {&cl_usermodel, "cl_usermodel"},
    {&cl_userstring, "cl_userstring"},
    {&cl_vol_snd, "cl_vol_snd"},
    {&cl_vol_stream, "cl_vol_stream"},
    {&cl_vol_ambient, "cl_vol_ambient"},
    {&cl_connection_timer, "cl_connection_timer"},
    {&snd_on, "snd_on"},
    {&g_paused, "g_paused"},
    {&g_gamemode, "g_gamemode"},
    {&g_demomode, "g_demomode"},
    {&g_level_start_video, "g_level_start_video"},
    {&g_game_cur_rules, "g_game_cur_rules"},
    {&g_sptimer, "g_sptimer"},
    {&g_developer, "g_developer"},
    {&g_crossblendtime, "g_crossblendtime"},
    {&g_video_started, "g_video_started"},
    {&sv_dedicated, "sv_dedicated"},
    {&sv_localhost, "sv_localhost"},
    {&game_endmessage, "game_endmessage"},
    {&game_fraglimit, "game_fraglimit"},
    {&game_timelimit, "game_timelimit"},
    {&game_objectives, "game_objectives"},
    {&game_objectives_acmpl, "game_objectives_acmpl"},
    {&game_cfg_disttodetectingobj, "game_cfg_disttodetectingobj"},
    {&game_cfg_default_attach_item_overforce, "game_cfg_default_attach_item_overforce"},
    {&game_cfg_zorndoc_max_time, "game_cfg_zorndoc_max_time"},
    {&game_cfg_zorndamage_max_time, "game_cfg_zorndamage_max_time"},
    {&r_enableprojectors, "r_enableprojectors"},
    {&r_resolution, "r_resolution"},
    {&r_gamma, "r_gamma"},
    {&r_texturesize, "r_texturesize"},
    {&r_texturesizeforpws, "r_texturesizeforpws"},
    {&r_texturesizeforlm, "r_texturesizeforlm"},
    {&r_texturesizeforwpn, "r_texturesizeforwpn"},
    {&r_vsync, "r_vsync"},
    {&r_currfsaalevel, "r_currfsaalevel"},
    {&r_enabledmodelbump, "r_enabledmodelbump"},
    {&r_enablelevelbump, "r_enablelevelbump"},
    {&r_vision_mode, "r_vision_mode"},
    {&r_pe_param1, "r_pe_param1"},
    {&r_pe_param2, "r_pe_param2"},
    {&r_pe_param3, "r_pe_param3"},
    {&r_pe_param4, "r_pe_param4"},
    {&g_desable_toggle_menu, "g_desable_toggle_menu"},
    {&g_loadmap, "g_loadmap"},
    {&sv_levelresult, "sv_levelresult"},
    {&sv_level_comp_reason, "sv_level_comp_reason"},
    {&net_hostport, "net_hostport"},
};

// Turns the type held by the variant into the matching engine call, and returns the record that
// call gives. For example, `cl_fly_by_distance` holds `1500.0f`, so the int test yields null, the
// float test succeeds and `RegisterFloat` gets 1500.0. `cl_hud_file` fails both tests and ends in
// `RegisterString`. It doesn't store the result; `RegisterClientCvars` does that.
CVar* Register(const TClientCvar& cvar)
{
    // `std::get_if` gives a pointer into the row when that alternative is active and null
    // otherwise, so the test and the read are one step and nothing is thrown. No conversion takes
    // place: a float default is not seen as an int here.
    if (const int* initial = std::get_if<int>(&cvar.initial))
        return gm->pCvars->RegisterInt(cvar.name, *initial, cvar.flags);
    // This `initial` is a new variable with its own scope and type, independent of the int pointer
    // above.
    if (const float* initial = std::get_if<float>(&cvar.initial))
        return gm->pCvars->RegisterFloat(cvar.name, *initial, cvar.flags);
    // With int and float ruled out, only the string alternative is left, so `std::get` can't throw
    // here. Adding a fourth type to the variant would break that: its rows would reach this line
    // and raise `std::bad_variant_access`, so a new type needs a branch of its own above.
    return gm->pCvars->RegisterString(cvar.name, std::get<const char*>(cvar.initial), cvar.flags);
}
} // namespace

// Has to run before any code dereferences one of the module's own pointers, as all of them are
// null until then. Variables the engine owns are not touched; they need `LookUpEngineCvars`.
void RegisterClientCvars()
{
    // Rows are handled from top to bottom, and each pointer is set as soon as its own registration
    // returns. The loop takes the row by reference, and `*cvar.global` is the header's global
    // itself, so every file that includes the header sees the new value.
    for (const TClientCvar& cvar : ClientCvars)
        *cvar.global = Register(cvar);
}

// Uses registration as a lookup, so it relies on the engine having registered these names already.
// The same integer call serves every row, whatever type the variable has, because only the
// returned record matters. The 0 and `None` merely fill the parameters and don't replace what an
// existing record holds.
void LookUpEngineCvars()
{
    // Registering a name that exists answers with its record.
    for (const TEngineCvar& cvar : EngineCvars)
        *cvar.global = gm->pCvars->RegisterInt(cvar.name, 0, None);
}
