#pragma once

#include "Tulle/Controls/CheckBox.h"
#include "Tulle/Controls/ControlKit.h"
#include "Tulle/DeskTop/DeskTopState.h"
#include "Tulle/EventSystem/KeyCodes.h"
#include "Tulle/Forms/BaseForm.h"
#include "Tulle/PropSystem/Reflection.h"
#include "cl/Tulle/SpecificFiles/SkarnDeskTop.h"
#include "cl/Tulle/SpecificFiles/ToolFormLinks.h"
#include "cl/ui/FormManager.h"
#include "cl/ui/base/Form.h"
#include "tests/support/ClientTest.h"

#include <string>
#include <vector>

/// An inspector that writes down what the desk top tells it, with the check box that asks for the controls' places.
class CInspectorProbe : public CBaseForm, public IUIEditorForm, public IUIEditorControl
{
    REFLECTED_CLASS(CInspectorProbe, CBaseForm);

    int InitInstance() override
    {
        if (const int result = CBaseForm::InitInstance())
            return result;
        posSize = CreateChild<CCheckBox>(this);
        return posSize ? 0 : -1;
    }

    IUIEditorControl* GetEditorControl() override { return this; }
    void DeSelectAll() override { told.push_back("deselect all"); }

    CBaseControl* GetTransitionsOrderToggle() override { return nullptr; }
    void DrawTransitionsTest() override {}
    CControl* Find_ControlAt(const TPoint2D& point, uint32_t flags) override
    {
        CSkarnDeskTop* deskTop = GetSkarnDeskTop();
        return deskTop ? deskTop->Find_ControlAt(point, flags) : nullptr;
    }
    void Select_Controls(TPointerList<CControl>* controls) override
    {
        told.push_back("select " + std::to_string(controls ? controls->Count() : -1));
    }
    void Select_Control(CControl*, CForm*, bool) override { told.push_back("select one"); }
    void MouseMoveHook(const TPoint2D& point, uint32_t) override
    {
        told.push_back("move " + std::to_string(point.x) + " " + std::to_string(point.y));
    }
    void SizeMove_ControlHandler(TPointerList<CControl>* controls) override
    {
        told.push_back("size move " + std::to_string(controls ? controls->Count() : -1));
    }
    CCheckBox* GetElementPosSizeCheckBox() override { return posSize; }

    std::vector<std::string> told;
    TWeakRef<CCheckBox> posSize;
};

inline void CInspectorProbe::Register()
{
    RegisterClass<CInspectorProbe>(Palette::None, ClassFlag::Control);
}

/// The game with its desk top, over a form "design" that is current, with design edits allowed. Points are the desk
/// top's pixels; at 640 by 480 a pixel is a form unit.
class DesignModeTest : public ClientTest
{
protected:
    static constexpr uint32_t Left = 0x1;
    static constexpr uint32_t Right = 0x2;
    static constexpr uint32_t Middle = 0x4;
    static constexpr uint32_t LeftCtrl = Key::LeftCtrl | Key::Ctrl;
    static constexpr uint32_t LeftShift = Key::LeftShift | Key::Shift;
    static constexpr uint32_t RightShift = Key::RightShift | Key::Shift;

    void SetUp() override
    {
        StartClient();
        CInspectorProbe::Register();
        deskTop = GetSkarnDeskTop();
        ASSERT_NE(deskTop, nullptr);
        Command("cl_disable_vkl_ui_execution 1");
    }

    /// The form's controls, each an entry of a form file.
    CForm& Open(const std::string& controls)
    {
        WriteFile("ui/design.form", "form { font body { file \"font/regular\" }\n" + controls + "\n}");
        CForm& form = g_pFM->LoadForm("design", "ui/design.form");
        g_pFM->Activate("design");
        return form;
    }

    static CForm& Form() { return *g_pFM->GetCurrentForm(); }
    static CControl& Control(const char* name) { return *Form().FindControl(false, name); }

    /// An inspector as Edit, VKL UI Editor would open it.
    CInspectorProbe& OpenInspector()
    {
        auto* inspector = CreateChild<CInspectorProbe>(deskTop);
        inspector->SetWindowPosition({560, 400}); // out of the way of the controls
        inspector->SetWindowSize({80, 80});
        deskTop->m_pUIEditorForm = inspector;
        return *inspector;
    }

    /// The keys held, as the engine reports them; the shift word that goes with them.
    uint32_t Hold(std::initializer_list<EKey> keys)
    {
        for (const EKey key : keys)
            engine.input.Press(key);
        return CSkarnDeskTop::AutoDetectShift();
    }

    void Press(TPoint2D point, uint32_t shift = Left) { deskTop->HI_MouseDown(point, shift); }
    void MoveTo(TPoint2D point, uint32_t shift = Left) { deskTop->HI_MouseMove(point, shift); }
    void Release(TPoint2D point, uint32_t shift = Left) { deskTop->HI_MouseUp(point, shift); }
    void ClickAt(TPoint2D point, uint32_t shift = Left)
    {
        Press(point, shift);
        Release(point, shift);
    }
    /// A press, a move by `by` and the release there.
    void Drag(TPoint2D from, TPoint2D by, uint32_t shift = Left)
    {
        const TPoint2D to{from.x + by.x, from.y + by.y};
        Press(from, shift);
        MoveTo(to, shift);
        Release(to, shift);
    }

    /// The names of the selected controls, in the order of selection.
    std::vector<std::string> Selected() const
    {
        std::vector<std::string> names;
        for (const CControl* control : deskTop->m_SelectedControls)
            names.emplace_back(control ? control->GetName() : "null");
        return names;
    }

    static std::string Rect(const CControl& control)
    {
        return std::to_string(control.GetInt("x")) + " " + std::to_string(control.GetInt("y")) + " " +
               std::to_string(control.GetInt("width")) + " " + std::to_string(control.GetInt("height"));
    }

    /// A desk top frame as the screen pass draws it, on a fresh draw list.
    void Draw()
    {
        Step();
        deskTop->DrawToSurface({}, TRect2D::At({}, deskTop->size), g_pRendererWrapper);
    }

    CSkarnDeskTop* deskTop = nullptr;
};
