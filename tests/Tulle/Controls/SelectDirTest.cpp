/*
 * Checks the folder browser `CSelectDir` against a folder prepared on disk: what it lists, how
 * clicks and its boxes move it, and what it tells its listeners. `CBrowserLog` binds itself to the
 * browser's events and notes its state at the moment of each. Timing runs through all the tests. A
 * change of `current_dir` alone is picked up by the next frame, which tells first and reads
 * afterwards, whereas `SetDirectory` reads at once and then tells. Tests clear the log between
 * steps so that only the events of the step under test remain.
 */
#include "Tulle/Controls/SelectDir.h"

#include "Tulle/Controls/ComboBox.h"
#include "Tulle/Controls/ComboBoxPopUpWindow.h"
#include "Tulle/Controls/ComboBoxPopUpWindowItem.h"
#include "Tulle/Controls/FileMaskComboBox.h"
#include "Tulle/Controls/HeaderItem.h"
#include "Tulle/Controls/SelectDirPath.h"
#include "Tulle/Dialogs/MessageBox.h"
#include "tests/Tulle/Controls/MouseTest.h"
#include "tests/Tulle/Controls/PreparedFolder.h"
#include "tests/Tulle/Forms/FormTest.h"

namespace
{

using enum ESelectDirFlag;

/// What a browser told, in order, with the folder and the number of entries that it showed at the time.
class CBrowserLog : public CObjWithProps
{
public:
    // The default comparison covers all three fields, so whole logs can be compared with one
    // `EXPECT_EQ`.
    struct TTold
    {
        TEventCode code;
        std::string folder;
        size_t entries;
        bool operator==(const TTold&) const = default;
    };

    // All three events go into one list, so the order in `told` is the order in which the browser
    // raised them, across different codes too.
    void Listen(CSelectDir& browser)
    {
        browser.Bind<EV_SELECT_DIR_DIRECTORY_CHANGED, &CBrowserLog::OnChanged>(this);
        browser.Bind<EV_SELECT_DIR_FILE_SELECTED, &CBrowserLog::OnSelected>(this);
        browser.Bind<EV_SELECT_DIR_FILE_DBL_CLICK, &CBrowserLog::OnOpened>(this);
    }

    std::vector<TEventCode> Codes() const
    {
        std::vector<TEventCode> codes;
        for (const TTold& one : told)
            codes.push_back(one.code);
        return codes;
    }

    std::vector<TTold> told;

private:
    // A handler is given only the control, not the code, so each event needs a handler of its own
    // that adds it.
    void OnChanged(CBaseControl* browser) { Note(EV_SELECT_DIR_DIRECTORY_CHANGED, browser); }
    void OnSelected(CBaseControl* browser) { Note(EV_SELECT_DIR_FILE_SELECTED, browser); }
    void OnOpened(CBaseControl* browser) { Note(EV_SELECT_DIR_FILE_DBL_CLICK, browser); }

    // The state is copied while the event is being raised. The number of entries shows whether the
    // browser told before or after reading: an old count beside a new folder means that the list
    // was not yet refilled.
    void Note(TEventCode code, CBaseControl* control)
    {
        const auto* browser = Cast<CSelectDir>(control);
        // This leaves only `Note`, so the event goes unrecorded while the test carries on with the
        // failure marked.
        ASSERT_NE(browser, nullptr);
        told.push_back({code, browser->current_dir.c_str(), CPreparedFolder::Entries(*browser).size()});
    }
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type. It makes a failed comparison of logs readable.
void PrintTo(const CBrowserLog::TTold& told, std::ostream* out)
{
    *out << told.code << " " << told.folder << " " << told.entries;
}

class SelectDirs : public MouseTest
{
protected:
    /// 300 by 300, listening, read once.
    CSelectDir* MakeBrowser(TSelectDirFlags flags = ShowFlorders)
    {
        // `Make` comes before the flags are set, so a test that needs flags during `InitInstance`
        // has to build its browser by hand, as the confined one does.
        auto* browser = Make<CSelectDir>();
        browser->size = {300, 300};
        browser->selct_dir_flags = flags;
        // Listening has to start before the frame, or the event of the first reading would be
        // missed.
        log.Listen(*browser);
        Frames();
        return browser;
    }

