#include "tests/Tulle/Forms/FormTest.h"

#include <string>
#include <vector>

namespace
{

/// Writes down which control each click reached.
class CClickLog : public CObjWithProps
{
public:
    THandlerResult OnClick(CMouseEvent* event)
    {
        const auto* control = Cast<CBaseControl>(event->target);
        heard.push_back(control ? control->GetObjectIDs().c_str() : "?");
        return THandlerResult::Handled;
    }

    std::vector<std::string> heard;
};

/// Form scripts of the samples read into a control on the desk top, which lies at the screen's origin with its client
/// area, so that the form's screen rectangle is its own.
class FormScript : public DeskTopFormTest
{
protected:
    CBaseControl* Read(const char* script)
    {
        CBaseControl* form = Make<CBaseControl>();
        EXPECT_EQ(form->ReadControlState(script), 0) << script;
        return form;
    }

    static TRect2D OnScreen(CBaseControl& control)
    {
        TPoint2D corner;
        control.ClientToScreen(corner);
        return TRect2D::At(corner, control.size);
    }

    /// The control whose content fill was the last of this frame's to cover the point, by the colours given.
    std::string PaintedOnTopAt(TPoint2D point, const std::vector<std::pair<TColor32, std::string>>& colours) const
    {
        std::string top;
        for (const host::TSprite& fill : Sprites("white_blend"))
        {
            const TRect2D covered =
                TRect2D::At({static_cast<int>(fill.x - fill.width / 2), static_cast<int>(fill.y - fill.height / 2)},
                            {static_cast<int>(fill.width), static_cast<int>(fill.height)});
            if (point.x < covered.left || point.x >= covered.right || point.y < covered.top ||
                point.y >= covered.bottom)
                continue;
            for (const auto& [colour, name] : colours)
            {
                if (fill.color == colour)
                    top = name;
            }
        }
        return top;
    }
};

// The form is 400 by 300 with the default border of 2 and header of 18, so its client area starts at (2, 20). The tool
// bar takes a strip 30 high along the top, the side bar one 80 wide along the left of what is left, and the client
// child the rest. In the client child (border 2, no header) the centred child keeps its place at the origin, as the
// layout places only edges and the client, at (84, 52); the label lies at (5, 5) in the centred child's client area,
// which begins inside its border of 2 and below its header of 18, at (86, 72).
TEST_F(FormScript, TheAlignedChildrenOfAScriptFollowTheFormAsItIsResized)
{
    CBaseControl* form = Read("scripts/gui/aligned.cff");
    struct TCase
    {
        TPoint2D size;
        TRect2D toolbar, sidebar, client;
    };
    for (const TCase& row : {
             // As read: the client area is 396 by 278.
             TCase{{400, 300}, {2, 20, 398, 50}, {2, 50, 82, 298}, {82, 50, 398, 298}},
             // 496 by 338.
             TCase{{500, 360}, {2, 20, 498, 50}, {2, 50, 82, 358}, {82, 50, 498, 358}},
             // 86 by 78: the client child would be 6 wide, and is made the smallest width of 8.
             TCase{{90, 100}, {2, 20, 88, 50}, {2, 50, 82, 98}, {82, 50, 90, 98}},
             // And all comes back.
             TCase{{400, 300}, {2, 20, 398, 50}, {2, 50, 82, 298}, {82, 50, 398, 298}},
         })
    {
        SCOPED_TRACE(Va("%d by %d", row.size.x, row.size.y));
        form->SetWindowSize(row.size);
        Frame();
        EXPECT_EQ(OnScreen(*form), TRect2D::At({}, row.size));
        EXPECT_EQ(OnScreen(*form->FindControlByID("Toolbar")), row.toolbar);
        EXPECT_EQ(OnScreen(*form->FindControlByID("Sidebar")), row.sidebar);
        EXPECT_EQ(OnScreen(*form->FindControlByID("Client")), row.client);
        EXPECT_EQ(OnScreen(*form->FindControlByID("Centre")), TRect2D(84, 52, 144, 92));
        EXPECT_EQ(OnScreen(*form->FindControlByID("Label")), TRect2D(91, 77, 111, 87));
    }
}

// At (100, 100) the form's client area starts at (102, 120). Each sibling is 80 by 80 with a border of 2 and a header
// of 18, so its content lies from (2, 20) to (78, 78) of it: the one that stays on top from (124, 160) to (200, 218),
// the one that changes order from (144, 180) to (220, 238), and the plain one from (164, 200) to (240, 258). They are
// listed in that order, and painted the other way round.
TEST_F(FormScript, AClickOnOverlappingSiblingsOfAScriptReachesTheOnePaintedOnTop)
{
    CBaseControl* form = Read("scripts/gui/siblings.cff");
    form->pos = {100, 100};
    CClickLog clicks;
    std::vector<std::pair<TColor32, std::string>> colours;
    TColor32 colour = 0xFF0000A1;
    for (const char* name : {"OnTop", "Ordered", "Plain"})
    {
        CBaseControl* sibling = form->FindControlByID(name);
        ASSERT_NE(sibling, nullptr) << name;
        sibling->window_color = colour;
        colours.emplace_back(colour++, name);
        sibling->Bind<EV_THIS_CONTROL_MOUSE_CLICK, &CClickLog::OnClick>(&clicks, "OnClick");
    }

    struct TCase
    {
        TPoint2D point;
        const char* onTop;
    };
    // Each click brings the plain and the ordered sibling to the front of the list, which does not lift them over the
    // ones above them.
    for (const TCase& row : {TCase{{235, 250}, "Plain"}, TCase{{170, 210}, "OnTop"}, TCase{{210, 230}, "Ordered"},
                             TCase{{130, 170}, "OnTop"}, TCase{{170, 210}, "OnTop"}, TCase{{210, 230}, "Ordered"}})
    {
        SCOPED_TRACE(Va("(%d, %d)", row.point.x, row.point.y));
        clicks.heard.clear();
        Frame();
        EXPECT_EQ(PaintedOnTopAt(row.point, colours), row.onTop);
        ClickAt(row.point);
        EXPECT_EQ(clicks.heard, std::vector<std::string>{row.onTop});
    }
    EXPECT_EQ(form->GetChilds()->GetItem(form->GetChilds()->Count() - 1), form->FindControlByID("Ordered"));
}

} // namespace
