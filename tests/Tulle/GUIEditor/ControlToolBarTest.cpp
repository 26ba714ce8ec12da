/*
 * These tests check the editor's palette: a row of mode buttons beside tabbed pages that hold a
 * button per registered control class. A palette reads the class registry when it is built, so a
 * test that adds probe classes or icon files does so first and then makes a palette of its own,
 * leaving the editor's palette as it was. Pages turns a palette into plain strings for comparison.
 * Choosing a class, by mouse or by calling the click handler, switches the palette to Create mode,
 * stores the class name and updates the current-class button.
 */
#include "Tulle/Controls/FlatButton.h"
#include "Tulle/Controls/Header.h"
#include "Tulle/Controls/PageControl.h"
#include "Tulle/Controls/PageControlHeaderItem.h"
#include "Tulle/Controls/ToolBar.h"
#include "Tulle/PropSystem/ClassInfo.h"
#include "Tulle/PropSystem/Reflection.h"
#include "Tulle/PropSystem/Types/TypesList.h"
#include "tests/Tulle/GUIEditor/FormEditorTest.h"

namespace
{

/// Two classes whose palette pages differ only in letter case.
class CUpperPaged : public CBaseControl
{
    REFLECTED_CLASS(CUpperPaged, CBaseControl);
};

class CLowerPaged : public CBaseControl
{
    REFLECTED_CLASS(CLowerPaged, CBaseControl);
};

// Registered as a control like the two above, yet it must get no button: being in the registry is
// not enough to appear on the palette.
class CUnpaged : public CBaseControl
{
    REFLECTED_CLASS(CUnpaged, CBaseControl);
};

void CUpperPaged::Register()
{
    RegisterClass<CUpperPaged>("Probes", ClassFlag::Control);
}

void CLowerPaged::Register()
{
    RegisterClass<CLowerPaged>("probes", ClassFlag::Control);
}

void CUnpaged::Register()
{
    RegisterClass<CUnpaged>("", ClassFlag::Control);
}

/// Hears the palette tell that the chosen class changed.
class CChoiceListener : public CObjWithProps
{
public:
    // Keeps one entry per call, so a test can tell a single notice from a repeated one and see
    // which palette sent it.
    void OnChoice(CBaseControl* palette) { told.push_back(palette); }

    std::vector<CBaseControl*> told;
};

class ControlToolBar : public FormEditorTest
{
protected:
    /// A palette of its own on the desk top, built from the classes registered now.
    CControlToolBar* MakePalette()
    {
        auto* palette = CreateChild<CControlToolBar>(&DeskTop());
        // An ASSERT cannot be used in a function that returns a value, so after a failure here the
        // null pointer still goes back to the caller.
        EXPECT_NE(palette, nullptr);
        return palette;
    }