    /// A double click on an entry, as the desk top sends it to the entry, which passes it on to its list box.
    static void DoubleClick(CSelectDirFileItem* entry, uint32_t buttons = Left)
    {
        ASSERT_NE(entry, nullptr);
        Send(*entry, EV_THIS_CONTROL_MOUSE_DBL_CLICK, ScreenOf(*entry), buttons);
    }

    // The caption comes first, then the column texts in their order, so a file gives name,
    // extension and size.
    static std::vector<std::string> Texts(const CSelectDirFileItem& entry)
    {
        std::vector<std::string> texts{entry.caption.text.c_str()};
        for (const XStr* column : entry.m_ColumnTexts)
            texts.emplace_back(column->View());
        return texts;
    }

    // Null counts as not shown. Only the control's own flag is looked at, so a control in a hidden
    // parent still counts as shown.
    static bool Shown(const CBaseControl* control)
    {
        return control && !control->state_flags.Has(EControlState::Hidden);
    }

    // As a member it is built anew for each test and before `SetUp`, so the folder exists before
    // any browser looks for it.
    CPreparedFolder folder;
    CBrowserLog log;
};

TEST_F(SelectDirs, ANewBrowserListsTheWorkingFoldersFoldersOverTheDriveBox)
{
    // The comparison includes the order, so adding, renaming or moving a reflected property shows
    // up here.
    EXPECT_EQ(
        OwnProperties("CSelectDir"),
        (std::vector<std::string>{"im_florder_closed CImage*", "im_florder_opend CImage*", "im_florder_default CImage*",
                                  "bottom_control CBaseControl*", "current_dir XStr", "selct_dir_flags TSelectDirFlags",
                                  "cb_selected_file CComboBox*", "cb_files_mask CFileMaskComboBox*",
                                  "cb_drives CComboBox*", "hi_file_name CHeaderItem*", "hi_file_ext CHeaderItem*",
                                  "hi_file_size CHeaderItem*", "hi_dummy CHeaderItem*"}));
    const CClassInfo* info = g_pTypesList->FindClassInfo("CSelectDir");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->GetParent()->GetName(), "CListBox");
    EXPECT_STREQ(info->m_pCategory, "Additional");
    std::vector<std::string> events;
    for (const TExternalEventHandlerRec& event : info->m_HandlersInfo)
    {
        events.push_back(Va("%d %s %s", event.m_nCode, event.m_pEventName, event.m_pHandlerName));
        EXPECT_STREQ(event.m_pPrototype, "void %s( CBaseControl * pControl )");
        EXPECT_STREQ(event.m_pPfnType, "PFN_CONTROL_NOTIFICATION");
    }
    EXPECT_EQ(events, (std::vector<std::string>{"50 EV_SELECT_DIR_DIRECTORY_CHANGED OnDirectoryChanged",
                                                "51 EV_SELECT_DIR_FILE_SELECTED OnFileSelected"}))
        << "the double click is bound by its code alone";

    const CSelectDir* browser = MakeBrowser();
    EXPECT_EQ(browser->header_height, 14);
    EXPECT_TRUE(browser->im_florder_closed && browser->im_florder_opend && browser->im_florder_default);

    EXPECT_EQ(browser->current_dir, folder.Browsed());
    EXPECT_EQ(browser->caption.text, folder.Browsed());
    // Without `ShowFiles` the files in the folder are left out, while the two dot entries count as
    // folders and come first.
    EXPECT_EQ(CPreparedFolder::Names(*browser), (std::vector<std::string>{".", "..", "Sub", "dot.folder"}));
    EXPECT_EQ(log.told, (std::vector<CBrowserLog::TTold>{{EV_SELECT_DIR_DIRECTORY_CHANGED, "", 0}}))
        << "the first frame always reads, and tells before it";

