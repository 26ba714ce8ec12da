/*
 * Checks the toolkit as the engine hosts it: start-up and shut-down, tagged memory, printed
 * output, files and streams, scripts, images, strings and the clock. The cases reach it mostly
 * through the globals that start-up fills, such as g_GUIImports, g_GUIExports and g_pTypesList,
 * and read the outcome from return codes and from the engine's output, files and memory counts.
 * Those globals are shared, so a case that takes one away puts it back before it relies on the
 * toolkit again. File cases write their own input first, and several end by checking that nothing
 * is left open.
 */
#include "Tulle/GUIShared/AdvIOStream.h"
#include "Tulle/GUIShared/TextSource.h"
#include "Tulle/PropSystem/ClassInfo.h"
#include "Tulle/PropSystem/Interpriter.h"
#include "Tulle/PropSystem/ObjectsList.h"
#include "Tulle/PropSystem/Types/TypesList.h"
#include "Tulle/PropSystem/Types/TypesStorage.h"
#include "Tulle/RendererWrapper/FontsCash.h"
#include "Tulle/RendererWrapper/ImageInfo.h"
#include "Tulle/RendererWrapper/ImagesList.h"
#include "Tulle/RendererWrapper/MousePointerEx.h"
#include "Tulle/Sys/Exports.h"
#include "cl/Tulle/GameTypes.h"
#include "cl/Tulle/TulleServices.h"
#include "shared/system/Memory.h"
#include "tests/support/FailingFileSystem.h"
#include "tests/support/ToolkitTest.h"

#include <cstdio>
#include <map>

using namespace std::literals;
using TulleHost = ToolkitTest;

namespace
{

/// Serves tagged allocations from the ordinary heap, as the tests' `operator delete` expects, and notes the tag of
/// each block that it hands out.
class CTagRecorder
{
public:
    // Keeps the present heap so that the destructor can put it back. The tags of an earlier
    // recorder are cleared here and not in the destructor, so they can still be read after a
    // recorder is gone.
    CTagRecorder() : m_Saved(g_TaggedHeap)
    {
        m_Tags.clear();
        g_TaggedHeap = {Allocate, AllocateAt};
    }
    ~CTagRecorder() { g_TaggedHeap = m_Saved; }
    // A copy would put the saved heap back when it is destroyed, while the first recorder is still
    // meant to be in force.
    CTagRecorder(const CTagRecorder&) = delete;
    CTagRecorder& operator=(const CTagRecorder&) = delete;

    // Static because the heap's entries are plain functions without an object to write to;
    // recorders therefore share this one map.
    static inline std::map<const void*, EMemoryTag> m_Tags;

private:
    static void* Allocate(size_t size, EMemoryTag tag)
    {
        void* block = ::operator new(size);
        // Assignment replaces the tag of an earlier block that had the same address, so a reused
        // address shows its latest tag.
        m_Tags[block] = tag;
        return block;
    }
    static void* AllocateAt(size_t size, EMemoryTag tag, const char*, int) { return Allocate(size, tag); }

    CTaggedHeap m_Saved;
};

} // namespace

