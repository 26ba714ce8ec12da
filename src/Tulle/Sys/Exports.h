#pragma once

class CBaseVariableTypesList;
class CClipBoard;
class CDeskTop;
class CFontsCash;
class CObjectsList;
class CxTypesStorage;
class IBaseGUIManager;

/// The toolkit's singletons, for its host. A field is written only by the step of start-up that makes its object.
struct TGUIExports
{
    IBaseGUIManager* pManager = nullptr;
    CClipBoard* pClipBoard = nullptr;
    CDeskTop* pDeskTop = nullptr; ///< Set by the manager's `Init`.
    CFontsCash* pFontsCash = nullptr;
    CBaseVariableTypesList* pTypesList = nullptr;
    CObjectsList* pObjectsList = nullptr;
    CxTypesStorage* pTypesStorage = nullptr;
};

inline constinit TGUIExports g_GUIExports;

/// Starts the toolkit: makes each singleton that does not exist yet. The first start also has the toolkit released
/// when the program ends, before any of its globals goes.
TGUIExports* Get_TulleExports();

/// Releases all that start-up made, every control before the renderer wrapper that it draws with; nothing when the
/// toolkit does not run.
void ReleaseTulle();

/// Ends the program from inside the toolkit, a handler or a dispatch included: the toolkit is released, then the
/// runtime library's `exit` runs with the status.
[[noreturn]] void ExitTulleProgram(int status);
