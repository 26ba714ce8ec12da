// Draws the GUI toolkit's images and cursors.

#include "tools/Canvas.h"

#include <fstream>
#include <numbers>
#include <string>

namespace
{

using namespace art;
namespace fs = std::filesystem;

/// Not quite black: the software pointer takes pure black for transparent.
constexpr TColor Ink = Rgb(0x14181E);
constexpr TColor Paper = Rgb(0xF4F6F8);
constexpr TColor Green = Rgb(0x58C860);
constexpr TColor Amber = Rgb(0xF0C040);
constexpr TColor Red = Rgb(0xE04838);

constexpr int IconSize = 16;
constexpr TPoint IconCentre{8, 8};
constexpr int CursorSize = 32;
// The middle of pixel 15, which is why the cursors that are symmetric about this point have their
// hot spot at 15, 15.
constexpr TPoint CursorCentre{15.5f, 15.5f};

/// Turns a shape clockwise.
TShape Turn(TShape shape, TPoint about, float degrees)
{
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float c = std::cos(radians), s = std::sin(radians);
    // Turns the queried point backwards instead of the shape. At 90 degrees about (8, 8), the
    // point (13, 8) asks the shape about (8, 3), so what was at the top shows at the right. The
    // shape is captured by copy because the result outlives this call.
    return [=](TPoint p) {
        const float x = p.x - about.x, y = p.y - about.y;
        return shape({about.x + x * c + y * s, about.y - x * s + y * c});
    };
}

/// A light shape with a dark rim shows on any background.
CCanvas Rimmed(int size, const TShape& shape, TColor color = Paper)
{
    // The rim is the grown shape filled first, with the shape itself on top. A shape that touches
    // the canvas edge loses its rim there.
    return CCanvas(size, size).Fill(Grow(shape, 1), Ink).Fill(shape, color);
}

// Writes binary files strictly front to back, with no seeking, so callers must put the fields in
// the order of the format. Bytes come from shifts, which makes the result independent of the
// machine's own byte order.
class CLittleEndianFile
{
public:
    explicit CLittleEndianFile(const fs::path& path)
    {
        // Opening a file does not create its folders, so they have to exist first.
        fs::create_directories(path.parent_path());
        // Switched on before opening, so that a file that cannot be opened throws, as does a
        // failed write later.
        m_File.exceptions(std::ios::failbit | std::ios::badbit);
        m_File.open(path, std::ios::binary);
    }

    /// Writes each value in `size` bytes.
    void Put(int size, std::initializer_list<int> values)
    {
        // The lowest byte goes first: 4264, which is 0x10A8, becomes A8 10 00 00 in four bytes.
        // The size must not exceed 4, the width of an int, and higher bytes of a value too large
        // for its size are dropped.
        for (const int value : values)
            for (int i = 0; i < size; ++i)
                m_File.put(static_cast<char>(value >> 8 * i));
    }

    // Blue comes first in both formats written here. Opacity is left out, so SaveCursor adds it as
    // a fourth byte.
    void PutBgr(TColor color) { Put(1, {ToByte(color.b), ToByte(color.g), ToByte(color.r)}); }

private:
    // Adding a half rounds to the nearest step: 0.5 gives 128 and 1 gives 255. Channels are
    // expected between 0 and 1.
    static int ToByte(float channel) { return static_cast<int>(channel * 255 + 0.5f); }

