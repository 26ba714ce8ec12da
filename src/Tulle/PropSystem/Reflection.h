#pragma once

// How a class describes itself. Its declaration opens with `REFLECTED_CLASS(CImageButton, CButton);`, a header names
// its own types beside them (`TYPE_NAME(TLook, "TLook")`), and then:
//
//     void CImageButton::Register()
//     {
//         RegisterEnum<TLook>({{"flat", TLook::Flat}, {"raised", TLook::Raised}});
//         RegisterClass<CImageButton>(Palette::Additional, ClassFlag::Control)
//             .Property<&Self::look, &Self::SetLook>("look")
//             .Property<&Self::im_default>("im_default")
//             .Property<&Self::title, &Self::SetTitle>("title", EProperty::NotInTree)
//             .Property<&Self::tint>("tint", "TColor32")
//             .Event<EV_THIS_CONTROL_MOUSE_CLICK>("OnMouseClick")
//             .Handler<EV_THIS_CONTROL_MOUSE_CLICK, &Self::ThisControlMouseClick>();
//     }
//
// A type text is given only where the field's C++ type does not name the registered type (`TColor32` is a `uint32_t`).
// Start-up calls each `Register` in turn, parents first. Types are found by name when they are used, so a property
// may name one that comes later. Without a registry nothing is registered.

#include "Tulle/EventSystem/EventTable.h"
#include "Tulle/PropSystem/ClassInfo.h"
#include "Tulle/PropSystem/TypeName.h"
#include "Tulle/PropSystem/Types/VariableType.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <type_traits>
#include <typeinfo>

/// The pages of the form editor's palette.
namespace Palette
{
constexpr const char* None = nullptr;
constexpr const char* Standart = "Standart";
constexpr const char* Additional = "Additional";
constexpr const char* Dialogs = "Dialogs";
constexpr const char* Forms = "Forms";
constexpr const char* VisualDataEditors = "Visual Data Editors";
} // namespace Palette

namespace ClassFlag
{
constexpr uint32_t Control = 0x2;
constexpr uint32_t Special = 0x4;
constexpr uint32_t Internal = 0x8;
} // namespace ClassFlag

/// Whether a structure's registration reports a name in use first. A later type hides an earlier one either way.
enum class ETypeName
{
    Checked,
    Unchecked,
};