TEST_F(TulleHost, StartsOnceAndCanStartAgain)
{
    const std::vector<std::string>& lines = engine.output.m_Lines;
    const auto summary = std::ranges::find_if(lines, [](const std::string& line) {
        return line.starts_with("Tulle System Initialized in ") && line.ends_with(" seconds");
    });
    // Guards the indexing below: there must be a line before the summary for summary[-1] and four
    // after it for summary[4]. A failed search gives end(), whose distance of 0 fails the check as
    // well.
    ASSERT_TRUE(summary > lines.begin() && lines.end() - summary >= 5);
    EXPECT_EQ(summary[-1], "");
    EXPECT_EQ(summary[1], "Status");
    EXPECT_EQ(summary[2], "0 Objects Created"); // Types and classes are no objects.
    EXPECT_TRUE(summary[3].ends_with(" Types Registred")) << summary[3];
    EXPECT_EQ(summary[4], "");
    const CxFont* font = Wrapper().GetDefaultFont().GetFont();
    ASSERT_TRUE(font && font->Loaded());
    // The \r\n counts as one break and the break at the end opens no third row, so two rows of 13
    // give a height of 26.
    EXPECT_EQ(Wrapper().GetTextSize(nullptr, "two\r\nlines\n"), TPoint2D(0, 2 * 13));
    EXPECT_EQ(Get_TulleExports()->pFontsCash->FindByName("small"), font);
    EXPECT_EQ(engine.files.GetOpenCount(), 0u);

    Finalize_Tulle();
    // The second call finds nothing left to shut down and must do no harm.
    Finalize_Tulle();
    EXPECT_EQ(g_pRendererWrapper, nullptr);
    EXPECT_EQ(engine.draw2D.FindTexture("textures/GUI/sys_bt_close"), NoHandle);

    // The address is only compared, never used as a window. It is set before the start because the
    // mouse pointer takes its window handle during start-up.
    void* const window = &engine;
    gm->SYS_GetWindowInfo()->m_hWindow = window;
    Initialize_Tulle();
    EXPECT_TRUE(Wrapper().GetDefaultFont().GetFont()->Loaded());
    EXPECT_EQ(Wrapper().GetMousePointer()->GetWindowHandle(), window);
}

TEST_F(TulleHost, StartUpGivesTheToolkitTheGamesServices)
{
    // The limit is 1024 * 1024 = 1048576 bytes. Only the end of the text is compared, since the
    // amount in use comes before it and may vary.
    EXPECT_TRUE(std::string_view(im->GetTagUsage(EMemoryTag::Toolkit)).ends_with(" of 1048576 (TULLE tag)"))
        << im->GetTagUsage(EMemoryTag::Toolkit);
    const TGUIImports& imports = *Get_TulleImports();
    EXPECT_STREQ(imports.DeskTopClassName, "CSkarnDeskTop");
    EXPECT_STREQ(imports.DefaultFontName, "small");
    EXPECT_FALSE(imports.bDisableGUI);
    EXPECT_TRUE(imports.bDefaultCursorFirst);
    ASSERT_NE(imports.pRendererWrapper, nullptr);
    EXPECT_EQ(g_pRendererWrapper, imports.pRendererWrapper.get());
    ASSERT_NE(imports.pFileSystem, nullptr);
    ASSERT_NE(imports.pTimer, nullptr);
    for (const bool entry :
         {imports.ReCreateImage != nullptr, imports.CreateImage != nullptr, imports.CreatexFont != nullptr,
          imports.CreateRendererWrapper != nullptr, imports.Assert != nullptr})
        EXPECT_TRUE(entry);

    // The log entry writes its text as it stands, as the console print does.
    ASSERT_NE(imports.Log, nullptr);
    // The percent sign arrives inside an argument. If the finished text were used as a format
    // again, %d would be read as a conversion with no value behind it.
    imports.Log("%s", PackFormatArgs("100%d"));
    ASSERT_FALSE(engine.output.m_Log.empty());
    EXPECT_EQ(engine.output.m_Log.back(), "100%d");
}

TEST_F(TulleHost, ToolkitMemoryIsTheEnginesUnderTheTagNamed)
{
    // The tag number is matched by %*d, which stores nothing and is not counted, so a full match
    // returns 2.
    const auto usage = [](EMemoryTag tag) {
        unsigned bytes = 0, blocks = 0;
        EXPECT_EQ(std::sscanf(im->GetTagUsage(tag), "tag %*d: %u bytes in %u blocks", &bytes, &blocks), 2);
        return std::pair(bytes, blocks);
    };
    // Start-up already holds memory, so the counts before the call serve as the base. The 24 bytes
    // then show as exactly 24 more in one more block, and the Toolkit tag does not move.
    const auto [bytes, blocks] = usage(EMemoryTag::Client);
    const std::pair toolkit = usage(EMemoryTag::Toolkit);
    void* memory = Tulle_Allocate(24, EMemoryTag::Client);
    ASSERT_NE(memory, nullptr);
    EXPECT_EQ(usage(EMemoryTag::Client), std::pair(bytes + 24, blocks + 1));
    EXPECT_EQ(usage(EMemoryTag::Toolkit), toolkit);
    // No tag is passed here, yet the Client counts fall back to where they began, so the block's
    // tag is found from the block itself.
    Tulle_Free(memory);
    EXPECT_EQ(usage(EMemoryTag::Client), std::pair(bytes, blocks));
}

