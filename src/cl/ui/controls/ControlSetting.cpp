/*
 * Ties a menu control to a console variable, a game configuration variable or both. Activation
 * reads the stored value into "cur_option" or "cur_value", clicks and an associated slider work on
 * that copy, and the commit writes it back. The slider is polled at each draw, where a drag is
 * recognised by comparing its state with that of the draw before. The label and the slider follow
 * from the working value, so they are refreshed after it changes. A reset is the exception: it
 * changes the console variable at once and then reads it again.
 */
#include "cl/ui/controls/ControlSetting.h"

#include "cl/game/ClEntManager.h"
#include "cl/ui/base/Form.h"
#include "cl/ui/base/MenuServices.h"
#include "cl/ui/controls/ControlFactories.h"
#include "cl/ui/controls/ControlSlider.h"
#include "shared/engine/Cvars.h"
#include "shared/engine/Draw2D.h"
#include "shared/system/Memory.h"
#include "shared/system/Numeric.h"
#include "shared/system/Print.h"
#include "shared/system/Text.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{

// Must agree with the "text0" to "text5" and "value0" to "value5" rows below, as the options are
// looked up by these names.
constexpr int MaxOptions = 6;
constexpr const char* OptionText = "text%d";
constexpr const char* OptionValue = "value%d";
constexpr const char16_t* DefaultFormat = u"%1.2f";

constexpr TPropertyRow Properties[] = {
    IntProperty("num_options", 1),
    IntProperty("cur_option"),
    TextProperty("cvar"),
    TextProperty("game_config_var"),
    TextProperty("associated_slider"),
    TextProperty("associated_text"),
    IntProperty("enumeration", 1),
    IntProperty("requires_restart"),
    IntProperty("alerted_about_restart"),
    IntProperty("control_gamma"),
    TextProperty("text0"),
    TextProperty("text1"),
    TextProperty("text2"),
    TextProperty("text3"),
    TextProperty("text4"),
    TextProperty("text5"),
    TextProperty("value0"),
    TextProperty("value1"),
    TextProperty("value2"),
    TextProperty("value3"),
    TextProperty("value4"),
    TextProperty("value5"),
    TextProperty("valuetype", u"string"), // how the values compare: "int", "float" or "string"
    FloatProperty("step", 0.1f),
    FloatProperty("cur_value"),
    FloatProperty("min_val"),
    FloatProperty("max_val", 1),
    TextProperty("format", DefaultFormat),
};

/// Whether the format asks for one floating number at most, and for nothing else.
bool IsNumberFormat(std::u16string_view format)
{
    // The format comes from a property and is handed one floating argument, so anything that asks
    // for more or for another type must be refused. "%1.2f" passes, while "%d" and "%f %f" do not.
    int numbers = 0;
    for (auto found = FindConversion(format); found; found = FindConversion(format, found->m_nEnd))
    {
        if (found->m_cLetter != '%' && std::string_view("eEfFgG").find(found->m_cLetter) == std::string_view::npos)
            return false;
        numbers += found->ArgumentCount();
    }
    return numbers <= 1;
}

/// Whether the engine holds a console variable of that name; one that it lacks is neither written nor reset.
bool IsConsoleVariable(const char* name)
{
    return *name && gm->pCvars->Find(name);
}

/// Shows the gamma on the screen while the variable keeps its value. The detour makes the engine see a change.
void PreviewGamma(float gamma)
{
    const float kept = gm->pCvars->GetFloat("r_gamma");
    // A gamma of 1 is applied as 3 first and then as 1.
    for (const float shown : {1 + gamma + gamma, gamma})
    {
        gm->pCvars->SetFloat("r_gamma", shown);
        gm->pDraw2D->ApplyVideoSettings();
    }
    // Put back without applying the video settings, so the screen keeps the preview until they are
    // applied again.
    gm->pCvars->SetFloat("r_gamma", kept);
}

} // namespace

/// What a setting's variables hold. Where both exist the console's wins.
class CControlSetting::CStoredValue
{
public:
    // The configuration text is copied here once, while the console variable is asked anew at each
    // read.
    explicit CStoredValue(const CControlSetting& setting) : m_Variable(setting.GetAnsi("cvar"))
    {
        const char* config = FindConfigValue(setting.GetAnsi("game_config_var"));
        m_Config = config;
        m_bInConfig = config != nullptr;
        m_bInConsole = IsConsoleVariable(m_Variable.c_str());
    }

