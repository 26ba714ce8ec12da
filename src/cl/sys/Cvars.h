/*
 * Declares the module's shared pointers to console variables, along with the two functions that
 * fill them. The pointers are `inline`, so every source file that includes this header shares one
 * copy, and a record stored by either function is visible everywhere. `constinit` makes them null
 * before any code runs, which rules out trouble with the order of static initialisation, but it
 * doesn't make them constant. Each pointer has one row in a table in the matching source file: the
 * last block below is filled by `LookUpEngineCvars`, the others by `RegisterClientCvars`. Reading
 * through a pointer before its function has run dereferences null.
 */
#pragma once

#include "shared/engine/CVar.h"

/// Registers the module's variables with their defaults. The records are the engine's, and outlive the module.
void RegisterClientCvars();

/// Finds the variables that the engine owns, leaving their values alone.
void LookUpEngineCvars();

// Input and movement
inline constinit CVar* cl_exclusive_mouse = nullptr;
// Registered as a float, 3000.0, like `cl_sidemove`. These two are the only variables in the
// module's table that carry the `Movement` flag, so they should be changed together.
inline constinit CVar* cl_forwardmove = nullptr;
inline constinit CVar* cl_mouse_invert = nullptr;
// Defaults to -0.1, while `cl_mouse_ud` defaults to 0.1: the sign is part of the setting, so code
// that uses it mustn't assume a positive value.
inline constinit CVar* cl_mouse_lr = nullptr;
inline constinit CVar* cl_mouse_sensitivity = nullptr;
inline constinit CVar* cl_mouse_smooth = nullptr;
inline constinit CVar* cl_mouse_ud = nullptr;
// An int, 2500 by default, which is twice the 1250 of `cl_rotatespeed_y`.
inline constinit CVar* cl_rotatespeed_x = nullptr;
inline constinit CVar* cl_rotatespeed_y = nullptr;
inline constinit CVar* cl_sidemove = nullptr;
// An int, 6700, unlike the float `cl_forwardmove` and `cl_sidemove`, so the three can't be treated
// as one type.
inline constinit CVar* cl_upmove = nullptr;
inline constinit CVar* cl_use_hwd_cursor = nullptr;

// View and weapon
inline constinit CVar* cl_blocked_wpn_offset = nullptr;
inline constinit CVar* cl_blocked_wpn_speed = nullptr;
inline constinit CVar* cl_camera_freeze = nullptr;
// A float without the `Archive` flag. It is a separate variable from `cl_fov`, an archived int,
// though both start at 90.
inline constinit CVar* cl_camerafov = nullptr;
inline constinit CVar* cl_death_screen_fade_time = nullptr;
inline constinit CVar* cl_drawweapon = nullptr;
inline constinit CVar* cl_farplane = nullptr;
inline constinit CVar* cl_fov = nullptr;
inline constinit CVar* cl_freecamera = nullptr;
inline constinit CVar* cl_funky = nullptr;
inline constinit CVar* cl_hide_sniper_fov = nullptr;
inline constinit CVar* cl_hudfov = nullptr;
inline constinit CVar* cl_idledeadtime = nullptr;
inline constinit CVar* cl_move_fb_slope_max = nullptr;
inline constinit CVar* cl_move_fb_slope_mult = nullptr;
inline constinit CVar* cl_move_jiggle = nullptr;
inline constinit CVar* cl_move_lr_slope_max = nullptr;
inline constinit CVar* cl_move_lr_slope_mult = nullptr;
inline constinit CVar* cl_move_mp_fb_slope_max = nullptr;
inline constinit CVar* cl_move_mp_fb_slope_mult = nullptr;
inline constinit CVar* cl_move_mp_lr_slope_max = nullptr;
inline constinit CVar* cl_move_mp_lr_slope_mult = nullptr;
inline constinit CVar* cl_move_ud_delta = nullptr;
// A float with the `Level` flag, 150.0 by default, paired with `cl_farplane` at 200000.0.
inline constinit CVar* cl_nearplane = nullptr;
inline constinit CVar* cl_roll = nullptr;
inline constinit CVar* cl_run_fb_slope_max = nullptr;
inline constinit CVar* cl_run_fb_slope_mult = nullptr;
// On by default with 1, while `cl_move_jiggle` starts at 0. Both are ints.
inline constinit CVar* cl_run_jiggle = nullptr;
inline constinit CVar* cl_run_lr_slope_max = nullptr;
inline constinit CVar* cl_run_lr_slope_mult = nullptr;
inline constinit CVar* cl_run_ud_delta = nullptr;

