#include "cl/ui/controls/Control.h"

#include "cl/ui/base/Form.h"
#include "cl/ui/base/MenuServices.h"
#include "shared/system/Print.h"
#include "shared/system/Script.h"
#include "shared/system/Text.h"

namespace
{

constexpr TPropertyRow Properties[] = {
    IntProperty("x", 100),
    IntProperty("y", 200),
    IntProperty("width", 1),
    IntProperty("height", 1),
    BoolProperty("active", true),
    BoolProperty("checked"),
    BoolProperty("visible", true),
    TextProperty("hotkey"),
    BoolProperty("focusable"),
    BoolProperty("centered", true),
    BoolProperty("sound_enable"),
    IntProperty("int0"),
    TextProperty("over_sound"),
    TextProperty("click_sound"),
    TextProperty("default_on_leftclick"),
    TextProperty("default_on_mouseover"),
    TextProperty("default_on_mouseout"),
    TextProperty("redirect_mouse"),
};

} // namespace

CControl::CControl(CForm* form, const char* name) : m_Name(name), m_pForm(form)
{
    m_Props.Declare(Properties);
}

bool CControl::Post(const CUIEvent& event)
{
    if (m_pForm)
        Redirect(event);
    if (event.m_nCode != UIE_ACTIVATE)
        return false;

    RestorePropsFromDef();
    return true;
}

void CControl::Redirect(const CUIEvent& event)
{
    if (m_pRedirect && !m_pForm->HasControl(m_pRedirect))
        m_pRedirect = nullptr;
    if (m_pRedirect)
        m_pRedirect->RedirectedEvent(this, event);

    const char* name = GetAnsi("redirect_mouse");
    if (CControl* target = *name ? m_pForm->FindControl(true, name) : nullptr)
        target->RedirectedEvent(this, event);
}

void CControl::ForgetControl(const CControl& other)
{
    if (m_pRedirect == &other)
        m_pRedirect = nullptr;
}

namespace
{

/// How far the reader is through the value of a name that the control lacks.
enum class EUnknownValue
{
    None,    ///< no such name was met, or its value is behind
    Next,    ///< the next token is its value
    InQuote, ///< inside its text in quotes
};

/// Where the value of an unknown name goes on after this token of it: a text in quotes may hold blanks.
EUnknownValue AfterValueToken(std::string_view token, EUnknownValue value)
{
    const bool opens = value == EUnknownValue::Next && token.starts_with('"');
    const bool closes = token.size() > (opens ? 1u : 0u) && token.ends_with('"');
    return (opens || value == EUnknownValue::InQuote) && !closes ? EUnknownValue::InQuote : EUnknownValue::None;
}

} // namespace

bool CControl::ReadScript(CScript& script)
{
    bool closed = false;
    // The value of a name that the control lacks is passed over with it, up to a name that it has or a brace, which
    // are read as ever.
    EUnknownValue unknown = EUnknownValue::None;
    while (!closed && !script.IsEnd())
    {
        const auto token = script.GetToken(false);
        if (CProperty* property = m_Props.FindProperty(token.c_str(), true))
        {
            unknown = EUnknownValue::None;
            property->Load(script);
        }
        else if (token == "}")
            closed = true;
        else if (token == "{")
            continue;
        else if (unknown != EUnknownValue::None)
            unknown = AfterValueToken(token.View(), unknown);
        else
        {
            ReportUnknownProperty(script, token.c_str());
            unknown = EUnknownValue::Next;
        }
    }
    BackUpPropsToDef();
    return closed;
}

void CControl::ReportUnknownProperty(const CScript& script, const char* name) const
{
    // Counted as a problem, so that a tool's Save keeps the file's bytes, which the form no longer holds.
    ++g_nProblemsReported;
    ConPrintf("CControl::ReadScript : control '%s' has no property '%s' (UI form %s, line %d)", GetName(), name,
              script.GetName(), script.GetFileLine());
}

void CControl::RestorePropsFromDef()
{
    for (const auto& saved : m_DefProps)
    {
        if (CProperty* current = m_Props.FindProperty(saved->GetName()))
            current->CopyValue(*saved);
    }
}

void CControl::BackUpPropsToDef()
{
    for (const auto& current : m_Props)
    {
        if (CProperty* saved = m_DefProps.FindProperty(current->GetName(), true))
            saved->CopyValue(*current);
        else
            m_DefProps.AddCopy(*current);
    }
}

bool CControl::CheckProperty(const char* name, const char* value) const
{
    const CProperty* property = m_Props.FindProperty(name);
    return property && ViewOf(value) == property->GetAnsi();
}

void CControl::AutoCorrectName()
{
    if (!m_pForm)
        return;

    auto base = m_Name;
    while (base.Length() > 1 && IsDigit(base.View().back()))
        base.Truncate(base.Length() - 1);
    m_Name = m_pForm->GetFreeControlName(base.c_str());
}

bool CControl::IsIn(float x, float y) const
{
    const float formX = CursorToFormX(x);
    const float left = GetFloat("x");
    const float top = GetFloat("y");
    return formX >= left && y >= top && formX < left + GetFloat("width") && y < top + GetFloat("height");
}

TPoint2D CControl::GetCenter() const
{
    return Displaced(GetPosition(), HalfOf(GetSize()));
}

void CControl::GetRealSize(float& width, float& height)
{
    width = GetFloat("width");
    height = GetFloat("height");
}

void CControl::PrintCaption(const char16_t* text, float interval) const
{
    const bool centered = GetBool("centered");
    const TPoint2D anchor = centered ? GetCenter() : GetPosition();
    m_pForm->Print(GetAnsi("font"), anchor.x, anchor.y, GetColor("color_text"), centered, interval, text);
}
