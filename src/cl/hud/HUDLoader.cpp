/*
 * Reads the HUD script into description structures. Load finds the file and hands its text to the
 * parser, and each structure's StructParserInitKeyWord binds the script's keywords to its fields.
 * The slot kinds share AddCommonKeyWords for what they have in common and then add keywords of
 * their own. Some also have a StructParserCorrect, which rejects values that cannot be used.
 * Parser errors come back to Load, which prints them and returns false.
 */
#include "cl/hud/HUDLoader.h"

#include "cl/hud/slots/HUDSprite.h"
#include "cl/hud/slots/HUDText.h"
#include "cl/sys/Cvars.h"
#include "shared/engine/GameRules.h"
#include "shared/engine/Main.h"
#include "shared/system/FileContents.h"
#include "shared/system/KeyWordTable.h"
#include "shared/system/Print.h"

namespace
{

/// The game's rules may bring a HUD of their own.
const char* ScriptPath()
{
    const CGameRules* rules = gm->GAME_GetMapInfo();
    // A script named by the rules is used as a full path, while the cvar below gives only a name
    // within the ui folder.
    if (rules && !rules->m_sHUDScript.IsEmpty())
        return rules->m_sHUDScript.c_str();
    return Va("ui\\%s", cl_hud_file->GetString());
}

// The default keywords suit most slots. Slots that have a second size, or other words for it, pass
// their own pair. Either half may be given without the other.
void AddSize(CKeyWordTable& table, THUDSize& size, const char* width = "sizex", const char* height = "sizey")
{
    table.Optional(width, size.width);
    table.Optional(height, size.height);
}

} // namespace

bool CHUDLoader::Load()
{
    // The text has to live until parsing ends, so it is held for the whole function.
    const CFileContents text(ScriptPath(), EMemoryTag::Temporary);
    if (!text)
    {
        ConPrintf("BRAMBLE: HUD file not found");
        return false;
    }

    ConPrintf("Loading hud script");
    try
    {
        StructParserLoad(text.c_str());
        return true;
    }
    catch (const CParserError& error)
    {
        // Only parser errors are turned into a false result; an exception of another type would
        // pass through to the caller.
        ConPrintf("Parse HUD script error, type %s; keyword %s", StructParser_ErrorDescr(error.GetCode()),
                  error.GetText());
        return false;
    }
}

void CHUDLoader::StructParserInitKeyWord(CKeyWordTable& table)
{
    // The word in front of each entry chooses the structure that reads it, so one list can mix all
    // kinds. A new kind of slot needs a line here as well as its own keyword function.
    table.Tagged("slots", m_Slots)
        .Item<CHUDTextInfo>("text")
        .Item<CHUDSpriteInfo>("sprite")
        .Item<CHUDCompasInfo>("compas")
        .Item<CHUDGameItemInfo>("game_item")
        .Item<CHUDProgressBarInfo>("progress_bar")
        .Item<CHUDRepSpriteInfo>("rep_sprite")
        .Item<CHUDWpnSlotsInfo>("wpn_slots")
        .Item<CHUDHelpInfo>("help")
        .Item<CHUDCrosshairInfo>("crosshair")
        .Item<CHUDDamageDetectorInfo>("damage_detector")
        .Item<CHUDAimScaleInfo>("aim_scale")
        .Item<CHUDSchemeInfo>("scheme");
    table.Optional("fonts", m_Fonts);
    table.Optional("groups", m_Groups);
}

void CHUDFontInfo::StructParserInitKeyWord(CKeyWordTable& table)
{
    table.Optional("name", m_Name);
    table.Optional("file", m_File);
    table.Optional("scale", m_fScale);
}

void CHUDGroupeInfo::StructParserInitKeyWord(CKeyWordTable& table)
{
    table.Optional("groupe_name", m_Name);
    table.Optional("hud_slots", m_Members);
}

void CHUDNotesInfo::StructParserInitKeyWord(CKeyWordTable& table)
{
    table.Optional("hud_slots", m_Names);
}

void CHUDShaderInfo::StructParserInitKeyWord(CKeyWordTable& table)
{
    // Only the file is required. An image without a name can still be chosen by its index, as
    // CHUD::ChangeSprite does.
    table.Required("file", m_File);
    table.Optional("name", m_Name);
}