// Debugging
inline constinit CVar* cl_debug_arflag = nullptr;
inline constinit CVar* cl_debug_draw_only_active = nullptr;
inline constinit CVar* cl_debug_drawentbboxes = nullptr;
inline constinit CVar* cl_debug_drawuinames = nullptr;
inline constinit CVar* cl_debug_drawuirects = nullptr;
inline constinit CVar* cl_debug_effects = nullptr;
// Starts at -1.0, so a negative value is a normal state that readers have to expect. The same goes
// for `cl_debugmaplayer`, an int that starts at -1.
inline constinit CVar* cl_debug_effectsspeed = nullptr;
inline constinit CVar* cl_debug_entity_orgs = nullptr;
inline constinit CVar* cl_debug_material = nullptr;
inline constinit CVar* cl_debug_playerlerp = nullptr;
inline constinit CVar* cl_debug_rooms = nullptr;
inline constinit CVar* cl_debug_selfmodel = nullptr;
inline constinit CVar* cl_debug_showhits = nullptr;
inline constinit CVar* cl_debug_usebboxes = nullptr;
// The console name is `cl_debugmaplayers`, with a final s, so searching for this identifier alone
// won't find uses of the name in scripts or configuration.
inline constinit CVar* cl_debugmaplayer = nullptr;
inline constinit CVar* cl_debugmarks = nullptr;
inline constinit CVar* cl_drawfps = nullptr;
inline constinit CVar* cl_edittags = nullptr;
inline constinit CVar* cl_entityinfoduration = nullptr;
// `cl_fl_x`, `cl_fl_y`, `cl_fl_w` and `cl_fl_h` are ints that start at 360, 220, 200 and 200.
inline constinit CVar* cl_fl_h = nullptr;
inline constinit CVar* cl_fl_print = nullptr;
inline constinit CVar* cl_fl_w = nullptr;
inline constinit CVar* cl_fl_x = nullptr;
inline constinit CVar* cl_fl_y = nullptr;
// The only variable registered with exactly `Archive | Internal`, and a float, whereas
// `cl_drawfps` is an archived int.
inline constinit CVar* cl_fps = nullptr;
inline constinit CVar* cl_hud_debuging = nullptr;
inline constinit CVar* cl_predict_dont = nullptr;
inline constinit CVar* cl_predict_printerrors = nullptr;
inline constinit CVar* cl_showinfo = nullptr;
inline constinit CVar* cl_snd_checkduplicatehandles = nullptr;
inline constinit CVar* cl_snd_drawsounds = nullptr;

// Sound
inline constinit CVar* cl_disable_occlusions = nullptr;
inline constinit CVar* cl_fly_by_distance = nullptr;
// Forms a range with `cl_fly_by_min_time`: 400 to 500 by default, both ints. Registration doesn't
// check that the minimum stays below the maximum.
inline constinit CVar* cl_fly_by_max_time = nullptr;
inline constinit CVar* cl_fly_by_min_time = nullptr;
inline constinit CVar* cl_glasshit_sound_time = nullptr;
inline constinit CVar* cl_maxwpnsounds = nullptr;
inline constinit CVar* cl_maxwpnsounds_played_at_once = nullptr;
inline constinit CVar* cl_snd_compensatemode = nullptr;
// One string holds several track paths separated by spaces, four by default, so a path that itself
// contains a space would be ambiguous. `cl_snd_relaxtracks` uses the same form with three.
inline constinit CVar* cl_snd_dangeroustracks = nullptr;
inline constinit CVar* cl_snd_forcedmaxdistance = nullptr;
inline constinit CVar* cl_snd_recalculate_time = nullptr;
inline constinit CVar* cl_snd_relaxtracks = nullptr;
inline constinit CVar* snd_3dalg = nullptr;

