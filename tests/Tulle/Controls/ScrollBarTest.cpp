/*
 * Checks a scroll bar's make-up without the details of input: its default fields, the arrows and
 * thumb it creates, the change from horizontal to vertical, and what it registers with the type
 * list. Sizes and pictures are read from the parts themselves, and the drawn places from a
 * recorded drawing. Turning the bar swaps its sides and gives the parts new alignments and
 * pictures, while the places of the parts follow in the next frame. The last test destroys parts
 * behind the bar's back and goes on using it.
 */
#include "Tulle/Controls/ScrollBar.h"
#include "Tulle/Controls/ImageButton.h"
#include "Tulle/Controls/ScrollButton.h"
#include "Tulle/PropSystem/Types/EnumTypes.h"
#include "tests/Tulle/Controls/MouseTest.h"

#include <algorithm>

namespace
{

using ScrollBar = MouseTest;

/// What the test reads of an arrow or the thumb.
struct TPart
{
    TAlign align;
    TPoint2D size;
    const char* picture;
};

// The two pointers are asserted before anything is read through them. A failed ASSERT leaves just
// this function, so the calling test goes on to its next part.
void ExpectPart(const CImageButton* part, const TPart& expected)
{
    ASSERT_NE(part, nullptr);
    ASSERT_NE(part->im_default, nullptr);
    EXPECT_EQ(part->align, expected.align);
    EXPECT_EQ(part->size, expected.size);
    EXPECT_EQ(part->im_default->file_name, expected.picture);
}

TEST_F(ScrollBar, ANewBarIsHorizontalWithItsThumbAtTheLeftEndOfTheTrack)
{
    auto* bar = Make<CScrollBar>();
    EXPECT_EQ(bar->kind, TScrollBarKind::Horz);
    EXPECT_EQ(bar->size, TPoint2D(200, 16));
    EXPECT_EQ(std::tuple(bar->min, bar->max, bar->value), std::tuple(0, 255, 0));
    EXPECT_EQ(bar->draw_flags.ToBits(), 0x10Cu);
    EXPECT_EQ(bar->abilities.ToBits(), 0x40C0000u);

    ExpectPart(bar->less, {TAlign::Left, {16, 16}, "textures/GUI/ed_im_scroll_left"});
    ExpectPart(bar->more, {TAlign::Right, {16, 16}, "textures/GUI/ed_im_scroll_right"});
    ExpectPart(bar->scroller, {TAlign::None, {32, 16}, "textures/GUI/im_scroll_scroller_horz"});
    for (const CImageButton* arrow : {bar->less.Get(), bar->more.Get()})
    {
        EXPECT_TRUE(arrow->abilities.Has(EControlAbility::ClicksOnly));
        EXPECT_EQ(arrow->im_default->align.horz, TAlign::Client);
        EXPECT_EQ(arrow->im_default->align.vert, TAlign::Client);
    }
    EXPECT_EQ(bar->scroller->pos, TPoint2D(16, 0));
    EXPECT_EQ(bar->scroller->window_color, 0x7F909090u) << "the grey keeps the alpha";
    EXPECT_EQ(bar->scroller->im_default->size, TPoint2D(32, 16));
    EXPECT_EQ(bar->scroller->im_default->align.horz, TAlign::Center);
    EXPECT_EQ(bar->scroller->scroll_size, 0);
    EXPECT_EQ(bar->scroller->scroll_bar, nullptr);

    // The arrows fill themselves inside their borders; the thumb's picture is cut to its client area.
    Draw(*bar);
    // Each rectangle is the part's own less a border of 2 on each side. The right arrow covers 184
    // to 200 and draws from 186 to 198; the thumb covers 16 to 48 and draws from 18 to 46.
    EXPECT_EQ(Places("ed_im_scroll_left"), (std::vector<TRect2D>{{2, 2, 14, 14}}));
    EXPECT_EQ(Places("ed_im_scroll_right"), (std::vector<TRect2D>{{186, 2, 198, 14}}));
    EXPECT_EQ(Places("im_scroll_scroller_horz"), (std::vector<TRect2D>{{18, 2, 46, 14}}));
}

TEST_F(ScrollBar, TurningVerticalMovesTheArrowsAndChangesThePictures)
{
    auto* bar = Make<CScrollBar>();
    bar->SetKind(TScrollBarKind::Vert);
    Frames();
    EXPECT_EQ(bar->kind, TScrollBarKind::Vert);
    EXPECT_EQ(bar->size, TPoint2D(16, 200));
    ExpectPart(bar->less, {TAlign::Top, {16, 16}, "textures/GUI/ed_im_scroll_up"});
    ExpectPart(bar->more, {TAlign::Bottom, {16, 16}, "textures/GUI/ed_im_scroll_down"});
    ExpectPart(bar->scroller, {TAlign::None, {16, 32}, "textures/GUI/im_scroll_scroller_vert"});
    EXPECT_EQ(bar->more->pos, TPoint2D(0, 184));
    EXPECT_EQ(bar->scroller->pos, TPoint2D(0, 16));
    EXPECT_EQ(bar->scroller->im_default->size, TPoint2D(16, 32));

    // The current kind and a kind that is neither change nothing, not even the size.
    bar->size = {16, 300};
    // The length of 300 differs from the usual 200, so a call that set the size again or swapped
    // the sides would show.
    bar->SetKind(TScrollBarKind::Vert);
    bar->SetKind(TScrollBarKind::Other);
    EXPECT_EQ(bar->kind, TScrollBarKind::Vert);
    EXPECT_EQ(bar->size, TPoint2D(16, 300));
    EXPECT_EQ(bar->less->im_default->file_name, "textures/GUI/ed_im_scroll_up");
}

TEST_F(ScrollBar, AScriptSetsTheKindByItsName)
{
    auto* bar = Make<CScrollBar>();
    struct TCase
    {
        const char* text;
        int result;
        TScrollBarKind kind;
    };
    // The rows share one bar and each starts from the kind that the last one left. The name
    // "other" is known and gives 0, yet the bar stays vertical; "sideways" is no member and gives
    // -1. The last row turns the bar back, which restores 200 by 16.
    for (const TCase& row : {TCase{"vert", 0, TScrollBarKind::Vert}, TCase{"other", 0, TScrollBarKind::Vert},
                             TCase{"sideways", -1, TScrollBarKind::Vert}, TCase{"horz", 0, TScrollBarKind::Horz}})
    {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(bar->SetPropertyValue("kind", XStr(row.text)), row.result);
        EXPECT_EQ(bar->kind, row.kind);
    }
    EXPECT_EQ(bar->size, TPoint2D(200, 16));

    XStr text;
    ASSERT_EQ(bar->GetPropertyValue("kind", text), 0);
    EXPECT_EQ(text, "horz");
}

TEST_F(ScrollBar, BothClassesRegisterTheirPropertiesAndTheBarItsEventAndKinds)
{
    const CClassInfo* bar = g_pTypesList->FindClassInfo("CScrollBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetParent()->GetName(), "CBaseControl");
    EXPECT_STREQ(bar->m_pCategory, "Additional");
    // The comparison covers the order of registration as well as names and types, so moving a
    // property fails here too.
    EXPECT_EQ(OwnProperties("CScrollBar"),
              (std::vector<std::string>{"less CImageButton*", "scroller CScrollButton*", "more CImageButton*",
                                        "min int", "max int", "value int", "kind TScrollBarKind"}));
    // The count is asserted first because element 0 is read next.
    ASSERT_EQ(bar->m_HandlersInfo.size(), 1u);
    const TExternalEventHandlerRec& event = bar->m_HandlersInfo[0];
    EXPECT_EQ(event.m_nCode, 0x40);
    EXPECT_STREQ(event.m_pEventName, "EV_VALUE_CHANGED");
    EXPECT_STREQ(event.m_pHandlerName, "OnValueChanged");
    EXPECT_STREQ(event.m_pPrototype, "void %s( CBaseControl * pControl )");
    EXPECT_STREQ(event.m_pPfnType, "PFN_CONTROL_NOTIFICATION");

    const CClassInfo* thumb = g_pTypesList->FindClassInfo("CScrollButton");
    ASSERT_NE(thumb, nullptr);
    EXPECT_EQ(thumb->GetParent()->GetName(), "CImageButton");
    EXPECT_EQ(thumb->m_pCategory, nullptr);
    EXPECT_EQ(OwnProperties("CScrollButton"), std::vector<std::string>{"scroll_size int"});

    // The cast gives null both for a name that is not registered and for a type that is no
    // enumeration.
    const auto* kinds = dynamic_cast<const CEnumVariableType*>(g_pTypesList->FindVariableType("TScrollBarKind"));
    ASSERT_NE(kinds, nullptr);
    std::vector<std::pair<std::string, int>> members;
    for (const CEnumVariableTypeEnumRecord& member : kinds->m_Members)
        members.emplace_back(member.m_Name.c_str(), member.m_nValue);
    EXPECT_EQ(members, (std::vector<std::pair<std::string, int>>{{"horz", 0}, {"vert", 1}, {"other", 0xFF}}));
}

TEST_F(ScrollBar, APartDestroyedFromOutsideIsForgotten)
{
    auto* bar = Make<CScrollBar>();
    // The arrow is destroyed while it is held. A second of frames is well past the 540 ms of a
    // first step, so the value of 0 shows that the hold ended with the arrow.
    Press(*bar->more);
    g_pGUIManager->DestroyControl(bar->more);
    g_pGUIManager->DestroyControl(bar->scroller);
    Frames(1000);
    EXPECT_EQ(bar->value, 0);
    // The bar's pointers to the lost parts are null by now, and a bare comparison with them would
    // take null for a part.
    EXPECT_FALSE(bar->IsCommonWindow(nullptr));

    // The arrow that is left has to work without the thumb and the other arrow.
    bar->value = 10;
    Press(*bar->less);
    Release();
    EXPECT_EQ(bar->value, 9);
}

} // namespace
