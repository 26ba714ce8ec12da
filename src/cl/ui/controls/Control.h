#pragma once

#include "Tulle/PropSystem/Geometry.h"
#include "cl/ui/base/PropertyOwner.h"
#include "cl/ui/controls/UIEvent.h"
#include "shared/system/Flags.h"
#include "shared/templates/StaticString.h"

#include <array>
#include <string_view>

class CControl;
class CForm;
class CScript;

enum class EControlType
{
    Sprite,
    Text,
    Button,
    Line,
    List,
    ScrollBox,
    Slider,
    Box,
    Setting,
    KeySlot,
    FXLogo,
    VMSetting,
    ProgressBar,
    KeyPair,
    None,
};

enum class EUIControlState : uint32_t
{
    MouseOver = 0x01,
    LeftHeld = 0x02,  ///< pressed on the control, which counts as under the pointer until the release
    RightHeld = 0x04, ///< pressed on the control
    Focused = 0x08,
    MissedRows = 0x10, ///< set by a list whose click hit no row; lasts until the next mouse pass
};

/// A type of control that form files can name.
struct TRclControlInfo
{
    const char* m_pTypeName;
    EControlType m_nType;
    /// Makes the control and appends it to the form.
    CControl* (*m_pCreate)(CForm& form, const char* name);
};

extern const std::array<TRclControlInfo, 13> g_ControlsInfo;

/// The base of everything on a form. All that a control shows lies in its properties, and all that happens to it,
/// drawing included, arrives through `Post`. A derived class declares its properties, sets `m_nType`, handles its own
/// codes and hands the rest to its base.
class CControl : public CPropertyOwner
{
public:
    /// A control with no form and no properties.
    CControl() = default;
    virtual ~CControl() = default;

    /// Makes a control of the named type and appends it to the form, without telling the developer tools.
    /// Null for an unknown type.
    static CControl* Create(CForm& form, std::string_view typeName, const char* name);
    static int GetControlsCount() { return static_cast<int>(g_ControlsInfo.size()); }
    /// Null outside the table.
    static const TRclControlInfo* GetControlInfo(int index);
    /// The word that a form file makes this control by; null if there is none.
    const char* GetTypeName() const;

    /// True when the event was handled. The base passes it to the redirection targets, and restores the defaults at
    /// `UIE_ACTIVATE`.
    virtual bool Post(const CUIEvent& event);
    /// An event of another control, which redirects to this one.
    virtual bool RedirectedEvent(CControl* /*sender*/, const CUIEvent&) { return false; }
    void SetEventRedirection(CControl* target) { m_pRedirect = target; }
    /// The design tools are about to destroy the control.
    virtual void DestroyingFromEditor() {}
    /// `other` is about to leave the form: whoever points to it lets go.
    virtual void ForgetControl(const CControl& other);

    /// Reads the control's body from a form file and keeps the values as its defaults. False when the text ends
    /// before the "}".
    virtual bool ReadScript(CScript& script);
    void RestorePropsFromDef();
    void BackUpPropsToDef();
    /// Whether the property's text is exactly `value`.
    bool CheckProperty(const char* name, const char* value) const;
    /// Replaces the digits at the end of the name by the first number that makes it a new one in the form.
    void AutoCorrectName();

    /// Whether the pointer, as the form manager holds it, lies on the control.
    virtual bool IsIn(float x, float y) const;
    TPoint2D GetPosition() const { return {GetInt("x"), GetInt("y")}; }
    TPoint2D GetSize() const { return {GetInt("width"), GetInt("height")}; }
    TPoint2D GetCenter() const;
    /// The room that the content takes, which for a text is not the control's own size.
    virtual void GetRealSize(float& width, float& height);

    const char* GetName() const { return m_Name.c_str(); }
    bool IsVisible() const { return GetBool("visible"); }
    bool IsActive() const { return GetBool("active"); }
    bool HasState(EUIControlState state) const { return m_dwState.Has(state); }

    EControlType m_nType = EControlType::None;
    CStaticString<128, char> m_Name;
    /// What activation puts back, and what is written to the form file.
    CPropertyGroup m_DefProps;
    CForm* m_pForm = nullptr;
    TFlags<EUIControlState> m_dwState;
    /// Made by another control as its part: never written to a file, never shown by the tools.
    bool m_bCompanion = false;

protected:
    CControl(CForm* form, const char* name);

    /// Prints in "font" and "color_text": around the control's centre if it is "centered", else from its corner.
    void PrintCaption(const char16_t* text, float interval) const;

private:
    void Redirect(const CUIEvent& event);
    void ReportUnknownProperty(const CScript& script, const char* name) const;

    CControl* m_pRedirect = nullptr;
};