void CHUDTransitionInfo::StructParserInitKeyWord(CKeyWordTable& table)
{
    // A transition must have a name, a duration and actions. Events are optional, since
    // CHUD::SetTransition can begin one by its name.
    table.Required("name", m_Name);
    table.Required("duration", m_fDuration);
    table.Required("actions", m_Actions);
    table.Optional("events", m_Events);
    // The rules are independent switches. Their keywords are part of the script format, so a
    // changed spelling here no longer matches existing scripts.
    table.Optional("norestart", m_Rules.m_bNoRestart);
    table.Optional("startonlyexclusive", m_Rules.m_bStartOnlyExclusive);
    table.Optional("exclusive", m_Rules.m_bExclusive);
    table.Optional("allowforcecomplete", m_Rules.m_bAllowForceComplete);
    table.Optional("forcecompleteother", m_Rules.m_bForceCompleteOther);
    table.Optional("debuging", m_Rules.m_bDebuging);
    table.Optional("notblockvaluechanging", m_Rules.m_bNotBlockValueChanging);
}

void CHUDTransitionEventInfo::StructParserInitKeyWord(CKeyWordTable& table)
{
    table.Required("event", m_Event);
    table.Optional("activator", m_Activator);
}

void CHUDTransitionActionInfo::StructParserInitKeyWord(CKeyWordTable& table)
{
    table.Required("type", m_Type);
    // Mind the numbering: value2 is the end value and required, while value1 is the start and may
    // be left out.
    table.Required("value2", m_TargetValue);
    table.Optional("value1", m_StartValue);
    table.Optional("fromcurrent", m_bFromCurrent);
}

// The second argument tells which shared keywords a kind takes. Empty braces, as for texts and
// sprites, keep the defaults of TCommonKeyWords.
void CHUDSlotInfo::AddCommonKeyWords(CKeyWordTable& table, const TCommonKeyWords& has)
{
    table.Required("name", m_Name);
    table.Optional("xpos", m_Position.x);
    table.Optional("ypos", m_Position.y);
    // The colour's keyword varies by kind. Progress bars and repeated sprites call it bkcolor,
    // because they have a second colour, prcolor.
    table.Optional(has.color, m_dwColor);
    table.Optional("linkedto", m_LinkedTo);
    table.Optional("visibleby", m_VisibleBy);
    table.Optional("isvisible", m_bVisible);
    // A keyword that is skipped here is not in the kind's table at all, so its field keeps the
    // value it was built with.
    if (has.renderMask)
        table.Optional("rendermask", m_dwRenderMask);
    if (has.widescreen)
        table.Optional("widescreen", m_bWidescreen);
    if (has.transitions)
        table.Optional("transitions", m_Transitions);
}

void CHUDTextInfo::StructParserInitKeyWord(CKeyWordTable& table)
{
    AddCommonKeyWords(table, {});
    table.Optional("text", m_Text);
    table.Optional("fontname", m_FontName);
    table.Optional("scale", m_fScale);
    table.Optional("verticalalign", m_VerticalAlign);
    table.Optional("horizontalalign", m_HorizontalAlign);
    table.Optional("width", m_fWidth);
}

void CHUDTextInfo::StructParserCorrect()
{
    // An empty alignment means that the script gave none and is accepted. Any other text must be a
    // name that the lookup knows.
    if (!m_VerticalAlign.IsEmpty() && !HUDTextVAlignFromName(m_VerticalAlign))
        StructThrowCustomError("Incorrect vertical align value");
    if (!m_HorizontalAlign.IsEmpty() && !HUDTextHAlignFromName(m_HorizontalAlign))
        StructThrowCustomError("Incorrect horizontal align value");
}

void CHUDSpriteInfo::StructParserInitKeyWord(CKeyWordTable& table)
{
    AddCommonKeyWords(table, {});
    AddSize(table, m_Size);
    table.Optional("shaders", m_Shaders);
    table.Optional("current", m_nCurrent);
    table.Optional("sizeby", m_SizeBy);
    table.Optional("sizebyx", m_bSizeByX);
    table.Optional("sizebyy", m_bSizeByY);
    table.Optional("drawasthermo", m_bDrawAsThermo);
    table.Optional("autotexscale", m_bAutoTexScale);
    AddSize(table, m_AutoTexScale, "autotexscale_w", "autotexscale_h");
}

void CHUDSpriteInfo::StructParserCorrect()
{
    // The signed std::ssize matches the int values compared with it, so a negative index is not
    // turned into a huge unsigned one.
    if (std::ssize(m_Shaders) > CHUDSprite::MaxShaders)
        StructThrowCustomError("Maximal shaders limit on HUD sprite exceed");
    // With three images, 0 to 2 pass and 3 fails. With no images even 0 fails, so in effect a
    // sprite needs at least one, although the keyword itself is optional.
    if (m_nCurrent < 0 || m_nCurrent >= std::ssize(m_Shaders))
        StructThrowCustomError("Incorrect current shader");
}

void CHUDCompasInfo::StructParserInitKeyWord(CKeyWordTable& table)
{
    AddCommonKeyWords(table, {});
    AddSize(table, m_Size);
    // The map has a size apart from the slot's own, hence the second pair of keywords.
    AddSize(table, m_MapSize, "mapwidth", "mapheight");
}

