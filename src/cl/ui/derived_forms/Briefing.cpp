/*
 * Runs the loading screen: one framed text for the level's briefing and one for hints that change
 * on a timer. Activation fills the briefing and, where hints are allowed, shows the first one;
 * Think then asks for another each time the clock passes m_dwNextHelpTime. Both texts go through
 * Fill, which reads the property names of a TPanel and derives the frame from the measured text.
 * Once loading is complete, a key press adds the fade and closes the form, and deactivation stops
 * the hints.
 */
#include "cl/ui/derived_forms/Briefing.h"

#include "cl/game/ClEntManager.h"
#include "cl/sys/GameMode.h"
#include "cl/ui/derived_forms/FormFactories.h"
#include "cl/ui/derived_forms/FormLists.h"
#include "cl/vid/console/Console.h"
#include "shared/engine/ClientFX.h"
#include "shared/game/EntityNumber.h"
#include "shared/system/Memory.h"
#include "shared/system/SysTimer.h"
#include "shared/system/Text.h"

namespace
{

constexpr TPropertyRow Properties[] = {
    TextProperty("content_list", u"content"),
    TextProperty("content_help_list", u"content_help"),
    TextProperty("brief_msg"),
    TextProperty("mission_desc_control", u"mapname"),
    TextProperty("progress_bar", u"prbar"),
    TextProperty("level_shot", u"bkg"),
    TextProperty("anykey", u"anykey"),
    TextProperty("content_back", u"content_back"),
    TextProperty("content_help_back", u"content_help_back"),
    IntProperty("auto_deactivate"),
    IntProperty("load_complete"),
    FloatProperty("content_back_left", 10),
    FloatProperty("content_back_right", 10),
    FloatProperty("content_back_top", 10),
    FloatProperty("content_back_bottom", 10),
    ColorProperty("content_back_color", u"0x40ffffff"),
    FloatProperty("content_back_help_left", 10),
    FloatProperty("content_back_help_right", 10),
    FloatProperty("content_back_help_top", 10),
    FloatProperty("content_back_help_bottom", 10),
    ColorProperty("content_back_help_color", u"0x40ffffff"),
    FloatProperty("brief_text_xpos", -1), // negative leaves the control where it is
    FloatProperty("brief_text_ypos", -1),
    FloatProperty("brief_text_help_xpos", -1),
    FloatProperty("brief_text_help_ypos", -1),
};

void ShowText(CControl& control, const char16_t* text)
{
    control.SetText("text", text);
    ShowRows(control);
}

/// Holds the screen black for a moment and then lets the level appear.
void FadeIn()
{
    constexpr uint32_t HoldMs = 2000;
    constexpr uint32_t DurationMs = 5000;
    constexpr uint32_t FieldsInUse = 0x46; // the parameter and the times
    constexpr TFlags<EFadeFlag> Mode = {EFadeFlag::FromBlack, EFadeFlag::Active, EFadeFlag::HoldAtEnd,
                                        EFadeFlag::Holding};

    CClientFX fade;
    fade.entity = NoEntity;
    fade.type = EClientFX::Fade;
    fade.flags = FieldsInUse;
    fade.param = Mode.ToBits();
    // The hold goes into the upper 16 bits and the duration into the lower 16: 2000 and 5000 give
    // 0x07D01388. Both must stay below 65536, or the duration spills into the hold and the hold
    // loses its top bits.
    fade.extra = HoldMs << 16 | DurationMs;
    g_pCEM->AddClientFX(fade);
}

} // namespace

struct CBriefing::TPanel
{
    const char* x;
    const char* y;
    // The property whose value is the frame control's name, not that name itself.
    const char* frame;
    // The four margins are added outside the text, so larger values make the frame larger.
    const char* left;
    const char* right;
    const char* top;
    const char* bottom;
    const char* color;
    /// The text lies in the middle of its control, not at its corner.
    bool centered;
};

const CBriefing::TPanel CBriefing::BriefingPanel = {
    .x = "brief_text_xpos",
    .y = "brief_text_ypos",
    .frame = "content_back",
    .left = "content_back_left",
    .right = "content_back_right",
    .top = "content_back_top",
    .bottom = "content_back_bottom",
    .color = "content_back_color",
    .centered = false,
};

// The frame's property is spelled "content_help_back" but its margins "content_back_help_...".
// Each name here must match a row of Properties.
const CBriefing::TPanel CBriefing::HintPanel = {
    .x = "brief_text_help_xpos",
    .y = "brief_text_help_ypos",
    .frame = "content_help_back",
    .left = "content_back_help_left",
    .right = "content_back_help_right",
    .top = "content_back_help_top",
    .bottom = "content_back_help_bottom",
    .color = "content_back_help_color",
    .centered = true,
};

std::unique_ptr<CForm> CreateCBriefing(const char* name)
{
    return MakeUnique<CBriefing>(EMemoryTag::General, name);
}

