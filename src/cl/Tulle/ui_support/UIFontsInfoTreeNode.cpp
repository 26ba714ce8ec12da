#include "cl/Tulle/ui_support/UIFontsInfoTreeNode.h"

#include "Tulle/Controls/Button.h"
#include "Tulle/Controls/SelectDir.h"
#include "Tulle/DeskTop/DeskTop.h"
#include "Tulle/Dialogs/MessageBox.h"
#include "Tulle/PropSystem/Reflection.h"
#include "cl/Tulle/ui_support/InspectorKit.h"
#include "cl/Tulle/ui_support/NodeRowKit.h"
#include "cl/Tulle/ui_support/NodeRowParts.h"
#include "cl/Tulle/ui_support/OpenUIFontDialog.h"
#include "cl/Tulle/ui_support/UIFontInfoTreeNode.h"
#include "cl/ui/base/Form.h"
#include "shared/platform/Folders.h"
#include "shared/system/Format.h"

#include <array>
#include <string_view>

namespace
{

constexpr TColor32 RowColor = 0xFF00007F;
/// Room for the working folder, as the dialog is given it.
constexpr size_t FolderRoom = 250;

/// The file's name between its last folder separator, of either kind, and its last dot.
std::string_view FontNameOf(std::string_view path)
{
    if (const size_t slash = path.find_last_of("\\/"); slash != std::string_view::npos)
        path.remove_prefix(slash + 1);
    if (const size_t dot = path.rfind('.'); dot != std::string_view::npos)
        path.remove_suffix(path.size() - dot);
    return path;
}

} // namespace

void CUIFontsInfoTreeNode::Register()
{
    RegisterClass<CUIFontsInfoTreeNode>();
}

int CUIFontsInfoTreeNode::InitInstance()
{
    if (const int result = CTreeNode::InitInstance())
        return result;
    caption.text = "Fonts";
    inspector::SetRowColor(*this, RowColor);
    m_pAddButton = inspector::AddImageRowButton<&Self::OnClick>(*this, inspector::PlusImage, RowColor, "OnClick");
    return m_pAddButton ? 0 : -1;
}

void CUIFontsInfoTreeNode::Expand()
{
    const TControlWatch self(this);
    CTreeNode::Expand();
    if (!self.Lost())
        inspector::TakeDummy(*this);
}

THandlerResult CUIFontsInfoTreeNode::OnClick(CMouseEvent* event)
{
    if (inspector::ClickedOn(event, m_pAddButton))
    {
        if (inspector::ClickedWith(event, EMouseButton::Left))
            HandleOpenFontDialog();
        return THandlerResult::Handled;
    }

    COpenUIFontDialog* dialog = m_pFontDialog;
    if (!dialog || !event)
        return THandlerResult::NotHandled;
    if (inspector::ClickedOn(event, dialog->bt_cancel) || IsSender(event, dialog->bt_cancel.Get()))
    {
        dialog->CloseWindow();
        return THandlerResult::Handled;
    }
    if (!inspector::ClickedOn(event, dialog->bt_ok) && !IsSender(event, dialog->bt_ok.Get()))
        return THandlerResult::NotHandled;
    if (!m_pForm)
        return THandlerResult::Handled;

    const CStaticString<128, char> name(FontNameOf(dialog->file_name.View()));
    if (m_pForm->FindFont(name.c_str()))
        return THandlerResult::Handled;

    const TSmartStr<255> path(Va("font\\%s", name.c_str()));
    auto font = MakeUnique<CUIFont>(EMemoryTag::General, name.c_str());
    font->FontLoad(path.c_str());
    const int status = font->GetStatus();
    const TControlWatch self(this);
    dialog->CloseWindow();
    if (self.Lost())
        return THandlerResult::Handled;

    if (status != 0)
    {
        font.reset();
        xMessageBox(nullptr, Va("Failure to Load font '%s', state %d", path.c_str(), status), "Error !", 0);
        return THandlerResult::Handled;
    }
    if (!inspector::BeforeModelChange(*this) || !m_pForm)
        return THandlerResult::Handled;
    CUIFont* added = font.release();
    m_pForm->m_Fonts.AddItem(added);
    AddFont(added);
    inspector::MoveLastToFront(*this);
    return THandlerResult::Handled;
}

void CUIFontsInfoTreeNode::HandleOpenFontDialog()
{
    // On the desk top, where it is centred: inside the tree it would sit off by the node's place and scroll with it.
    auto* dialog = CreateChild<COpenUIFontDialog>(g_pDeskTop ? static_cast<CBaseControl*>(g_pDeskTop) : this);
    m_pFontDialog = dialog;
    if (!dialog)
        return;
    const TControlWatch watch(dialog);
    dialog->ShowModal(nullptr);
    if (watch.Lost())
        return;
    dialog->DeskTopCenter();
    // Once the dialog is modal: a folder that cannot be read is told in a box of its own, which must come in front of
    // the dialog, not hide behind it and hold the pointer.
    std::array<char, FolderRoom> folder{};
    if (!platform::GetCurrentFolder(folder))
        folder[0] = 0;
    if (CSelectDir* pane = dialog->sdd_right)
        pane->SetDirectory(Va("%s\\font", folder.data()));
    if (watch.Lost())
        return;
    if (CButton* ok = dialog->bt_ok)
        ok->Bind<EV_THIS_CONTROL_MOUSE_CLICK, &Self::OnClick>(this, "OnClick");
    if (CButton* cancel = dialog->bt_cancel)
        cancel->Bind<EV_THIS_CONTROL_MOUSE_CLICK, &Self::OnClick>(this, "OnClick");
}

CUIFontInfoTreeNode* CUIFontsInfoTreeNode::AddFont(CUIFont* font)
{
    if (!font)
        return nullptr;
    auto* node = CreateChild<CUIFontInfoTreeNode>(this);
    if (!node)
        return nullptr;
    node->caption.text = font->GetName();
    node->m_pFont = font;
    return node;
}

void CUIFontsInfoTreeNode::RemoveFont(CUIFont* font)
{
    // An editor of the font's name or scale is closed, written, before the font goes.
    if (!m_pForm || !inspector::BeforeModelChange(*this) || !m_pForm)
        return;
    for (CUIFontInfoTreeNode& node : TChildsOf<CUIFontInfoTreeNode>(*this, EChildOrder::LastToFirst))
    {
        if (node.m_pFont != font)
            continue;
        node.m_pFont = nullptr;
        inspector::DestroyNode(node);
    }
    if (font && m_pForm->m_Fonts.Contains(font))
        m_pForm->RemoveFont(*font);
}