    // The strip below the list is 24 high with the drive box alone. With the name box and the mask
    // box in its place it is 46, as the next test shows.
    EXPECT_EQ(browser->bottom_control->size.y, 24);
    EXPECT_TRUE(Shown(browser->cb_drives));
    EXPECT_FALSE(Shown(browser->cb_selected_file) || Shown(browser->cb_files_mask));
    EXPECT_FALSE(Shown(browser->hi_file_ext) || Shown(browser->hi_file_size));
    // The first three characters of a full path are its drive with the separator, such as `C:\`
    // from `C:\data`.
    EXPECT_EQ(browser->cb_drives->text.text, folder.Browsed().substr(0, 3));
    EXPECT_FALSE(browser->cb_drives->state_flags.Has(EControlState::Disabled));
}

TEST_F(SelectDirs, ShowingFilesReadsAgainAndGivesEachItsExtensionAndUnsignedSize)
{
    CSelectDir* browser = MakeBrowser();
    // The change of flags alone makes the next frame read again. It raises a second event although
    // the folder is the same, which is why the log holds two.
    browser->selct_dir_flags = {ShowFiles, ShowFlorders};
    Frames(2 * FrameMs); // The header lays out its columns before the browser shows them.
    EXPECT_EQ(log.Codes(), (std::vector{EV_SELECT_DIR_DIRECTORY_CHANGED, EV_SELECT_DIR_DIRECTORY_CHANGED}));

    EXPECT_EQ(browser->bottom_control->size.y, 46);
    EXPECT_TRUE(Shown(browser->cb_selected_file) && Shown(browser->cb_files_mask));
    EXPECT_FALSE(Shown(browser->cb_drives));
    EXPECT_EQ(browser->cb_files_mask->pos, TPoint2D(2, browser->cb_selected_file->size.y + 2));
    EXPECT_EQ(browser->cb_selected_file->size.x, browser->bottom_control->size.x - 2 * 2 - 2 * 2)
        << "the strip's client width less the box's x and 2";

    // The columns keep their order as they show, so that each row's texts stand under them.
    const CHeader* header = browser->header;
    EXPECT_TRUE(Shown(browser->hi_file_ext) && Shown(browser->hi_file_size));
    EXPECT_EQ(header->GetHeadaerSection(1), browser->hi_file_ext.Get());
    EXPECT_EQ(header->GetHeadaerSection(2), browser->hi_file_size.Get());
    // Extension and size take 40 each at the right and the name takes the rest. In a header 290
    // wide the name would be 210 wide, the extension would start at 210 and the size at 250.
    EXPECT_EQ(browser->hi_file_size->pos.x, header->size.x - 40) << "no bar, so no spacer";
    EXPECT_EQ(browser->hi_file_ext->pos.x, header->size.x - 80);
    EXPECT_EQ(browser->hi_file_name->size.x, header->size.x - 80);

    using TTexts = std::vector<std::string>;
    // A name is split at its last dot, but one whose only dot leads it stays whole. The size of
    // `big.bin`, 3221225472, is above 2147483647, so it would come out negative as a signed 32-bit
    // number. Folders are not split at a dot and have no size column.
    const std::vector<std::pair<const char*, TTexts>> rows = {
        {"a.txt", {"a", "txt", "5"}},
        {"B.TXT", {"B", "TXT", "0"}},
        {"c.cff", {"c", "cff", "8"}},
        {".hidden", {".hidden", "", "0"}},
        {"multi.dot.name.txt", {"multi.dot.name", "txt", "0"}},
        {"big.bin", {"big", "bin", "3221225472"}},
        {"dot.folder", {"dot.folder", ""}},
        {"Sub", {"Sub", ""}},
    };
    for (const auto& [name, texts] : rows)
    {
        if (const CSelectDirFileItem* entry = CPreparedFolder::Entry(*browser, name))
            EXPECT_EQ(Texts(*entry), texts) << name;
    }
}

TEST_F(SelectDirs, TheMaskChoosesTheFilesAndItsChangeTellsOfNoNewFolder)
{
    CSelectDir* browser = MakeBrowser(ShowFiles);
    EXPECT_EQ(CPreparedFolder::Names(*browser).size(), 7u) << "the box's first mask is none";

    // Masks are separated by semicolons and match without regard to case: `*.TXT` takes `a.txt` as
    // well as `B.TXT`. The resulting order does regard case, with capitals first.
    browser->cb_files_mask->current_mask = "*.TXT;*.cff";
    // The list is read again within this call, since the names are checked before any frame runs.
    browser->NotifyMaskChange(nullptr);
    EXPECT_EQ(CPreparedFolder::Names(*browser),
              (std::vector<std::string>{"B.TXT", "a.txt", "c.cff", "multi.dot.name.txt"}));
    Frames();
    // The one event is that of the first reading. The frame just before would have brought out a
    // late one.
    EXPECT_EQ(log.told.size(), 1u);
}

TEST_F(SelectDirs, DoubleClicksWithTheLeftButtonAloneOpenFilesAndFolders)
{
    CSelectDir* browser = MakeBrowser({ShowFiles, ShowFlorders});
    log.told.clear();

    // The right button, alone or together with the left, must open nothing, so the buttons have to
    // equal the left one and not merely include it.
    DoubleClick(CPreparedFolder::Entry(*browser, "c.cff"), static_cast<uint32_t>(EMouseButton::Right));
    DoubleClick(CPreparedFolder::Entry(*browser, "c.cff"), Left | static_cast<uint32_t>(EMouseButton::Right));
    EXPECT_TRUE(log.told.empty());

    DoubleClick(CPreparedFolder::Entry(*browser, "a.txt"));
    // The order matters to listeners: the file is selected, and its name is in the box, before the
    // opening is told.
    EXPECT_EQ(log.Codes(), (std::vector{EV_SELECT_DIR_FILE_SELECTED, EV_SELECT_DIR_FILE_DBL_CLICK}));
    EXPECT_EQ(browser->cb_selected_file->text.text, "a.txt");

    log.told.clear();
    DoubleClick(CPreparedFolder::Entry(*browser, "Sub"));
    EXPECT_EQ(browser->current_dir, folder.Browsed("Sub"));
    EXPECT_TRUE(log.told.empty()) << "the next frame reads it";
    Frames();
    // The 11 old entries are seven files, two folders and the two dot entries.
    EXPECT_EQ(log.told, (std::vector<CBrowserLog::TTold>{{EV_SELECT_DIR_DIRECTORY_CHANGED, folder.Browsed("Sub"), 11}}))
        << "told with the new folder while the old entries show";
    EXPECT_EQ(CPreparedFolder::Names(*browser), (std::vector<std::string>{".", "..", "deeper", "inner.cff"}));

    DoubleClick(CPreparedFolder::Entry(*browser, "."));
    EXPECT_EQ(browser->current_dir, folder.Browsed()) << "'.' goes up too";
}

TEST_F(SelectDirs, PressingAnEntryPutsItsNameInTheNameBoxFoldersToo)
{
    CSelectDir* browser = MakeBrowser({ShowFiles, ShowFlorders});
    // The first reading has been told already; without this its event would precede the selection
    // in the log.
    log.told.clear();
    CSelectDirFileItem* sub = CPreparedFolder::Entry(*browser, "Sub");
    Press(*sub);
    Release();
    EXPECT_EQ(browser->GetSelectedItem(), sub);
    EXPECT_EQ(browser->cb_selected_file->text.text, "Sub");
    EXPECT_EQ(log.Codes(), std::vector{EV_SELECT_DIR_FILE_SELECTED});
    EXPECT_EQ(browser->current_dir, folder.Browsed()) << "a single click opens nothing";
}

TEST_F(SelectDirs, UpAndDownArithmeticTakesEitherSlash)
{
    struct TRow
    {
        const char* folder;
        const char* name;
        const char* result;
        int code;
    };
    // Going down adds a backslash unless the folder ends in one; a final forward slash does not
    // count, hence `C:/data/\Sub`. Going up drops one final separator of either kind and then cuts
    // at the last one left: `C:\data\` becomes `C:\data` and then `C:`.
    const TRow rows[] = {
        TRow{"C:\\data", "Sub", "C:\\data\\Sub", 0},
        TRow{"C:\\data\\", "Sub", "C:\\data\\Sub", 0},
        TRow{"C:/data/", "Sub", "C:/data/\\Sub", 0},
        TRow{"", "Sub", "Sub", 0},
        TRow{"C:\\data\\Sub", "..", "C:\\data", 0},
        TRow{"C:\\data\\Sub", ".", "C:\\data", 0},
        TRow{"C:\\data\\", "..", "C:", 0},
        TRow{"C:", "..", "", 0},
        TRow{"Sub", "..", "", 0},
        TRow{"\\", "..", "", 0},
        TRow{"C:/data/sub", "..", "C:/data", 0},
        TRow{"C:/data/sub/", "..", "C:/data", 0},
        TRow{"", "..", "", -1},
    };
    CSelectDir* browser = Make<CSelectDir>();
    auto* entry = Make<CSelectDirFileItem>();
    for (const TRow& row : rows)
    {
        entry->m_Name = row.name;
        // One browser and one entry serve all rows. Both inputs are assigned anew each time,
        // because `SelectDir` changes `current_dir` in place.
        browser->current_dir = row.folder;
        EXPECT_EQ(browser->SelectDir(entry), row.code) << row.folder << " " << row.name;
        EXPECT_EQ(browser->current_dir, row.result) << row.folder << " " << row.name;
        // A null entry is refused with -1, whatever the folder.
        EXPECT_EQ(browser->SelectDir(nullptr), -1);
    }

    // Here a final slash of either kind is not doubled: `C:/data/` gives `C:/data\*.*`, whereas
    // going down from the same folder keeps the slash and adds a backslash. The first pair names
    // its type so that the others can be written as bare braces.
    for (const auto& [path, pattern] : {std::pair{"", "*.*"},
                                        {"C:", "C:\\*.*"},
                                        {"C:\\", "C:\\*.*"},
                                        {"C:/data/", "C:/data\\*.*"},
                                        {"\\", "\\\\*.*"},
                                        {"editor", "editor\\*.*"}})
        EXPECT_EQ(SearchPattern(path), pattern) << path;
}

TEST_F(SelectDirs, AConfinedBrowserStopsAtTheWorkingFolder)
{
    auto* browser = new (EMemoryTag::Toolkit) CSelectDir;
    // `DenyUpFromRoot` has to be set before `InitInstance`, because the drive box is expected to
    // be disabled straight after it, before any frame.
    browser->selct_dir_flags = {ShowFlorders, DenyUpFromRoot};
    ASSERT_EQ(browser->InitInstance(), 0);
    const TControlWatch watch(browser);
    browser->size = {300, 300};
    EXPECT_TRUE(browser->cb_drives->state_flags.Has(EControlState::Disabled));

    browser->MegaThink();
    EXPECT_EQ(browser->current_dir, "");
    // At its root a confined browser lists no dot entries. They appear in `Sub`, from where there
    // is a way up.
    EXPECT_EQ(CPreparedFolder::Names(*browser), (std::vector<std::string>{"Sub", "dot.folder"}));

    DoubleClick(CPreparedFolder::Entry(*browser, "Sub"));
    browser->MegaThink();
    // The path of a confined browser is relative to the working folder: it is `Sub` here, where an
    // unconfined one holds the full path.
    EXPECT_EQ(browser->current_dir, "Sub");
    EXPECT_EQ(CPreparedFolder::Names(*browser), (std::vector<std::string>{".", "..", "deeper"}));

    DoubleClick(CPreparedFolder::Entry(*browser, ".."));
    browser->MegaThink();
    EXPECT_EQ(browser->current_dir, "");
    EXPECT_EQ(CPreparedFolder::Names(*browser), (std::vector<std::string>{"Sub", "dot.folder"}));
    // The list offers no way up at the root, so the entry is made by hand to show that `SelectDir`
    // itself refuses the step and does not rely on the list.
    auto* up = Make<CSelectDirFileItem>();
    up->m_Name = "..";
    EXPECT_EQ(browser->SelectDir(up), -1);
    EXPECT_EQ(browser->current_dir, "");

    // The watch tells whether the browser is gone already, so that it is not destroyed twice.
    if (!watch.Lost())
        g_pGUIManager->DestroyControl(browser);
}

TEST_F(SelectDirs, AnIdleFrameTouchesNoDisk)
{
    CSelectDir* browser = MakeBrowser({ShowFiles, ShowFlorders});
    // Taken after the browser's first reading, so that only calls made by the idle frames could
    // raise it.
    const uint64_t calls = platform::GetFolderCallsCount();
    Frames(1000);
    EXPECT_EQ(platform::GetFolderCallsCount(), calls);

    // A direct assignment is enough for the next frame to read. It also proves that the counter
    // does count, without which the check above would mean little.
    browser->current_dir = folder.Browsed("Sub");
    Frames();
    EXPECT_GT(platform::GetFolderCallsCount(), calls);
}

TEST_F(SelectDirs, TheDriveBoxListsTheDrivesAndAChosenOneIsReadAfterItIsTold)
{
    CSelectDir* browser = MakeBrowser();
    CComboBox* drives = browser->cb_drives;
    std::vector<std::string> expected;
    // Each set bit of the mask is a drive, counted from A: bit 2 gives `C:\`. The box must list
    // them in the same order.
    for (int drive = 0; drive < 32; ++drive)
    {
        if (platform::GetLogicalDrives() & (1u << drive))
            expected.push_back(std::string(1, static_cast<char>('A' + drive)) + ":\\");
    }
    std::vector<std::string> captions;
    for (int index = 0; index < drives->ItemsCount(); ++index)
        captions.emplace_back(drives->GetItem(index)->caption.text.View());
    EXPECT_EQ(captions, expected);

    const std::string root = folder.Browsed().substr(0, 3);
    CComboBoxPopUpWindowItem* item = nullptr;
    for (int index = 0; index < drives->ItemsCount(); ++index)
    {
        if (drives->GetItem(index)->caption.text == root)
            item = drives->GetItem(index);
    }
    ASSERT_NE(item, nullptr);

    // Not read, and not told: the next frame does both.
    browser->current_dir = folder.Browsed("Sub");
    // This only assigns `current_dir`. The assignment just before it makes sure that the folder
    // really changes.
    browser->HandleCBSelection(item);
    EXPECT_EQ(browser->current_dir, root);
    // An item of another combo box is ignored, even though its caption looks like a drive.
    CComboBoxPopUpWindowItem* stranger = Make<CComboBox>()->AddItem("Q:\\");
    browser->HandleCBSelection(stranger);
    EXPECT_EQ(browser->current_dir, root);

    log.told.clear();
    // Brings the list back to the four entries of the prepared folder, which the next event is
    // expected to count.
    browser->SetDirectory(folder.Browsed().c_str());
    log.told.clear();
    browser->DrivesComboBoxSelectItem(item);
    // Four is the number of old entries, so this path tells before it reads. It does both within
    // the call, since caption and box are already right with no frame in between.
    EXPECT_EQ(log.told, (std::vector<CBrowserLog::TTold>{{EV_SELECT_DIR_DIRECTORY_CHANGED, root, 4}}));
    EXPECT_EQ(browser->caption.text, root);
    EXPECT_EQ(drives->text.text, root);

    log.told.clear();
    browser->SetDirectory(folder.Browsed("Sub").c_str());
    // Three is the count of the new folder without its files: the two dot entries and `deeper`.
    EXPECT_EQ(log.told, (std::vector<CBrowserLog::TTold>{{EV_SELECT_DIR_DIRECTORY_CHANGED, folder.Browsed("Sub"), 3}}))
        << "a folder that is set is read before it is told";
}

/// With a desk top, over which a browser shows its message box.
class SelectDirsOnDeskTop : public DeskTopFormTest
{
protected:
    // Collects the boxes that are direct children of the desk top, each as its caption and text.
    // The test closes none, so the count grows with every message.
    static std::vector<std::string> Messages()
    {
        std::vector<std::string> texts;
        for (const CMessageBox& box : TChildsOf<CMessageBox>(DeskTop()))
            texts.push_back(std::string(box.caption.text.View()) + ": " + std::string(box.text.text.View()));
        return texts;
    }