void SetBriefingHelpKeys(CForm& briefing, const char* keys)
{
    // The cast is unchecked, so the form must really be a CBriefing. New keys do not start the
    // hints by themselves: OnActivate looks at their count, so they have to be set before it.
    CVarsContainer& arguments = static_cast<CBriefing&>(briefing).m_HelpArgs;
    arguments.Clear();
    arguments.Tokenize(keys);
}

CBriefing::CBriefing(const char* name) : TGameForm(name, Properties) {}

void CBriefing::OnActivate()
{
    CForm::OnActivate();
    FindEntryToSet();
    // Without this first call nothing moves m_dwNextHelpTime away from Never, and Think shows no
    // hints.
    if (IsSinglePlayer() && m_HelpArgs.Count() > 0)
        SetHelpMessage();
}

void CBriefing::OnDeactivate()
{
    CForm::OnDeactivate();
    // No clock value is greater than the largest uint32_t, so the comparison in Think cannot
    // succeed until a hint sets a new time.
    m_dwNextHelpTime = Never;
    if (CControl* shot = FindControlNamedBy("level_shot"))
        shot->SetText("image", u"");
    SetControlText(FindControlNamedBy("mission_desc_control"), u"");
    SetText("brief_msg", u"");
}

bool CBriefing::Think()
{
    if (g_Timer->m_dwTime > m_dwNextHelpTime)
        SetHelpMessage();
    return CForm::Think();
}

void CBriefing::SetKeys(TMenuKeys previous, TMenuKeys current)
{
    // The console key alone does not close the form, but another key held together with it does.
    CForm::SetKeys(previous, current);
    // A key that is still held when the loading ends counts too.
    if (current.Without(EMenuKey::Console).IsEmpty() || !GetBool("load_complete") || console->GetShowState())
        return;

    // The base is offered this command first, and it reaches FadeIn through RunOwnCommand only
    // when declined there. The fade is added before the form closes, so that it is already in
    // place when the level is uncovered.
    ExecuteCommand(CEvCommand(EEventCommand::FadeStart));
    ExecuteCommand(CEvCommand(EEventCommand::CloseForm));
}

bool CBriefing::RunOwnCommand(EEventCommand command)
{
    if (command != EEventCommand::FadeStart)
        return false;
    FadeIn();
    return true;
}

void CBriefing::FindEntryToSet()
{
    // The temporary copy lives until SetEntry returns, which keeps the pointer valid for the whole
    // call.
    SetEntry(TShortText(GetAnsi("brief_msg")).c_str());
}

void CBriefing::SetEntry(const char* key)
{
    CControl* content = FindControlNamedBy("content_list");
    if (!content)
        return;

    if (!ViewOf(key).empty() && ViewOf(key) != "none")
    {
        // The result does not matter here: a briefing without a frame is still shown.
        Fill(BriefingPanel, *content, g_pCEM->GetMessageA(key));
        return;
    }

    ShowText(*content, u"");
    // Colour 0 has no opacity, so the frame disappears but keeps its place and size. The next Fill
    // gives it its colour again.
    if (CControl* frame = FindControlNamedBy(BriefingPanel.frame))
        frame->SetColor("color_image", 0);
}

void CBriefing::SetHelpMessage()
{
    // Set before anything can fail: if the hint's control or its frame is absent, the cycle ends
    // here instead of being tried again on every Think.
    m_dwNextHelpTime = Never;
    CControl* hint = FindControlNamedBy("content_help_list");
    // With the clock at 10000 and an interval of 5000, the next hint comes at the first Think
    // after 15000.
    if (hint && Fill(HintPanel, *hint, g_pCEM->GetRandomMessage("load_screen_help_", m_HelpArgs)))
        m_dwNextHelpTime = g_Timer->m_dwTime + static_cast<uint32_t>(cl_interval_hlp_msg->GetInt());
}

bool CBriefing::Fill(const TPanel& panel, CControl& control, const char16_t* text)
{
    // The text has to be in place before GetRealSize measures it, and the position before the
    // frame is derived from it.
    ShowText(control, text);
    if (const float x = GetFloat(panel.x); x >= 0)
        control.SetFloat("x", x);
    if (const float y = GetFloat(panel.y); y >= 0)
        control.SetFloat("y", y);

    CControl* frame = FindControlNamedBy(panel.frame);
    if (!frame)
        return false;

    float width = 0;
    float height = 0;
    control.GetRealSize(width, height);
    // Take a control at x 100, 400 wide, with text 300 wide and margins of 10. Centred, the frame
    // starts at 100 + (400 - 300) * 0.5 - 10 = 140; otherwise at 100 - 10 = 90. Its width is 320
    // in both cases.
    const float slack = panel.centered ? 0.5f : 0;
    frame->SetFloat("x", control.GetFloat("x") + (control.GetFloat("width") - width) * slack - GetFloat(panel.left));
    frame->SetFloat("y", control.GetFloat("y") + (control.GetFloat("height") - height) * slack - GetFloat(panel.top));
    frame->SetFloat("width", width + GetFloat(panel.left) + GetFloat(panel.right));
    frame->SetFloat("height", height + GetFloat(panel.top) + GetFloat(panel.bottom));
    frame->SetColor("color_image", GetColor(panel.color));
    return true;
}