TEST_F(TulleHost, StartUpMakesOnlyWhatIsMissing)
{
    // Has to be a copy: Get_TulleExports returns the address of g_GUIExports itself, and a
    // reference would be compared with itself.
    const TGUIExports first = g_GUIExports;
    const CObjectsList* objects = g_pObjectsList.get();
    ASSERT_NE(objects, nullptr);
    EXPECT_EQ(first.pObjectsList, objects);
    EXPECT_EQ(first.pTypesList, g_pTypesList.get());
    EXPECT_EQ(first.pTypesStorage, &m_TypesStorage);

    const int types = g_pTypesList->Count();
    const TGUIExports* again = Get_TulleExports();
    EXPECT_EQ(again, &g_GUIExports);
    EXPECT_EQ(std::tuple(again->pObjectsList, again->pTypesList, again->pFontsCash, again->pClipBoard),
              std::tuple(first.pObjectsList, first.pTypesList, first.pFontsCash, first.pClipBoard));
    EXPECT_EQ(again->pManager, first.pManager);
    EXPECT_NE(first.pManager, nullptr);
    // An unchanged count shows that the second call did not register the types over again.
    EXPECT_EQ(g_pTypesList->Count(), types);

    Finalize_Tulle();
    // Puts a list of the test's own in place before the start. Start-up keeps it and leaves its
    // export entry null, while the types list, which was missing, is made and exported.
    g_pObjectsList = MakeUnique<CObjectsList>(EMemoryTag::Toolkit);
    const CObjectsList* hosts = g_pObjectsList.get();
    Initialize_Tulle();
    EXPECT_EQ(g_pObjectsList.get(), hosts);
    EXPECT_EQ(g_GUIExports.pObjectsList, nullptr);
    EXPECT_NE(g_GUIExports.pTypesList, nullptr);
}

TEST_F(TulleHost, SharedImagesMadeBeforeTheWrapperStayEmpty)
{
    // Removes the library that start-up made, so that Get_TulleExports has to build one, this time
    // while there is no wrapper.
    FinalizeSharedImagesLib();
    CRendererWrapper* const wrapper = g_pRendererWrapper;
    g_pRendererWrapper = nullptr;
    Get_TulleExports();
    // Put back before the first assertion, so that a failure there cannot leave the global null
    // for the tear-down.
    g_pRendererWrapper = wrapper;
    ASSERT_NE(g_pGUISharedImages, nullptr);
    EXPECT_EQ(FindSharedImage(SysButtonCloseImage), nullptr);

    InitializeSharedImagesLib(wrapper);
    EXPECT_EQ(FindSharedImage(SysButtonCloseImage), nullptr) << "a library keeps the wrapper it was made for";
    // An existing library is not built again by InitializeSharedImagesLib. It has to be finalized
    // first, and only then does the new one load its images through the wrapper.
    FinalizeSharedImagesLib();
    InitializeSharedImagesLib(wrapper);
    EXPECT_NE(FindSharedImage(SysButtonCloseImage), nullptr);
}

