/*
 * Drives two edits through a desk top with clicks and key presses, then checks their text, the
 * clipboard, the value handed to the owner and the text drawn. The fixture draws a frame after
 * each key. The steps build on one another: the second edit pastes what the first one copied, so
 * their order matters.
 */
#include "Tulle/Controls/Edit.h"
#include "Tulle/EventSystem/KeyCodes.h"
#include "Tulle/GUIShared/ClipBoard.h"
#include "cl/Tulle/EngineBinding/Sprites.h"
#include "tests/Tulle/Forms/FormTest.h"
#include "tests/support/DrawnText.h"

#include <string>

namespace
{

constexpr uint32_t Shift = Key::Shift | Key::LeftShift;
constexpr uint32_t Ctrl = Key::Ctrl | Key::LeftCtrl;

/// Takes the text that an edit commits.
class COwner : public CObjWithProps
{
public:
    void OnEditorToValue(CBaseControl* edit) { value = Cast<CEdit>(edit)->text.text.View(); }

    std::string value;
};

class EditOnDeskTop : public DeskTopFormTest
{
protected:
    CEdit* MakeEdit(TPoint2D at)
    {
        auto* edit = Make<CEdit>();
        edit->pos = at;
        edit->Bind<EV_VDE_EDITOR_TO_VALUE, &COwner::OnEditorToValue>(&owner);
        return edit;
    }

    void Key(uint32_t key, uint32_t shift = 0)
    {
        DeskTop().HI_KeyPress(key, shift);
        Frame();
    }

    void Type(std::string_view chars)
    {
        for (const char c : chars)
            Key(static_cast<unsigned char>(c));
    }

    static std::string ClipBoardText()
    {
        XStr text;
        g_pClipBoard->ReadString(text);
        return std::string(text.View());
    }

    COwner owner;
};

TEST_F(EditOnDeskTop, ATextIsTypedSelectedOvertypedCopiedPastedAndCommitted)
{
    CEdit* first = MakeEdit({40, 60});
    CEdit* second = MakeEdit({40, 100});
    Frame();

    ClickAt(CentreOf(*first));
    ASSERT_EQ(DeskTop().active_control.Get(), first);
    Type("kettle");
    Key(Key::Home);
    for (int i = 0; i < 3; ++i)
        Key(Key::Right, Shift);
    // The typed b replaces the selected "ket", which leaves the caret at 1; in overwrite mode
    // "ook" then takes the place of "tle" and gives "book".
    Type("b");
    EXPECT_EQ(first->text.text.View(), "btle");
    Key(Key::Insert);
    Type("ook");
    Key(Key::Insert);
    for (int i = 0; i < 3; ++i)
        Key(Key::Left, Shift);
    Key(Key::Copy, Ctrl);

    ClickAt(CentreOf(*second));
    ASSERT_EQ(DeskTop().active_control.Get(), second);
    // Two spaces are typed so that Home and two Rights put the caret between them, and the pasted
    // "ook" gets one on either side.
    Type("a  shelf");
    Key(Key::Home);
    Key(Key::Right);
    Key(Key::Right);
    Key(Key::Paste, Ctrl);
    Key(Key::Enter);

    EXPECT_EQ(first->text.text.View(), "book");
    EXPECT_EQ(second->text.text.View(), "a ook shelf");
    EXPECT_EQ(ClipBoardText(), "ook");
    EXPECT_EQ(owner.value, "a ook shelf");

    // The text starts two pixels inside the edit; ClientToScreen turns the point into screen
    // coordinates in place.
    TPoint2D firstText{2, 2};
    first->ClientToScreen(firstText);
    TPoint2D secondText{2, 2};
    second->ClientToScreen(secondText);
    const TColor32 ink = ApplyGamma(first->text.font.color);
    TDrawnTexts shown;
    for (const TDrawnText& run : CTextReader("font/small").Read(engine.frame))
    {
        // Only runs on the two text lines are kept, so other text in the frame can't upset the
        // comparison.
        if (run.y == firstText.y || run.y == secondText.y)
            shown.push_back(run);
    }
    EXPECT_EQ(shown,
              (TDrawnTexts{{"book", firstText.x, firstText.y, ink}, {"a ook shelf", secondText.x, secondText.y, ink}}));
}

} // namespace