    CPreparedFolder folder;
};

TEST_F(SelectDirsOnDeskTop, AFolderThatCannotBeReadIsToldOnceAndLeavesAnEmptyListAtTheFallback)
{
    auto* browser = Make<CSelectDir>();
    Frame();
    const std::string missing = folder.Browsed("missing");
    // The failed reading puts up one box, empties the list and moves the browser to the fallback,
    // but does not read that folder.
    browser->SetDirectory(missing.c_str());
    EXPECT_EQ(Messages(), std::vector{"Error: Invalid path '" + missing + "'"});
    EXPECT_EQ(browser->current_dir, "C:/");
    EXPECT_EQ(browser->caption.text, "C:/");
    EXPECT_TRUE(CPreparedFolder::Entries(*browser).empty());
    Frame();
    EXPECT_TRUE(CPreparedFolder::Entries(*browser).empty()) << "no second reading by itself";
    EXPECT_EQ(Messages().size(), 1u);

    // Read when asked, then into a folder of the root: a backslash after the slash, which reads as one separator.
    browser->SetDirectory(nullptr);
    // This needs a folder `tmp` at the root of drive C on the machine that runs the test.
    CSelectDirFileItem* tmp = CPreparedFolder::Entry(*browser, "tmp");
    ASSERT_NE(tmp, nullptr);
    EXPECT_EQ(browser->SelectDir(tmp), 0);
    EXPECT_EQ(browser->current_dir, "C:/\\tmp");
    Frame();
    EXPECT_EQ(browser->caption.text, "C:/\\tmp");
    // The contents of this folder are not prepared by the test, so only the leading dot entry can
    // be relied on.
    EXPECT_EQ(CPreparedFolder::Names(*browser).front(), ".") << "the folder is read";
    EXPECT_EQ(Messages().size(), 1u);

    // Set on a running browser, the flag already governs the next fallback.
    browser->selct_dir_flags.Set(DenyUpFromRoot);
    browser->SetDirectory(missing.c_str());
    EXPECT_EQ(Messages().size(), 2u);
    EXPECT_EQ(browser->current_dir, "") << "a confined browser falls back to its own root";
    Frame();
    EXPECT_TRUE(CPreparedFolder::Entries(*browser).empty());
    browser->SetDirectory(nullptr);
    // Reading on request fills the list again after the failure, and without dot entries, as the
    // browser is now confined and at its root.
    EXPECT_EQ(CPreparedFolder::Names(*browser), (std::vector<std::string>{"Sub", "dot.folder"}));
}

} // namespace