TEST_F(TulleHost, ARunErrorAsksWhetherToGoOn)
{
    // The answers are used up in turn. Cancel goes to the first report, which returns, and No is
    // left for the second, which ends the process with code 255.
    engine.windows.m_Answers = {platform::EBoxAnswer::Cancel, platform::EBoxAnswer::No};
    ReportRunError("100%d", "Here", 7);
    EXPECT_EQ(engine.windows.m_Questions.at(0),
              "D_ERROR: Runtime error of type \"D_ERROR\" detected\nMessage \"100%d\"\nFile \"Here\"\nLine 7\n"
              "You may attempt to continue, choose\nYes\tto continue execution\nNo\tto terminate application\n"
              "Cancel\tto start debug session (int 3)");
    // Runs in a child process, so the exit ends that process and not the test run.
    EXPECT_EXIT(ReportRunError("enough"), testing::ExitedWithCode(255), "");
}

TEST_F(TulleHost, PrintedTextIsCutAndIsNeverAFormat)
{
    TulleConsolePrint("%s", "100%d" + std::string(2000, 'x'));
    // Of the 2005 characters, 5 + 1018 = 1023 are printed, which with a terminator makes 1024. A
    // run of 1019 x would mean that one more got through.
    EXPECT_TRUE(Printed("100%d" + std::string(1018, 'x')));
    EXPECT_FALSE(Printed(std::string(1019, 'x')));
}

TEST_F(TulleHost, AFileIsReadWhollyOrNotAtAll)
{
    WriteFile("digits", "0123456789");
    IFSWrapper& files = *g_GUIImports.pFileSystem;
    EXPECT_TRUE(files.FileExists("digits"));
    EXPECT_FALSE(files.FileExists("letters"));

    const int file = files.OpenFile("digits", "rb");
    char bytes[4] = {};
    int count = -1;
    // Seek answers 1 for success. From offset 6 the three bytes are "678", and the zeroed fourth
    // byte of the buffer ends the string.
    EXPECT_EQ(files.Seek(file, 6, 0), 1);
    EXPECT_TRUE(files.ReadFile(file, bytes, 3, &count));
    EXPECT_STREQ(bytes, "678");
    // One byte, the '9', is left where three are asked for. The read fails and reports 0 bytes,
    // not the 1 that was there.
    EXPECT_FALSE(files.ReadFile(file, bytes, 3, &count));
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(files.CloseFile(file));
    EXPECT_EQ(engine.files.GetOpenCount(), 0u);

    // Starts with stale contents, because a search that finds nothing must clear the name and
    // attributes as well as return 0.
    TFSWSearchStruct found{.m_szName = "stale", .m_dwAttributes = TFSWSearchStruct::DirectoryAttribute};
    EXPECT_EQ(files.FindFirst("font/*.none", found), 0);
    EXPECT_STREQ(found.m_szName, "");
    EXPECT_EQ(found.m_dwAttributes, 0u);
    EXPECT_FALSE(files.DirectoryExists("font"));
}

TEST_F(TulleHost, ASearchTellsTheToolkitWhichEntriesAreFolders)
{
    WriteFile("scan/plain.txt", "12345");
    // Writing a file inside it creates the folder sub.txt, whose name matches the mask just as a
    // file's would.
    WriteFile("scan/sub.txt/inner", "x");
    IFSWrapper& files = *g_GUIImports.pFileSystem;
    std::map<std::string, std::pair<int, bool>> entries; // size, folder
    TFSWSearchStruct found;
    const int search = files.FindFirst("scan/*.txt", found);
    ASSERT_NE(search, 0);
    // FindFirst has already filled in the first entry, so the body runs once before FindNext is
    // asked for more.
    for (bool more = true; more; more = files.FindNext(search, found))
        entries[found.m_szName] = {found.m_nHostValue, found.IsDirectory()};
    files.FindClose(search);
    EXPECT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries["plain.txt"], std::pair(5, false));
    EXPECT_TRUE(entries["sub.txt"].second);
    EXPECT_FALSE(files.FindNext(search, found)) << "a closed search finds nothing more";
}

