/*
 * Keeps a form's controls, transitions, blocks and fonts: finds, adds, copies and removes them,
 * and prints text with the fonts. Searches by name run from the front of a list and stop at the
 * first match, so a later duplicate stays hidden. Before a control is destroyed, the form drops
 * its own pointers to it. The developer tools are told when a form is cleared or destroyed.
 */
#include "cl/ui/base/Form.h"

#include "cl/sys/DevTools.h"
#include "cl/ui/base/MenuServices.h"
#include "shared/system/Format.h"
#include "shared/system/Memory.h"
#include "shared/system/Print.h"
#include "shared/system/Text.h"

#include <algorithm>

namespace
{

constexpr TPropertyRow Properties[] = {
    EmptyImageProperty("pointer"),    IntProperty("pointer_w", 25),     IntProperty("pointer_h", 25),
    IntProperty("pointer_hotspot_x"), IntProperty("pointer_hotspot_y"), ColorProperty("color_pointer", u"0xFFFFFFFF"),
    IntProperty("overlay"),           IntProperty("restart_alert"),     BoolProperty("pointer_visible", true),
};

using TLine = CStaticString<128, char16_t>;

template <class T, class Predicate>
int FindIndex(const TAdvList<T>& list, Predicate matches)
{
    for (int i = 0; i < list.Count(); ++i)
    {
        if (matches(*list[i]))
            return i;
    }
    return CForm::NotFound;
}

TPoint2D Measure(const CUIFont& font, const char16_t* text)
{
    TPoint2D size;
    font.GetTextSize(1, text, size.x, size.y);
    return size;
}

/// About the longest beginning of the text that fits: the halving search may end a character off.
TLine CutToWidth(const CUIFont& font, const char16_t* text, int maxWidth)
{
    const TLine whole = text;
    TLine cut = whole;
    // The step halves each time, and each piece is taken from `whole`, so a cut that became too
    // short can grow again. For 40 characters of 10 units and a width of 255, the lengths go 20,
    // 30, 25, 27, 26, one more than fits.
    for (int step = whole.Length() / 2; step > 0; step /= 2)
    {
        const int width = Measure(font, cut.c_str()).x;
        if (width == maxWidth)
            break;
        cut = whole.View().substr(0, static_cast<size_t>(cut.Length() + (width > maxWidth ? -step : step)));
    }
    return cut;
}

} // namespace

CForm::CForm(const char* name) : m_Name(name)
{
    InitForm();
}

CForm::~CForm()
{
    // The tools may refer to the form and its controls, which go with it.
    if (g_pDevTools)
        g_pDevTools->OnFormRemoving(*this);
    FreeMenuTexture(m_DebugFrameTexture.value_or(NoHandle));
}

void CForm::InitForm()
{
    m_Props.Declare(Properties);
}

CForm& CForm::operator=(const CForm& source)
{
    if (this == &source)
        return *this;

    m_Name = source.m_Name;
    m_Props = source.m_Props;
    m_Controls = source.m_Controls;
    m_Transitions = source.m_Transitions;
    m_Blocks = source.m_Blocks;
    m_Fonts = source.m_Fonts;
    // The copies must answer to this form, not to the source.
    for (CControl* control : m_Controls)
        control->m_pForm = this;

    m_Keys = source.m_Keys;
    m_bOpen = source.m_bOpen;
    m_fTime = source.m_fTime;
    m_fClockStart = source.m_fClockStart;
    m_Running = source.m_Running;
    m_nRunning = source.m_nRunning;
    // The source's pointers lead to its own controls, so the position is carried over instead:
    // focus on its third control becomes focus on the third one here. The running transitions are
    // indexes and can be copied as they are.
    m_pFocus = m_Controls[source.m_Controls.IndexOf(source.m_pFocus)];
    m_pLastClicked = m_Controls[source.m_Controls.IndexOf(source.m_pLastClicked)];
    m_LastClickTime = source.m_LastClickTime;
    return *this;
}

std::unique_ptr<CForm> CForm::NewInstance() const
{
    return MakeUnique<CForm>(EMemoryTag::General);
}

void CForm::ReadOwnScript()
{
    // The path gets its own copy, so that a later use of `Va` during the reading cannot change it.
    if (!m_Name.IsEmpty())
        ReadScript(CStaticString<260>(Va("ui/%s.form", GetName())).c_str());
}

CControl* CForm::FindControl(bool quiet, const char* name, const char* propName, const char* propValue) const
{
    const std::string_view wanted = ViewOf(name);
    const std::string_view wantedValue = ViewOf(propValue);
    for (CControl* control : m_Controls)
    {
        // The conditions must all hold for one control. One that has the name but lacks the
        // property is passed over, and the search goes on to the next of that name.
        if (name && control->m_Name != wanted)
            continue;
        // Without a property name, `propValue` plays no part.
        if (!propName)
            return control;

        const CProperty* property = control->m_Props.FindProperty(propName, quiet);
        if (property && (!propValue || wantedValue == property->GetAnsi()))
            return control;
    }

    // A search by property alone gets no warning here when it fails.
    if (!quiet && name)
        Errorf(EErrorLevel::Warning, "Warning : control '%s' has not been found in form '%s'", name, GetName());
    return nullptr;
}