namespace reflection
{

/// Where a registration was asked for: its problems are reported from there.
struct TSource
{
    const char* m_pFile = __builtin_FILE();
    int m_nLine = __builtin_LINE();
};

/// Each adds a type to the registry; null when it cannot.
CClassInfo* AddStruct(const char* name, int size, ETypeName check, TSource source);
/// A structure that counts as its parent structure in the class tests; refused when the parent is not a registered
/// structure.
CClassInfo* AddStruct(const char* name, int size, const char* parentName, CClassInfo::CastFn castToParent,
                      TSource source);
CClassInfo* AddClass(const char* name, int size, const char* parentName, CClassInfo::CastFn castToParent,
                     TSource source);
CBaseVariableType* AddPlainType(EBaseKind kind, const char* name, int size);
void AddMember(CBaseVariableType* enumOrSet, const char* name, int32_t value);

/// The class of a pointer to a member: the class that declares the member.
template <class MemberPointer>
struct TMemberOwner;

template <class Member, class Owner>
struct TMemberOwner<Member Owner::*>
{
    using Type = Owner;
};

/// Defines `Offers<Member><T>()`, whether `T` or one of its parents offers a `Member` that can be named from here, and
/// `Overrides<Member><T>()`, whether the `Member` that `T` has is declared by a class whose parent offers one. A
/// declaring class that lacks a `REFLECTED_CLASS` of its own, whose parent cannot be told, counts as overriding; so
/// does a class below one that offers the name where a private or overloaded declaration hides it.
#define REFLECTION_OVERRIDE_TRAITS(Member)                                                                             \
    template <class T>                                                                                                 \
    constexpr bool Offers##Member()                                                                                    \
    {                                                                                                                  \
        if constexpr (requires { &T::Member; })                                                                        \
            return true;                                                                                               \
        else if constexpr (requires { typename T::Super; })                                                            \
            return Offers##Member<typename T::Super>();                                                                \
        else                                                                                                           \
            return false;                                                                                              \
    }                                                                                                                  \
    template <class T>                                                                                                 \
    constexpr bool Overrides##Member()                                                                                 \
    {                                                                                                                  \
        if constexpr (requires { &T::Member; })                                                                        \
        {                                                                                                              \
            using Declarer = typename TMemberOwner<decltype(&T::Member)>::Type;                                        \
            if constexpr (requires {                                                                                   \
                              typename Declarer::Self;                                                                 \
                              requires std::is_same_v<typename Declarer::Self, Declarer>;                              \
                          })                                                                                           \
                return Offers##Member<typename Declarer::Super>();                                                     \
            else                                                                                                       \
                return true;                                                                                           \
        }                                                                                                              \
        else                                                                                                           \
            return Offers##Member<typename T::Super>();                                                                \
    }

REFLECTION_OVERRIDE_TRAITS(ParentMoved)
REFLECTION_OVERRIDE_TRAITS(SetWindowPosition)
REFLECTION_OVERRIDE_TRAITS(SetWindowSize)
REFLECTION_OVERRIDE_TRAITS(WindowPositionChanging)
REFLECTION_OVERRIDE_TRAITS(WindowPositionChanged)
REFLECTION_OVERRIDE_TRAITS(GetWindowClientRect)
REFLECTION_OVERRIDE_TRAITS(DrawToSurface)
REFLECTION_OVERRIDE_TRAITS(DrawWindowBorder)
REFLECTION_OVERRIDE_TRAITS(DrawWindowHeader)
REFLECTION_OVERRIDE_TRAITS(DrawWindowContext)
REFLECTION_OVERRIDE_TRAITS(DrawWindowChildWindows)
REFLECTION_OVERRIDE_TRAITS(ChildrenToVisit)
REFLECTION_OVERRIDE_TRAITS(Think)
REFLECTION_OVERRIDE_TRAITS(MegaThink)
#undef REFLECTION_OVERRIDE_TRAITS

/// Whether a control of class `T` hears `ParentMoved`.
template <class T>
constexpr bool HearsParentMoved()
{
    return OverridesParentMoved<T>();
}

/// Whether a control of class `T` is placed as the base control is: no class below the base overrides the calls that
/// move and size it, nor the news around a move. Such a control, moved and sized to where it stands, hears nothing and
/// changes nothing.
template <class T>
constexpr bool PlacesPlainly()
{
    return !OverridesSetWindowPosition<T>() && !OverridesSetWindowSize<T>() && !OverridesWindowPositionChanging<T>() &&
           !OverridesWindowPositionChanged<T>();
}

/// Whether a frame's walks over the children of a control of class `T` reach every child, as the base control's do.
template <class T>
constexpr bool VisitsEveryChild()
{
    return !OverridesChildrenToVisit<T>();
}

/// Whether a control of class `T` takes its own frame step, after its children's, from the base control.
template <class T>
constexpr bool ThinksPlainly()
{
    return !OverridesThink<T>();
}

/// Whether a control of class `T` has its children think, and then itself, as the base control does.
template <class T>
constexpr bool WalksPlainly()
{
    return !OverridesMegaThink<T>();
}

/// Whether a class declares `TRestsUnderHiddenParent` as itself: its own frame step, `Think` or `MegaThink`, only
/// keeps up what the control shows, or says with `KeepAwake` when it has more to do.
template <class C>
constexpr bool MarksStepRestful()
{
    if constexpr (requires { typename C::TRestsUnderHiddenParent; })
        return std::is_same_v<typename C::TRestsUnderHiddenParent, C>;
    else
        return false;
}

/// Whether the frame step of a control of class `T` may be left out while the control lies under a hidden parent whose
/// subtree did not change: every class from `T` up to the base control that declares `Think` or `MegaThink` marks it
/// so.
template <class T>
constexpr bool RestsUnderHiddenParent()
{
    if constexpr (!requires {
                      &T::Think;
                      &T::MegaThink;
                  })
        return false;
    else if constexpr (!requires { typename T::Super; })
        return false;
    else if constexpr (!requires {
                           &T::Super::Think;
                           &T::Super::MegaThink;
                       })
        return true; // the base control, which declares both
    else
    {
        using Super = typename T::Super;
        constexpr bool ownThink = !std::is_same_v<typename TMemberOwner<decltype(&T::Think)>::Type,
                                                  typename TMemberOwner<decltype(&Super::Think)>::Type>;
        constexpr bool ownWalk = !std::is_same_v<typename TMemberOwner<decltype(&T::MegaThink)>::Type,
                                                 typename TMemberOwner<decltype(&Super::MegaThink)>::Type>;
        // The class that declares the step, which may be one between the two without a registration of its own.
        constexpr bool marked = (!ownThink || MarksStepRestful<typename TMemberOwner<decltype(&T::Think)>::Type>()) &&
                                (!ownWalk || MarksStepRestful<typename TMemberOwner<decltype(&T::MegaThink)>::Type>());
        if constexpr (!marked)
            return false;
        else
            return RestsUnderHiddenParent<Super>();
    }
}

/// Which painting steps of the base control a control of class `T` replaces.
template <class T>
constexpr TPaintOverrides PaintOverridesOf()
{
    return {.clientRect = OverridesGetWindowClientRect<T>(),
            .painting = OverridesDrawToSurface<T>(),
            .border = OverridesDrawWindowBorder<T>(),
            .header = OverridesDrawWindowHeader<T>(),
            .content = OverridesDrawWindowContext<T>(),
            .children = OverridesDrawWindowChildWindows<T>()};
}

/// The way from a field to its value, through pointers and owners.
template <class T>
struct TField
{
    using Value = T;
    static constexpr int PtrLevel = 0;
    static void* Follow(T& field) { return std::addressof(field); }
};

template <class T>
struct TField<T*>
{
    using Value = typename TField<T>::Value;
    static constexpr int PtrLevel = TField<T>::PtrLevel + 1;
    static void* Follow(T* field)
    {
        if constexpr (PtrLevel == 1)
            return field;
        else
            return field ? TField<T>::Follow(*field) : nullptr;
    }
};

/// An untyped pointer is followed only to a live `CObjWithProps`.
template <>
struct TField<void*>
{
    using Value = CObjWithProps;
    static constexpr int PtrLevel = 1;
    static void* Follow(void* field);
};

template <class T, class Deleter>
struct TField<std::unique_ptr<T, Deleter>> : TField<T*>
{
    static void* Follow(const std::unique_ptr<T, Deleter>& field) { return TField<T*>::Follow(field.get()); }
};

template <class T>
struct TField<TWeakRef<T>> : TField<T*>
{
};

template <class T>
constexpr TxDescMgrStruct FactoryOf{
    [](int) -> void* {
        if constexpr (std::is_default_constructible_v<T>)
            return new (g_pClassInfo<T> ? g_pClassInfo<T>->m_eInstanceTag : EMemoryTag::Toolkit) T();
        else
            return nullptr;
    },
    []([[maybe_unused]] void* object) {
        if constexpr (std::is_base_of_v<CObjWithProps, T>)
            return static_cast<T*>(object)->InitInstance();
        else
            return 0;
    },
    [](void* object) { delete static_cast<T*>(object); },
};

template <class E>
struct TMember
{
    const char* m_pName;
    E m_Value;
};

template <class E>
void AddNamedValues(EBaseKind kind, const char* name, std::initializer_list<TMember<E>> members)
{
    static_assert(sizeof(E) <= sizeof(int32_t));
    CBaseVariableType* type = AddPlainType(kind, name, sizeof(E));
    for (const TMember<E>& member : members)
        AddMember(type, member.m_pName, static_cast<int32_t>(member.m_Value));
}

} // namespace reflection