    std::ofstream m_File;
};

// Cursors

/// The tip is at (1, 1).
TShape Arrow()
{
    // The polygon itself starts at (2, 2); the rim that Rimmed adds brings the tip to (1, 1),
    // where the hot spot is.
    return Polygon({{2, 2}, {2, 19}, {6, 15.5f}, {9, 22}, {12, 20.5f}, {9, 14}, {14, 14}});
}

TShape TwoWayArrow(float degrees)
{
    // The head points left, and a half turn gives the right one. The shaft overlaps both bases so
    // that no seam shows. At 0 degrees the arrow lies flat; 45 runs from the top left to the
    // bottom right.
    const TShape head = Polygon({{4, 15.5f}, {10, 11}, {10, 20}});
    return Turn(head | Turn(head, CursorCentre, 180) | Box({9, 14}, {22, 17}), CursorCentre, degrees);
}

TShape FourWayArrow()
{
    const TShape head = Polygon({{3, 15.5f}, {8, 11.5f}, {8, 19.5f}});
    const TShape across = head | Turn(head, CursorCentre, 180) | Box({7, 14}, {24, 17});
    return across | Turn(across, CursorCentre, 90);
}

TShape Hourglass()
{
    // The lower tip reaches y 17, past the centre at 15.5, so that the half and its turned copy
    // overlap and form a neck instead of meeting in a point.
    const TShape half = Box({9, 5}, {22, 8}) | Polygon({{10, 7}, {21, 7}, {21, 10}, {15.5f, 17}, {10, 10}});
    return half | Turn(half, CursorCentre, 180);
}

TShape Hand()
{
    // The first line is the pointing finger. Its upper end, with half the width and the rim, comes
    // to about y 1, which the hot spot in MakeCursors relies on.
    return Line({10.5f, 3.5f}, {10.5f, 16}, 3) | Line({14.5f, 10}, {14.5f, 16}, 3) | Line({18.5f, 11}, {18.5f, 16}, 3) |
           Line({4.5f, 14}, {10, 20}, 3) | Box({9, 13}, {22, 24}, 3);
}

/// A .cur file of one 32-bit image. Its pixels are either opaque or clear, as the software pointer shows them.
void SaveCursor(const fs::path& path, const TShape& shape, int hotX, int hotY)
{
    // The directory is a header of 6 bytes and one entry of 16, and the bitmap header follows it
    // directly.
    constexpr int DirectorySize = 22, HeaderSize = 40;
    // 4096 bytes of pixels and 128 of mask. Mask rows are padded to 4 bytes in this format; 32
    // pixels fill exactly that, so another size would need padding unless it is a multiple of 32.
    constexpr int PixelsSize = CursorSize * CursorSize * 4, MaskSize = CursorSize * CursorSize / 8;

    const CCanvas picture = Rimmed(CursorSize, shape);
    // The pixels and the mask both go by this one test, so they cannot disagree about the soft
    // edges.
    const auto isOpaque = [&](int x, int y) { return picture.At(x, y).a > 0.4f; };

    CLittleEndianFile file(path);
    // Type 2 marks a cursor, with one image in the file.
    file.Put(2, {0, 2, 1});
    file.Put(1, {CursorSize, CursorSize, 0, 0});
    // In a cursor's entry the hot spot stands where an icon's has its planes and bit depth.
    file.Put(2, {hotX, hotY});
    file.Put(4, {HeaderSize + PixelsSize + MaskSize, DirectorySize});

    // The height counts the colours and the mask.
    file.Put(4, {HeaderSize, CursorSize, 2 * CursorSize});
    file.Put(2, {1, 32});
    file.Put(4, {0, PixelsSize + MaskSize, 0, 0, 0, 0});

    // A positive height in the header means that the bottom row comes first, for the colours and
    // the mask alike.
    for (int y = CursorSize - 1; y >= 0; --y)
        for (int x = 0; x < CursorSize; ++x)
        {
            // Clear pixels must be black: where the mask is set, a system that ignores opacity
            // combines the colour with the screen by exclusive or, and anything but black would
            // show.
            file.PutBgr(isOpaque(x, y) ? picture.At(x, y) : Black);
            file.Put(1, {isOpaque(x, y) ? 255 : 0});
        }

    for (int y = CursorSize - 1; y >= 0; --y)
        for (int x = 0; x < CursorSize; x += 8)
        {
            // The leftmost pixel ends in the highest bit, and a set bit means clear. If only the
            // first of eight pixels is opaque, the byte is 127.
            int clearBits = 0;
            for (int bit = 0; bit < 8; ++bit)
                clearBits = clearBits << 1 | !isOpaque(x + bit, y);
            file.Put(1, {clearBits});
        }
}

void MakeCursors(const fs::path& folder)
{
    SaveCursor(folder / "arrow_il.cur", Arrow(), 1, 1);
    SaveCursor(folder / "size1_il.cur", TwoWayArrow(-45), 15, 15);
    SaveCursor(folder / "size2_il.cur", TwoWayArrow(45), 15, 15);
    SaveCursor(folder / "size3_il.cur", TwoWayArrow(0), 15, 15);
    SaveCursor(folder / "size4_il.cur", TwoWayArrow(90), 15, 15);
    SaveCursor(folder / "move_il.cur", FourWayArrow(), 15, 15);
    SaveCursor(folder / "harrow.cur", Hand(), 10, 1);
    SaveCursor(folder / "wait_il.cur", Hourglass(), 15, 15);
    // Only the hourglass is shrunk and moved aside, so the arrow's tip and hot spot match those of
    // the plain arrow.
    SaveCursor(folder / "busy_il.cur", Arrow() | Place(Hourglass(), {13, 10}, 0.65f), 1, 1);
}

// Images

struct TIcon
{
    std::string name;
    TShape shape;
    // Entries that name no colour in the lists below get this one.
    TColor color = Paper;
};

std::vector<TIcon> Icons()
{
    // Points up at 0 degrees and turns clockwise, so 90 is right, 180 down and 270 left.
    const auto pointing = [](float degrees) {
        return Turn(Polygon({{3.5f, 11}, {12.5f, 11}, {8, 5}}), IconCentre, degrees);
    };
    // A frame one pixel thick, but two at the top for the title bar.
    const auto window = [](TPoint min, TPoint max) {
        return Box(min, max) - Box({min.x + 1, min.y + 2}, {max.x - 1, max.y - 1});
    };
    const TShape minus = Box({3, 7}, {13, 9});
    const TShape plus = minus | Turn(minus, IconCentre, 90);
    const TShape bars = Box({3, 3}, {13, 5}) | minus | Box({3, 11}, {13, 13});
    const TShape frame = Box({2, 2}, {14, 14}) - Box({3, 3}, {13, 13});
    const TShape tick = Line({5, 8}, {7, 10.5f}, 2) | Line({7, 10.5f}, {11, 5}, 2);
    // The ring loses its lower left quarter to become the hook; the stem and the dot are added
    // after the cut, or it would take their left halves.
    const TShape question = (Outline(Circle({8, 5.5f}, 2.7f), 2) - Box({0, 6}, {8, 16})) | Box({7, 7.5f}, {9, 10.5f}) |
                            Box({7, 12}, {9, 14});
    // Points down; the vertical variant turns it by 270 degrees, which makes it point right.
    const TShape tracker = Polygon({{3, 2}, {13, 2}, {13, 10}, {8, 14.5f}, {3, 10}});

    // Each name is a file name without its extension. In the picture for normalize, the rear
    // window is cut one pixel wider than the front one, so that the two outlines stay apart.
    return {
        {"sys_bt_close", Line({4, 4}, {12, 12}, 2) | Line({4, 12}, {12, 4}, 2)},
        {"sys_bt_minimize", Box({3, 11}, {13, 13})},
        {"sys_bt_maximize", window({3, 3}, {13, 13})},
        {"sys_bt_normalize", window({2, 6}, {10, 14}) | (window({6, 2}, {14, 10}) - Box({2, 5}, {11, 14}))},
        {"sys_bt_qwestion", question},
        {"fm_im_menu", bars},
        {"chb_im_unchecked_1", frame},
        {"chb_im_checked_1", frame | tick},
        {"chb_im_checked_2", frame | Box({5, 5}, {11, 11})},
        {"chb_im_checked_3", tick},
        {"chb_im_grayed_3", frame | Box({5, 7}, {11, 9}), Rgb(0xA0A4A8)},
        {"ed_im_scroll_up", pointing(0)},
        {"ed_im_scroll_right", pointing(90)},
        {"ed_im_scroll_down", pointing(180)},
        {"ed_im_scroll_left", pointing(270)},
        {"se_im_up", pointing(0)},
        {"se_im_down", pointing(180)},
        {"cb_im_drop_down", pointing(180)},
        {"cb_im_browse", Box({3, 10}, {5, 12}) | Box({7, 10}, {9, 12}) | Box({11, 10}, {13, 12})},
        {"track_bar_tracker_h", tracker},
        {"track_bar_tracker_v", Turn(tracker, IconCentre, 270)},
        {"im_minus", minus},
        {"im_plus", plus},
        {"im_play", Polygon({{4, 3}, {13, 8}, {4, 13}}), Green},
        {"im_pause", Box({4, 3}, {7, 13}) | Box({9, 3}, {12, 13}), Amber},
        {"im_stop", Box({4, 4}, {12, 12}), Red},
        {"lua_debug_add_break", Circle(IconCentre, 5), Red},
        {"lua_debug_break_place", Box({2, 6}, {9, 10}) | Polygon({{8, 3}, {14, 8}, {8, 13}}), Amber},
        {"pointer", Place(Arrow(), {3, 0.5f}, 0.62f)},
        {"move", Place(FourWayArrow(), {0, 0}, 0.52f)},
        {"size", Place(TwoWayArrow(45), {-1.3f, -1.3f}, 0.6f)},
        {"no_object", Outline(Circle(IconCentre, 5.5f), 1.5f) | Line({4.5f, 11.5f}, {11.5f, 4.5f}, 1.5f), Red},
    };
}

/// The form editor's palette: a small picture of each class that it offers, named after the class.
std::vector<TIcon> PaletteIcons()
{
    const auto frame = [](TPoint min, TPoint max) {
        return Box(min, max) - Box({min.x + 1, min.y + 1}, {max.x - 1, max.y - 1});
    };
    // The title bar is a solid strip of 3 pixels laid over the frame.
    const auto window = [&](TPoint min, TPoint max) { return frame(min, max) | Box(min, {max.x, min.y + 3}); };
    const TShape area = frame({2, 2}, {14, 14});
    const TShape button = Box({1, 4}, {15, 12}, 2) - Box({3, 6}, {13, 10}, 1);
    const TShape field = frame({1, 4}, {15, 12}) | Box({3, 6}, {4, 10});
    const TShape arrow = Polygon({{10, 7}, {14, 7}, {12, 10}});
    const TShape text = Box({2, 3}, {14, 5}) | Box({7, 3}, {9, 13});
    const TShape lines = Box({2, 3}, {14, 4}) | Box({2, 6}, {14, 7}) | Box({2, 9}, {14, 10}) | Box({2, 12}, {10, 13});
    const TShape tabs = frame({1, 5}, {15, 15}) | frame({1, 2}, {7, 6}) | frame({6, 2}, {12, 6});
    const TShape tree = Box({3, 2}, {5, 14}) | Box({5, 5}, {10, 7}) | Box({5, 11}, {10, 13}) | Box({10, 4}, {14, 8}) |
                        Box({10, 10}, {14, 14});
    const TShape spin = field | Polygon({{10, 7}, {14, 7}, {12, 5}}) | Polygon({{10, 9}, {14, 9}, {12, 11}});
    const TShape bar = frame({1, 6}, {15, 10}) | Box({6, 5}, {9, 11});
    const TShape dialog = window({1, 2}, {15, 14}) | Box({9, 10}, {13, 12});
    // The base of the property editors' pictures, which differ in the mark at the right or in
    // colour. Marks start at x 10 or later, clear of the text line that ends at 9.
    const TShape editor = frame({1, 5}, {15, 11}) | Box({3, 7}, {9, 9});

    return {
        {"CBaseControl", area},
        {"CButton", button},
        {"CLabel", text},
        {"CCheckBox", frame({3, 3}, {13, 13}) | Line({5, 8}, {7, 10.5f}, 2) | Line({7, 10.5f}, {11, 5}, 2)},
        {"CRadioButton", Outline(Circle(IconCentre, 5.5f), 1) | Circle(IconCentre, 2.5f)},
        {"CPanel", Box({2, 2}, {14, 14}) - Box({4, 4}, {12, 12}), Rgb(0xA0A4A8)},
        {"CEdit", field},
        {"CComboBox", field | arrow},
        {"CSpinEdit64", spin},
        {"CDoubleSpinEdit", spin | Box({6, 9}, {7, 10})},
        {"CRollUpControl", frame({1, 2}, {15, 14}) | Box({1, 2}, {15, 6}) | Polygon({{10, 3}, {14, 3}, {12, 5}})},
        {"CImageButton", button | Circle(IconCentre, 1.5f), Amber},
        {"CScrollBar", frame({5, 1}, {11, 15}) | Box({6, 6}, {10, 10})},
        {"CAdvEdit", frame({1, 1}, {15, 15}) | Box({3, 4}, {12, 5}) | Box({3, 7}, {10, 8}) | Box({3, 10}, {12, 11})},
        {"CStatusBar", frame({1, 10}, {15, 15}) | Box({3, 12}, {9, 13})},
        {"CHeader", frame({1, 5}, {15, 11}) | Box({6, 5}, {7, 11}) | Box({11, 5}, {12, 11})},
        {"CPageControl", tabs},
        {"CListBox", lines | (Box({1, 5}, {15, 8}) - Box({2, 6}, {14, 7})), Paper},
        {"CSplitter",
         Box({7, 1}, {9, 15}) | Polygon({{2, 8}, {5, 5}, {5, 11}}) | Polygon({{14, 8}, {11, 5}, {11, 11}})},
        {"CFlatButton", Box({1, 4}, {15, 12}, 2) - Box({2, 5}, {14, 11}, 1)},
        {"CToolBarToolButton", (Box({1, 4}, {15, 12}, 2) - Box({2, 5}, {14, 11}, 1)) | Circle(IconCentre, 2)},
        {"CToolBar", frame({1, 5}, {15, 11}) | Box({3, 7}, {5, 9}) | Box({7, 7}, {9, 9}) | Box({11, 7}, {13, 9})},
        {"CTreeView", tree},
        {"CFileMaskComboBox", field | arrow | Box({5, 7}, {8, 9}), Amber},
        {"CSelectDir", Polygon({{1, 4}, {6, 4}, {8, 6}, {15, 6}, {15, 13}, {1, 13}}) - Box({2, 7}, {14, 12}), Amber},
        {"CTrackBar", Box({1, 7}, {15, 9}) | Polygon({{6, 3}, {10, 3}, {10, 10}, {8, 13}, {6, 10}})},
        {"CBaseForm", window({1, 2}, {15, 14})},
        {"CMainForm", window({1, 2}, {15, 14}) | Box({2, 6}, {14, 7})},
        {"CEditorForm", window({1, 2}, {15, 14}) | Box({3, 8}, {8, 12}), Green},
        {"CColorSelectDialog", dialog | Box({3, 7}, {7, 10}), Red},
        {"CPropsTreeView", tree | Box({1, 1}, {15, 2})},
        {"CIntVarEditorControl", editor | Box({11, 6}, {12, 10})},
        {"CColorVarEditorControl", editor, Red},
        {"CFloatVarEditorControl", editor | Box({11, 9}, {12, 10})},
        {"CEnumVarEditorControl", editor | Polygon({{10, 7}, {14, 7}, {12, 10}})},
        {"CStringEditorControl", editor | Box({11, 6}, {12, 8}) | Box({13, 6}, {14, 8})},
        {"CFileNameVarEditorControl", editor, Amber},
        {"CSetVarEditorControl", editor | frame({10, 6}, {14, 10})},
        {"CImageEditorControl", editor | Circle({12, 8}, 2), Amber},
        {"CSM_VarEditorControl", editor, Green},
        {"CXSA_VarEditorControl", editor | Box({11, 6}, {14, 10}), Green},
        {"CBaseDialog", dialog},
        {"CMessageBox", dialog | Box({4, 7}, {12, 8})},
        {"COpenFileDialog", dialog, Amber},
        {"COpenImageDialog", dialog | Circle({5, 9}, 2), Amber},
    };
}

/// Swaps the axes of a shape.
TShape Transposed(TShape shape)
{
    // Asking the shape about the swapped point mirrors it along the diagonal, so a box from (4,
    // 11) to (12, 12) becomes one from (11, 4) to (12, 12).
    return [=](TPoint p) { return shape({p.y, p.x}); };
}

/// The scroll bars' thumbs, 16 by 32 and 32 by 16 as the bars show them: three ridges across the middle to hold by.
void SaveThumbs(const fs::path& folder)
{
    const auto ridge = [](float top) { return Box({4, top}, {12, top + 1}); };
    // The ridges have 3 pixels between them; the rims take one from each side, which leaves one
    // clear row.
    const TShape grip = ridge(11) | ridge(15) | ridge(19);
    // Filled by hand in the same two steps as Rimmed, which makes square canvases only.
    CCanvas(IconSize, 2 * IconSize)
        .Fill(Grow(grip, 1), Ink)
        .Fill(grip, Paper)
        .Save(folder / "im_scroll_scroller_vert.png");
    CCanvas(2 * IconSize, IconSize)
        .Fill(Grow(Transposed(grip), 1), Ink)
        .Fill(Transposed(grip), Paper)
        .Save(folder / "im_scroll_scroller_horz.png");
}

/// Hues across and white to black down, with a strip of greys at the right.
TColor TableColor(float x, float y)
{
    constexpr float HuesWidth = 0.94f;
    // Of the 256 columns that SaveColorTable draws, the last 16, from 240 on, are greys.
    if (x >= HuesWidth)
        return Mix(White, Black, y);

    // The hue runs from 0 to 6, and a channel is full within 1 of its peak and gone at 2. The
    // remainder measures the shorter way round, so red, with its peak at 0, returns near 6. At hue
    // 5 red and blue are 1 and green is 0, which is magenta.
    const auto channel = [hue = 6 * x / HuesWidth](float peak) {
        return std::clamp(2 - std::abs(std::remainder(hue - peak, 6.0f)), 0.0f, 1.0f);
    };
    const TColor pure{channel(0), channel(2), channel(4)};
    // The pure hue lies at half height, where both branches agree; y 0.25 is half white and 0.75
    // half black.
    return y < 0.5f ? Mix(White, pure, 2 * y) : Mix(pure, Black, 2 * y - 1);
}

/// An uncompressed TGA, bottom row first, because the colour pickers read its pixels themselves.
void SaveColorTable(const fs::path& path)
{
    constexpr int Size = 256, TrueColor = 2;

    CLittleEndianFile file(path);
    // The header takes 18 bytes: these 8 with no name and no palette, then 8 for origin and size,
    // then 2.
    file.Put(1, {0, 0, TrueColor, 0, 0, 0, 0, 0});
    file.Put(2, {0, 0, Size, Size});
    // 24 bits to a pixel; the zero puts the origin at the bottom left, which the loop over the
    // rows must match.
    file.Put(1, {24, 0});
    for (int y = Size - 1; y >= 0; --y)
        for (int x = 0; x < Size; ++x)
            file.PutBgr(TableColor(x / (Size - 1.0f), y / (Size - 1.0f)));
}

/// Pictures of each kind that the open image dialog lists, for browsing to.
void SaveSamples(const fs::path& folder)
{
    // Two opposite quarters are filled, and the background shows in the other two.
    CCanvas(64, 64, Paper).Fill(Box({0, 0}, {32, 32}) | Box({32, 32}, {64, 64}), Ink).Save(folder / "checker.tga");
    CCanvas(128, 64, Rgb(0x284878)).Fill(Circle({64, 64}, 28), Amber).Save(folder / "sunset.bmp");
    CCanvas(48, 48, White).Fill(Circle({24, 24}, 18), Green).Fill(Circle({24, 24}, 8), Red).Save(folder / "badge.jpg");
}

void MakeImages(const fs::path& folder)
{
    for (const TIcon& icon : Icons())
        Rimmed(IconSize, icon.shape, icon.color).Save(folder / (icon.name + ".png"));
    for (const TIcon& icon : PaletteIcons())
        Rimmed(IconSize, icon.shape, icon.color).Save(folder / "objects_icons" / (icon.name + ".tga"));
    SaveThumbs(folder);

    CCanvas(4, 4, White).Save(folder / "system/white_blend.png");
    CCanvas(4, 4, Rgb(0xFFFFFF, 0.5f)).Save(folder / "system/50_perc_fill.png");
    SaveColorTable(folder / "colortable.tga");
}

} // namespace

int main(int argc, char** argv)
{
    const fs::path data = GetDataFolder(argc, argv);
    MakeImages(data / "textures/GUI");
    SaveSamples(data / "textures/samples");
    MakeCursors(data / "cursors");

    // Stands in for a cursor whose pixels cannot be read, with the default hot spot in the middle.
    Rimmed(CursorSize, Place(Arrow(), {15.5f, 15.5f}, 0.68f)).Save(data / "textures/system/arrow.png");
}
