/*
 * Builds the form editor's palette and keeps its state in the buttons themselves, with no separate
 * field for the mode or the class. `InitInstance` makes the mode buttons from a table, then goes
 * through the global type list to fill the pages. A press on a class button arrives in
 * `ControlButtonMouseClick`, which copies the class name to `m_pCurrentClass` and selects it.
 * `GetMode` and `GetSelectedControlName` read the answer back from there.
 */
#include "Tulle/GUIEditor/ControlToolBar.h"

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/FlatButton.h"
#include "Tulle/Controls/PageControl.h"
#include "Tulle/Controls/PageControlHeaderItem.h"
#include "Tulle/Controls/PageControlPage.h"
#include "Tulle/Controls/ToolBar.h"
#include "Tulle/GUIEditor/ControlToolBarButton.h"
#include "Tulle/PropSystem/ClassInfo.h"
#include "Tulle/PropSystem/Reflection.h"
#include "Tulle/PropSystem/Types/TypesList.h"
#include "Tulle/Sys/HostServices.h"

#include <algorithm>
#include <string>

namespace
{

constexpr TStdAlign Centred{.horz = TAlign::Center, .vert = TAlign::Center};
constexpr int PaletteHeight = 56;
constexpr int ModeGroup = 1;
constexpr TPoint2D ModeButtonSize{24, 24};
constexpr int ModesWidth = 96;
constexpr int TabsHeight = 18;
constexpr int ClassButtonWidth = 34;
constexpr const char* IconsFolder = "textures/gui/objects_icons/";

/// One of the five: its picture or caption.
struct TModeButton
{
    // Points to the palette's field that keeps the button, so that one loop can fill all the
    // fields.
    TWeakRef<CFlatButton> CControlToolBar::*kept;
    const char* image;
    const char* caption;
};

constexpr TModeButton ModeButtons[] = {
    {&CControlToolBar::m_pCurrentClass, "textures/gui/no_object", nullptr},
    {&CControlToolBar::m_pSelect, "textures/gui/pointer", nullptr},
    {&CControlToolBar::m_pMove, "textures/gui/move", nullptr},
    {&CControlToolBar::m_pSize, "textures/gui/size", nullptr},
    {&CControlToolBar::m_pAuto, nullptr, "Auto"},
};

void LoadCentred(CImage* image, const char* name)
{
    if (!image)
        return;
    image->LoadFromFile(name);
    image->align = Centred;
}

/// The icon's file as the host finds it, or empty when there is none.
std::string IconOf(const char* className)
{
    // For a class CFlatButton this looks for textures/gui/objects_icons/CFlatButton.tga and, if it
    // exists, returns textures\gui\objects_icons\CFlatButton.
    const std::string file = std::string(IconsFolder) + className + ".tga";
    IFSWrapper* files = g_GUIImports.pFileSystem;
    // No file system counts as no icon; the class button is then made without loading a picture.
    if (!files || !files->FileExists(file.c_str()))
        return {};
    // Cuts at the first dot, which is the extension's as long as neither the folder nor the class
    // name holds one.
    std::string name = file.substr(0, file.find('.'));
    std::ranges::replace(name, '/', '\\');
    return name;
}

bool IsSelected(const TWeakRef<CFlatButton>& button)
{
    return button && button->state_flags.Has(EControlState::Selected);
}

} // namespace

void CControlToolBar::Register()
{
    RegisterClass<CControlToolBar>(Palette::None, ClassFlag::Control);
}

CControlToolBar::CControlToolBar()
{
    draw_flags.Clear(EControlDraw::Header);
    size.y = PaletteHeight;
}

int CControlToolBar::InitInstance()
{
    (void)CBaseControl::InitInstance();

    if ((m_pModes = CreateChild<CToolBar>(this)))
    {
        m_pModes->AlignByHand(TAlign::Left);
        m_pModes->draw_flags.Clear({EControlDraw::Border, EControlDraw::DoFillAlpha});
        m_pModes->SizeByHand({ModesWidth, m_pModes->size.y});
        for (const TModeButton& row : ModeButtons)
        {
            CFlatButton* button = CreateChild<CFlatButton>(m_pModes);
            // Stored even when null: a button that could not be made leaves its field empty, and
            // the mode methods pass over it.
            this->*row.kept = button;
            if (!button)
                continue;
            // The shared group is what lets `DoSelect` on one mode button clear the others.
            button->group_index = ModeGroup;
            button->SizeByHand(ModeButtonSize);
            if (row.image)
                LoadCentred(button->im_default.get(), row.image);
            if (row.caption)
                button->caption.text = row.caption;
        }
        // This button shows a hint because `ControlButtonMouseClick` gives it that of the chosen
        // class.
        if (CFlatButton* current = m_pCurrentClass)
            current->abilities.Set(EControlAbility::AllowHint);
    }

    if ((m_pPages = CreateChild<CPageControl>(this)))
    {
        m_pPages->AlignByHand(TAlign::Client);
        m_pPages->draw_flags.Clear({EControlDraw::Header, EControlDraw::DoFillAlpha});
        if (CHeader* tabs = m_pPages->im_checked)
            tabs->SizeByHand({tabs->size.x, TabsHeight});
        // Has to follow the creation of `m_pPages`, without which it returns at once.
        BuildControls();
    }
    return 0;
}