/// Fills the description of `T`. After a registration that was refused it does nothing. No name is copied.
template <class T>
class TClassBuilder
{
public:
    explicit TClassBuilder(CClassInfo* info) : m_pInfo(info)
    {
        if (!info)
            return;
        info->m_MgrDesc = reflection::FactoryOf<T>;
        info->Publish(g_pClassInfo<T>);
    }

    /// `Member` is a field, or a method or function of the object that returns a reference to one: a value, or a
    /// pointer, owner or weak reference for a type text with a "*". A `Setter`, a method or function too, takes over
    /// every assignment. It is given the new value or, if it wants a `const char*`, the text, and returns a code or
    /// nothing.
    template <auto Member, auto Setter = nullptr>
    TClassBuilder& Property(const char* name, const char* typeText, TPropertyFlags flags = {})
    {
        if (m_pInfo)
        {
            m_pInfo->RegisterProperty({.m_pName = name,
                                       .m_TypeText = typeText,
                                       .m_dwFlags = flags,
                                       .m_Field = AccessTo<Member>(),
                                       .m_pfnSetter = SetterOf<Member, Setter>()});
        }
        return *this;
    }

    /// A property that reads its own value from a script: `Reader` is a method or function of the object that takes
    /// the reader and returns a code. What it reads stands; the scratch value that the property system passes is not
    /// written.
    template <auto Member, auto Reader>
    TClassBuilder& ScriptedProperty(const char* name, const char* typeText, TPropertyFlags flags = {})
    {
        if (m_pInfo)
        {
            m_pInfo->RegisterProperty({.m_pName = name,
                                       .m_TypeText = typeText,
                                       .m_dwFlags = flags,
                                       .m_Field = AccessTo<Member>(),
                                       .m_pfnReader = ReadWith<Reader>});
        }
        return *this;
    }