    /// The page captions, each with its buttons' classes.
    static std::vector<std::pair<std::string, std::vector<std::string>>> Pages(const CControlToolBar& palette)
    {
        // Pages and buttons are listed in child order, and the tests compare them by index, so a
        // change of order counts as a change of content.
        std::vector<std::pair<std::string, std::vector<std::string>>> pages;
        for (const CPageControlPage& page : TChildsOf<CPageControlPage>(*palette.m_pPages.Get()))
        {
            std::vector<std::string> buttons;
            for (const CControlToolBarButton& button : TChildsOf<CControlToolBarButton>(page))
                buttons.emplace_back(button.text.text.View());
            pages.emplace_back(page.caption.text.View(), buttons);
        }
        return pages;
    }
};

TEST_F(ControlToolBar, TheModeButtonsComeFirstThenAPageForEachPaletteOfTheRegistry)
{
    CControlToolBar& palette = Palette();
    EXPECT_EQ(palette.size.y, 56);
    EXPECT_FALSE(palette.draw_flags.Has(EControlDraw::Header));
    const CToolBar& modes = *palette.m_pModes.Get();
    EXPECT_EQ(modes.align, TAlign::Left);
    EXPECT_EQ(modes.size.x, 96);
    EXPECT_FALSE(modes.draw_flags.Has(EControlDraw::Border));
    EXPECT_FALSE(modes.draw_flags.Has(EControlDraw::DoFillAlpha));
    const CPageControl& tabs = *palette.m_pPages.Get();
    EXPECT_EQ(tabs.align, TAlign::Client);
    EXPECT_FALSE(tabs.draw_flags.Has(EControlDraw::Header));
    EXPECT_FALSE(tabs.draw_flags.Has(EControlDraw::DoFillAlpha));
    ASSERT_NE(tabs.im_checked.Get(), nullptr);
    EXPECT_EQ(tabs.im_checked->size.y, 18);

    struct TMode
    {
        CFlatButton* button;
        const char* image;
        const char* caption;
    };
    std::vector<CBaseControl*> order;
    for (CFlatButton& button : TChildsOf<CFlatButton>(modes))
        order.push_back(&button);
    // In the order in which the buttons must appear among the tool bar's children. Auto differs
    // from the rest: it has a caption and no picture.
    const TMode expected[] = {{palette.m_pCurrentClass, "textures/gui/no_object", ""},
                              {palette.m_pSelect, "textures/gui/pointer", ""},
                              {palette.m_pMove, "textures/gui/move", ""},
                              {palette.m_pSize, "textures/gui/size", ""},
                              {palette.m_pAuto, "", "Auto"}};
    // Must stop the test on a mismatch, because the loop below uses the same index for both
    // sequences.
    ASSERT_EQ(order.size(), std::size(expected));
    for (size_t index = 0; index < order.size(); ++index)
    {
        const TMode& mode = expected[index];
        SCOPED_TRACE(index);
        EXPECT_EQ(order[index], mode.button);
        // The shared group is what makes the mode buttons exclude one another: pressing one
        // releases the others.
        EXPECT_EQ(mode.button->group_index, 1);
        EXPECT_EQ(mode.button->size, TPoint2D(24, 24));
        EXPECT_EQ(mode.button->im_default->file_name, mode.image);
        EXPECT_EQ(mode.button->caption.text, mode.caption);
        // Tests the first character of the name, so the alignment of the picture is checked just
        // for the buttons that have one.
        if (*mode.image)
        {
            EXPECT_EQ(mode.button->im_default->align.horz, TAlign::Center);
            EXPECT_EQ(mode.button->im_default->align.vert, TAlign::Center);
        }
    }
    // The tool bar is 96 wide and a button 24, so 4 * 24 = 96 fills the first row and the fifth
    // button wraps to the next, 24 lower.
    EXPECT_EQ(palette.m_pAuto->pos.y, palette.m_pCurrentClass->pos.y + 24) << "the four fill the first row";
    EXPECT_TRUE(palette.m_pCurrentClass->abilities.Has(EControlAbility::AllowHint));

    // The toolkit's classes; the game's value editors join theirs when the game registers them.
    const std::vector<std::pair<std::string, std::vector<std::string>>> pages = Pages(palette);
    const std::vector<std::pair<std::string, std::vector<std::string>>> toolkit = {
        {"Standart",
         {"CBaseControl", "CButton", "CLabel", "CCheckBox", "CRadioButton", "CPanel", "CEdit", "CComboBox",
          "CSpinEdit64", "CDoubleSpinEdit", "CRollUpControl"}},
        {"Additional",
         {"CImageButton", "CScrollBar", "CAdvEdit", "CStatusBar", "CHeader", "CPageControl", "CListBox", "CSplitter",
          "CFlatButton", "CToolBarToolButton", "CToolBar", "CTreeView", "CFileMaskComboBox", "CSelectDir",
          "CTrackBar"}},
        {"Forms", {"CBaseForm", "CMainForm", "CEditorForm", "CColorSelectDialog"}},
        {"Visual Data Editors",
         {"CPropsTreeView", "CIntVarEditorControl", "CColorVarEditorControl", "CFloatVarEditorControl",
          "CEnumVarEditorControl", "CStringEditorControl", "CFileNameVarEditorControl", "CSetVarEditorControl",
          "CImageEditorControl"}},
        {"Dialogs", {"CBaseDialog", "CMessageBox", "COpenFileDialog", "COpenImageDialog"}},
    };
    // The number of pages is exact, while the number of buttons on a page is a minimum: further
    // classes may join a page but not bring a new one.
    ASSERT_EQ(pages.size(), toolkit.size());
    for (size_t index = 0; index < pages.size(); ++index)
    {
        EXPECT_EQ(pages[index].first, toolkit[index].first);
        const std::vector<std::string>& buttons = pages[index].second;
        const std::vector<std::string>& classes = toolkit[index].second;
        // Guards the comparison below, which reads as many buttons as there are expected classes.
        // It matches the start of the page alone: Standart must begin with its 11 classes, and a
        // twelfth button is accepted after them.
        ASSERT_GE(buttons.size(), classes.size());
        EXPECT_TRUE(std::equal(classes.begin(), classes.end(), buttons.begin())) << toolkit[index].first;
    }

    const CControlToolBarButton* button = ClassButton("CPanel");
    EXPECT_EQ(button->align, TAlign::Left);
    EXPECT_EQ(button->size.x, 34);
    EXPECT_EQ(button->hint, "CPanel");
    EXPECT_TRUE(button->abilities.Has(EControlAbility::AllowHint));
    const auto* tab = Cast<CPageControlPage>(button->parent)->GetHeaderItem();
    // Fails if either ability is present, so the tab can be resized neither in width nor in
    // height.
    EXPECT_FALSE(tab->abilities.Has(EControlAbility::HorzSize) || tab->abilities.Has(EControlAbility::VertSize));

    // The editor's own classes are known to the registry but have a null category, and they
    // declare no properties of their own.
    for (const char* className : {"CControlToolBar", "CControlToolBarButton", "CGUIEditorMainForm", "CDesignPopUp"})
    {
        const CClassInfo* info = g_pTypesList->FindClassInfo(className);
        ASSERT_NE(info, nullptr) << className;
        EXPECT_EQ(info->m_pCategory, nullptr) << className;
        EXPECT_TRUE(info->GetOwnProperties().empty()) << className;
    }
}

TEST_F(ControlToolBar, AFreshPaletteHasNoModeUntilOneIsSet)
{
    CControlToolBar* palette = MakePalette();
    EXPECT_EQ(palette->GetMode(), ECTMode::None);
    EXPECT_STREQ(palette->GetSelectedControlName(), "");
    // A real mode is set first, so that a rejected value can be told from one that resets the
    // palette to None.
    palette->SetMode(ECTMode::Auto);
    EXPECT_EQ(palette->GetMode(), ECTMode::Auto);
    // Cast from plain numbers to get past the enum: a value that SetMode does not accept leaves
    // the current mode in place.
    for (const int value : {0, 6, -1})
    {
        palette->SetMode(static_cast<ECTMode>(value));
        EXPECT_EQ(palette->GetMode(), ECTMode::Auto) << value;
    }
    // Create is accepted here although no class has been chosen on this palette, so the mode by
    // itself does not promise a selected class.
    for (const ECTMode mode : {ECTMode::Select, ECTMode::Move, ECTMode::Size, ECTMode::Create})
    {
        palette->SetMode(mode);
        EXPECT_EQ(palette->GetMode(), mode);
    }
}

TEST_F(ControlToolBar, AClickWithTheLeftButtonOnAClassChoosesIt)
{
    CChoiceListener listener;
    Palette().Bind<EV_THIS_CONTROL_GOT_FOCUS, &CChoiceListener::OnChoice>(&listener);
    CControlToolBarButton* button = ClassButton("CButton");
    // The right button goes down and up over the class button, and the frame lets the palette
    // react. Mode and class name must stay as they were.
    DeskTop().HI_MouseDown(CentreOf(*button), Right);
    DeskTop().HI_MouseUp(CentreOf(*button), Right);
    Frame();
    EXPECT_EQ(Palette().GetMode(), ECTMode::Auto);
    EXPECT_STREQ(Palette().GetSelectedControlName(), "");
    listener.told.clear(); // The same handler hears the palette take the focus.

    PickClass("CButton");
    EXPECT_EQ(Palette().GetMode(), ECTMode::Create);
    EXPECT_STREQ(Palette().GetSelectedControlName(), "CButton");
    EXPECT_EQ(Palette().m_pCurrentClass->hint, "CButton");
    // Exactly one entry: choosing a class is told once, with the palette itself as the argument.
    EXPECT_EQ(listener.told, std::vector<CBaseControl*>{&Palette()});

    ClickAt(CentreOf(*Palette().m_pSelect.Get()));
    EXPECT_EQ(Palette().GetMode(), ECTMode::Select) << "the mode buttons are one group";
    // Leaving Create mode does not forget the class; a caller has to look at the mode as well as
    // the name.
    EXPECT_STREQ(Palette().GetSelectedControlName(), "CButton");
}

TEST_F(ControlToolBar, AClassShowsItsIconWhenTheHostHasTheFile)
{
    // Written before the palette is made, since the buttons get their pictures while it is built.
    // The palette names the picture with backslashes and without the extension, which is why the
    // name expected below differs from this path.
    WriteFile("textures/gui/objects_icons/CButton.tga", "icon");
    CUpperPaged::Register(); // Its icon is nowhere.
    CControlToolBar* palette = MakePalette();
    // Searches the palette made in this test, not the editor's own. The result is null when no
    // button carries the class name, and the calls below dereference it unchecked.
    const auto buttonOf = [&](std::string_view className) -> CControlToolBarButton* {
        for (CPageControlPage& page : TChildsOf<CPageControlPage>(*palette->m_pPages.Get()))
        {
            for (CControlToolBarButton& button : TChildsOf<CControlToolBarButton>(page))
            {
                if (button.text.text == className)
                    return &button;
            }
        }
        return nullptr;
    };
    const CImage& icon = *buttonOf("CButton")->im_default;
    EXPECT_EQ(icon.file_name, "textures\\gui\\objects_icons\\CButton");
    EXPECT_EQ(icon.align.horz, TAlign::Center);
    EXPECT_EQ(icon.align.vert, TAlign::Center);
    EXPECT_EQ(buttonOf("CUpperPaged")->im_default->file_name, "");

    // Calls the handler directly instead of going through the mouse. CButton comes first on
    // purpose: the class without an icon must then wipe a picture that is really there.
    palette->ControlButtonMouseClick(buttonOf("CButton"));
    EXPECT_EQ(palette->m_pCurrentClass->im_default->file_name, "textures\\gui\\objects_icons\\CButton");
    palette->ControlButtonMouseClick(buttonOf("CUpperPaged"));
    EXPECT_EQ(palette->m_pCurrentClass->im_default->file_name, "") << "no longer the previous icon";
    EXPECT_EQ(palette->GetMode(), ECTMode::Create);
    // The reference icon points into a button of this palette and must not be read after this
    // call.
    g_pGUIManager->DestroyControl(palette);
}

TEST_F(ControlToolBar, PagesAreNamedExactlyAndAClassWithoutOneHasNoButton)
{
    CUpperPaged::Register();
    CLowerPaged::Register();
    CUnpaged::Register();
    CControlToolBar* palette = MakePalette();
    const auto pages = Pages(*palette);
    // Five toolkit pages plus two for the probes make seven; CUnpaged adds none. The size is
    // asserted first because indexes 5 and 6 are read next.
    ASSERT_EQ(pages.size(), 7u);
    // Each probe stands alone on its page. If names were matched without regard to case, one page
    // would hold both classes and the count would be six.
    EXPECT_EQ(pages[5], (std::pair<std::string, std::vector<std::string>>{"Probes", {"CUpperPaged"}}));
    EXPECT_EQ(pages[6], (std::pair<std::string, std::vector<std::string>>{"probes", {"CLowerPaged"}}));
    EXPECT_EQ(Pages(Palette()).size(), 5u) << "a palette is not built again";
    g_pGUIManager->DestroyControl(palette);
}

} // namespace