// Effects
inline constinit CVar* cl_blood = nullptr;
// A float, 20000.0 by default, a fifth of `cl_cfg_tech_dmg_max_dist` at 100000.0. The two are
// registered independently, so changing one doesn't move the other.
inline constinit CVar* cl_cfg_tech_dmg_dist = nullptr;
inline constinit CVar* cl_cfg_tech_dmg_max_dist = nullptr;
inline constinit CVar* cl_credits_align_offset = nullptr;
inline constinit CVar* cl_credits_align_offset2 = nullptr;
inline constinit CVar* cl_effects = nullptr;
inline constinit CVar* cl_fx_bulletflaretime = nullptr;
inline constinit CVar* cl_fx_dropshells = nullptr;
inline constinit CVar* cl_fx_earthquake = nullptr;
inline constinit CVar* cl_fx_enablemarks = nullptr;
inline constinit CVar* cl_fx_helpframes = nullptr;
inline constinit CVar* cl_fx_lenzflare = nullptr;
inline constinit CVar* cl_fx_likefilm = nullptr;
inline constinit CVar* cl_fx_mark_actorskin_angle = nullptr;
inline constinit CVar* cl_fx_mark_common_angle = nullptr;
inline constinit CVar* cl_fx_mgun_tracers = nullptr;
inline constinit CVar* cl_fx_onscreenblood = nullptr;
inline constinit CVar* cl_fx_rocketsmoke = nullptr;
inline constinit CVar* cl_fx_rocketsplinters = nullptr;
inline constinit CVar* cl_fx_thermoparticles = nullptr;
inline constinit CVar* cl_fx_tracers = nullptr;
inline constinit CVar* cl_fx_train = nullptr;
inline constinit CVar* cl_fx_water = nullptr;
// The only variable in the module's table with the `Replicated` flag; `cl_fx_train` and
// `cl_fx_water` lack it.
inline constinit CVar* cl_fx_weather = nullptr;
inline constinit CVar* cl_maxeffects = nullptr;
inline constinit CVar* cl_maxmarks = nullptr;
inline constinit CVar* cl_rain_dx = nullptr;
// Negative by default, -40000.0, the same size as `cl_rain_range` with the opposite sign.
// `cl_rain_dx` and `cl_rain_dz` start positive, at 250.0 and 3340.0.
inline constinit CVar* cl_rain_dy = nullptr;
inline constinit CVar* cl_rain_dz = nullptr;
inline constinit CVar* cl_rain_quality_level = nullptr;
inline constinit CVar* cl_rain_range = nullptr;
// Colours are registered as text, here `0x003abcfd`, and not as ints, so a reader has to parse the
// string. `cl_shield_start_color` and `cl_crosshair_color` work the same way.
inline constinit CVar* cl_shield_end_color = nullptr;
inline constinit CVar* cl_shield_start_color = nullptr;
inline constinit CVar* cl_usewideeffect = nullptr;
// Despite the `r_` prefix, this one, `r_maxstatishits` and `r_statisrender` are registered by the
// module, as archived ints.
inline constinit CVar* r_bulletfx = nullptr;
inline constinit CVar* r_maxstatishits = nullptr;
inline constinit CVar* r_statisrender = nullptr;

// Entities
inline constinit CVar* cl_allyiconsize = nullptr;
inline constinit CVar* cl_crossblend = nullptr;
inline constinit CVar* cl_drawallyicons = nullptr;
inline constinit CVar* cl_localents = nullptr;
// Starts at -1, so it can't be used directly as a size or an unsigned count.
inline constinit CVar* cl_maxentitymarks = nullptr;
inline constinit CVar* cl_skipentitydist = nullptr;
inline constinit CVar* cl_skipentitysize = nullptr;
inline constinit CVar* cl_upd_mrk_ent_count = nullptr;

// HUD and messages
inline constinit CVar* cl_compasmapscale = nullptr;
inline constinit CVar* cl_crosshair_color = nullptr;
inline constinit CVar* cl_crosshair_type = nullptr;
inline constinit CVar* cl_crosshair_width = nullptr;
inline constinit CVar* cl_helpframe_scan = nullptr;
inline constinit CVar* cl_hud_compas = nullptr;
inline constinit CVar* cl_hud_danger_health = nullptr;
inline constinit CVar* cl_hud_file = nullptr;
inline constinit CVar* cl_hud_mark_height = nullptr;
// An int, 1000 by default, next to 4000 for `cl_hud_objective_stay_time`.
inline constinit CVar* cl_hud_objective_fade_time = nullptr;
inline constinit CVar* cl_hud_objective_stay_time = nullptr;
inline constinit CVar* cl_hud_render = nullptr;
inline constinit CVar* cl_hud_subtitles = nullptr;
inline constinit CVar* cl_interval_hlp_msg = nullptr;
inline constinit CVar* cl_loop_selector = nullptr;
inline constinit CVar* cl_notip_armor = nullptr;
inline constinit CVar* cl_onlylongdeathmessages = nullptr;
inline constinit CVar* cl_permanent_selector = nullptr;
inline constinit CVar* cl_shortdeathmessages = nullptr;
inline constinit CVar* cl_tutorial_default_active = nullptr;
// Names separated by spaces in one string. The default of `cl_tutorial_default_active`, `emotion`,
// is also the last name in this list, so renaming it here means changing both.
inline constinit CVar* cl_tutorial_list = nullptr;
inline constinit CVar* cl_tutorial_time = nullptr;
inline constinit CVar* cl_use_hud_objectives = nullptr;
inline constinit CVar* cl_usetutorial = nullptr;

