/*
 * Holds the HUD script as plain records, from the whole script down to a single transition action.
 * Each record registers its keywords in StructParserInitKeyWord for the parser to fill; a field
 * that the script does not mention keeps the initial value given here. CHUDLoader is the root,
 * whose lists Load fills. References between records, such as links and activators, are kept as
 * names, since their targets may come later in the script. Slots read their records in Initialize
 * and again in FinalInitialize, so the records must outlive both.
 */
#pragma once

#include "cl/hud/HUDSlot.h"
#include "cl/hud/HUDTransition.h"
#include "shared/system/Memory.h"
#include "shared/system/StructParser.h"

#include <memory>

// The records of the HUD script. They live only while the HUD is being built from them.

template <class Record>
using THUDRecords = TaggedVector<Record, EMemoryTag::Temporary>;

// One property that a transition moves. CHUDTransitionItem::Load turns the type name and the value
// texts into typed values, so a bad text is reported there and not while the script is parsed.
struct CHUDTransitionActionInfo final : CStructParser
{
    void StructParserInitKeyWord(CKeyWordTable& table) override;

    TShortText m_Type;
    TShortText m_StartValue;
    TShortText m_TargetValue;
    // While true, m_StartValue is ignored and the action starts from what the slot holds when the
    // transition starts; a start value in the script counts only with this off.
    bool m_bFromCurrent = true;
};

struct CHUDTransitionEventInfo final : CStructParser
{
    void StructParserInitKeyWord(CKeyWordTable& table) override;

    TShortText m_Event;
    // Names a transition of the same slot. Required for "begintransition" and "endtransition";
    // with other events it must stay empty, or the event is reported.
    TShortText m_Activator;
};

struct CHUDTransitionInfo final : CStructParser
{
    void StructParserInitKeyWord(CKeyWordTable& table) override;

    // Must be filled and unique within the slot: a second record with the name of a loaded one is
    // skipped.
    TShortText m_Name;
    // Zero reaches the targets at the first update; a negative duration makes the whole transition
    // fail to load.
    float m_fDuration = 0;
    CHUDTransition::TRules m_Rules;
    THUDRecords<CHUDTransitionActionInfo> m_Actions;
    THUDRecords<CHUDTransitionEventInfo> m_Events;
};

struct CHUDShaderInfo final : CStructParser
{
    void StructParserInitKeyWord(CKeyWordTable& table) override;

    TShortText m_File;
    TShortText m_Name;
};

/// What the records of all slot kinds share. A kind without one of these keywords keeps its default.
struct CHUDSlotInfo : CStructParser
{
    // Comes from the constructor of the kind and not from the script, so code that holds only a
    // base pointer can tell the kind.
    EHUDSlotType m_eType;
    TShortText m_Name;
    // An offset from the linked slot when m_LinkedTo names one, otherwise a place on the layout.
    THUDPoint m_Position;
    uint32_t m_dwColor = ColorWhite;
    // A name that is looked up only in FinalInitialize, so it may belong to a slot declared
    // further down.
    TShortText m_LinkedTo;
    TShortText m_VisibleBy;
    bool m_bVisible = true;
    // Tested against the HUD's render mode: one common bit is enough to let the slot show, and a
    // mask of 0 never does.
    uint32_t m_dwRenderMask = HUDRenderMode::Normal;
    bool m_bWidescreen = true;
    // CHUDSlot::LoadTransitions keeps pointers to these records between its two passes, so the
    // list must not change meanwhile.
    THUDRecords<CHUDTransitionInfo> m_Transitions;

protected:
    explicit CHUDSlotInfo(EHUDSlotType type) : m_eType(type) {}

    /// Which of the shared keywords a kind has.
    struct TCommonKeyWords
    {
        const char* color = "color";
        bool renderMask = true;
        bool widescreen = true;
        bool transitions = true;
    };
    void AddCommonKeyWords(CKeyWordTable& table, const TCommonKeyWords& has);
};

struct CHUDTextInfo final : CHUDSlotInfo
{
    CHUDTextInfo() : CHUDSlotInfo(EHUDSlotType::Text) {}
    void StructParserInitKeyWord(CKeyWordTable& table) override;
    void StructParserCorrect() override;

    TShortText m_Text; ///< UTF-8.
    TShortText m_FontName;
    float m_fScale = 1;
    TShortText m_VerticalAlign;
    TShortText m_HorizontalAlign;
    float m_fWidth = -1;
};

struct CHUDSpriteInfo final : CHUDSlotInfo
{
    CHUDSpriteInfo() : CHUDSlotInfo(EHUDSlotType::Sprite) {}
    void StructParserInitKeyWord(CKeyWordTable& table) override;
    void StructParserCorrect() override;

    THUDSize m_Size;
    THUDRecords<CHUDShaderInfo> m_Shaders;
    int32_t m_nCurrent = 0;
    TShortText m_SizeBy;
    bool m_bSizeByX = true;
    bool m_bSizeByY = true;
    bool m_bDrawAsThermo = false;
    bool m_bAutoTexScale = false;
    THUDSize m_AutoTexScale{1, 1};
};

struct CHUDCompasInfo final : CHUDSlotInfo
{
    CHUDCompasInfo() : CHUDSlotInfo(EHUDSlotType::Compas) {}
    void StructParserInitKeyWord(CKeyWordTable& table) override;

    THUDSize m_Size;
    THUDSize m_MapSize;
};

