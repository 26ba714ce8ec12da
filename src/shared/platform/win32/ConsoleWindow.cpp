/*
 * Runs a modeless dialog with an input line and an output list, and leaves the text itself to an
 * owner. PumpConsoleWindow takes messages off the thread's queue, the dialog routes typing to the
 * edit control, and the procedure put in its place hands each key to the owner and then shows the
 * owner's line. The dialog, the owner and the control's former procedure are globals, so one
 * console is open at a time.
 */
#include "shared/platform/ConsoleWindow.h"

#include "shared/engine/ConsoleKeys.h"

#include <utility>
#include <windows.h>

namespace platform
{
namespace
{

// As in Console.rc.
constexpr int ConsoleDialog = 101;
constexpr int InputEdit = 1000;
constexpr int OutputList = 1001;
constexpr WPARAM SubmitButton = 1;

// Keys taken from WM_KEYDOWN. One that is not listed sends the owner nothing at that point, though
// any character it makes still arrives by WM_CHAR.
constexpr std::pair<WPARAM, EConsoleKey> MappedKeys[] = {
    {VK_TAB, EConsoleKey::Tab},       {VK_RETURN, EConsoleKey::Enter},  {VK_PRIOR, EConsoleKey::PageUp},
    {VK_NEXT, EConsoleKey::PageDown}, {VK_END, EConsoleKey::End},       {VK_HOME, EConsoleKey::Home},
    {VK_LEFT, EConsoleKey::Left},     {VK_UP, EConsoleKey::Up},         {VK_RIGHT, EConsoleKey::Right},
    {VK_DOWN, EConsoleKey::Down},     {VK_INSERT, EConsoleKey::Insert}, {VK_DELETE, EConsoleKey::Delete},
};

constinit HWND g_hDialog = nullptr;
constinit IConsoleWindowOwner* g_pOwner = nullptr;
constinit WNDPROC g_lpDefWndProc = nullptr; ///< The edit control's own procedure.

/// The module that this code is linked into, which holds the dialog's resource.
HMODULE OwnModule()
{
    HMODULE module = nullptr;
    // Any address inside the module will do, and g_hDialog is one. The reference count is left
    // alone, so the handle needs no FreeLibrary.
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&g_hDialog), &module);
    return module;
}

void SendMappedKey(WPARAM virtualKey)
{
    for (const auto& [key, code] : MappedKeys)
    {
        if (key == virtualKey)
            g_pOwner->OnWindowKey(static_cast<char16_t>(code));
    }
}

/// The console does the editing; the control only shows the line.
LRESULT CALLBACK inputLineWndProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Tab completes, instead of moving the focus. It comes as a key and again as a character.
    if (message == WM_GETDLGCODE)
        return CallWindowProcW(g_lpDefWndProc, edit, message, wParam, lParam) | DLGC_WANTTAB;
    if (message == WM_CHAR && wParam == '\t')
        return 0;

    if (message == WM_CHAR)
        g_pOwner->OnWindowKey(static_cast<char16_t>(wParam));
    else if (message == WM_KEYDOWN)
        SendMappedKey(wParam);
    else
        return CallWindowProcW(g_lpDefWndProc, edit, message, wParam, lParam);

    // The control's own procedure never saw the key, so the owner's line is now copied in whole,
    // with the caret put at its end.
    const auto line = reinterpret_cast<LPCWSTR>(g_pOwner->GetInputLine());
    const int length = lstrlenW(line);
    SetWindowTextW(edit, line);
    SendMessageW(edit, EM_SETSEL, length, length);
    return 0;
}

INT_PTR CALLBACK dlgConsoleProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message)
    {
    case WM_CREATE:
        return TRUE;
    case WM_INITDIALOG:
        // The former procedure is kept because the new one passes on to it all that it does not
        // handle itself.
        g_lpDefWndProc = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(GetDlgItem(dialog, InputEdit), GWLP_WNDPROC,
                                                                     reinterpret_cast<LONG_PTR>(inputLineWndProc)));
        return TRUE;
    case WM_COMMAND:
        // A click's notification code is 0, so the whole of wParam equals the button's number.
        // IsDialogMessageW also turns Enter into this command, so both ways of submitting reach
        // the edit control as one Enter key.
        if (wParam == SubmitButton)
            SendDlgItemMessageW(dialog, InputEdit, WM_KEYDOWN, VK_RETURN, 0);
        return TRUE;
    case WM_CLOSE:
        // The window stays until CloseConsoleWindow is called; the owner is only told of the wish.
        g_pOwner->OnWindowClosed();
        return TRUE;
    default:
        return FALSE;
    }
}

} // namespace

bool OpenConsoleWindow(IConsoleWindowOwner& owner, THWindow parent)
{
    // Set before the dialog is made, since the window procedures use the owner without a check.
    g_pOwner = &owner;
    g_hDialog = CreateDialogParamW(OwnModule(), MAKEINTRESOURCEW(ConsoleDialog), reinterpret_cast<HWND>(parent),
                                   dlgConsoleProc, 0);
    if (!g_hDialog)
        return false;
    ShowWindow(g_hDialog, SW_SHOW);
    // Reserves memory for 256 lines and 65536 bytes ahead of time; the list can still grow past
    // that.
    SendDlgItemMessageW(g_hDialog, OutputList, LB_INITSTORAGE, 256, 65536);
    return true;
}

void CloseConsoleWindow()
{
    // The handle is cleared before the window goes, so a line appended during its destruction is
    // dropped. The owner is cleared last, as the window procedures may need it until then.
    if (g_hDialog)
        DestroyWindow(std::exchange(g_hDialog, nullptr));
    g_pOwner = nullptr;
}

void AppendConsoleWindowLine(const char16_t* text)
{
    if (!g_hDialog)
        return;
    const LRESULT index = SendDlgItemMessageW(g_hDialog, OutputList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    // Scrolls the newest line into view, unless the list had no memory left to add it.
    if (index != LB_ERRSPACE)
        SendDlgItemMessageW(g_hDialog, OutputList, LB_SETTOPINDEX, static_cast<WPARAM>(index), 0);
}

void PumpConsoleWindow()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
    {
        // The handle is tested for each message, as handling an earlier one may have closed the
        // console. A null window in the peek takes the messages of all the thread's windows, so
        // those that are not the dialog's are dispatched below.
        if (g_hDialog && IsDialogMessageW(g_hDialog, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

bool IsModifierHeld(EModifierKey key)
{
    // The state's low bit only says that the key was pressed at some time since the last call.
    return GetAsyncKeyState(key == EModifierKey::Shift ? VK_SHIFT : VK_CONTROL) < 0;
}

} // namespace platform
