/*
 * Checks how a type name leads to an editor control, and who owns that control afterwards. The
 * first tests ask the registry directly, by base kind and name. The later ones go through a
 * CVDECashe, which has an editor made on the first request for a type name and hands out the same
 * one on the next. An editor dies with its cache unless it has been given a parent in the
 * meantime. The mask test fills a registry of its own, so its entries do not mix with the global
 * ones.
 */
#include "Tulle/VisualDataEditors/RegistredVarEditorControls.h"
#include "Tulle/VisualDataEditors/VDECashe.h"
#include "tests/Tulle/VisualDataEditors/VarEditorTest.h"

#include <string>

namespace
{

using Registry = VarEditorTest;

/// The class of the editor that the registry chooses for a registered type, or "none".
std::string EditorFor(const char* typeName)
{
    // A name that the type list does not know gives null here. The lookup then goes on with
    // NoBaseKind, so a mask can still match the bare name.
    const CBaseVariableType* type = g_pTypesList->FindVariableType(typeName);
    const CRegistredVarEditorControlsIntRec* found =
        g_pRegistredVarEditorControls->FindItem(type ? type->GetBaseKind() : NoBaseKind, typeName);
    return found ? found->m_ClassName.c_str() : "none";
}

/// A cache that tells the listener, as the property tree's does.
struct TListeningCache : CVDECashe
{
    using CVDECashe::FindInCashe;