struct CHUDGameItemInfo final : CHUDSlotInfo
{
    CHUDGameItemInfo() : CHUDSlotInfo(EHUDSlotType::GameItem) {}
    void StructParserInitKeyWord(CKeyWordTable& table) override;

    THUDSize m_Size;
};

struct CHUDProgressBarInfo final : CHUDSlotInfo
{
    struct TStrip
    {
        TShortText m_Middle;
        TShortText m_Left;
        TShortText m_Right;
    };

    CHUDProgressBarInfo() : CHUDSlotInfo(EHUDSlotType::ProgressBar) {}
    void StructParserInitKeyWord(CKeyWordTable& table) override;

    THUDSize m_Size;
    TStrip m_Background;
    TStrip m_Progress;
    float m_fLeftSize = 0;
    float m_fRightSize = 0;
    uint32_t m_dwProgressColor = ColorWhite;
    int32_t m_nValue = 0;
    int32_t m_nMaxValue = 255;
};

struct CHUDRepSpriteInfo final : CHUDSlotInfo
{
    CHUDRepSpriteInfo() : CHUDSlotInfo(EHUDSlotType::RepSprite) {}
    void StructParserInitKeyWord(CKeyWordTable& table) override;

    THUDSize m_Size;
    float m_fBlinkInterval = 0;
    float m_fFlyTime = 2;
    float m_fStayTime = 2;
    uint32_t m_nMaxSprites = 3;
    TShortText m_Background;
    TShortText m_Sprite;
    TShortText m_Glow;
    uint32_t m_dwProgressColor = ColorWhite;
    bool m_bHorizontal = true;
    bool m_bInverse = false;
    int32_t m_nStep = 32;
    int32_t m_nCount = 1;
};

struct CHUDWpnSlotsInfo final : CHUDSlotInfo
{
    CHUDWpnSlotsInfo() : CHUDSlotInfo(EHUDSlotType::WpnSlots) {}
    void StructParserInitKeyWord(CKeyWordTable& table) override;

    float m_fSpace = 8;
    THUDSize m_ActiveSize{150, 100};
    THUDSize m_InactiveSize{100, 100};
};

struct CHUDHelpInfo final : CHUDSlotInfo
{
    CHUDHelpInfo() : CHUDSlotInfo(EHUDSlotType::Help) {}
    void StructParserInitKeyWord(CKeyWordTable& table) override;

    uint32_t m_nMaxMessages = 0;
    float m_fMessageTime = 5;
    TShortText m_FontName;
    THUDSize m_Size{100, 100};
    float m_fFadeTime = 0.5f;
    bool m_bRightAligned = false;
    bool m_bDownward = false;
};

struct CHUDCrosshairInfo final : CHUDSlotInfo
{
    CHUDCrosshairInfo() : CHUDSlotInfo(EHUDSlotType::Crosshair) {}
    void StructParserInitKeyWord(CKeyWordTable& table) override;

    TShortText m_BlockSprite;
};

struct CHUDDamageDetectorInfo final : CHUDSlotInfo
{
    CHUDDamageDetectorInfo() : CHUDSlotInfo(EHUDSlotType::DamageDetector) {}
    void StructParserInitKeyWord(CKeyWordTable& table) override;

    uint32_t m_dwInactiveColor = 0xFF808080;
    THUDSize m_Size{100, 100};
    float m_fStayTime = 1;
    TShortText m_Shader;
    TShortText m_AlarmShader;
};

struct CHUDAimScaleInfo final : CHUDSlotInfo
{
    CHUDAimScaleInfo() : CHUDSlotInfo(EHUDSlotType::AimScale) {}
    void StructParserInitKeyWord(CKeyWordTable& table) override;

    THUDSize m_Size{100, 100};
    float m_fScaleFactor = 1;
    TShortText m_Shader;
    TShortText m_MaskShader;
};

struct CHUDSchemeInfo final : CHUDSlotInfo
{
    CHUDSchemeInfo() : CHUDSlotInfo(EHUDSlotType::Scheme) {}
    void StructParserInitKeyWord(CKeyWordTable& table) override;

    THUDSize m_Size;
    THUDRecords<CHUDShaderInfo> m_Shaders;
    TShortText m_Shader;
};

struct CHUDFontInfo final : CStructParser
{
    void StructParserInitKeyWord(CKeyWordTable& table) override;

    TShortText m_Name;
    TShortText m_File;
    float m_fScale = 1;
};

/// A line of a group's members: one or more slot names.
struct CHUDNotesInfo final : CStructParser
{
    void StructParserInitKeyWord(CKeyWordTable& table) override;

    TShortText m_Names;
};

struct CHUDGroupeInfo final : CStructParser
{
    void StructParserInitKeyWord(CKeyWordTable& table) override;

    TShortText m_Name;
    THUDRecords<CHUDNotesInfo> m_Members;
};

/// The whole script.
struct CHUDLoader final : CStructParser
{
    void StructParserInitKeyWord(CKeyWordTable& table) override;
    /// Reads the current game's script; says why in the console when it cannot.
    bool Load();

    // Held by pointer because the kinds have different fields: a list of CHUDSlotInfo by value
    // would cut each record down to the shared part.
    THUDRecords<std::unique_ptr<CHUDSlotInfo>> m_Slots;
    THUDRecords<CHUDFontInfo> m_Fonts;
    THUDRecords<CHUDGroupeInfo> m_Groups;
};
