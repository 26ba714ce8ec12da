// The toolkit's texts: an object's block, a property's value, and declarations of types.

#include "Tulle/PropSystem/Interpriter.h"
#include "Tulle/PropSystem/ObjWithProps.h"
#include "Tulle/PropSystem/ObjectState.h"
#include "Tulle/PropSystem/Reflection.h"
#include "Tulle/PropSystem/Types/TypesList.h"
#include "Tulle/RendererWrapper/Font.h"
#include "Tulle/RendererWrapper/Image.h"
#include "cl/Tulle/GameTypes.h"
#include "cl/Tulle/TulleHost.h"
#include "shared/xmath/BBox.h"
#include "tests/fuzz/Game.h"

namespace fuzz
{
namespace
{

/// Has a property of every sort.
class CSample : public CObjWithProps
{
    REFLECTED_CLASS(CSample, CObjWithProps);

    bool visible = false;
    XStr text;
    TRect2D rect;
    TStdAlign align;
    XBBox box;
    CTulleFont font;
    // Both pointers start as null because the object is written out even when the input sets
    // neither.
    CImage* image = nullptr;
    CSample* parent = nullptr;
};

// These are the names an input uses, with a dot before a part: "box.min.x 1.5" sets one coordinate
// of the box. The class has to be registered before ReadObject makes use of them.
void CSample::Register()
{
    RegisterClass<CSample>()
        .Property<&Self::visible>("visible")
        .Property<&Self::text>("text")
        .Property<&Self::rect>("rect")
        .Property<&Self::align>("align")
        .Property<&Self::box>("box")
        .Property<&Self::font>("font")
        .Property<&Self::image>("image")
        .Property<&Self::parent>("parent", EProperty::NotInTree);
}

// Takes the input in two ways on one object: as a whole block, and then, if it has an equals sign,
// as a single property with its value. The object is written out at the end in whatever state the
// two have left it.
void ReadObject(std::string_view input)
{
    CSample object;
    CBaseInterpriter in;
    in.SetText(input);
    TReadInfoStruct read;
    read.AddHelper(&object);
    object.ReadState(in, read);
    // The descriptions are dropped; they are made because their making is part of what is tried.
    for (const TInterpriterMessage& message : in.m_Messages)
        message.Describe();

    // Only the first equals sign divides: "font.color=0x80FFFFFF" gives the name "font.color" and
    // the value "0x80FFFFFF", and further signs stay in the value.
    if (const size_t equals = input.find('='); equals != input.npos)
    {
        XStr value(input.substr(equals + 1));
        object.SetPropertyValue(input.substr(0, equals), value);
        // Reads the property back into the same string, even if setting it did not succeed.
        object.GetPropertyValue(input.substr(0, equals), value);
    }

    CBaseInterpriter out;
    TWriteInfoStruct written;
    object.WriteState(out, written);
}

/// Declared types last as long as the toolkit does, so it is started afresh.
void DeclareTypes(CGame& game, std::string_view input)
{
    game.WriteFile("types.txt", input);
    CBaseInterpriter().AddBaseTypesFromFile("types.txt");
    Finalize_Tulle();
    Initialize_Tulle();
}

void RunObject(CGame& game, std::string_view input)
{
    // Any input that begins with these four letters is taken as declarations and never reaches
    // ReadObject.
    if (input.starts_with("type"))
        return DeclareTypes(game, input);
    // CSample is looked for on each input and not registered just once, because a restart of the
    // toolkit or the game takes it away with the other types.
    if (!g_pTypesList->FindVariableType("CSample"))
        CSample::Register();
    ReadObject(input);
}

/// Type declarations only, and after them each declared type used on a value of its own.
void RunTypes(CGame& game, std::string_view input)
{
    game.WriteFile("types.txt", input);
    CBaseInterpriter().AddBaseTypesFromFile("types.txt");
    // Only these names are tried, so a type that the input declares under another name is read but
    // not used.
    for (const char* name : {"TByte", "TSide", "TEdges", "TFlags"})
    {
        CBaseVariableType* type = g_pTypesList->FindVariableType(name);
        if (!type)
            continue;
        void* value = nullptr;
        // The new value is turned to text before anything is stored in it, so its initial state is
        // tried too. Both strings then go to each type, although "right" is a name from TSide and
        // "top, bottom" are names from TEdges.
        type->AllocateVariable(value);
        XStr text;
        type->ValueToString(value, text);
        (void)type->StringToValue("right", value);
        (void)type->StringToValue("top, bottom", value);
        type->ValueToString(value, text);
        // The type that made the value also frees it, and must do so before Finalize_Tulle ends
        // the types.
        type->FreeVariable(value);
    }
    Finalize_Tulle();
    Initialize_Tulle();
}

// Between them the two seeds declare all four names that RunTypes looks for.
TSeeds MakeTypesSeeds(CGame&)
{
    return {
        "type { TByte = _int [1, unsigned]; TSide = _enum { left = 9; middle, right = 5 }\n"
        "TEdges = _set [2] { top = 0, bottom = 9 } }",
        "type\r\n{\r\n\tTFlags = _set [4] { a = 0, b = 31 }\r\n\tTSide = _enum { left, right }\r\n}\r\n",
    };
}

// Covers each way through RunObject: a block in braces, single properties with an equals sign, and
// declarations that start with "type".
TSeeds MakeObjectSeeds(CGame&)
{
    return {
        "{\r\n\tvisible true\r\n\ttext \"a } b\"\r\n\trect.left -20\r\n\tbox.min.x 1.5\r\n\talign.horz center\r\n"
        "\talign.flags keep_aspect, scale_if_larger\r\n\tfont.name \"small\"\r\n\tfont.color 0xFF00FF00\r\n"
        "\timage.size.x 4 // none\r\n\tparent_ptr 0x10\r\n\tparent_index 0\r\n}\r\n",
        "align.flags=keep_aspect, scale_if_smaller",
        "font.font_scale.x=-1.5",
        "font.color=0x80FFFFFF",
        "type { TByte = _int [1, unsigned]; TSide = _enum { left = 9; middle, right = 5 }\n"
        "TEdges = _set [2] { top = 0, bottom = 9 } }",
    };
}

} // namespace

constexpr TTarget ObjectTarget{"object", RunObject, MakeObjectSeeds, 10000};
constexpr TTarget TypesTarget{"types", RunTypes, MakeTypesSeeds, 10000};

} // namespace fuzz