    bool Exists() const { return m_bInConsole || m_bInConfig; }
    int GetInt() const { return m_bInConsole ? gm->pCvars->GetInt(m_Variable.c_str()) : ParseInt(GetConfig()); }
    float GetFloat() const { return m_bInConsole ? gm->pCvars->GetFloat(m_Variable.c_str()) : ParseFloat(GetConfig()); }
    const char* GetString() const { return m_bInConsole ? gm->pCvars->GetString(m_Variable.c_str()) : GetConfig(); }
    // The configuration's text even where the console's value wins.
    const char* GetConfig() const { return m_Config.c_str(); }

private:
    TShortText m_Variable;
    TShortText m_Config;
    bool m_bInConsole = false;
    bool m_bInConfig = false;
};

std::unique_ptr<CControl> CreateCControlSetting(CForm* form, const char* name)
{
    return MakeUnique<CControlSetting>(EMemoryTag::General, form, name);
}

CControlSetting::CControlSetting(CForm* form, const char* name) : CControlText(form, name)
{
    m_nType = EControlType::Setting;
    m_Props.Declare(Properties);
}

bool CControlSetting::Post(const CUIEvent& event)
{
    switch (event.m_nCode)
    {
    case UIE_DRAW:
        Draw();
        return true;
    case UIE_LCLICK:
    case UIE_RCLICK:
        AdvanceValue(event.m_nCode == UIE_LCLICK);
        return true;
    case UIE_ACTIVATE:
        // A new activation may raise the restart alert again.
        SetBool("alerted_about_restart", false);
        FindDefault();
        return true;
    case UIE_COMMIT:
        Commit();
        return true;
    case UIE_DEACTIVATE:
        gm->pDraw2D->ApplyVideoSettings(); // ends a gamma preview
        return true;
    case UIE_RESETTODEFAULTS:
        ResetToDefaults();
        return true;
    case UIE_REREADCVARS:
        RereadVariables();
        return true;
    default:
        return CControlText::Post(event);
    }
}

const CProperty* CControlSetting::FindOptionProperty(const char* format, int option) const
{
    // Option 3 looks up "text3" or "value3". Callers must expect null, since "cur_option" can lie
    // beyond the declared options.
    return m_Props.FindProperty(TShortText(Va(format, option)).c_str());
}

CControl* CControlSetting::FindAssociatedText() const
{
    const char* name = GetAnsi("associated_text");
    return *name ? m_pForm->FindControl(false, name) : nullptr;
}

// Sets the form's flag once. The control's own mark then holds back further alerts until an
// activation or a reread clears it.
void CControlSetting::RaiseRestartAlert()
{
    if (!IsRestartOnly() || GetBool("alerted_about_restart"))
        return;

    m_pForm->SetBool("restart_alert", true);
    SetBool("alerted_about_restart", true);
}

void CControlSetting::SetOption(int index)
{
    const int count = std::max(GetInt("num_options"), 0);
    // Wraps around at both ends: with 4 options, 4 becomes 0 and -1 becomes 3. Any index that is
    // too large goes to the first option, not to the last.
    SetInt("cur_option", index >= count ? 0 : index < 0 ? count - 1 : index);
}

// Options wrap around, while a number stops at its limits: 0.95 with a step of 0.1 and a maximum
// of 1 becomes 1.
void CControlSetting::AdvanceValue(bool forward)
{
    if (IsEnum())
        SetOption(static_cast<int>(int64_t{GetInt("cur_option")} + (forward ? 1 : -1)));
    else
    {
        const float value = GetFloat("cur_value") + (forward ? GetFloat("step") : -GetFloat("step"));
        SetFloat("cur_value", value > GetFloat("max_val") ? GetFloat("max_val") : std::max(value, GetFloat("min_val")));
    }
    RaiseRestartAlert();
    SetText();
    SetSlider();
}

void CControlSetting::SetText()
{
    if (!IsEnum())
    {
        const char16_t* format = GetText("format");
        // A format that fails the check is replaced, because it would misread the argument.
        SetText("text", Va(IsNumberFormat(format) ? format : DefaultFormat, GetFloat("cur_value")));
    }
    else if (const CProperty* text = FindOptionProperty(OptionText, GetInt("cur_option")))
        SetText("text", text->GetWS());
}