TEST_F(TulleHost, ABitmapIsWrittenBottomRowFirst)
{
    // One pixel of four bytes a row and two rows, so "TOP_" is the upper row and "low_" the lower.
    TUncompressedImageInfo image{.m_nBitsPerPixel = 32, .m_nRowSize = 4, .m_nWidth = 1, .m_nHeight = 2};
    for (const char c : "TOP_low_"sv)
        image.m_Data.push_back(static_cast<std::byte>(c));

    ASSERT_EQ(image.SaveAsBitMap("two.bmp"), 0);
    // The expected header is 38 spelled-out bytes and 20 zeros, 58 in all, which is the 0x3A where
    // the pixels start. With 8 bytes of pixels the file size is 66, or 0x42. The s suffix keeps
    // the zeros inside the literal.
    EXPECT_EQ(ReadFile("two.bmp"), "BM\x42\0\0\0\0\0\0\0\x3A\0\0\0"
                                   "\x28\0\0\0\1\0\0\0\2\0\0\0\1\0\x20\0\0\0\0\0\x08\0\0\0"s +
                                       std::string(20, '\0') + "low_TOP_");
    // two.bmp is now a file, so nothing can be written beneath it as if it were a folder.
    EXPECT_EQ(image.SaveAsBitMap("two.bmp/below.bmp"), -1);
}

TEST_F(TulleHost, AGarbledScriptTellsItsLineAndColumn)
{
    const std::string script = "type\r\n{\r\n\tTSide = _enum { left = 0, right = 5 }\r\n\tTByte = _int [1];\r\n}\r\n";
    int result = 0;
    // A fresh interpreter reads the text, so messages do not carry over between calls. The return
    // code goes to `result` and the first message, or an empty string, is returned.
    const auto read = [&](const std::string& text) {
        WriteFile("types.txt", text);
        CBaseInterpriter reader;
        result = reader.AddBaseTypesFromFile("types.txt");
        return reader.m_Messages.empty() ? ""s : reader.m_Messages.front().Describe();
    };

    const size_t sign = script.rfind('=');
    EXPECT_EQ(read(std::string(script).replace(sign, 1, "?")),
              "Offset 55, (11:3) : Event 3, Code 4, '=' expected, but '?' found.\n");
    EXPECT_EQ(read(script.substr(0, sign)), "Offset 55, (10:3) : Event 3, Code 4, '=' expected, but '' found.\n");
    EXPECT_EQ(read(script.substr(0, script.find("right"))), "Offset 35, (30:2) : Event 3, Code 2, Script Error\n");

    const size_t firstBreak = script.find('\r');
    const size_t closing = script.rfind('}');
    // Cuts the script at each length past its first line break. Up to and including `closing` the
    // cut text lacks the last brace and must fail with a message; beyond it only the line end is
    // missing, and it must succeed silently.
    for (size_t at = firstBreak + 1; at < script.size(); ++at)
    {
        const std::string message = read(script.substr(0, at));
        EXPECT_EQ(result != 0, at <= closing) << at;
        EXPECT_EQ(message.empty(), result == 0) << at;
        for (const char junk : "\"/9}\xFF\0"sv)
        {
            // Stored first because read() sets `result`, which the next line needs. Junk may still
            // give a valid script, so what is required is that a failure comes with a message.
            const bool explained = !read(std::string(script).replace(at, 1, 1, junk)).empty();
            EXPECT_TRUE(result == 0 || explained) << at << junk;
        }
    }
}

TEST_F(TulleHost, TextsGoThroughTheEnginesFiles)
{
    CTextSource source;
    source.SetText("a b\r\n");
    EXPECT_EQ(source.SaveToFile("note.txt"), 0);
    // Empties the source, so that the text compared below can only have come from the file. Its
    // \r\n returns unchanged.
    source.Clear();
    EXPECT_EQ(source.LoadFromFile("note.txt"), 0);
    EXPECT_EQ(source.GetText(), "a b\r\n");

    EXPECT_EQ(source.LoadFromFile("none.txt"), -1005);
    ExpectProblem("CTextSource::LoadFromFile( \"none.txt\" )");
}