void CHUDGameItemInfo::StructParserInitKeyWord(CKeyWordTable& table)
{
    // Game items are the one kind here that takes no rendermask.
    AddCommonKeyWords(table, {.renderMask = false});
    AddSize(table, m_Size);
}

void CHUDProgressBarInfo::StructParserInitKeyWord(CKeyWordTable& table)
{
    AddCommonKeyWords(table, {.color = "bkcolor"});
    AddSize(table, m_Size);
    // Background and progress are each made of a left, a middle and a right piece. The sizes
    // left_size and right_size exist once, not once for each of the two.
    table.Optional("bkshader_left", m_Background.m_Left);
    table.Optional("bkshader_right", m_Background.m_Right);
    table.Optional("bkshader", m_Background.m_Middle);
    table.Optional("prshader", m_Progress.m_Middle);
    table.Optional("prshader_left", m_Progress.m_Left);
    table.Optional("prshader_right", m_Progress.m_Right);
    table.Optional("left_size", m_fLeftSize);
    table.Optional("right_size", m_fRightSize);
    table.Optional("prcolor", m_dwProgressColor);
    table.Optional("value", m_nValue);
    table.Optional("maxvalue", m_nMaxValue);
}

void CHUDRepSpriteInfo::StructParserInitKeyWord(CKeyWordTable& table)
{
    AddCommonKeyWords(table, {.color = "bkcolor"});
    AddSize(table, m_Size);
    table.Optional("blink_interval", m_fBlinkInterval);
    table.Optional("blink_fly_time", m_fFlyTime);
    table.Optional("blink_stay_time", m_fStayTime);
    table.Optional("max_sprites", m_nMaxSprites);
    table.Optional("bkshader", m_Background);
    table.Optional("sprite", m_Sprite);
    table.Optional("sprite_glow", m_Glow);
    table.Optional("prcolor", m_dwProgressColor);
    table.Optional("horizontal", m_bHorizontal);
    table.Optional("inverse", m_bInverse);
    table.Optional("spritestep", m_nStep);
    table.Optional("spritescount", m_nCount);
}

void CHUDWpnSlotsInfo::StructParserInitKeyWord(CKeyWordTable& table)
{
    AddCommonKeyWords(table, {.transitions = false});
    table.Optional("space", m_fSpace);
    // Two sizes replace the usual sizex and sizey, which this kind does not read.
    AddSize(table, m_ActiveSize, "active_width", "active_height");
    AddSize(table, m_InactiveSize, "inactive_width", "inactive_height");
}

void CHUDHelpInfo::StructParserInitKeyWord(CKeyWordTable& table)
{
    AddCommonKeyWords(table, {.widescreen = false, .transitions = false});
    table.Optional("max_messages", m_nMaxMessages);
    table.Optional("message_time", m_fMessageTime);
    table.Optional("fontname", m_FontName);
    // Here the size goes by width and height instead of sizex and sizey.
    AddSize(table, m_Size, "width", "height");
    table.Optional("fadetime", m_fFadeTime);
    // The next two keywords say little about their effect: smoothing sets right alignment, and
    // dependentup sets the downward direction. Go by the fields when changing either.
    table.Optional("smoothing", m_bRightAligned);
    table.Optional("dependentup", m_bDownward);
}

void CHUDCrosshairInfo::StructParserInitKeyWord(CKeyWordTable& table)
{
    AddCommonKeyWords(table, {.transitions = false});
    table.Optional("block_sprite", m_BlockSprite);
}

void CHUDDamageDetectorInfo::StructParserInitKeyWord(CKeyWordTable& table)
{
    AddCommonKeyWords(table, {.widescreen = false, .transitions = false});
    // This colour comes on top of the common one, which is read under its usual keyword.
    table.Optional("inactive_color", m_dwInactiveColor);
    AddSize(table, m_Size);
    table.Optional("stay_time", m_fStayTime);
    table.Optional("shader", m_Shader);
    table.Optional("alarm_shader", m_AlarmShader);
}

void CHUDAimScaleInfo::StructParserInitKeyWord(CKeyWordTable& table)
{
    AddCommonKeyWords(table, {.widescreen = false, .transitions = false});
    AddSize(table, m_Size);
    table.Optional("scale_factor", m_fScaleFactor);
    table.Optional("shader", m_Shader);
    table.Optional("mask_shader", m_MaskShader);
}

void CHUDSchemeInfo::StructParserInitKeyWord(CKeyWordTable& table)
{
    AddCommonKeyWords(table, {.widescreen = false, .transitions = false});
    AddSize(table, m_Size);
    // The list and the single shader are separate fields, so a script may give either or both.
    table.Optional("shaders", m_Shaders);
    table.Optional("shader", m_Shader);
}
