#pragma once

#include "Tulle/EventSystem/EventTable.h"
#include "Tulle/EventSystem/Events.h"
#include "Tulle/EventSystem/Handlers.h"
#include "Tulle/GUIShared/Str.h"
#include "Tulle/PropSystem/Reflected.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

class CAdvIOStream;
class CBaseInterpriter;
class CBaseVariableType;
struct TPropertyInfoRec;
struct TReadInfoStruct;
struct TWriteInfoStruct;

using HOBJ = int32_t;

/// The number of the last object constructed.
inline constinit uint32_t g_dwUID = 0;

/// The root of all that has properties and receives events. It is constructed, then initialised: only from
/// `InitInstance` on is it among the live objects. Operations return 0, or -1 or the code of what failed.
class CObjWithProps : public CReflected
{
    REFLECTED_CLASS(CObjWithProps, CReflected);

    CObjWithProps();
    CObjWithProps(const CObjWithProps&) = delete;
    CObjWithProps& operator=(const CObjWithProps&) = delete;
    ~CObjWithProps() override;

    /// A derived class calls this first, and then builds its parts.
    virtual int InitInstance();

    uint32_t GetUID() const { return m_dwUID; }
    const XStr& GetObjectIDs() const { return m_ObjectIDs; }
    /// Names need not be unique.
    virtual int SetObjectIDs(const char* name);
    bool IsClass(std::string_view name) const;
    void GetClassNameA(XStr& name) const;

    /// What a `TWeakRef` watches.
    const std::shared_ptr<void>& GetLifeToken() const { return m_pLife; }

    // Events. A handler may destroy any object, its own and this one included: keep a `TWeakRef` to go on afterwards.

    /// Runs the class's handler for the event's code, or for `code` when there is no event.
    virtual THandlerResult FastProcessEvent(CBaseEvent* event, TEventCode code, TProcessEventFlags flags);
    /// A control calls the handler on `receiver` with each of its descendants; 0 here.
    virtual int PerfomBroadCast(TBroadCastThunk handler, CObjWithProps* receiver);
    virtual THandlerResult ThisObjectCreated(CBaseEvent* event);
    virtual THandlerResult ThisObjectDestroying(CBaseEvent* event);

    /// Has a method of `receiver` called on this object's event, for as long as the receiver lives:
    /// `button->Bind<EV_THIS_CONTROL_MOUSE_CLICK, &CMyForm::OnOk>(this, "OnOk")`. The method takes what the event's
    /// shape gives (`EventTable.h`). The name is not copied.
    template <TEventCode Code, auto Method, class Receiver>
    void Bind(Receiver* receiver, const char* name = nullptr)
    {
        static_assert(IsMethodOf<Receiver>(Method), "the handler is not the receiver's");
        static_assert(BindsTo<Code>(Method), "the handler wants what the event does not give");
        m_ExternalHandlers.RegisterHandler(Code, receiver, HandlerThunk<Method>, name);
    }

    /// Calls the handler that is bound for the code with an object, an event or a number, or several of them.
    /// Gives nothing when there is none.
    template <class... Args>
    std::optional<THandlerResult> CallHandler(TEventCode code, Args... args)
    {
        THandlerArgs packed;
        (packed.Put(args), ...);
        return CallBoundHandler(code, packed);
    }

    // Properties as text, by record or by a path such as "caption.font.name".

    int SetPropertyValue(const TPropertyInfoRec* record, const XStr& text);
    int SetPropertyValue(std::string_view path, const XStr& text);
    /// Hears that a value of this object was written through its properties, whichever one it was.
    virtual void PropertyWritten() {}
    int GetPropertyValue(const TPropertyInfoRec* record, XStr& text);
    int GetPropertyValue(std::string_view path, XStr& text);

    // Properties as variables of their own type, by record or by a single name. Setting one is not supported.

    int SetPropertyValue(const TPropertyInfoRec* record, void* value);
    int SetPropertyValue(std::string_view name, void* value);
    int GetPropertyValue(const TPropertyInfoRec* record, void* value);
    int GetPropertyValue(std::string_view name, void* value);

    // Properties in a script: a path and its value, or the value alone. Writing one this way is not supported.

    int SetPropertyValue(CBaseInterpriter* in);
    int SetPropertyValue(const TPropertyInfoRec* record, CBaseInterpriter* in);
    int GetPropertyValue(CBaseInterpriter* out);
    int GetPropertyValue(const TPropertyInfoRec* record, CBaseInterpriter* out);

    // The object's block in a form script. A `prefix` is the path of the sub-object concerned.

    /// Reads from brace to brace. A bad line is noted in the reader's messages, and the rest of the block is skipped.
    virtual int ReadState(CBaseInterpriter& in, TReadInfoStruct& read);
    /// Writes what differs from the class's default object, once in a pass. A failure closes the block early.
    virtual int WriteState(CBaseInterpriter& out, TWriteInfoStruct& written);
    virtual int WriteSubState(CBaseInterpriter& out, const CClassInfo& members, TWriteInfoStruct& written,
                              std::string_view prefix);
    virtual int WriteProperty(CBaseInterpriter& out, const TPropertyInfoRec& record, std::string_view prefix);
    /// Also true where this object or the default one has no such value.
    virtual bool IsDefaultProperty(const TPropertyInfoRec& record, std::string_view prefix);

    // The object in a stream, read or written as the flags say: here only the name of its class.

    virtual int Access(CAdvIOStream* stream, uint32_t flags);
    virtual int AccessHeader(CAdvIOStream* stream, uint32_t flags);
    virtual int AccessData(CAdvIOStream* stream, uint32_t flags);

    TExternalEventHandlers m_ExternalHandlers;
    HOBJ m_ID = -1;

protected:
    /// Makes every `TWeakRef` to this object null. A destructor does it first, before anything can reach it.
    void ExpireWeakRefs() { m_pLife.reset(); }

    /// The address of a property's value in `base`, an instance of this object's class; or null.
    void* GetPropVarPtr(const TPropertyInfoRec& record, std::string_view prefix, void* base) const;

private:
    std::optional<THandlerResult> CallBoundHandler(TEventCode code, const THandlerArgs& args) const;
    const CClassInfo* RequireClassInfo() const;
    const TPropertyInfoRec* RequireProperty(std::string_view name, const char* caller, const char* operation) const;
    void* GetHolder(const TPropertyInfoRec& record);
    void WriteParent(CBaseInterpriter& out, const TPropertyInfoRec& record, const TWriteInfoStruct& written);

    uint32_t m_dwUID = ++g_dwUID;
    XStr m_ObjectIDs = "0"; ///< The live objects are indexed by it: only `SetObjectIDs` may change it.
    std::shared_ptr<void> m_pLife;
};