TEST_F(TulleHost, BytesThatTheEngineLosesWhileClosingFailTheToolkitsWriters)
{
    const CFailingFileSystem full(engine, CFailingFileSystem::EFault::CloseFails);
    IFSWrapper& files = *g_GUIImports.pFileSystem;
    const int file = files.OpenFile("plain.txt", "wb");
    ASSERT_TRUE(IsHostHandle(file));
    // The write itself succeeds and the loss shows only at the close, so a writer that ignores the
    // result of closing would report success.
    EXPECT_TRUE(files.WriteFile(file, "x", 1, nullptr));
    EXPECT_FALSE(files.CloseFile(file));

    TUncompressedImageInfo image{.m_nBitsPerPixel = 32, .m_nRowSize = 4, .m_nWidth = 1, .m_nHeight = 1};
    image.m_Data.resize(4);
    EXPECT_EQ(image.SaveAsBitMap("one.bmp"), -1);

    CTextSource source;
    source.SetText("a b\r\n");
    EXPECT_EQ(source.SaveToFile("note.txt"), StreamResult::WriteFailure);
    ExpectProblem("Failure to save text source from file 'note.txt', code -1001");
}

TEST_F(TulleHost, ABitmapThatCannotBeWrittenWholeLeavesTheFileThatWasThere)
{
    TUncompressedImageInfo image{.m_nBitsPerPixel = 32, .m_nRowSize = 8, .m_nWidth = 2, .m_nHeight = 2};
    image.m_Data.resize(16, std::byte{0x7F});
    using enum CFailingFileSystem::EFault;
    for (const auto fault : {WriteBreaksOff, CloseLoses, CloseFails})
    {
        SCOPED_TRACE(static_cast<int>(fault));
        // Written anew for each fault, so that one round cannot hide the damage of another.
        WriteFile("cursors/arrow.bmp", "the old picture");
        {
            // Lives in a scope of its own, so the fault is lifted before the checks read the files
            // back.
            const CFailingFileSystem full(engine, fault);
            EXPECT_EQ(image.SaveAsBitMap("cursors/arrow.bmp"), -1);
        }
        EXPECT_EQ(ReadFile("cursors/arrow.bmp"), "the old picture");
        EXPECT_FALSE(engine.files.Locate("cursors/arrow.bmp.tmp")) << "no draft is left beside it";
        EXPECT_EQ(engine.files.GetOpenCount(), 0u);
    }
    ASSERT_EQ(image.SaveAsBitMap("cursors/arrow.bmp"), 0);
    // The same 58 bytes of header as for any 32-bit picture here, and two rows of 8 bytes.
    EXPECT_EQ(ReadFile("cursors/arrow.bmp").size(), 58u + 16u);
}

TEST_F(TulleHost, AStreamSeeksFromTheStartOnly)
{
    WriteFile("digits", "0123456789");
    THostStream stream = AllocateHostStream();
    char bytes[4] = {};
    int position = 0;
    EXPECT_EQ(stream->ReadBuf(bytes, 1), -1004);
    ASSERT_EQ(stream->OpenStream("digits", OpenFlag::ForLoading), 0);
    // A stream that is open refuses a second open and keeps its file, as the reads below still
    // show.
    EXPECT_EQ(stream->OpenStream("digits", OpenFlag::ForLoading), -1003);
    EXPECT_EQ(stream->GetStreamPosition(position), -999);
    EXPECT_EQ(stream->SetStreamPosition(6), 0);
    EXPECT_EQ(stream->ReadBuf(bytes, 3), 0);
    EXPECT_STREQ(bytes, "678");
    // Only the '9' is left, and a stream does not hand out part of what was asked.
    EXPECT_EQ(stream->ReadBuf(bytes, 3), -1000);
    EXPECT_EQ(stream->SetStreamPosition(50), -1002) << "past the end of the file";
    stream.reset();
    EXPECT_EQ(engine.files.GetOpenCount(), 0u);
}