// Menus, console and screen
inline constinit CVar* cl_disable_design_popup = nullptr;
inline constinit CVar* cl_disable_vkl_ui_execution = nullptr;
inline constinit CVar* cl_disable_vkl_ui_highlight = nullptr;
inline constinit CVar* cl_lock_vkl_ui_element_selection = nullptr;
inline constinit CVar* cl_logos = nullptr;
inline constinit CVar* cl_maxminiconsolelines = nullptr;
inline constinit CVar* cl_miniconsole = nullptr;
inline constinit CVar* cl_miniconsoletime = nullptr;
inline constinit CVar* cl_minresolution = nullptr;
inline constinit CVar* cl_msgbox_max_width = nullptr;
inline constinit CVar* cl_nextlevel = nullptr;
inline constinit CVar* cl_noui = nullptr;
inline constinit CVar* cl_show_ui_editor = nullptr;
inline constinit CVar* cl_show_vkl_ui = nullptr;
inline constinit CVar* cl_show_vkl_ui_inspector = nullptr;
inline constinit CVar* cl_ui_editor_sizemovemode = nullptr;
// A string variable that the module registers and archives itself, although most `g_` names below
// are the engine's.
inline constinit CVar* g_startscene = nullptr;
inline constinit CVar* r_optimizedgpupipeline = nullptr;
inline constinit CVar* u_menux = nullptr;
inline constinit CVar* u_menuy = nullptr;

// The engine's own; null until `LookUpEngineCvars`
inline constinit CVar* cl_username = nullptr;
inline constinit CVar* cl_usermodel = nullptr;
inline constinit CVar* cl_userstring = nullptr;
inline constinit CVar* cl_vol_snd = nullptr;
inline constinit CVar* cl_vol_stream = nullptr;
inline constinit CVar* cl_vol_ambient = nullptr;
inline constinit CVar* cl_connection_timer = nullptr;
inline constinit CVar* snd_on = nullptr;
inline constinit CVar* g_paused = nullptr;
inline constinit CVar* g_gamemode = nullptr;
inline constinit CVar* g_demomode = nullptr;
inline constinit CVar* g_level_start_video = nullptr;
inline constinit CVar* g_game_cur_rules = nullptr;
inline constinit CVar* g_sptimer = nullptr;
inline constinit CVar* g_developer = nullptr;
inline constinit CVar* g_crossblendtime = nullptr;
inline constinit CVar* g_video_started = nullptr;
inline constinit CVar* sv_dedicated = nullptr;
inline constinit CVar* sv_localhost = nullptr;
inline constinit CVar* game_endmessage = nullptr;
inline constinit CVar* game_fraglimit = nullptr;
inline constinit CVar* game_timelimit = nullptr;
inline constinit CVar* game_objectives = nullptr;
inline constinit CVar* game_objectives_acmpl = nullptr;
inline constinit CVar* game_cfg_disttodetectingobj = nullptr;
inline constinit CVar* game_cfg_default_attach_item_overforce = nullptr;
inline constinit CVar* game_cfg_zorndoc_max_time = nullptr;
inline constinit CVar* game_cfg_zorndamage_max_time = nullptr;
inline constinit CVar* r_enableprojectors = nullptr;
inline constinit CVar* r_resolution = nullptr;
inline constinit CVar* r_gamma = nullptr;
inline constinit CVar* r_texturesize = nullptr;
inline constinit CVar* r_texturesizeforpws = nullptr;
inline constinit CVar* r_texturesizeforlm = nullptr;
inline constinit CVar* r_texturesizeforwpn = nullptr;
inline constinit CVar* r_vsync = nullptr;
inline constinit CVar* r_currfsaalevel = nullptr;
inline constinit CVar* r_enabledmodelbump = nullptr;
inline constinit CVar* r_enablelevelbump = nullptr;
inline constinit CVar* r_vision_mode = nullptr;
inline constinit CVar* r_pe_param1 = nullptr;
inline constinit CVar* r_pe_param2 = nullptr;
inline constinit CVar* r_pe_param3 = nullptr;
inline constinit CVar* r_pe_param4 = nullptr;
inline constinit CVar* g_desable_toggle_menu = nullptr;
inline constinit CVar* g_loadmap = nullptr;
inline constinit CVar* sv_levelresult = nullptr;
inline constinit CVar* sv_level_comp_reason = nullptr;
inline constinit CVar* net_hostport = nullptr;
