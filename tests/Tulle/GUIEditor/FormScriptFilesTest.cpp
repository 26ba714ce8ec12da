/*
 * Checks that a form's three script files are replaced as one set, even when the work is cut off
 * between any two disk steps. A save is run with steps that stop at a chosen number, then the
 * finishing routine runs with the real disk as the next start would, and the folder is compared
 * byte for byte with the old and the new set. Further tests lay out leftovers by hand to check the
 * messages, and put folders where the save needs its working names.
 */
#include "Tulle/GUIEditor/FormScriptFiles.h"

#include "shared/platform/Files.h"
#include "tests/Tulle/GUIEditor/GUIEditorTest.h"

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace
{

namespace fs = std::filesystem;

using TFolder = std::map<std::string, std::string>;

// The order matters: Replace pairs these by index with the bytes it is given.
constexpr std::array<const char*, 3> SetPaths = {"editor/CMyForm.cff", "editor/CMyForm.h", "editor/CMyForm.cpp"};

/// The steps of the disk, each counted, that stop at the one of the number given, as a kill would: that one and every
/// later one is not made.
struct TKilledSteps
{
    size_t taken = 0;
    // Empty means no kill, which is how a full run is counted.
    std::optional<size_t> killedAt;

    // The count stops at the kill: with killedAt 2 the steps numbered 0 and 1 are made, and from
    // then on taken stays 2, so each later call is refused, including those meant to undo earlier
    // ones.
    bool Take()
    {
        if (killedAt && taken >= *killedAt)
            return false;
        ++taken;
        return true;
    }

    // The returned steps point back to this object, which must outlive them; the disk's own steps
    // are copied in. A refused step returns false without reaching the disk, so the code under
    // test sees an ordinary failure. Writing the drafts is not among these steps and is not
    // counted.
    TFileSetSteps Steps()
    {
        const TFileSetSteps disk = DiskFileSetSteps();
        return {[this, disk](const char* from, const char* to) { return Take() && disk.rename(from, to); },
                [this, disk](const char* path) { return Take() && disk.remove(path); },
                [this, disk](const char* path) { return Take() && disk.make(path); }};
    }
};

class FormScriptSet : public GUIEditorTest
{
protected:
    void SetUp() override
    {
        GUIEditorTest::SetUp();
        // Folder walks this directory, and the iterator throws if it does not exist.
        fs::create_directories(Editor());
    }

    fs::path Editor() const { return engine.files.GetUserFolder() / "editor"; }

    /// Every file of the editor's folder with its bytes.
    TFolder Folder() const
    {
        TFolder files;
        // Folders are skipped, so a test can place one here and still compare the files with the
        // saved set.
        for (const fs::directory_entry& entry : fs::directory_iterator(Editor()))
            if (!entry.is_directory())
                files[entry.path().filename().string()] = ReadBytes(entry.path());
        return files;
    }

    static std::string ReadBytes(const fs::path& path)
    {
        std::string bytes;
        // Opened as binary so that the "\r\n" endings are compared as written. A file that cannot
        // be opened reads as empty.
        if (FILE* file = std::fopen(path.string().c_str(), "rb"))
        {
            // An int, so that a byte of 0xFF is not taken for the end of the file.
            for (int c; (c = std::fgetc(file)) != EOF;)
                bytes += static_cast<char>(c);
            std::fclose(file);
        }
        return bytes;
    }

    void Lay(const TFolder& files)
    {
        // Starts from nothing, so that drafts, marks or copies left by the previous case cannot
        // affect this one.
        fs::remove_all(Editor());
        fs::create_directories(Editor());
        for (const auto& [name, bytes] : files)
            WriteFile("editor/" + name, bytes);
    }

    TFileSetReplacement Replace(const std::array<std::string_view, 3>& bytes, const TFileSetSteps& steps)
    {
        std::array<TFileOfSet, 3> set;
        for (size_t i = 0; i < set.size(); ++i)
            set[i] = {SetPaths[i], bytes[i]};
        return ReplaceFileSet(set, steps);
    }

    TaggedVector<std::string, EMemoryTag::Toolkit> Finish()
    {
        const std::array<std::string, 3> paths = {SetPaths[0], SetPaths[1], SetPaths[2]};
        return FinishCutSetSave(paths);
    }
};

constexpr std::array<std::string_view, 3> NewBytes = {"new form\r\n", "new header\r\n", "new source\r\n"};

TEST_F(FormScriptSet, AKillAtAnyStepLeavesTheSetAllOldOrAllNewAtTheNextStart)
{
    const TFolder saved = {
        {"CMyForm.cff", "old form\r\n"}, {"CMyForm.h", "old header\r\n"}, {"CMyForm.cpp", "old source\r\n"}};
    const TFolder renewed = {
        {"CMyForm.cff", "new form\r\n"}, {"CMyForm.h", "new header\r\n"}, {"CMyForm.cpp", "new source\r\n"}};
    // A first save has no files before it: all old is none of them.
    for (const TFolder& before : {saved, TFolder{}})
    {
        Lay(before);
        // A run without a kill counts the steps, which then bounds the loop below, so the kills
        // follow the code if its number of steps changes.
        TKilledSteps counted;
        ASSERT_TRUE(Replace(NewBytes, counted.Steps()).m_Failures.empty());
        ASSERT_EQ(Folder(), renewed);
        // The mark is made and removed, each file moved aside and back, each draft put in place: 1 + 3 + 3 + 1 + 3
        // with files before, 1 + 3 + 1 without.
        EXPECT_EQ(counted.taken, before.empty() ? 5u : 11u);

        bool sawOld = false, sawNew = false;
        // The last value lets everything through: with 11 steps, kills 0 to 10 cut the save and 11
        // lets it finish. At 0 not even the mark is made, so what remains beside the old files is
        // the drafts.
        for (size_t kill = 0; kill <= counted.taken; ++kill)
        {
            SCOPED_TRACE((before.empty() ? "first save, killed at step " : "killed at step ") + std::to_string(kill));
            Lay(before);
            TKilledSteps killed{.killedAt = kill};
            const TFileSetReplacement replaced = Replace(NewBytes, killed.Steps());
            engine.ClearHistory();
            // Runs on the real disk steps, not the killed ones, as a fresh start would.
            const auto told = Finish();
            const TFolder after = Folder();
            EXPECT_TRUE(after == before || after == renewed) << testing::PrintToString(after);
            // Once the mark is made, a failure that could not take its steps back says that the next start ends it.
            EXPECT_EQ(replaced.m_bLeftToFinish, !replaced.m_Failures.empty() && after == renewed);
            // Remembers which outcomes occurred. Without the check after the loop, code that ended
            // in the same set at each kill would pass too.
            sawOld = sawOld || (after == before && after != renewed);
            sawNew = sawNew || after == renewed;
            // Every kill leaves something to be told; the save that ran to its end leaves nothing.
            EXPECT_EQ(told.size(), kill < counted.taken ? 1u : 0u) << testing::PrintToString(told);
            // Finishing must clear away its own evidence, or each start would report the same cut
            // save again.
            EXPECT_TRUE(Finish().empty()) << "nothing is left for a second start";
        }
        EXPECT_TRUE(sawOld && sawNew);
    }
}

TEST_F(FormScriptSet, TheStartSaysWhatItFoundAndDid)
{
    struct TCase
    {
        const char* what;
        TFolder left;
        TFolder whole;
        const char* told;
    };
    // The cases differ in what is left. Drafts without the mark are dropped and the old files
    // stand; with the mark the save is carried forward, even for the source file, which has just a
    // draft. Without mark or drafts, a kept copy is removed if its file exists and moved back if
    // it does not.
    const TCase cases[] = {
        {"drafts only, the last cut short",
         {{"CMyForm.cff", "old"},
          {"CMyForm.cff.new", "new"},
          {"CMyForm.h.new", "new h"},
          {"CMyForm.cpp.new.tmp", "ne"}},
         {{"CMyForm.cff", "old"}},
         "A Save Script of 'CMyForm' was cut short before its files were written: they are as saved before, its "
         "drafts removed"},
        {"the mark, one file moved aside, one put in place",
         {{"CMyForm.saving", ""},
          {"CMyForm.cff.old", "old"},
          {"CMyForm.cff", "new"},
          {"CMyForm.h.old", "old h"},
          {"CMyForm.h.new", "new h"},
          {"CMyForm.cpp.new", "new cpp"}},
         {{"CMyForm.cff", "new"}, {"CMyForm.h", "new h"}, {"CMyForm.cpp", "new cpp"}},
         "A Save Script of 'CMyForm' was cut short once its files were written: the new files are in place"},
        {"copies moved aside",
         {{"CMyForm.cff", "new"}, {"CMyForm.cff.old", "old"}},
         {{"CMyForm.cff", "new"}},
         "A Save Script of 'CMyForm' was cut short once its new files were in place: the copies moved aside are "
         "removed"},
        {"a copy moved aside with nothing in its place",
         {{"CMyForm.h.old", "old h"}},
         {{"CMyForm.h", "old h"}},
         "'CMyForm.h' was missing: its copy moved aside is back"},
    };
    for (const TCase& test : cases)
    {
        SCOPED_TRACE(test.what);
        Lay(test.left);
        engine.ClearHistory();
        // Given the form's path alone, with a backslash; the header and source have to be found
        // from it.
        FinishCutFormScriptSave("editor\\CMyForm.cff");
        EXPECT_EQ(Folder(), test.whole);
        EXPECT_TRUE(Printed(test.told));
    }
}

TEST_F(FormScriptSet, AFolderAtADraftsOrAKeptCopysNameIsToldForWhatItIsAndLeft)
{
    const TFolder saved = {{"CMyForm.cff", "old form"}, {"CMyForm.h", "old header"}, {"CMyForm.cpp", "old source"}};
    for (const char* name : {"CMyForm.cff.old", "CMyForm.h.new", "CMyForm.cpp.new.tmp", "CMyForm.saving"})
    {
        SCOPED_TRACE(name);
        Lay(saved);
        fs::create_directory(Editor() / name);
        // The clash must be found before a saved file is touched: the set stays as it was, no
        // draft remains, and the one failure names the folder.
        const TFileSetReplacement result = Replace(NewBytes, DiskFileSetSteps());
        ASSERT_EQ(result.m_Failures.size(), 1u);
        EXPECT_EQ(result.m_Failures[0].m_Why, std::string("a folder has the name '") + name + "'");
        EXPECT_EQ(Folder(), saved);
        EXPECT_TRUE(fs::is_directory(Editor() / name));

        engine.ClearHistory();
        const auto told = Finish();
        // A folder at the ".tmp" name is passed over in silence at the start, while the other
        // three names are each reported once. In either case the folder itself must survive.
        if (std::string_view(name).ends_with(".tmp"))
            EXPECT_TRUE(told.empty());
        else
            EXPECT_EQ(told, (TaggedVector<std::string, EMemoryTag::Toolkit>{
                                std::string("'") + name + "' is a folder, which no save leaves: it stays as it is"}));
        EXPECT_TRUE(fs::is_directory(Editor() / name));
        fs::remove(Editor() / name);
    }
}

} // namespace