void CControlToolBar::BuildControls()
{
    if (!g_pTypesList || !m_pPages)
        return;
    for (const auto& type : *g_pTypesList)
    {
        // Class information is asked for only from types of the class kind; other types are passed
        // over.
        const CClassInfo* info = type->GetBaseKind() == EBaseKind::Class ? type->GetClassInfoA() : nullptr;
        // A null or empty category keeps the class off the palette.
        if (info && info->m_pCategory && *info->m_pCategory)
            AddClassButton(info->GetName().c_str(), info->m_pCategory);
    }
}

void CControlToolBar::AddClassButton(const char* className, const char* pageName)
{
    CPageControl* pages = m_pPages;
    // The caption is the page's key: the first class of a category makes the page, and later ones
    // of the same category find it.
    auto* page = Cast<CPageControlPage>(pages->FindWindowByCaption(pageName, CPageControlPage::ClassName));
    if (!page && (page = pages->AddItem(pageName, false)))
    {
        if (CPageControlHeaderItem* tab = page->GetHeaderItem())
            tab->abilities.Clear({EControlAbility::HorzSize, EControlAbility::VertSize});
    }
    if (!page)
        return;

    auto* button = CreateChild<CControlToolBarButton>(page);
    if (!button)
        return;
    button->AlignByHand(TAlign::Left);
    button->SizeByHand({ClassButtonWidth, button->size.y});
    // Must be the exact registered class name and not a friendlier caption, since
    // `GetSelectedControlName` hands this text on as the class to create.
    button->text.text = className;
    button->hint = className;
    button->abilities.Set(EControlAbility::AllowHint);
    if (const std::string icon = IconOf(className); !icon.empty())
        LoadCentred(button->im_default.get(), icon.c_str());
}

ECTMode CControlToolBar::GetMode() const
{
    // The order settles the answer should more than one button be selected: the first match wins,
    // create before the rest.
    const std::pair<const TWeakRef<CFlatButton>&, ECTMode> order[] = {{m_pCurrentClass, ECTMode::Create},
                                                                      {m_pSelect, ECTMode::Select},
                                                                      {m_pMove, ECTMode::Move},
                                                                      {m_pSize, ECTMode::Size},
                                                                      {m_pAuto, ECTMode::Auto}};
    for (const auto& [button, mode] : order)
    {
        if (IsSelected(button))
            return mode;
    }
    return ECTMode::None;
}

void CControlToolBar::SetMode(ECTMode mode)
{
    CFlatButton* button = nullptr;
    switch (mode)
    {
    case ECTMode::Create:
        button = m_pCurrentClass;
        break;
    case ECTMode::Select:
        button = m_pSelect;
        break;
    case ECTMode::Move:
        button = m_pMove;
        break;
    case ECTMode::Size:
        button = m_pSize;
        break;
    case ECTMode::Auto:
        button = m_pAuto;
        break;
    // `None` and unknown values leave `button` null, so the current selection stays; no call here
    // clears the mode.
    default:
        break;
    }
    if (button)
        button->DoSelect();
}

const char* CControlToolBar::GetSelectedControlName() const
{
    const CFlatButton* current = m_pCurrentClass;
    // Points into the button's own string, so it holds only until the next choice changes the text
    // or the button goes. Copy it to keep it longer.
    return current ? current->text.text.c_str() : "";
}

void CControlToolBar::ControlButtonMouseClick(CControlToolBarButton* button)
{
    CFlatButton* current = m_pCurrentClass;
    if (!button || !current)
        return;
    // When either button lacks an image the old picture stays, but the class is still changed
    // below.
    if (current->im_default && button->im_default)
        current->im_default->Assign(*button->im_default);
    current->DoSelect();
    current->text.text = button->text.text;
    current->hint = button->hint;
    // Raised last, so that a handler which asks for the mode and the class name gets the new
    // choice.
    Raise(*this, EV_THIS_CONTROL_GOT_FOCUS, static_cast<CBaseControl*>(this));
}
