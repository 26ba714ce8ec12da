/*
 * Keeps the servers that reach AddToSrvList in `m_Servers` and shows them as rows of a list, with
 * a map picture, a description and an address box that follow the selected row. A row's number is
 * also its index in `m_Servers`, so each change of the array is followed by a rebuild of the list.
 * Mouse events copy the selected row to "srv_selected", from which SetFoundServerIp fills the
 * address box, and Connect reads nothing but that box. The icons are no part of the rows: Draw
 * paints them over the list, into room that GetNameText leaves before the name.
 */
#include "cl/ui/derived_forms/NetworkBrowser.h"

#include "cl/sys/Cvars.h"
#include "cl/ui/base/MenuServices.h"
#include "cl/ui/derived_forms/FormFactories.h"
#include "cl/ui/derived_forms/FormLists.h"
#include "cl/ui/derived_forms/OutsideNames.h"
#include "shared/engine/Books.h"
#include "shared/engine/CVar.h"
#include "shared/engine/MapEntry.h"
#include "shared/system/Color.h"
#include "shared/templates/JoinedText.h"

#include <algorithm>

namespace
{

// The list, picture and description rows hold names of controls, which FindControlNamedBy looks
// up. "icon_skip_text" is the room for one icon.
constexpr TPropertyRow Properties[] = {
    TextProperty("server_list", u"serverlist"),
    IntProperty("srv_position"),
    IntProperty("srv_selected"),
    TextProperty("map_shot", u"mapshot"),
    TextProperty("map_desc", u"mades"),
    TextProperty("icon_skip_text", u"    "),
};

constexpr const char* AddressBox = "ip";
constexpr size_t MaxHostLength = 31;
constexpr float IconSize = 16;

// The values are the column numbers sent with UIE_SETDATA, so a change of order here moves the
// texts to other columns.
enum EColumn
{
    NameColumn,
    MapColumn,
    PlayersColumn,
    ModeColumn,
};

using TCellText = CStaticString<128, char16_t>;

/// Trusts neither the text's length nor its terminator.
template <int N>
CStaticString<N> CopyWithinBounds(const CStaticString<N>& text)
{
    // The view spans the storage up to MaxLength(), so the search for the terminator cannot run
    // past it. If there is none, find() gives npos and substr() takes the whole view.
    const std::string_view storage(text.c_str(), text.MaxLength());
    return CStaticString<N>(storage.substr(0, storage.find('\0')));
}

// Only the texts listed here are cut to their bounds, and the other members are copied as they
// are. A text added to CSrvInfo needs its own line here.
CSrvInfo CopyWithinBounds(const CSrvInfo& server)
{
    CSrvInfo copy = server;
    copy.m_sName = CopyWithinBounds(server.m_sName);
    copy.m_sAddress = CopyWithinBounds(server.m_sAddress);
    copy.m_sMapTitle = CopyWithinBounds(server.m_sMapTitle);
    copy.m_sMapName = CopyWithinBounds(server.m_sMapName);
    copy.m_sGameMode = CopyWithinBounds(server.m_sGameMode);
    return copy;
}

/// The name, moved to the right of the server's icons.
TCellText GetNameText(const CSrvInfo& server, std::u16string_view iconRoom)
{
    // The room goes in front once per icon: with four spaces and both icons, "Arena" becomes
    // "Arena" after eight spaces. Room that would not fit is left out, so that the name is not cut
    // for it.
    TCellText text = Str_MBCSToWideChar(server.m_sName.View());
    for (const bool hasIcon : {server.NeedsPassword(), server.IsDedicated()})
        if (hasIcon && iconRoom.size() + text.View().size() < static_cast<size_t>(TCellText::MaxLength()))
            text = Joined<TCellText>({iconRoom, text});
    return text;
}

// Prefers the menu message of the map found here, and falls back to the title that the server
// sent. The name also comes from the server, so it is checked before it becomes part of a path.
const char16_t* GetMapText(const CSrvInfo& server)
{
    const TPathText& name = server.m_sMapName;
    CMapEntry map{.name = name, .commandName = name, .shot = DefaultMapShot};
    if (IsPlainFileName(name) && gm->pQueryFile(GetMapFolder(name.c_str()).c_str(), &map))
        return GetMenuMessage(map.descriptionKey.c_str());
    return Str_UTF8ToWideChar(server.m_sMapTitle.View());
}

// A mode "duel" is looked up as "ui_mp_duel"; if the book has no such text, the mode's own name is
// shown.
const char16_t* GetModeText(const CSrvInfo& server)
{
    const auto key = Joined<TShortText>({"ui_mp_", server.m_sGameMode});
    IArdexTextSource& book = *gm->LOC_GetBook()->GetTextSource(IBookManager::BookType::Interface);
    return book.HasText(key.c_str()) ? book.GetText(key.c_str()) : Str_MBCSToWideChar(server.m_sGameMode.View());
}

// The order of the operands matters: a name that is not a plain file name must not reach the
// query.
bool DescribeMap(const CSrvInfo& server, CMapEntry& map)
{
    return IsPlainFileName(server.m_sMapName) &&
           gm->pQueryFile(Joined<TPathText>({"areas/", server.m_sMapName}).c_str(), &map);
}

} // namespace

