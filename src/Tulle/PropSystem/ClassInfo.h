#pragma once

#include "Tulle/EventSystem/Handlers.h"
#include "Tulle/GUIShared/TaggedContainers.h"
#include "Tulle/PropSystem/PaintOverrides.h"
#include "Tulle/PropSystem/PropertyInfo.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <typeinfo>

/// Makes, initialises and frees the instances of a class. Each function may be missing.
struct TxDescMgrStruct
{
    void* (*m_pfnNewInstance)(int unused) = nullptr; ///< Given 0.
    int (*m_pfnInitInstance)(void* object) = nullptr;
    void (*m_pfnFreeInstance)(void* object) = nullptr;
};

/// Describes a class or structure at run time. An `object` is the address of an instance of exactly this class: from a
/// `CReflected` take `GetInstance`.
class CClassInfo
{
public:
    using Properties = ToolkitList<TPropertyInfoRec>;
    using CastFn = void* (*)(void* object);

    explicit CClassInfo(std::string_view name) : m_Name(name) {}
    CClassInfo(const CClassInfo&) = delete;
    CClassInfo& operator=(const CClassInfo&) = delete;
    ~CClassInfo();

    /// Keeps `pointer` on this description for as long as it lives, unless another takes its place.
    void Publish(CClassInfo*& pointer);

    const XStr& GetName() const { return m_Name; }
    /// The names of the ancestors and the class, from the root, joined by "@".
    XStr GetClassPath() const;
    /// Whether this class or an ancestor has the name.
    bool IsClass(std::string_view name) const;

    CClassInfo* GetParent() const;
    /// Also takes over the parent's handlers.
    void SetParent(CClassInfo& parent, CastFn castToParent);
    /// For a parent that is looked up when it is needed, and with which the class's instances begin.
    void SetParentName(const char* name);
    void ForgetParent(const CClassInfo* parent);
    /// The object as an instance of this class or an ancestor; null for any other class.
    void* CastTo(void* object, const CClassInfo* ancestor) const;
    template <class Ancestor>
    Ancestor* CastTo(void* object) const
    {
        return static_cast<Ancestor*>(CastTo(object, g_pClassInfo<Ancestor>));
    }

    void* NewInstance() const;
    /// A new instance as the object that it is; null for a class whose instances are none.
    std::unique_ptr<CObjWithProps> NewObject() const;
    int InitInstance(void* object) const;
    void FreeInstance(void* object) const;
    /// An instance that is constructed on first use and never initialised: form scripts hold what differs from it.
    void* GetDefaultObject();
    void FreeDefaultObject();

    /// A name in use or a malformed type text is a run error, but registers all the same. Null without a name.
    TPropertyInfoRec* RegisterProperty(const TPropertyInfoRec& record);
    const Properties& GetOwnProperties() const { return m_Properties; }

    /// Visits the class's own properties in order, then each ancestor's, until a visit returns other than 0.
    template <class Visit>
    int ForEachProperty(Visit visit) const
    {
        for (const CClassInfo* info = this; info; info = info->GetParent())
        {
            for (const TPropertyInfoRec& record : info->m_Properties)
            {
                if (const int result = visit(record))
                    return result;
            }
        }
        return 0;
    }

    /// The latest property of that name, here or in an ancestor.
    const TPropertyInfoRec* FindPropRecByPropName(std::string_view name) const;
    /// The address of a property's value, behind all of its pointers, or null.
    void* GetPropVarPtr(void* object, const TPropertyInfoRec* record) const;
    void* GetPropVarPtr(void* object, std::string_view name) const;

    /// The same for a path such as "caption.font.name". `reached` receives the class in which the path ends: that of
    /// its last property if this has members, else the one that holds it.
    const TPropertyInfoRec* FindPropRecByPropNameRecursive(std::string_view path, CClassInfo** reached = nullptr);
    void* GetPropVarPtrRecursive(void* object, std::string_view path, CClassInfo** reached = nullptr);

    /// The text of a pointer is its type.
    int GetPropertyValue(void* object, const TPropertyInfoRec* record, XStr& text) const;
    int SetPropertyValue(void* object, const TPropertyInfoRec* record, const XStr& text) const;
    int GetPropertyValue(void* object, std::string_view path, XStr& text);
    int SetPropertyValue(void* object, std::string_view path, const XStr& text);

    /// Reads a path and its value from a script.
    int ReadPropertyValue(void* object, CBaseInterpriter& in);
    /// Writes the path and value of all that can be written, a line each.
    int WritePropertys(void* object, CBaseInterpriter& out, std::string_view prefix = {});

    void RegisterHandler(TEventCode code, THandlerThunk handler);
    THandlerThunk GetEventHandler(TEventCode code) const;
    THandlerResult HandleEvent(CObjWithProps* object, CBaseEvent* event) const;
    /// The first bindable event with that handler name, here or in an ancestor.
    const TExternalEventHandlerRec* FindHandlerInfo(const char* handlerName) const;

    size_t GetMemUsed() const;

    TxDescMgrStruct m_MgrDesc;
    CExternalEventHandlers m_HandlersInfo;
    const char* m_pCategory = nullptr; ///< The page of the form editor's palette.
    uint32_t m_dwClassFlags = 0;       ///< The toolkit itself tests none.
    int m_nInstanceCount = 0;          ///< Of the controls that the manager made and has not destroyed.
    /// Whether the class or a parent overrides the base control's `ParentMoved`; moves skip the subtrees of controls
    /// where none does.
    bool m_bHearsParentMoved = false;
    /// Whether neither the class nor a parent below the base control overrides how a control is moved and sized, or
    /// the news around a move.
    bool m_bPlacesPlainly = false;
    /// Of a control's class.
    TPaintOverrides m_PaintOverrides;
    /// Whether neither the class nor a parent below the base control chooses the children that a frame's walks reach.
    bool m_bVisitsEveryChild = false;
    /// Whether neither the class nor a parent below the base control overrides the frame's step, `Think`.
    bool m_bThinksPlainly = false;
    /// Whether neither the class nor a parent below the base control overrides the frame's walk, `MegaThink`.
    bool m_bWalksPlainly = false;
    /// Whether a control of the class may leave out its frame step while it lies under a hidden parent whose subtree
    /// did not change.
    bool m_bRestsUnderHiddenParent = false;
    /// The C++ class whose instances the registration describes; null for a structure. An instance of a class derived
    /// from it without registering answers with this class's information.
    const std::type_info* m_pInstanceType = nullptr;
    /// Whether the facts above hold for an instance whose C++ class is `type`: only for the registered class itself,
    /// since a class below it that is not registered may override anything.
    bool Describes(const std::type_info& type) const { return m_pInstanceType && *m_pInstanceType == type; }
    /// What the factory makes instances under: the toolkit's own tag unless the registering side gives another.
    EMemoryTag m_eInstanceTag = EMemoryTag::Toolkit;

private:
    void Update_VMT();
    bool DerivesFrom(const CClassInfo* ancestor) const;
    void* GetHolder(void* object, const TPropertyInfoRec& record) const { return CastTo(object, record.m_pOwner); }

    XStr m_Name;
    const char* m_pParentClassName = nullptr; ///< Only of a parent that is looked up.
    mutable CClassInfo* m_pParentClassInfo = nullptr;
    CastFn m_pfnCastToParent = nullptr;
    Properties m_Properties;
    TaggedVector<THandlerThunk, EMemoryTag::Toolkit> m_Handlers; ///< By event code.
    void* m_pDefaultObject = nullptr;
    CClassInfo** m_ppPublished = nullptr;
};
