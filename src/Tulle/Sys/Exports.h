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

/// Starts the toolkit: makes each singleton that does not exist yet.
TGUIExports* Get_TulleExports();
