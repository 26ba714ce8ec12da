#pragma once

#include "Tulle/Controls/TreeNodeDrawObject.h"
#include "Tulle/EventSystem/KeyCodes.h"
#include "Tulle/PropSystem/Reflection.h"
#include "Tulle/PropSystem/Types/StringTypes.h"
#include "Tulle/PropSystem/Types/TypesList.h"
#include "Tulle/VisualDataEditors/PropsTreeView.h"
#include "tests/Tulle/Forms/FormTest.h"
#include "tests/support/DrawnText.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

enum class TShade : int32_t
{
    Red = 0,
    Green = 1,
    Blue = 2,
};
TYPE_NAME(TShade, "TShade");

enum class EPart : uint32_t
{
    Alpha = 0x1,
    Beta = 0x2,
    Gamma = 0x4,
};
using TParts = TFlags<EPart>;
TYPE_NAME(TParts, "TParts");

/// A control with a value for each of the tree's own editors, a pointer, a structure, a value that the tree leaves out
/// and one of a type that nobody registered.
class CLamp : public CBaseControl
{
    REFLECTED_CLASS(CLamp, CBaseControl);

    TShade shade = TShade::Red;
    TParts parts;
    float gain = 0;
    XStr label;
    XStr bulb;
    CLamp* twin = nullptr;
    TPoint2D spot;
    int32_t volts = 0;
    XStr secret;
};

inline void CLamp::Register()
{
    RegisterEnum<TShade>({{"red", TShade::Red}, {"green", TShade::Green}, {"blue", TShade::Blue}});
    RegisterSet<EPart>({{"alpha", EPart::Alpha}, {"beta", EPart::Beta}, {"gamma", EPart::Gamma}});
    auto fileName = MakeUnique<CFileNameVariableType>(EMemoryTag::Toolkit);
    fileName->SetVariableType("file_name");
    g_pTypesList->Add(std::move(fileName));
    RegisterClass<CLamp>(Palette::None, ClassFlag::Control)
        .Property<&Self::shade>("shade")
        .Property<&Self::parts>("parts")
        .Property<&Self::gain>("gain")
        .Property<&Self::label>("label")
        .Property<&Self::bulb>("bulb", "file_name")
        .Property<&Self::twin>("twin")
        .Property<&Self::spot>("spot")
        .Property<&Self::volts>("volts", "TVolts")
        .Property<&Self::secret>("secret", EProperty::NotInTree);
}

/// Hears what the tree passes on from its editor.
class CTreeListener : public CObjWithProps
{
public:
    void OnShown(CBaseControl* tree) { shown.push_back(tree); }
    void OnWritten(CBaseControl* tree) { written.push_back(tree); }

    std::vector<CBaseControl*> shown;
    std::vector<CBaseControl*> written;
};

/// A property tree on the desk top, 300 by 430 at (100, 40), which shows two dozen rows,, driven by the pointer and the
/// keys.
class PropsTreeTest : public DeskTopFormTest
{
protected:
    void SetUp() override
    {
        DeskTopFormTest::SetUp();
        CLamp::Register();
        tree = Make<CPropsTreeView>();
        ASSERT_NE(tree, nullptr);
        tree->pos = {100, 40};
        tree->size = {300, 430};
        tree->Bind<EV_VDE_VALUE_TO_EDITOR, &CTreeListener::OnShown>(&heard);
        tree->Bind<EV_VDE_EDITOR_TO_VALUE, &CTreeListener::OnWritten>(&heard);
        Frame();
    }

    /// The objects listed, then the first level opened, as an inspector shows them.
    void Show(std::initializer_list<CObjWithProps*> objects)
    {
        TPointerList<void> list;
        for (CObjWithProps* object : objects)
            list.AddItem(object);
        tree->SelectObjects(&list);
        OpenRoot();
    }

    void OpenRoot()
    {
        if (!tree->root->IsExpanded())
            tree->root->Expand();
        Frames(3);
    }

    void Frames(int count)
    {
        for (int frame = 0; frame < count; ++frame)
            Frame();
    }

    /// The node at the dotted path of captions below the root, or null.
    CTreeNode* Node(std::string_view path) const
    {
        CTreeNode* at = tree->root;
        while (at && !path.empty())
        {
            const size_t dot = path.find('.');
            at = Cast<CTreeNode>(at->FindWindowByCaption(std::string(path.substr(0, dot)).c_str(), "CTreeNode"));
            path = dot == path.npos ? std::string_view() : path.substr(dot + 1);
        }
        return at;
    }

    /// The captions of the node's children.
    std::vector<std::string> Rows(std::string_view path = {}) const
    {
        std::vector<std::string> captions;
        if (const CTreeNode* node = Node(path))
        {
            for (const CBaseControl* child : *node->GetChilds())
            {
                if (const auto* row = Cast<CTreeNode>(child))
                    captions.emplace_back(row->caption.text.c_str());
            }
        }
        return captions;
    }

    /// The column texts of the node: type, then value.
    std::vector<std::string> Columns(std::string_view path) const
    {
        std::vector<std::string> texts;
        if (const CTreeNode* node = Node(path))
        {
            for (const XStr* text : node->m_ColumnTexts)
                texts.emplace_back(text->c_str());
        }
        return texts;
    }

    /// A click on the middle of the node's row.
    void ClickRow(std::string_view path)
    {
        CTreeNode* node = Node(path);
        ASSERT_NE(node, nullptr) << path;
        ClickAt(CentreOf(*node->GetDrawObject()));
    }

    CUncknownVarEditorControl* Editor() const { return tree->m_pVEC.Get(); }

    /// A click into the editor, which takes the focus.
    void ClickEditor()
    {
        CUncknownVarEditorControl* editor = Editor();
        ASSERT_NE(editor, nullptr);
        ClickAt(CentreOf(*editor) - TPoint2D(editor->size.x / 4, 0));
    }

    void Type(std::string_view characters)
    {
        for (const char c : characters)
            Press(static_cast<unsigned char>(c));
    }

    /// Empties the text edit that has the focus.
    void Erase()
    {
        Press(Key::End);
        for (int key = 0; key < 16; ++key)
            Press(Key::Backspace);
    }

    /// What this frame drew on the node's row, without blanks: its caption and its value.
    std::string DrawnRow(std::string_view path)
    {
        CTreeNode* node = Node(path);
        if (!node)
            return "";
        const TPoint2D row = CentreOf(*node->GetDrawObject());
        for (const TDrawnText& run : CTextReader("font/small").Read(engine.frame))
        {
            if (std::abs(run.y - row.y) < 9)
                return run.text;
        }
        return "";
    }

    static std::string Value(CObjWithProps& object, const char* path)
    {
        XStr text;
        object.GetPropertyValue(path, text);
        return text.c_str();
    }

    CPropsTreeView* tree = nullptr;
    CTreeListener heard;
};