void CControlSetting::SetSlider()
{
    CControl* slider = CControlSlider::FindAssociated(*this);
    if (!slider)
        return;

    if (IsEnum())
    {
        // Option 1 of 4 puts the slider at 1/3, and FollowWithOption reads 4 * 1/3 back as option
        // 1, so this move does not change the choice at the next draw. A single option would
        // divide by zero.
        if (GetInt("num_options") > 1)
            slider->SetFloat("position", GetFloat("cur_option") / (GetFloat("num_options") - 1));
        return;
    }

    const float value = GetFloat("cur_value");
    // The share of the range: 0.5 between 0 and 2 gives 0.25.
    if (const float range = GetFloat("max_val") - GetFloat("min_val"); range != 0)
        slider->SetFloat("position", (value - GetFloat("min_val")) * (1 / range));
    m_fValueAtGrab = value;
}

void CControlSetting::CatchupWithSlider()
{
    const CControl* slider = CControlSlider::FindAssociated(*this);
    if (!slider)
        return;

    const bool wasHeld = std::exchange(m_bSliderHeld, slider->HasState(EUIControlState::LeftHeld));
    const bool dragEnded = wasHeld && !m_bSliderHeld;
    // The values at the start of a drag are noted before the slider's new position is followed, so
    // that the end of the drag can be compared with them.
    if (m_bSliderHeld && !wasHeld)
    {
        m_nOptionAtGrab = GetInt("cur_option");
        m_fValueAtGrab = GetFloat("cur_value");
    }

    const float position = slider->GetFloat("position");
    // Nothing to do while the slider rests. The end of a drag still has to go on, because the
    // slider often has not moved since the last draw and the restart alert waits for that moment.
    // The exchange stands first so that the position is recorded in either case.
    if (std::exchange(m_fLastSliderPosition, position) == position && !dragEnded)
        return;

    if (IsEnum())
        FollowWithOption(position, dragEnded);
    else
        FollowWithNumber(position, dragEnded);
    SetText();
}

void CControlSetting::FollowWithOption(float position, bool dragEnded)
{
    const int count = std::max(GetInt("num_options"), 0);
    // Each option gets an equal part of the track: with 4 options, 0.5 gives option 2. The far end
    // gives 4, which the min brings back to 3.
    const int option = std::min(ToInt(static_cast<float>(count) * position), count - 1);
    if (option != GetInt("cur_option"))
        SetOption(option);
    // Dragging away and back to the same option raises no alert.
    if (dragEnded && option != m_nOptionAtGrab)
        RaiseRestartAlert();
}

void CControlSetting::FollowWithNumber(float position, bool dragEnded)
{
    const float step = GetFloat("step");
    if (step == 0)
        return;

    const float low = GetFloat("min_val");
    const float high = GetFloat("max_val");
    // Rounds to the nearest step: from 0 to 1 by 0.1, position 0.47 gives 4.7 + 0.5, cut to 5
    // steps, so 0.5.
    const float steps = std::trunc((high - low) * position / step + 0.5f);
    // The last step can pass the end when the range is no multiple of it: from 0 to 1 by 0.4,
    // position 1 gives 3 steps and 1.2, which is held to 1.
    const float value = std::min(low + steps * step, std::max(low, high));
    // Only a changed value is previewed, as each preview applies the video settings twice.
    if (value != GetFloat("cur_value"))
    {
        SetFloat("cur_value", value);
        if (GetBool("control_gamma"))
            PreviewGamma(value);
    }
    if (dragEnded && value != m_fValueAtGrab)
        RaiseRestartAlert();
}

void CControlSetting::Draw()
{
    CatchupWithSlider();
    // With a slider named, the text is kept up to date but not drawn here.
    if (!*GetText("associated_slider"))
        CControlText::Draw();
}

// Loads the working value from the variables. If neither exists, the control keeps what it has.
// The label and the slider come last, since both are made from the value just read.
void CControlSetting::FindDefault()
{
    const CStoredValue stored(*this);
    if (!stored.Exists())
        return Logf(ELogLevel::Warning, "CControlSetting::FindDefault : no CVar '%s' exists", GetAnsi("cvar"));

    if (IsEnum())
        ReadOption(stored, FindAssociatedText());
    else
        ReadNumber(stored, FindAssociatedText());
    SetText();
    SetSlider();
}