    explicit TListeningCache(CEditorListener* listener)
    {
        // A thunk names a method but no object, so the listener has to be set beside the two
        // handlers.
        m_ValueToEditorHandler = HandlerThunk<&CEditorListener::OnValueToEditor>;
        m_EditorToValueHandler = HandlerThunk<&CEditorListener::OnEditorToValue>;
        m_pHandlerObject = listener;
    }
};

TEST_F(Registry, EachTypeGetsTheEditorOfItsNameOrElseTheFirstOfItsKind)
{
    for (const auto& [type, editor] : {std::pair("XStr", "CEditEditorControl"),
                                       {"CFileName", "CEditEditorControl"},
                                       {"int", "CIntVarEditorControl"},
                                       {"dword", "CIntVarEditorControl"},
                                       {"word", "CIntVarEditorControl"},
                                       {"TInt64", "CIntVarEditorControl"},
                                       {"TEventCode", "CIntVarEditorControl"},
                                       {"bool", "CBoolVarEditorControl"},
                                       {"TPoint2D", "none"}})
        EXPECT_EQ(EditorFor(type), editor) << type;

    CRegistredVarEditorControls& registry = *g_pRegistredVarEditorControls;
    // The name wins over the kind: "bool" gets its own editor even when it is asked for as a
    // String. Without a name the kind alone decides. When neither matches, both the lookup and the
    // creation give null.
    EXPECT_EQ(registry.FindItem(EBaseKind::String, "bool")->m_ClassName, "CBoolVarEditorControl");
    EXPECT_EQ(registry.FindItem(EBaseKind::Int, nullptr)->m_ClassName, "CIntVarEditorControl");
    EXPECT_EQ(registry.FindItem(EBaseKind::Array, "nothing"), nullptr);
    EXPECT_EQ(registry.CreateEditorControl(EBaseKind::Array, "nothing"), nullptr);
}

TEST_F(Registry, AMaskMatchesWholeOrUpToItsFirstSemicolonWhateverTheKind)
{
    CRegistredVarEditorControls registry;
    // Both entries are registered for String while the lookups ask for Int, so a hit can come only
    // from the mask. "file_name;*" answers to the part before the semicolon and to its full text.
    // The star is no wildcard, since "CFileName" finds nothing. A null mask answers to the empty
    // name.
    registry.RegisterVarEditorControl(EBaseKind::String, "Files", "file_name;*");
    registry.RegisterVarEditorControl(EBaseKind::String, "Blank", nullptr);
    for (const auto& [name, editor] :
         {std::pair("file_name", "Files"), {"file_name;*", "Files"}, {"CFileName", "none"}, {"", "Blank"}})
    {
        const CRegistredVarEditorControlsIntRec* found = registry.FindItem(EBaseKind::Int, name);
        EXPECT_EQ(found ? found->m_ClassName.c_str() : std::string("none"), editor) << '"' << name << '"';
    }
}

TEST_F(Registry, TheRegistryMakesAnEditorWithoutAParent)
{
    TControlPtr editor(g_pRegistredVarEditorControls->CreateEditorControl(EBaseKind::Int, "bool"));
    ASSERT_NE(Cast<CUncknownVarEditorControl>(editor.get()), nullptr);
    EXPECT_TRUE(editor->IsClass("CBoolVarEditorControl"));
    EXPECT_EQ(editor->parent, nullptr);
}

TEST_F(Registry, TheCacheKeepsOneEditorForEachTypeNameAndBindsItsOwnersHandlers)
{
    {
        // The inner scope ends the cache's life before the instances are counted below.
        TListeningCache cache(&heard);
        CUncknownVarEditorControl* integer = cache.GetControl("int");
        ASSERT_NE(integer, nullptr);
        EXPECT_TRUE(integer->IsClass("CIntVarEditorControl"));
        EXPECT_EQ(cache.GetControl("int"), integer);
        // By the table above, "int" and "word" share an editor class, yet they get two controls:
        // the cache is keyed by the type name.
        CUncknownVarEditorControl* word = cache.GetControl("word");
        EXPECT_NE(word, integer);
        EXPECT_EQ(cache.Count(), 2);
        EXPECT_EQ(cache.FindInCashe("word")->m_pControl.Get(), word);
        EXPECT_EQ(cache.GetControl("no such type"), nullptr);

        // Without type information the two calls return 0 and -1, but both still reach the owner's
        // handlers, so the listener counts one of each.
        integer->SetBaseTypeInfo(nullptr);
        EXPECT_EQ(integer->ValueToEditor(), 0);
        EXPECT_EQ(integer->EditorToValue(), -1);
        EXPECT_EQ(std::pair(heard.shown, heard.written), std::pair(1, 1));
    }
    EXPECT_EQ(g_pTypesList->FindClassInfo("CIntVarEditorControl")->m_nInstanceCount, 0) << "the cache destroys them";

    // A plain CVDECashe binds no listener, so the count stays at the 1 left by the listening
    // cache.
    CVDECashe silent;
    CUncknownVarEditorControl* quiet = silent.GetControl("int");
    quiet->SetBaseTypeInfo(nullptr);
    quiet->ValueToEditor();
    EXPECT_EQ(heard.shown, 1);
}

TEST_F(Registry, ANameThatNoTypeBearsIsServedOnlyThroughAMask)
{
    // No type is called "mystery", so there is no kind to fall back on and the mask has to find
    // the editor.
    g_pRegistredVarEditorControls->RegisterVarEditorControl(EBaseKind::String, "CEditEditorControl", "mystery");
    CVDECashe cache;
    CUncknownVarEditorControl* editor = cache.GetControl("mystery");
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->IsClass("CEditEditorControl"));
}

TEST_F(Registry, AnEditorThatHasAParentGoesWithItAndNotWithTheCache)
{
    CBaseControl* tree = Make<CBaseControl>();
    // Declared outside the scope so that it outlives the cache and can tell whether the editor did
    // too.
    TControlWatch kept(nullptr);
    {
        CVDECashe cache;
        CUncknownVarEditorControl* editor = cache.GetControl("XStr");
        ASSERT_NE(editor, nullptr);
        // From here the parent owns the editor: the end of the cache leaves it alone, and
        // destroying the tree takes it along.
        editor->SetParent(tree);
        kept = TControlWatch(editor);
    }
    EXPECT_FALSE(kept.Lost());
    g_pGUIManager->DestroyControl(tree);
    EXPECT_TRUE(kept.Lost());
}

} // namespace