TEST_F(TulleHost, AStreamThatIsNotOpenRefusesAndAnyOtherAccessWritesAnew)
{
    WriteFile("digits", "0123456789");
    IFSWrapper& files = *g_GUIImports.pFileSystem;
    CAdvIOStream* stream = files.AllocateStream();
    ASSERT_NE(stream, nullptr);
    // Any value but -1 will do, so that the refused call is seen to overwrite it.
    int size = 7;
    EXPECT_EQ(stream->CloseStream(), -1004);
    EXPECT_EQ(stream->GetStreamSize(size), -1004);
    EXPECT_EQ(size, -1);

    // Writing is whatever is not plain reading: the file is made anew.
    ASSERT_EQ(stream->OpenStream("digits", OpenFlag::ForSaving), 0);
    EXPECT_EQ(stream->WriteBuf("abc", 3), 0);
    EXPECT_EQ(stream->CloseStream(), 0);
    // The ten digits are gone entirely; had the file been written over in place, "3456789" would
    // follow.
    EXPECT_EQ(ReadFile("digits"), "abc");

    ASSERT_EQ(stream->OpenStream("digits", OpenFlag::ForLoading), 0);
    EXPECT_EQ(stream->GetStreamSize(size), 0);
    EXPECT_EQ(size, 3);
    files.DestroyStream(stream);
    EXPECT_EQ(stream, nullptr);
    EXPECT_EQ(engine.files.GetOpenCount(), 0u) << "an open stream closes as it goes";
    // The first call set the pointer to null, and a null pointer is accepted without effect.
    files.DestroyStream(stream);
    EXPECT_EQ(stream, nullptr);
}

TEST_F(TulleHost, PixelsAreCountedFromTheTopLeft)
{
    // The 18 header bytes of a TGA picture: 12 zeros, a width and height of 2, and 0x18 = 24 bits
    // a pixel.
    const std::string header = std::string(12, '\0') + "\2\0\2\0\x18\0"s;
    WriteFile("four.tga", header + "\1\2\3\4\5\6\7\x08\x09\x0A\x0B\x0C");
    CImageInfo image;
    ASSERT_EQ(image.LoadFromFile("four.tga"), 0);
    // The file holds the bottom row first, so bytes 7 to 12 are the top row. Its second pixel is
    // 0A 0B 0C, lowest byte first, which reads as 0x0C0B0A.
    EXPECT_EQ(image.GetPixel({1, 0}), 0x0C0B0Au);
    EXPECT_EQ(image.GetPixel({0, 1}), 0x030201u);
    // x = 2 is one past the row's end and gives 0, as does y = 2 below.
    EXPECT_EQ(image.GetPixel({2, 1}), 0u);
    EXPECT_EQ(image.GetPixel({0, 2}), 0u);

    for (const auto& [length, message] : {std::pair(0, "zero size"), {17, "short header"}})
    {
        WriteFile("cut.tga", header.substr(0, length));
        EXPECT_EQ(image.LoadFromFile("cut.tga"), -1);
        ExpectProblem(message);
        // This pixel was 0x090807 in the picture loaded before, so 0 shows that a failed load does
        // not keep the old one.
        EXPECT_EQ(image.GetPixel({0, 0}), 0u);
    }

    ASSERT_EQ(image.LoadFromFile("textures/gui/colortable.tga"), 0);
    EXPECT_EQ(image.GetPixel({255, 0}), 0xFFFFFFu);
}