void CControlSetting::ReadNumber(const CStoredValue& stored, CControl* textControl)
{
    if (!textControl)
        return SetFloat("cur_value", stored.GetFloat());

    // With an associated text the configuration's spelling is shown as it is, even if a console
    // variable exists.
    SetAnsi("cur_value", stored.GetConfig());
    textControl->SetAnsi("text", stored.GetConfig());
}

// Selects the first option whose value matches and returns that value. Without a match it returns
// null and leaves "cur_option" alone.
template <class Predicate>
const CProperty* CControlSetting::ChooseOption(Predicate matches)
{
    for (int option = 0; option < std::min(GetInt("num_options"), MaxOptions); ++option)
    {
        const CProperty* value = FindOptionProperty(OptionValue, option);
        if (value && matches(*value))
        {
            SetInt("cur_option", option);
            return value;
        }
    }
    return nullptr;
}

void CControlSetting::ReadOption(const CStoredValue& stored, CControl* textControl)
{
    const auto sameInt = [&](const CProperty& value) { return value.GetN() == stored.GetInt(); };
    const auto sameFloat = [&](const CProperty& value) {
        // An exact comparison would fail on rounding: 0.1 as a float differs from 0.1 as a double
        // by about 1.5e-9.
        return std::abs(ParseDouble(value.GetAnsi()) - double{stored.GetFloat()}) < double{1e-6f};
    };
    // Compares the spelling, so "1" does not match "1.0", which "float" would accept.
    const auto sameString = [&](const CProperty& value) { return ViewOf(value.GetAnsi()) == stored.GetString(); };

    const TShortText type = GetAnsi("valuetype");
    if (type == "int")
    {
        if (const CProperty* value = ChooseOption(sameInt); value && textControl)
            textControl->SetInt("text", value->GetN());
    }
    else if (type == "float")
    {
        if (const CProperty* value = ChooseOption(sameFloat); value && textControl)
            textControl->SetFloat("text", value->GetF());
    }
    else if (type == "string")
    {
        if (const CProperty* value = ChooseOption(sameString); value && textControl)
            textControl->SetText("text", value->GetWS());
    }
    else
        Logf(ELogLevel::Warning, "CControlSetting::FindDefault : bad valuetype (%s)", type);
    // If nothing matched, the old option stays, but one out of range is brought back: 9 of 4
    // becomes 0.
    SetOption(GetInt("cur_option"));
}

// The mark is cleared before the alert, which would otherwise be held back. Only a changed option
// raises it; a number leaves "cur_option" alone and so stays silent.
void CControlSetting::RereadVariables()
{
    const int option = GetInt("cur_option");
    SetBool("alerted_about_restart", false);
    FindDefault();
    if (GetInt("cur_option") != option)
        RaiseRestartAlert();
}

void CControlSetting::SetConfigValue(const char* value) const
{
    if (const char* name = GetAnsi("game_config_var"); *name)
        g_pCEM->SetConfigVariable(name, value);
}

// Writes the working value to each variable that is named and, for the console, exists. An
// associated text takes the place of the control's own value. For a number that text goes to the
// configuration alone, unparsed, and the console variable is not written.
void CControlSetting::Commit()
{
    const TShortText variable = GetAnsi("cvar");
    const bool toConsole = IsConsoleVariable(variable.c_str());
    const CControl* textControl = FindAssociatedText();
    if (IsEnum())
    {
        const CProperty* value = textControl ? textControl->m_Props.FindProperty("text")
                                             : FindOptionProperty(OptionValue, GetInt("cur_option"));
        // An option without a value property commits nothing.
        if (!value)
            return;
        if (toConsole)
            gm->pCvars->SetString(variable.c_str(), value->GetAnsi(), ECVarSet::Forced);
        SetConfigValue(value->GetAnsi());
    }
    else if (textControl)
        SetConfigValue(textControl->GetAnsi("text"));
    else
    {
        if (toConsole)
            gm->pCvars->SetFloat(variable.c_str(), GetFloat("cur_value"), ECVarSet::Forced);
        // Written with six decimals whatever "format" says, so 0.5 is stored as "0.500000".
        SetConfigValue(Va("%f", GetFloat("cur_value")));
    }
}

void CControlSetting::ResetToDefaults()
{
    if (const char* variable = GetAnsi("cvar"); IsConsoleVariable(variable))
        gm->pCvars->ResetToDefault(variable);
    // Reads the value back into the control and clears the alert's mark. A configuration variable
    // has no reset here and is just read again.
    Post(UIE_ACTIVATE);
}
