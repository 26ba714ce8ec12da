#pragma once

#include "Tulle/Controls/Button.h"
#include "Tulle/Controls/MenuItem.h"
#include "Tulle/PropSystem/Reflection.h"
#include "Tulle/VisualDataEditors/UncknownVarEditorControl.h"
#include "tests/Tulle/Controls/MouseTest.h"

#include <cstdint>
#include <initializer_list>
#include <string>

/// A control with a value of each kind that the editors serve beside those of the standard controls.
class CGauge : public CBaseControl
{
    REFLECTED_CLASS(CGauge, CBaseControl);

    bool lit = false;
    float gain = 0;
    uint32_t mask = 0;
    int32_t level = 0;
};

inline void CGauge::Register()
{
    RegisterClass<CGauge>(Palette::None, ClassFlag::Control)
        .Property<&Self::lit>("lit")
        .Property<&Self::gain>("gain")
        .Property<&Self::mask>("mask", "dword")
        .Property<&Self::level>("level", "int");
}

/// Hears what an editor tells of.
class CEditorListener : public CObjWithProps
{
public:
    void OnValueToEditor(CBaseControl*) { ++shown; }
    void OnEditorToValue(CBaseControl*) { ++written; }

    int shown = 0;
    int written = 0;
};

/// Editors made by the manager and put over the properties of controls as the property tree puts them.
class VarEditorTest : public MouseTest
{
protected:
    void SetUp() override
    {
        MouseTest::SetUp();
        CGauge::Register();
    }

    /// A new editor of the class, bound to the listener.
    template <class Editor = CUncknownVarEditorControl>
    Editor* MakeEditor(const char* className = Editor::ClassName)
    {
        Editor* editor = Make<Editor>(nullptr, className);
        if (editor)
        {
            editor->template Bind<EV_VDE_VALUE_TO_EDITOR, &CEditorListener::OnValueToEditor>(&heard);
            editor->template Bind<EV_VDE_EDITOR_TO_VALUE, &CEditorListener::OnEditorToValue>(&heard);
        }
        return editor;
    }

    /// The owner's steps: the objects, the property's type and the first object's class, the path; then the values.
    static int Attach(CUncknownVarEditorControl& editor, std::initializer_list<CObjWithProps*> objects,
                      const char* path)
    {
        TPointerList<void> items;
        for (CObjWithProps* object : objects)
            items.AddItem(object);
        editor.SetSelection(&items);
        CClassInfo* info = objects.size() ? (*objects.begin())->GetClassInfoA() : nullptr;
        const TPropertyInfoRec* record = info ? info->FindPropRecByPropNameRecursive(path) : nullptr;
        editor.SetBaseTypeInfo(record ? record->FindType() : nullptr);
        editor.SetClassDesc(info);
        editor.m_PropPath = path;
        return editor.ValueToEditor();
    }

    /// A key to the control, as the desk top gives it to the active control.
    static THandlerResult Key(CBaseControl& control, uint32_t key)
    {
        CKeyboardEvent event;
        event.event_code = EV_THIS_CONTROL_KEY_PRESS;
        event.sender = event.target = &control;
        event.key = key;
        event.send_event_flags = {EProcessEvent::InterruptIfHandled, EProcessEvent::DontRemove};
        return g_pEventsList->SendEvent(event);
    }

    /// Each character typed into the control.
    static void Type(CBaseControl& control, std::string_view characters)
    {
        for (const char c : characters)
            Key(control, static_cast<unsigned char>(c));
    }

    static std::string Value(CObjWithProps& object, const char* path)
    {
        XStr text;
        object.GetPropertyValue(path, text);
        return text.c_str();
    }

    CEditorListener heard;
};