CControl* CForm::FindControlNamedBy(const char* formProperty, bool quiet) const
{
    return FindControl(quiet, GetAnsi(formProperty));
}

CControl* CForm::FindControlAt(const TPoint2D& point, TFlags<EControlSearch> also) const
{
    // Later controls are drawn over earlier ones, so the search runs from the back to meet the
    // topmost first.
    for (int i = m_Controls.Count() - 1; i >= 0; --i)
    {
        CControl* control = m_Controls[i];
        if ((also.Has(EControlSearch::Invisible) || control->IsVisible()) &&
            (also.Has(EControlSearch::Inactive) || control->IsActive()) &&
            control->IsIn(static_cast<float>(point.x), static_cast<float>(point.y)))
            return control;
    }
    return nullptr;
}

CProperty* CForm::FindProperty(const char* element, const char* propName, bool quiet) const
{
    if (ViewOf(element) == FormElement)
        return m_Props.FindProperty(propName);

    // Passing the property name too lets the search skip a control of the same name that lacks it.
    const CControl* control = FindControl(quiet, element, propName);
    return control ? control->m_Props.FindProperty(propName) : nullptr;
}

CUIFont* CForm::FindFont(const char* name) const
{
    const std::string_view wanted = ViewOf(name);
    // This word is matched in any letter case and is taken before the names are searched; other
    // names must match exactly.
    if (EqualsNoCase(wanted, "default"))
        return m_Fonts[0];
    return m_Fonts[FindIndex(m_Fonts, [&](const CUIFont& font) { return font.GetName() == wanted; })];
}

int CForm::FindBlock(EEvent event, const char* element) const
{
    return FindIndex(m_Blocks,
                     [&](const CCommandBlock& block) { return block.m_Event == event && block.m_Element == element; });
}

int CForm::FindTransition(const char* name) const
{
    return FindIndex(m_Transitions, [&](const CTransition& transition) { return transition.m_Name == name; });
}

CStaticString<128, char> CForm::GetFreeControlName(const char* base) const
{
    constexpr int MaxAttempts = 10000;

    CStaticString<128, char> name;
    for (int number = 0; number < MaxAttempts; ++number)
    {
        name.Format("%s%d", base, number);
        // The search is quiet because a miss is the wanted result. With "button0" and "button1"
        // taken, "button" gives "button2".
        if (!FindControl(true, name.c_str()))
            break;
    }
    return name;
}

CControl* CForm::AddControl(std::unique_ptr<CControl> control)
{
    // The list takes ownership, and the returned pointer is only for use; null adds nothing.
    return control ? m_Controls.Add(std::move(control)) : nullptr;
}

void CForm::RemoveControl(CControl& control)
{
    if (m_pFocus == &control)
        m_pFocus = nullptr;
    if (m_pLastClicked == &control)
        m_pLastClicked = nullptr;
    // Other controls may refer to this one, so they let go while it still exists. After the
    // removal below, `control` must not be used. Blocks and transitions that name it stay.
    for (CControl* other : m_Controls)
        other->ForgetControl(control);
    m_Controls.RemoveItem(&control);
}

void CForm::RemoveBlock(CCommandBlock& block)
{
    m_Blocks.RemoveItem(&block);
}

void CForm::RemoveFont(CUIFont& font)
{
    m_Fonts.RemoveItem(&font);
}

void CForm::Clear()
{
    // Running transitions are kept as indexes into `m_Transitions`, so they are stopped while that
    // list and the controls are still there.
    StopAllTransitions();
    m_pFocus = nullptr;
    m_pLastClicked = nullptr;
    m_Controls.Clear();
    m_Transitions.Clear();
    m_Blocks.Clear();
    m_Fonts.Clear();

    // The tools hear of this once the lists are empty, whereas the destructor tells them while the
    // contents still exist.
    if (g_pDevTools)
        g_pDevTools->OnFormCleared(*this);
}

void CForm::Print(const char* fontName, int x, int y, uint32_t color, bool centered, float interval,
                  const char16_t* text, int maxWidth) const
{
    const CUIFont* font = FindFont(fontName);
    if (!font)
    {
        ConPrintf("Warning: cannot find font '%s'", fontName);
        return;
    }

    // Declared out here because `text` may point into it until the printing is done.
    TLine cut;
    if (maxWidth > 0 && Measure(*font, text).x > maxWidth)
    {
        cut = CutToWidth(*font, text, maxWidth);
        text = cut.c_str();
    }

    // Measured after the cut, so the shortened text is what gets centred, along both axes: a text
    // of 100 by 20 at (320, 240) starts at (270, 230).
    const TPoint2D half = centered ? HalfOf(Measure(*font, text)) : TPoint2D();
    const TPoint2D corner = Displaced({x, y}, {-half.x, -half.y});
    font->PrintXY(corner.x, corner.y, color, 1, interval, text);
}