// The form owns both textures from here until its destructor frees them.
CNetworkBrowser::CNetworkBrowser(const char* name)
    : TGameForm(name, Properties), m_nPasswordIcon(LoadMenuTexture("textures/ui/pass_icon.xrs")),
      m_nDedicatedIcon(LoadMenuTexture("textures/ui/dedicated_icon.xrs"))
{
}

CNetworkBrowser::~CNetworkBrowser()
{
    FreeMenuTexture(m_nDedicatedIcon);
    FreeMenuTexture(m_nPasswordIcon);
}

void CNetworkBrowser::OnActivate()
{
    CForm::OnActivate();
    RescanForServers();
    RebuildServerList();
    RescanForGameModes();
    // Row 0 counts as selected before any click, so the first server that AddToSrvList stores can
    // already fill the address box.
    SetInt("srv_selected", 0);
}

void CNetworkBrowser::OnDeactivate()
{
    KeepModeChoice();
    CForm::OnDeactivate();
    gm->pCommands->Execute("stop_connect", EExecute::Deferred);
}

void CNetworkBrowser::DetectMouseEvents()
{
    // The row is read before and after the base class handles the mouse, so that "changemode" is
    // sent when the row changes and not on every call.
    const int modeBefore = GetClickedModeRow();
    CForm::DetectMouseEvents();

    if (IsLastClicked(*this, GetAnsi("server_list")))
        FollowServerList(*GetLastClicked());
    if (const int mode = GetClickedModeRow(); mode != modeBefore)
        SendGameMode(mode);
}

void CNetworkBrowser::FollowServerList(const CControl& list)
{
    SetCorrectMapShot();
    // Must come before SetFoundServerIp, which takes the row from this property and not from the
    // list.
    SetInt("srv_selected", GetSelectedRow(&list));

    // A click into the address box leaves the list the last one clicked, and must not undo what is typed there.
    const bool isListClicked = m_Keys.WasReleased(EMenuKey::LeftButton) && list.HasState(EUIControlState::MouseOver);
    if (isListClicked && !list.HasState(EUIControlState::MissedRows) && list.GetInt("rows_used") > 0)
        SetFoundServerIp();
}

void CNetworkBrowser::Draw()
{
    CForm::Draw();
    if (const CControl* list = FindControlNamedBy("server_list"))
        DrawServerIcons(*list);
}

void CNetworkBrowser::DrawServerIcons(const CControl& list) const
{
    const int rows = list.GetInt("rows");
    const int first = list.GetInt("permanent_row_position");
    if (rows <= 0 || first < 0)
        return;

    // The division is in integers: a height of 205 over 10 rows gives 20, not 20.5. The check
    // above keeps the divisor from being zero.
    const auto rowHeight = static_cast<float>(list.GetInt("height") / rows);
    // Stops at the last visible row or the last server, whichever comes first: with 10 rows, 12
    // servers and the list scrolled to 5, seven rows are visited. Scrolled past the end, the bound
    // is negative and nothing is drawn.
    for (int row = 0; row < std::min(rows, m_Servers.Count() - first); ++row)
    {
        float x = list.GetFloat("x") + IconSize / 2;
        const float y = list.GetFloat("y") + IconSize / 2 + static_cast<float>(row) * rowHeight;
        // Each icon drawn moves `x` on, so the dedicated icon takes the first place when there is
        // no password icon.
        const auto drawIcon = [&](int32_t texture) {
            DrawMenuSprite(texture, x, y, IconSize, IconSize, ColorWhite);
            x += IconSize;
        };

        const CSrvInfo& server = m_Servers[first + row];
        if (server.NeedsPassword())
            drawIcon(m_nPasswordIcon);
        if (server.IsDedicated())
            drawIcon(m_nDedicatedIcon);
    }
}