    template <auto Member, auto Reader>
    TClassBuilder& ScriptedProperty(const char* name, TPropertyFlags flags = {})
    {
        return ScriptedProperty<Member, Reader>(name, TypeTextOf<FieldType<Member>>().c_str(), flags);
    }

    /// The same for a field whose C++ type names its registered type (`TypeName.h`).
    template <auto Member, auto Setter = nullptr>
    TClassBuilder& Property(const char* name, TPropertyFlags flags = {})
    {
        return Property<Member, Setter>(name, TypeTextOf<FieldType<Member>>().c_str(), flags);
    }

    /// Offers an event to the form editor under a handler name, declared as the code's shape says or as given.
    template <TEventCode Code>
    TClassBuilder& Event(const char* handlerName)
    {
        using Shape = typename TEventInfo<Code>::Shape;
        static_assert(!std::is_same_v<Shape, shape::Unbound>, "nothing can be bound to the event");
        return Event<Code>(handlerName, Shape::Prototype);
    }

    template <TEventCode Code>
    TClassBuilder& Event(const char* handlerName, const THandlerPrototype& prototype)
    {
        if (m_pInfo)
            m_pInfo->m_HandlersInfo.push_back({prototype, Code, TEventInfo<Code>::Name, handlerName});
        return *this;
    }

    /// Lets the class, and those derived from it, answer an event with a method that takes the code's event.
    template <TEventCode Code, auto Method>
    TClassBuilder& Handler()
    {
        static_assert(IsMethodOf<T>(Method), "the handler is not the class's");
        static_assert(HandlesEvent<Code>(Method), "the handler wants what the event does not carry");
        if (m_pInfo)
            m_pInfo->RegisterHandler(Code, HandlerThunk<Method>);
        return *this;
    }

private:
    /// The registered name of a field's value type, with a "*" for each pointer or owner on the way to it.
    template <class Field>
    static XStr TypeTextOf()
    {
        using Access = reflection::TField<Field>;
        constexpr const char* name = TypeName<typename Access::Value>;
        static_assert(name, "the field's C++ type names no registered type: give the type text");
        XStr text = name;
        for (int level = 0; level < Access::PtrLevel; ++level)
            text.Add('*');
        return text;
    }

    template <auto Member>
    using FieldType = std::remove_reference_t<std::invoke_result_t<decltype(Member), T&>>;

    template <auto Member>
    static FieldType<Member>& FieldIn(void* holder)
    {
        return std::invoke(Member, *static_cast<T*>(holder));
    }

    template <auto Member>
    static TFieldAccess AccessTo()
    {
        using Field = reflection::TField<FieldType<Member>>;
        return {.m_pfnGetValue = [](void* holder) { return Field::Follow(FieldIn<Member>(holder)); },
                .m_nSize = sizeof(FieldType<Member>),
                .m_nPtrLevel = Field::PtrLevel,
                .m_bFloat = std::is_same_v<typename Field::Value, float>,
                .m_ppClass = &g_pClassInfo<typename Field::Value>};
    }

    template <auto Member, auto Setter>
    static TPropertyTextFn SetterOf()
    {
        if constexpr (std::is_null_pointer_v<decltype(Setter)>)
            return nullptr;
        else if constexpr (std::is_invocable_v<decltype(Setter), T&, FieldType<Member>&>)
            return SetValue<Member, Setter>;
        else
            return [](void* holder, const TPropertyInfoRec*, XStr& text) { return Call<Setter>(holder, text.c_str()); };
    }

    template <auto Member, auto Setter>
    static int SetValue(void* holder, const TPropertyInfoRec* record, XStr& text)
    {
        static_assert(reflection::TField<FieldType<Member>>::PtrLevel == 0, "a pointer has no text form");
        const CBaseVariableType* type = record->FindType();
        if (!type)
            return -1;

        FieldType<Member> value = FieldIn<Member>(holder); // A set's text may add to what is there.
        if (const int result = type->StringToValue(text, &value))
            return result;
        return Call<Setter>(holder, value);
    }

