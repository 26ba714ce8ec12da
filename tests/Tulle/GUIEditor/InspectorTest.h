#pragma once

#include "Tulle/Controls/Button.h"
#include "Tulle/Controls/TreeNodeDrawObject.h"
#include "Tulle/Controls/TreeView.h"
#include "tests/Tulle/Forms/FormTest.h"

#include <initializer_list>
#include <string>
#include <vector>

/// A list of objects, as a selection is handed over.
struct TSelection : TPointerList<CObjWithProps>
{
    TSelection(std::initializer_list<CObjWithProps*> objects)
    {
        for (CObjWithProps* object : objects)
            AddItem(object);
    }
};

/// The inspectors' pages on the toolkit's desk top, driven by the pointer and the keys.
class InspectorTest : public DeskTopFormTest
{
protected:
    /// A button on the desk top, named, out of the way of the pages.
    static CButton* MakeButton(const char* name, TPoint2D at = {520, 420})
    {
        CButton* button = Make<CButton>();
        button->SetObjectIDs(name);
        button->pos = at;
        return button;
    }

    /// The captions of the node's child nodes, in order.
    static std::vector<std::string> Captions(const CTreeNode& node)
    {
        std::vector<std::string> captions;
        for (const CBaseControl* child : *node.GetChilds())
        {
            if (const auto* row = Cast<CTreeNode>(child))
                captions.emplace_back(row->caption.text.View());
        }
        return captions;
    }

    /// The child node of that caption, or null.
    static CTreeNode* Row(const CTreeNode& node, std::string_view caption)
    {
        for (CBaseControl* child : *node.GetChilds())
        {
            auto* row = Cast<CTreeNode>(child);
            if (row && row->caption.text.View() == caption)
                return row;
        }
        return nullptr;
    }

    /// A point on the row's caption, and one on its check box: the sign takes its first 16 pixels, the box the next 12.
    static TPoint2D CaptionOf(CTreeNode& row) { return ScreenOf(*row.GetDrawObject(), {40, 9}); }
    static TPoint2D CheckBoxOf(CTreeNode& row) { return ScreenOf(*row.GetDrawObject(), {22, 9}); }

    static TPoint2D ScreenOf(CBaseControl& control, TPoint2D local = {})
    {
        control.ClientToScreen(local);
        return local;
    }

    /// What the row shows in its first column; "-" when it has no column text.
    static std::string Column(const CTreeNode& row)
    {
        const XStr* text = row.m_ColumnTexts.GetItem(0);
        return text ? std::string(text->View()) : "-";
    }

    /// Keys typed one by one.
    void Type(std::string_view keys)
    {
        for (const char key : keys)
            Press(static_cast<unsigned char>(key));
    }
};