// A server whose address is already held changes nothing, not even the address box. Once the array
// is full, new servers are dropped, but the box is still filled from the selected row.
void CNetworkBrowser::AddToSrvList(const CSrvInfo& server)
{
    if (!m_Servers.IsFull())
    {
        const CSrvInfo found = CopyWithinBounds(server);
        if (std::ranges::any_of(m_Servers, [&](const CSrvInfo& held) { return held.m_sAddress == found.m_sAddress; }))
            return;
        m_Servers.Add(found);
        RebuildServerListInPlace();
    }
    SetFoundServerIp();
}

/// A rebuild scrolls to the top, and the slider scrolls back only at the next draw: a click in between would select
/// from rows that were never shown.
void CNetworkBrowser::RebuildServerListInPlace()
{
    CControl* const list = FindControlNamedBy("server_list", true);
    // A missing list counts as position 0, as does one without a slider, so `list` cannot be null
    // after the early return below.
    const int first = list && *list->GetText("associated_slider") ? list->GetInt("permanent_row_position") : 0;
    RebuildServerList();
    if (first == 0)
        return;

    list->SetInt("permanent_row_position", first);
    ShowRows(*list);
}

void CNetworkBrowser::RescanForServers()
{
    // The array and the visible rows are emptied before the refresh is asked for, so no row of the
    // last scan is left without a server behind it.
    m_Servers.Clear();
    RebuildServerList();
    gm->pRefreshServerList();
}

void CNetworkBrowser::RebuildServerList()
{
    CControl* const list = FindControlNamedBy("server_list");
    if (!list)
        return;

    SetRowCount(*list, m_Servers.Count());
    for (int row = 0; row < m_Servers.Count(); ++row)
    {
        const CSrvInfo& server = m_Servers[row];
        list->Post({UIE_SETDATA, row, NameColumn, GetNameText(server, GetText("icon_skip_text"))});
        list->Post({UIE_SETDATA, row, MapColumn, GetMapText(server)});
        list->Post({UIE_SETDATA, row, PlayersColumn, Va(u"%d / %d", server.m_nPlayers, server.m_nMaxPlayers)});
        list->Post({UIE_SETDATA, row, ModeColumn, GetModeText(server)});
    }
    SetCorrectMapShot();
    ShowRows(*list);
}

void CNetworkBrowser::SetCorrectMapShot()
{
    CControl* const picture = FindControlNamedBy("map_shot");
    if (!picture)
        return;
    // No server here means either an empty array, which clears the picture and the description, or
    // a list with no selected row, which leaves both as they were.
    const CSrvInfo* const server =
        m_Servers.IsEmpty() ? nullptr : GetSelectedItem(FindControlNamedBy("server_list"), m_Servers);
    if (!server && !m_Servers.IsEmpty())
        return;

    if (CMapEntry map; server && DescribeMap(*server, map))
    {
        ShowMapPreview(picture, map.shot.c_str());
        SetControlText(FindControlNamedBy("map_desc"), GetMenuMessage(map.briefingKey.c_str()));
    }
    else
    {
        HidePreview(picture);
        SetControlText(FindControlNamedBy("map_desc"), u"");
    }
}

void CNetworkBrowser::SetFoundServerIp()
{
    CControl* const box = FindControl(false, AddressBox);
    const int selected = GetInt("srv_selected");
    if (!box || !m_Servers.IsValidIndex(selected))
        return;

    // "arena:2000" puts "arena" into the box, cut to MaxHostLength characters. An address with no
    // colon, or with nothing before it, leaves the box alone.
    const std::string_view address = m_Servers[selected].m_sAddress;
    const size_t colon = address.find(':');
    if (colon != std::string_view::npos && colon > 0)
        box->SetText("text", Str_MBCSToWideChar(address.substr(0, std::min(colon, MaxHostLength))));
}

bool CNetworkBrowser::RunOwnCommand(EEventCommand command)
{
    switch (command)
    {
    case EEventCommand::RefreshList:
        RebuildServerList();
        return true;
    case EEventCommand::Connect:
        Connect();
        return true;
    case EEventCommand::Rescan:
        RescanForServers();
        return true;
    default:
        return false;
    }
}

void CNetworkBrowser::Connect() const
{
    const CControl* const box = FindControl(false, AddressBox);
    TShortText address = box ? box->GetAnsi("text") : "";
    if (address.IsEmpty())
        return;

    // The port is always our own, whichever the server has named.
    AppendIfFits(address, Va(":%d", net_hostport->GetInt()));
    // The host may have been typed by hand, so it goes through ExecuteWithWord, which runs nothing
    // if the text would be more than one argument.
    ExecuteWithWord("connect", address, EExecute::Deferred);
}

std::unique_ptr<CForm> CreateCNetworkBrowser(const char* name)
{
    return MakeUnique<CNetworkBrowser>(EMemoryTag::General, name);
}