    template <auto Setter, class Argument>
    static int Call(void* holder, Argument&& argument)
    {
        return ResultOrZero([&] { return std::invoke(Setter, *static_cast<T*>(holder), argument); });
    }

    template <auto Reader>
    static int ReadWith(void* holder, const TPropertyInfoRec* record, CBaseInterpriter* in, void*)
    {
        if (!holder || !record || !in)
            return -1;
        return ResultOrZero([&] { return std::invoke(Reader, *static_cast<T*>(holder), *in); });
    }

    CClassInfo* m_pInfo;
};

/// A missing parent refuses the class; a name in use is reported, and the new class hides the old. Both are reported
/// from the source of the class's `Register`.
template <class T>
TClassBuilder<T> RegisterClass(const char* category = Palette::None, uint32_t flags = 0,
                               reflection::TSource source = {})
{
    static_assert(std::is_same_v<typename T::Self, T>, "the class lacks its REFLECTED_CLASS");
    using Parent = typename T::Super;

    const char* parentName = nullptr;
    if constexpr (!std::is_same_v<Parent, CReflected>)
        parentName = Parent::ClassName;
    const auto castToParent = [](void* object) -> void* { return static_cast<Parent*>(static_cast<T*>(object)); };

    CClassInfo* info = reflection::AddClass(T::ClassName, sizeof(T), parentName, castToParent, source);
    if (info)
    {
        info->m_pCategory = category;
        info->m_dwClassFlags = flags;
        info->m_bHearsParentMoved = reflection::HearsParentMoved<T>();
        info->m_bPlacesPlainly = reflection::PlacesPlainly<T>();
        info->m_PaintOverrides = reflection::PaintOverridesOf<T>();
        info->m_bVisitsEveryChild = reflection::VisitsEveryChild<T>();
        info->m_bThinksPlainly = reflection::ThinksPlainly<T>();
        info->m_bWalksPlainly = reflection::WalksPlainly<T>();
        info->m_bRestsUnderHiddenParent = reflection::RestsUnderHiddenParent<T>();
        info->m_pInstanceType = &typeid(T);
    }
    return TClassBuilder<T>(info);
}

/// These take the type's name from `TypeName`.
template <class T>
TClassBuilder<T> RegisterStruct(ETypeName check = ETypeName::Checked, reflection::TSource source = {})
{
    static_assert(TypeName<T>, "the structure has no TYPE_NAME");
    return TClassBuilder<T>(reflection::AddStruct(TypeName<T>, sizeof(T), check, source));
}

template <class E>
void RegisterEnum(std::initializer_list<reflection::TMember<E>> members)
{
    static_assert(TypeName<E>, "the enumeration has no TYPE_NAME");
    reflection::AddNamedValues(EBaseKind::Enum, TypeName<E>, members);
}

template <class E>
void RegisterSet(std::initializer_list<reflection::TMember<E>> members)
{
    static_assert(TypeName<TFlags<E>>, "the set has no TYPE_NAME");
    reflection::AddNamedValues(EBaseKind::Set, TypeName<TFlags<E>>, members);
}

/// A structure needs nothing in its declaration.
template <class T>
TClassBuilder<T> RegisterStruct(const char* name, ETypeName check = ETypeName::Checked, reflection::TSource source = {})
{
    return TClassBuilder<T>(reflection::AddStruct(name, sizeof(T), check, source));
}

/// A structure derived from the registered structure `Parent`, under the names given.
template <class T, class Parent>
TClassBuilder<T> RegisterStruct(const char* name, const char* parentName, reflection::TSource source = {})
{
    static_assert(std::is_base_of_v<Parent, T>);
    const auto castToParent = [](void* object) -> void* { return static_cast<Parent*>(static_cast<T*>(object)); };
    return TClassBuilder<T>(reflection::AddStruct(name, sizeof(T), parentName, castToParent, source));
}

template <class E>
void RegisterEnum(const char* name, std::initializer_list<reflection::TMember<E>> members)
{
    reflection::AddNamedValues(EBaseKind::Enum, name, members);
}

/// The type of a `TFlags<E>`.
template <class E>
void RegisterSet(const char* name, std::initializer_list<reflection::TMember<E>> members)
{
    reflection::AddNamedValues(EBaseKind::Set, name, members);
}

template <class Int>
void RegisterInteger(const char* name)
{
    reflection::AddPlainType(EBaseKind::Int, name, sizeof(Int));
}