TEST_F(TulleHost, XStringsAreTheGamesFixedStrings)
{
    const CBaseVariableType& type = *g_pTypesList->FindVariableType("XString");
    EXPECT_EQ(type.GetSize(), 4 + 128);
    EXPECT_EQ(type.GetBaseKind(), EBaseKind::String);

    const XString ab = "ab", same = "ab", other = "abc";
    // Compare gives 1 for equal, 0 for different and -1 when a side is missing, so its result must
    // not be read as an ordering.
    EXPECT_EQ(type.Compare(&ab, &same), 1);
    EXPECT_EQ(type.Compare(&ab, &other), 0);
    EXPECT_EQ(type.Compare(&ab, nullptr), -1);

    XStr text = "kept";
    EXPECT_EQ(type.ValueToString(nullptr, text), -1);
    EXPECT_EQ(type.StringToValue("lost", nullptr), -1);
    EXPECT_EQ(text.View(), "kept");

    // A fixed string holds 127 characters and its terminator.
    XString value = "old";
    // Of the 200 characters 127 fit: the 100 a and the first 27 b.
    EXPECT_EQ(type.StringToValue(XStr(std::string(100, 'a') + std::string(100, 'b')), &value), 0);
    EXPECT_EQ(value.View(), std::string(100, 'a') + std::string(27, 'b'));
    // A null target makes CopyVariable create the variable. It then belongs to the caller, and
    // FreeVariable releases it and sets the pointer back to null.
    void* copy = nullptr;
    EXPECT_EQ(type.CopyVariable(copy, &value), 0);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(type.Compare(copy, &value), 1);
    EXPECT_EQ(type.ValueToString(copy, text), 0);
    EXPECT_EQ(text.View(), value.View());
    type.FreeVariable(copy);
    EXPECT_EQ(copy, nullptr);
}

TEST_F(TulleHost, TheClockIsTheClientsLastFrame)
{
    Step(20);
    Step(30);
    const ITulleSysTimer& clock = *g_GUIImports.pTimer;
    // t and f give the total, 20 + 30 = 50 ms or 0.05 s, while dt and df cover the last step
    // alone.
    EXPECT_EQ(clock.t(), 50);
    EXPECT_FLOAT_EQ(clock.f(), 0.05f);
    EXPECT_EQ(clock.dt(), 30);
    EXPECT_FLOAT_EQ(clock.df(), 0.03f);
}

TEST_F(TulleHost, AnImageIsMadeAfreshWithTheSettingsOfTheOld)
{
    std::unique_ptr<CImage> image;
    ASSERT_TRUE(g_GUIImports.ReCreateImage(image, &Wrapper()));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->m_nImageID, InvalidImageID);
    EXPECT_FALSE(image->Loaded());

    image->LoadFromFile("textures/GUI/sys_bt_close");
    image->angle = 90;
    // Kept for its address only, since the image behind it is replaced by the next call.
    const CImage* old = image.get();
    ASSERT_TRUE(g_GUIImports.ReCreateImage(image, &Wrapper()));
    EXPECT_NE(image.get(), old);
    EXPECT_TRUE(image->Loaded());
    EXPECT_EQ(image->angle, 90);
}

TEST_F(TulleHost, TheGamesClassesMakeTheirInstancesUnderTheGeneralTag)
{
    for (const auto& [name, tag] : {std::pair{"CButton", EMemoryTag::Toolkit},
                                    {"CPopUpMenu", EMemoryTag::Toolkit},
                                    {"CSkarnDesignUIPopUp", EMemoryTag::General},
                                    {"CDebugDeskTopStatusPanel", EMemoryTag::General}})
    {
        CClassInfo* info = g_pTypesList->FindClassInfo(name);
        ASSERT_NE(info, nullptr) << name;
        void* instance = nullptr;
        std::map<const void*, EMemoryTag> tags;
        {
            // Covers NewInstance alone, so the checks and FreeInstance run with the usual heap
            // back in place.
            const CTagRecorder recorder;
            instance = info->NewInstance();
            tags = CTagRecorder::m_Tags;
        }
        ASSERT_NE(instance, nullptr) << name;
        // The instance must be the start of a recorded block. Its constructor may allocate more,
        // but only the tag of the instance itself is compared.
        ASSERT_TRUE(tags.contains(instance)) << name;
        EXPECT_EQ(tags[instance], tag) << name;
        info->FreeInstance(instance);
    }
}
