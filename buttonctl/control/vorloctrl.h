#pragma once

#include "buttonctl/render/anim.h"
#include "buttonctl/render/btnrenderer.h"
#include "buttonctl/render/cursor.h"
#include "buttonctl/render/dib.h"
#include "buttonctl/render/renderhost.h"
#include "buttonctl/render/sound.h"
#include "buttonctl/render/text.h"

#include "buttonctl/control/vorlo_download.h"
#include "buttonctl/control/vorlo_subobjects.h"

#include "platform/com/control.h"
#include "platform/com/dispatch.h"
#include "platform/com/olecolor.h"

#include <QCursor>
#include <QFont>
#include <QPointer>
#include <QRect>
#include <QString>

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <thread>

class CFontObject;
class QPainter;
namespace vorlo::persist {
struct PropertySet;
}
class VorloFenster;

// Member numbers of the control's properties and the events it fires. The numbers are fixed:
// every container built against the control depends on them.
namespace vorlo {
inline constexpr com::DispId DISPID_SOUNDDOWN = 1;
inline constexpr com::DispId DISPID_SOUNDUP = 2;
inline constexpr com::DispId DISPID_CURSOR = 3;
inline constexpr com::DispId DISPID_SOUNDMOUSEOVER = 4;
inline constexpr com::DispId DISPID_SOUNDMOUSEOUT = 5;
inline constexpr com::DispId DISPID_PICTURE = 6;
inline constexpr com::DispId DISPID_PICTUREPRESSED = 7;
inline constexpr com::DispId DISPID_PICTUREMOUSEOVER = 8;
inline constexpr com::DispId DISPID_PICTURECUSTOM = 9;
inline constexpr com::DispId DISPID_ENABLEINTERNETLOADATDT = 10;
inline constexpr com::DispId DISPID_SHAPE = 11;
inline constexpr com::DispId DISPID_ROUNDNESS = 12;
inline constexpr com::DispId DISPID_SLANT = 13;
inline constexpr com::DispId DISPID_SURFACE = 14;
inline constexpr com::DispId DISPID_PICTURETRANSPCOLOR = 15;
inline constexpr com::DispId DISPID_FONTTEXTLT = 16; // .. 23 FontTextRB
inline constexpr com::DispId DISPID_PICTUREPOSITION = 24;
inline constexpr com::DispId DISPID_PICTUREXOFFSET = 25;
inline constexpr com::DispId DISPID_PICTUREYOFFSET = 26;
inline constexpr com::DispId DISPID_PICTURETRANSPMODE = 27;
inline constexpr com::DispId DISPID_BUTTONCUSTOMRAISED = 28;
inline constexpr com::DispId DISPID_BACKCOLORCONTAINER = 29;
inline constexpr com::DispId DISPID_MOVEPICTUREONPRESS = 30;
inline constexpr com::DispId DISPID_BUTTONRAISEFACTOR = 31;
inline constexpr com::DispId DISPID_HIGHLIGHTCOLOR = 32;
inline constexpr com::DispId DISPID_SHADOWCOLOR = 33;
inline constexpr com::DispId DISPID_BUTTONCUSTOMFITPICTURE = 34;
inline constexpr com::DispId DISPID_FONTTEXTCAPTION = 35;
inline constexpr com::DispId DISPID_HYPERLINK = 36;
inline constexpr com::DispId DISPID_SMOOTHEDGES = 37;
inline constexpr com::DispId DISPID_TAGEX = 38;
inline constexpr com::DispId DISPID_PICTUREKEEPRATIO = 39;
inline constexpr com::DispId DISPID_FOCUSMODE = 40;
inline constexpr com::DispId DISPID_SPECIALEFFECT = 41;
inline constexpr com::DispId DISPID_CAPTIONWORDWRAPPERC = 42;
inline constexpr com::DispId DISPID_OPTIMIZATION = 43;
inline constexpr com::DispId DISPID_CLICKABLE = 44;
inline constexpr com::DispId DISPID_BACKCOLOR = 45;
inline constexpr com::DispId DISPID_FORECOLOR = 46;
inline constexpr com::DispId DISPID_IGNORESPACEBAR = 47;
inline constexpr com::DispId DISPID_SPECIALEFFECTFACTOR = 48;
inline constexpr com::DispId DISPID_GETCONTROLPTR = 50;
inline constexpr com::DispId DISPID_TEXTURE = 73;
inline constexpr com::DispId DISPID_TEXTUREMODE = 74;
inline constexpr com::DispId DISPID_TEXTURELIGHTINTENSITY = 75;
inline constexpr com::DispId DISPID_TEXTURECOLORMIX = 76;
inline constexpr com::DispId DISPID_TEXTURECOLORMIXPERC = 77;
inline constexpr com::DispId DISPID_TEXTUREBEVELFACTOR = 78;
inline constexpr com::DispId DISPID_FORECOLORDISABLED = 79;
inline constexpr com::DispId DISPID_BACKCOLORDISABLED = 80;
inline constexpr com::DispId DISPID_BACKCOLORMOUSEOVER = 81;
inline constexpr com::DispId DISPID_BACKCOLORFOCUS = 82;
inline constexpr com::DispId DISPID_BACKCOLORINTERIOR = 83;
inline constexpr com::DispId DISPID_FORECOLORMOUSEOVER = 84;
inline constexpr com::DispId DISPID_FLATPILLOWFACTOR = 87;
inline constexpr com::DispId DISPID_SHADOWMODE = 88;
inline constexpr com::DispId DISPID_STYLE = 95;
inline constexpr com::DispId DISPID_PICTUREDISABLED = 96;
inline constexpr com::DispId DISPID_FORECOLORPRESSED = 97;
inline constexpr com::DispId DISPID_BACKCOLORPRESSED = 98;
inline constexpr com::DispId DISPID_VALUE = 105;
inline constexpr com::DispId DISPID_ORIENTATION = 108;
inline constexpr com::DispId DISPID_COLORSURFACENORMAL = 109; // .. 114 ColorSurfacePressed
inline constexpr com::DispId DISPID_TEXTDESCRCAPTION = 115;   // .. 123 TextDescrRB
inline constexpr com::DispId DISPID_TEXTURESURFACE = 124;
inline constexpr com::DispId DISPID_FRAMEEFFECT = 127;
inline constexpr com::DispId DISPID_OPTIONGROUPDELIMITER = 128;
inline constexpr com::DispId DISPID_PICTUREVISIBLE = 131;
inline constexpr com::DispId DISPID_TEXTCAPTIONALIGNMENT = 140;
inline constexpr com::DispId DISPID_SPOTLIGHTOFFSETX = 141;
inline constexpr com::DispId DISPID_SPOTLIGHTOFFSETY = 142;
inline constexpr com::DispId DISPID_SPOTLIGHTRESIZEWIDTH = 143;
inline constexpr com::DispId DISPID_SPOTLIGHTRESIZEHEIGHT = 144;
inline constexpr com::DispId DISPID_CORNERFACTOR = 145;
inline constexpr com::DispId DISPID_USEANTIALIAS = 146;
inline constexpr com::DispId DISPID_CAPTION = -518;
inline constexpr com::DispId DISPID_ENABLED = -514;
inline constexpr com::DispId DISPID_HWND = -515;

// How a property's set brings a number into range.
enum class Range : std::uint8_t {
    Any,     // stored as it comes
    Clamp,   // brought to the nearer bound
    Ignore,  // outside the bounds the set changes nothing
    Replace, // outside the bounds the value becomes the fallback
    Reset,   // as Replace, with message 1504 in design mode
};

// What follows a property's set: the layout with a rebuild (geometry), the layout without (surfaces
// and colours), the appearance (pictures and texts), a plain redraw, or the modified flag alone.
enum class Tail : std::uint8_t { Layout, Surface, Appearance, Redraw, Modified };

// The rule of a property row.
struct Rule {
    Range range = Range::Any;
    std::int16_t lo = 0, hi = 0, fallback = 0;
    Tail tail = Tail::Modified;
    // The number the change is reported under when it is not the row's own (0).
    com::DispId reported = 0;
    // No change is reported, and the modified flag is left to the tail.
    bool unreported = false;
    // Setting the value the property has changes nothing.
    bool sameIgnored = false;
};

inline constexpr com::DispId EVENT_CLICK = -600;
inline constexpr com::DispId EVENT_DBLCLICK = -601;
inline constexpr com::DispId EVENT_KEYDOWN = -602;
inline constexpr com::DispId EVENT_KEYUP = -604;
inline constexpr com::DispId EVENT_MOUSEIN = 1;
inline constexpr com::DispId EVENT_MOUSEOUT = 2;
inline constexpr com::DispId EVENT_SOUNDDONE = 3;
inline constexpr com::DispId EVENT_MOUSEDOWN = -605;
inline constexpr com::DispId EVENT_MOUSEMOVE = -606;
inline constexpr com::DispId EVENT_MOUSEUP = -607;
inline constexpr com::DispId EVENT_CONTAINERNEEDREFRESH = 7;
inline constexpr com::DispId EVENT_CONTAINERCHANGECOLOR = 8;
inline constexpr com::DispId EVENT_CHANGEDSIZE = 9;

// The mouse buttons and shift keys of the mouse events.
inline constexpr std::int16_t LEFT_BUTTON = 1;
inline constexpr std::int16_t RIGHT_BUTTON = 2;
inline constexpr std::int16_t MIDDLE_BUTTON = 4;
inline constexpr std::int16_t SHIFT_MASK = 1;
inline constexpr std::int16_t CTRL_MASK = 2;
inline constexpr std::int16_t ALT_MASK = 4;
} // namespace vorlo

class CVorloCtrl;
using VorloRow = com::Member<CVorloCtrl, vorlo::Rule>;

// The button control: owns every setting and medium of one button and its face renderer, and
// turns the window's input into visual states and events. Its window (VorloFenster) only hands
// paint and input to it.
//
// Calls by member number go through the member table of the class (vorlo_members.cpp): its rows
// bind the numbers to the fields, the sets with more to them (Put...) and the methods below.
class CVorloCtrl : public com::Control, public CRenderHost, public CSubObjectOwner {
    friend class VorloMembers;
    friend class VorloPersist;

public:
    CVorloCtrl();
    ~CVorloCtrl() override;

    // --- com::Control ---
    com::HRESULT invoke(com::DispId id, com::Invoke kind, com::Args& args, com::Variant* result) override;
    com::HRESULT idOfName(const QString& name, com::DispId* id) override;
    std::span<const com::MemberInfo> memberInfo() const override;
    std::span<const com::EventInfo> eventInfo() const override;
    void initNew() override;
    std::optional<com::Guid> propertyPage(com::DispId id) const override;
    // The general page edits the whole control.
    std::vector<com::Guid> propertyPages() const override;
    // The properties verb opens the property frame over parent, in design mode only
    // (OLEOBJ_S_CANNOT_DOVERB_NOW in run mode).
    com::HRESULT doVerb(int verb, QWidget* parent) override;
    std::vector<Predefined> predefinedStrings(com::DispId id) const override;
    std::optional<com::Variant> predefinedValue(com::DispId id, std::int32_t cookie) const override;
    std::optional<QString> displayString(com::DispId id) override;
    // The container switched between design and run mode or changed its colour: the face is
    // drawn anew.
    void onAmbientPropertyChange(com::DispId id) override;
    QWidget* createWindow(QWidget* parent, const QRect& rect) override;
    QWidget* window() const override;
    // The handle of the window (`hWnd`), none while there is no window.
    com::Handle WindowHandle() const;
    void destroyWindow() override;

    // --- the persisted property set ---
    // Saved into and loaded from a stream or a property bag. A load reads the whole set first: a
    // damaged one answers STG_E_READFAULT (stream) or E_INVALIDARG (bag) and changes nothing.
    com::HRESULT loadStream(QByteArrayView stream) override;
    com::HRESULT saveStream(QByteArray& stream) override;
    com::HRESULT loadBag(const com::PropertyBag& bag) override;
    com::HRESULT saveBag(com::PropertyBag& bag) override;
    // Every persisted property takes its default; the property set counts as exchanged.
    void SetPropertyDefaults();
    // Black stored where "automatic" is meant (highlight, shadow, texture mix and container colours,
    // the effect colours of the texts, the surfaces but the normal one) becomes -1.
    void MigrateOldColors();
    // Links the sub-objects to the data they describe (after construction and after every load).
    void LinkSubObjects();
    bool PropertiesLoaded() const { return m_propertiesLoaded; }
    CBtnRenderer& Renderer() { return m_renderer; }
    const CBtnRenderer& Renderer() const { return m_renderer; }

    // --- redraw policy ---
    // Off: nothing is drawn and rebuilds are only remembered; on: redrawn at once, with one
    // rebuild when any was asked for meanwhile.
    void SetAutomaticRefresh(bool on);
    void RedrawButton(bool rebuild) override;
    void OnAppearanceChanged();
    void UpdateLayout(bool redraw);

    // --- CSubObjectOwner ---
    void RefreshLayout(bool redraw) override { UpdateLayout(redraw); }
    BtnParams& FaceParams() override { return m_renderer.Params(); }
    QString TextureFile() const override { return m_textureName; }
    void LoadTextureFile(const QString& name) override;
    // The ambient back colour as RGB; when that gives black, the background of the parent window.
    COLORREF GetContainerBackColor() const;
    // Paints the face with the draw flags (DRAW_PRESSED, DRAW_DISABLED, DRAW_FOCUSED); false when
    // nothing was drawn.
    bool DrawButton(QPainter& painter, int drawFlags);
    // The draw flags of the visual state now.
    int DrawFlags() const;

    // --- media slots ---
    bool LoadPictureFile(const QString& name, com::DispId dispid);
    bool LoadCustomShapePicture(const QString& name);
    // The custom shape becomes the picture (a mask, or masked by its transparent colour); the
    // window takes its size when the shape is the custom one.
    void SetCustomShape(const CDIB& image);
    void SetPictureFromData(const CDIB& image);
    void LoadInternalPicture();
    void ClearInternalPictures();
    bool LoadSoundFile(const QString& name, com::DispId dispid);
    void ReloadPicture(com::DispId dispid);
    void ReloadSound(com::DispId dispid);
    // The picture of the state: the still picture, else the animation's current frame, else null.
    const CDIB* GetPictureImage() const;
    const CDIB* GetPicturePressedImage() const;
    const CDIB* GetPictureMouseOverImage() const;
    const CDIB* GetPictureDisabledImage() const;
    const CAnim& Animation(int slot) const { return m_anims[static_cast<size_t>(slot)]; }
    const CSound& Sound(int slot) const { return m_sounds[static_cast<size_t>(slot)]; }

    // --- animations (timers 10, 11, 12 of the window) ---
    void StartNormalAnimation();
    void StartPressedAnimation();
    void StartMouseOverAnimation();
    void StopAnimations();
    void OnAnimationTimer(int slot);

    // --- input of the window ---
    void OnLButtonDown(int x, int y, std::int16_t shift);
    void OnMouseMove(int x, int y, std::int16_t button, std::int16_t shift);
    void OnLButtonUp(int x, int y, std::int16_t shift);
    // The second press of a double click: DblClick, then a press at the pointer.
    void OnLButtonDblClk(int x, int y, std::int16_t shift);
    // Stock events of the other buttons.
    void OnOtherButton(bool down, std::int16_t button, std::int16_t shift, int x, int y);
    void OnFocusChanged(bool focused);
    void OnSize(int width, int height);
    // The window was enabled or disabled: the normal animation runs again, or every animation stops.
    void OnEnable(bool enabled);
    // The click operation: fires Click in run mode unless a release outside the shape disarmed it;
    // opens `Hyperlink` first.
    void OnClick();
    // The stock method DoClick.
    void DoClick() { OnClick(); }
    // The caption's accelerator key was pressed: a click, armed again as any key down arms it.
    void OnMnemonic();
    void SetMouseCapture(bool on) { m_mouseCapture = on; }
    bool IsMouseDown() const { return m_mouseDown; }
    bool IsChecked() const { return m_checked; }
    // The pointer came over the window, left it, or stands at (x, y) when the hover poll asks.
    void OnSetCursor();
    void OnMouseLeave();
    void OnHoverPoll(int x, int y);
    // Keys by their virtual key codes (Space 0x20, Enter 0x0D, letters upper case, digits).
    void OnKeyDown(std::int16_t key, std::int16_t shift);
    void OnKeyUp(std::int16_t key, std::int16_t shift);
    // The "&" of the caption becomes an Alt key that clicks the button, from now on.
    void EnableAcceleratorForVB();
    // The character after the caption's "&" while accelerators are on, else none.
    QChar AcceleratorKey() const;
    // The caption changed: its accelerator follows.
    void OnCaptionChanged();
    // The check state (BM_SETCHECK); a checked radio button unchecks the others of its group.
    void OnSetCheck(bool checked);
    void OnGroupUncheck();
    // Sets the check state once the events of the moment are done.
    void PostSetCheck(bool checked);
    // The pushed state (BM_SETSTATE): every change of the state shared by the process plays the
    // down or the up sound.
    void OnSetState(bool pushed);
    // Plays sound 1 (down), 2 (up), 4 (mouse over) or 5 (mouse out) in run mode.
    void PlayButtonSound(int sound);
    // Sounds 0..3 (down, up, mouse over, mouse out) on or off, and played on a thread of their own
    // until they end (synchronous) or not.
    void EnableSound(std::int16_t nSound, bool enable);
    void SetSoundSync(std::int16_t nSound, bool sync);
    // The synchronous sound index (0..3) has ended.
    void OnSoundDone(int index);
    // The focus moves to the control window of the handle; a handle that names none does nothing.
    void OnFocusRequest(com::Handle window);
    // The pushed state of the process back to released.
    static void ResetPushedState();

    // --- properties ---
    // A property by its member number, through its row of the member table: the value brought into
    // range or refused, stored, the change reported, the modified flag set and the redraw tail run.
    com::HRESULT SetProperty(com::DispId id, const com::Variant& value);
    // The value of a property; Empty for a number that names none.
    com::Variant GetProperty(com::DispId id);
    // The rows of the member table.
    static std::span<const VorloRow> Members();
    // What a value of a property is called in browsers and pages ("Rounded rectangle"); empty for a
    // value without a name. dispid 10000 names the text effects, 10001 the gradients.
    static QString ValueText(com::DispId dispid, int value);
    bool GetOptionGroupDelimiter() const { return m_optionGroupDelimiter; }
    QString GetCaption() const { return m_texts[0].GetText(); }
    bool GetEnabled() const { return m_enabled; }

    // --- methods of the dispatch interface ---
    void SetAuxText(std::int16_t position, const QString& text, std::uint32_t colour, std::uint32_t colourMouseOver,
                    std::int16_t xOffset, std::int16_t yOffset, std::int16_t effect, std::int16_t factor);
    QString GetAuxText(std::int16_t position, std::optional<std::int32_t>& colour,
                       std::optional<std::int32_t>& colourMouseOver, std::optional<std::int16_t>& xOffset,
                       std::optional<std::int16_t>& yOffset, std::optional<std::int16_t>& effect,
                       std::optional<std::int16_t>& factor);
    void SetNSContainerColor(std::uint32_t colour);
    COLORREF NSContainerColor() const { return m_nsContainerColor; }
    std::int32_t SetPictureFromHandle(std::int16_t index, com::Handle bitmap);
    // A picture into slot index (normal, pressed, mouse over, custom shape, texture, disabled), as
    // SetPictureFromHandle and SetPictureFromMemory place it; false for an index outside.
    bool PlacePicture(std::int16_t index, const CDIB& picture);
    std::int32_t SetPictureFromMemory(std::int16_t index, const QByteArray& data, std::int32_t size);
    std::int32_t SetAnimFromMemory(std::int16_t index, const QByteArray& data, std::int32_t size);
    std::int32_t SetCursorFromHandle(com::Handle cursor);
    std::int32_t SetSoundFromMemory(std::int16_t index, const QByteArray& data, std::int32_t size);
    void SetTextVisible(std::int16_t text, bool visible);
    void SetCaptionText(const QString& text, std::uint32_t colour, std::uint32_t colourMouseOver, std::int16_t xOffset,
                        std::int16_t yOffset, std::int16_t effect, std::int16_t factor, std::int16_t angle);
    QString GetCaptionText(std::optional<std::int32_t>& colour, std::optional<std::int32_t>& colourMouseOver,
                           std::optional<std::int16_t>& xOffset, std::optional<std::int16_t>& yOffset,
                           std::optional<std::int16_t>& effect, std::optional<std::int16_t>& factor,
                           std::optional<std::int16_t>& angle);
    void SetSurfaceColor(std::int16_t element, std::uint32_t colour, std::int16_t gradientFactor,
                         std::int16_t render3D);
    void GetSurfaceColor(std::int16_t element, std::optional<std::int32_t>& colour,
                         std::optional<std::int16_t>& gradientFactor, std::optional<std::int16_t>& render3D);
    void SetAuxTextString(std::int16_t position, const QString& text);
    QString GetTextOnPos(std::int16_t position);
    // The text-setting record of a position: 24 bytes, little-endian (colour, mouse-over colour,
    // pressed colour as I4; x and y offset, effect, factor, angle as I2; two bytes unused).
    void SetTextSettingOnPos(std::int16_t position, const QByteArray& record, std::int16_t keep);
    void GetTextSettingOnPos(std::int16_t position, std::optional<QByteArray>& record);
    // The record of a surface colour: 8 bytes (colour I4, gradient factor I2, render type I2).
    void SetSurfaceColorDesc(std::int16_t element, const QByteArray& record);
    void GetSurfaceColorDesc(std::int16_t element, std::optional<QByteArray>& record);
    void EditProperties(std::uint32_t colourText, std::uint32_t colourBack, std::int32_t x, std::int32_t y);
    // The library's about box over the control's window; E_NOTIMPL while none is installed.
    com::HRESULT AboutBox();
    COLORREF EditingTextColor() const { return m_editingText; }
    COLORREF EditingBackColor() const { return m_editingBack; }
    // The surface colour of a sub-object index (0 normal, 1 mouse over, 2 interior, 3 focus,
    // 4 disabled, 5 pressed, the order of the ColorSurface properties); null outside.
    CColor* SurfaceColorAt(int index);
    // Highlight and shadow colour stored as they come (-1 included), without a change report; the
    // caller renews the layout.
    void StoreHighlightColor(COLORREF colour);
    void StoreShadowColor(COLORREF colour);
    // The container colour as the colour page applies it: as `BackColorContainer` is set, and in
    // run mode the container hears of the colour chosen (-1 for automatic) by ContainerChangeColor.
    void ApplyContainerBackColor(COLORREF colour);
    void SetEditingTplMode(std::int16_t mode) { m_editingTplMode = mode; }
    std::int16_t EditingTplMode() const { return m_editingTplMode; }
    // The cursor the window shows in run mode: one handed in by handle, else the cursor file's; none
    // without either.
    std::optional<QCursor> CurrentCursor() const;
    void SetTemplateBinDir(std::int16_t type, const QString& dir);
    QString TemplateBinDir(int type) const;
    QString GetHelperString(std::int16_t dispid, std::int16_t value);
    void ResetProperties();
    com::Handle GetBackPicture(com::Handle window);
    void SetBackPicture(com::Handle bitmap);
    std::int16_t AnimGetFramesRate();
    std::int32_t AnimSetFramesRate(std::int16_t ms);
    std::int16_t AnimGetFramesCount();
    std::int32_t AnimShowFrame(std::int16_t n);
    std::int32_t AnimPause();
    std::int32_t AnimResume();
    std::int32_t AnimInvertPlay();
    void SetBackPictureVisible(bool visible);
    void ClearButtonCache();
    void Refresh();
    // The font of a text position (0 caption, 1..8 LT..RB) as a font object, and its replacement
    // by the font of another font object (none: the default font).
    com::Ptr<com::Unknown> FontObject(int position);
    void SetFontObject(int position, const com::Ptr<com::Unknown>& font);
    // A new font of a position, reported as a change of its font property.
    void SetFont(int position, const QFont& font);
    static QFont DefaultFont();
    // The automation sub-objects: 0..5 the surface colours (normal, mouse over, interior, focus,
    // disabled, pressed), 6..14 the texts (caption, LT..RB), 15 the texture.
    com::Ptr<com::Unknown> SubObject(int index);

    // --- template files ---
    // The look of a button in a file of its own: fonts, settings, texts, surface colours and style;
    // the extended kind ("VRLT" before it) also holds the media names and the window's rectangle.
    // The answer of a template that does not read whole: the control error "Invalid file format".
    static constexpr com::HRESULT TEMPLATE_E_UNREADABLE = com::hr(0x800A0141);
    // 1 when the file was written, 0 when it could not be (the old file then stays as it was).
    std::int16_t SaveTemplate(const QString& file);
    std::int16_t SaveTemplateEx(const QString& file);
    // Reads a template of either kind: loaded is 1 when it was applied, 0 when the file cannot be
    // opened. A file that does not read whole answers TEMPLATE_E_UNREADABLE and changes nothing.
    com::HRESULT LoadTemplate(const QString& file, std::int16_t& loaded);
    // The same for the bytes of a template.
    com::HRESULT LoadTemplateBytes(QByteArrayView bytes);
    // The bytes SaveTemplate (extended: SaveTemplateEx) writes.
    QByteArray TemplateBytes(bool extended);
    // LoadTemplate and LoadTemplateEx by member number: the file name in, the I2 result out.
    static com::HRESULT InvokeLoadTemplate(CVorloCtrl& c, com::Args& args, com::Variant& out);
    // A media name of an extended template, taken from the directory set for its kind (0 picture,
    // 1 texture, 2 sound, 3 cursor) when there is one: the part after the name's last "\" or "/".
    QString ResolveTemplateMediaPath(const QString& name, int kind) const;
    // What a template holds, read whole before any of it is applied.
    struct TemplateData;

    // Settings of the property pages that all controls of the process share: the help link of a
    // page (0..9) and the show flag of their editing buttons.
    void SetHelpLink(std::int16_t page, const QString& link);
    static QString HelpLink(int page);
    void ShowEditingButtons(std::int16_t flags, std::int16_t show);
    static bool EditingButtonsShown();
    // Back to the settings of a new process.
    static void ResetSharedSettings();

    // --- media from the net ---
    // Fetch a picture (slots 0..5), a sound (0..3) or an animation (0..2) from an address; the
    // done event tells how it ended. 0 (false) when the address's extension does not fit the kind
    // or the slot does not exist: the done event has fired with FALSE already.
    std::int32_t SetPictureFromNet(std::int16_t index, const QString& address, const QString& user,
                                   const QString& password);
    std::int32_t SetSoundFromNet(std::int16_t index, const QString& address, const QString& user,
                                 const QString& password);
    bool SetAnimFromNet(std::int16_t index, const QString& address, const QString& user, const QString& password);
    // A property page hears of the end of the next download of pictures and animations, or of
    // sounds, in design mode; the registration ends when it is told. A page that goes away
    // unregisters.
    void RegisterDownloadListener(DownloadKind kind, CDownloadListener* listener);
    void UnregisterDownloadListener(CDownloadListener* listener);

    // --- image export ---
    // Writes a face of the button at the client size: nImage 0 normal, 1 mouse over, 2 pressed,
    // 3 focused, 4 disabled; the low word of nFormat 0 BMP, 1 PNG, 2 JPEG of the quality in the
    // high word, 3 the clipboard, 4 GIF of at most 256 colours, and 100..104 the same with the
    // library's stamp over the face. True only when the file (or the clipboard) was written; the
    // control's own state is the same afterwards either way.
    bool ExportBtnImage(std::int16_t nImage, const QString& strFilename, std::int32_t nFormat);

    // --- CRenderHost ---
    QRect ClientRect() const override { return m_clientRect; }
    bool IsUserMode() const override { return userMode(); }
    float SlantFactor() const override { return m_slantFactor; }
    void SetSlantFactor(float factor) override { m_slantFactor = factor; }
    int Style() const override { return m_style; }
    bool IsMouseOver() const override { return m_hover; }
    bool IsFocused() const override { return m_focus; }
    bool IsClickable() const override { return m_clickable; }
    COLORREF AmbientBackColor() const override { return GetContainerBackColor(); }
    int PicturePosition() const override { return m_picturePosition; }
    bool ButtonCustomFitPicture() const override { return m_buttonCustomFitPicture; }
    int PictureTranspMode() const override { return m_pictureTranspMode; }
    COLORREF PictureTranspColor() const override { return m_pictureTranspColor; }
    const CDIB* Texture() const override;
    std::optional<RenderText> Text(int position) const override;
    int CaptionWordWrapPerc() const override { return m_captionWordWrapPerc; }
    const CDIB* Picture(int state) const override;
    const CDIB* AnimationFrame(int state) const override;
    bool Value() const override { return m_checked; }
    bool MovePictureOnPress() const override { return m_movePictureOnPress; }
    int PictureXOffset() const override { return m_pictureXOffset; }
    int PictureYOffset() const override { return m_pictureYOffset; }
    bool PictureKeepRatio() const override { return m_pictureKeepRatio; }
    const CText* TextBlob(int position) const override;
    QFont TextFont(int position) const override { return m_fonts[static_cast<size_t>(position)]; }
    COLORREF ForeColorDisabled() const override { return m_foreColorDisabled; }
    void SetWindowRegion(const QRegion* region) override;
    bool ParentIsReflector() const override { return false; }
    bool IsCachedCopy() const override { return false; }
    void SetReflectorRegion(const QRegion*) override {}

protected:
    const com::Guid& classId() const override;
    const com::Guid& dispatchInterface() const override;
    const com::Guid& eventInterface() const override;

private:
    // Slots of the still pictures and animations: normal, pressed, mouse over, disabled.
    enum PictureSlot { SLOT_NORMAL = 0, SLOT_PRESSED = 1, SLOT_MOUSEOVER = 2, SLOT_DISABLED = 3 };
    // The picture indexes of the methods and the downloads: normal, pressed, mouse over, custom
    // shape, texture, disabled.
    enum PictureIndex {
        PICTURE_NORMAL,
        PICTURE_PRESSED,
        PICTURE_MOUSEOVER,
        PICTURE_CUSTOM,
        PICTURE_TEXTURE,
        PICTURE_DISABLED
    };
    // Stores a picture in the slot of a picture index, its name left to the caller; the custom
    // shape and the texture bring the layout in line. False for an index outside.
    bool StorePicture(int index, const CDIB& picture);
    // The name that a picture index keeps: the custom shape's, the texture's, or its still slot's.
    QString& PictureNameOf(int index);

    // --- downloads ---
    bool StartDownload(DownloadKind kind, std::int16_t index, const QString& address, const QString& user,
                       const QString& password);
    // The bytes of a download have arrived or it failed: the media of the slot are replaced only
    // when the bytes make one.
    void OnNetArrival(DownloadRequest request);
    void OnNetPictureArrived(DownloadRequest& request);
    void OnNetAnimArrived(DownloadRequest& request);
    void OnNetSoundArrived(DownloadRequest& request);
    // The done event, in design mode the message of a failure and the notice of the page.
    void OnNetDownloadDone(DownloadRequest& request);
    // Stops the download of a slot; nothing of it arrives any more.
    void CancelDownload(DownloadKind kind, int slot);
    // The download slot of a picture property.
    static int NetSlotOf(com::DispId dispid);

    // After stored values arrived (a set, a template, the defaults): numbers outside the range of
    // their property take their default, and the renderer takes the levels of the face.
    void SettleStoredValues();
    // Takes a property set read from storage; null: the damaged result.
    com::HRESULT Load(const vorlo::persist::PropertySet* set, com::HRESULT damaged);
    // Media named by internet addresses are fetched again.
    void ReloadMedia();
    // Brings a number into the range of its rule; false when the set changes nothing.
    bool Admit(const vorlo::Rule& rule, std::int16_t& v, std::int16_t current) const;
    // What follows a set by its row: the change reported, the modified flag, the tail.
    void Finish(const VorloRow& row);
    void Finish(com::DispId id);
    // An OLE colour as RGB, -1 kept; false (nothing changes) for a colour without translation.
    static bool Translate(std::uint32_t oleColour, COLORREF& out);
    // Shows message 1504 in design mode.
    void OutOfBounds() const;
    // The sets with more to them than storing the value: each answers whether the value was taken.
    bool PutPicturePosition(std::int16_t v);
    bool PutBackColorContainer(std::uint32_t oleColour);
    bool PutStyle(std::int16_t v);
    bool PutValue(std::int16_t v);
    bool PutFrameEffect(std::int16_t v);
    bool PutOptionGroupDelimiter(bool v);
    bool PutTextCaptionAlignment(std::int16_t v);
    bool PutPictureVisible(bool v);
    bool PutCaption(const QString& v);
    bool PutEnabled(bool v);
    bool PutEnableInternetLoadAtDT(bool v);
    std::int16_t GetPicturePositionValue() const { return m_picturePosition; }
    bool GetPictureVisible() const { return m_renderer.PictureVisible(); }
    std::int16_t GetTextCaptionAlignment() const {
        return static_cast<std::int16_t>(m_renderer.TextCaptionAlignment());
    }
    std::int16_t GetValue() const { return m_checked ? 1 : 0; }
    // The text of a position 0..8, null outside.
    CText* TextAt(int position);
    // The text of a position takes a string (the caption through its property); null outside.
    CText* PutText(int position, const QString& text);
    // The surface colour of an element: 0 normal, 1 mouse over, 2 focus, 3 interior, 4 disabled,
    // 5 pressed; null outside.
    static CColor* SurfaceOf(BtnParams& params, int element);
    // The surface colours in the order stored forms keep them: normal, interior, mouse over,
    // focus, disabled, pressed.
    std::array<CColor*, 6> StoredSurfaces();
    // The window takes the size of the custom shape; ChangedSize fires.
    void SizeToCustomShape();
    void ResizeWindow(int width, int height);
    // Loads the default custom shape (bitmap 226).
    bool LoadDefaultCustomShape();
    // The slot of a picture property, -1 for the texture and others.
    static int PictureSlotOf(com::DispId dispid);
    // The still-picture slot of a method's picture index (normal, pressed, mouse over, disabled).
    static int StillSlotOf(int index);
    QString& PictureName(int slot);
    QString* SoundName(com::DispId dispid, int* slot);
    // The name of sound slot 0..3 (down, up, mouse over, mouse out).
    QString& SoundNameAt(int slot);
    // What follows the store of a property whose row names it: the medium of a name loaded, the
    // renderer's levels and the window's size brought in line.
    void OnPictureChanged(com::DispId dispid);
    void OnSoundChanged(com::DispId dispid);
    void OnCursorChanged(com::DispId dispid);
    void OnPictureCustomChanged(com::DispId dispid);
    void OnShapeChanged(com::DispId dispid);
    void OnCornerFactorChanged(com::DispId dispid);
    void OnSlantChanged(com::DispId dispid);
    void OnSurfaceChanged(com::DispId dispid);
    // The window's animation timer of a slot (normal, pressed, mouse over), every ms milliseconds.
    void StartAnimationTimer(int slot, int ms);
    void StopAnimationTimer(int slot);
    // Runs the pressed or mouse-over animation of slot, which becomes animation state state.
    void StartStateAnimation(int slot, int state);
    // The side effects of a change of `Style` from oldStyle to the current one.
    void ApplyStyle(int oldStyle);
    void Repaint();
    // The window shows the custom cursor in run mode, the container's otherwise.
    void ApplyCursor();
    // Runs call on the window's turn of the event loop, as a posted message would; nothing
    // without a window or once it is gone.
    void Post(std::function<void()> call);
    void EndHover();
    // The hover poll (timer 1 of the window).
    void StartHoverTimer();
    void StopHoverTimer();
    // The caption's Alt key handed to the window.
    void BuildAccelerator();
    void StartSoundThread(int index);

    // The thread that plays a synchronous sound. When the control goes, the sound is stopped and
    // the thread joined, so no code of the library runs after the library may be unloaded.
    class SoundThread {
    public:
        SoundThread() = default;
        SoundThread(const SoundThread&) = delete;
        SoundThread& operator=(const SoundThread&) = delete;
        ~SoundThread();
        bool Running() const { return static_cast<bool>(m_token); }
        // False when no thread could be started; nothing is held then.
        bool Start(CVorloCtrl& ctrl, const QByteArray& wave, int index);
        // Called back on the thread of the control once the sound has ended.
        void Finished();

    private:
        std::thread m_thread;
        std::atomic<bool> m_ended{true};
        // Lives while the thread is the control's; the thread's report finds the control through it.
        std::shared_ptr<int> m_token;
    };

    CBtnRenderer m_renderer{*this};
    QPointer<VorloFenster> m_window;

    // Media names.
    QString m_soundDownName, m_soundUpName, m_cursorName, m_soundMouseOverName, m_soundMouseOutName;
    QString m_pictureName, m_picturePressedName, m_pictureMouseOverName, m_pictureCustomName;
    QString m_textureName, m_pictureDisabledName;
    bool m_enableInternetLoadAtDT = false;

    // Pictures.
    COLORREF m_pictureTranspColor = 0x808000;
    std::int16_t m_pictureTranspMode = 1;
    std::int16_t m_picturePosition = 0;
    std::int16_t m_pictureXOffset = 0;
    std::int16_t m_pictureYOffset = 0;
    bool m_buttonCustomFitPicture = false;
    bool m_movePictureOnPress = true;
    bool m_pictureKeepRatio = true;
    COLORREF m_foreColorDisabled = 0x808080;

    // Behaviour.
    std::int16_t m_captionWordWrapPerc = 90;
    QString m_hyperlink, m_tagEx;
    bool m_clickable = true;
    bool m_ignoreSpaceBar = false;
    std::int16_t m_optimization = 0;
    std::int16_t m_style = 0;
    bool m_optionGroupDelimiter = false;
    std::int16_t m_logPixels = 0;

    // The face: what the renderer's parameter block does not hold itself.
    std::int16_t m_cornerFactor = 60;
    float m_slantFactor = 2.66f;

    // Media.
    std::array<CDIB, 4> m_pictures;
    std::array<CAnim, 3> m_anims;
    std::array<CSound, 4> m_sounds;
    CCursor m_cursor;
    // A cursor handed in by handle; it stands in for the cursor file until that changes.
    std::optional<QCursor> m_cursorFromHandle;
    CDIB m_textureImage;
    std::array<CText, 9> m_texts;
    std::array<QFont, 9> m_fonts;
    std::array<com::Ptr<CFontObject>, 9> m_fontObjects;
    // The automation sub-objects: views of the six surface colours, the nine texts and the texture.
    std::array<com::Ptr<CSurfaceColor>, 6> m_surfaceObjects;
    std::array<com::Ptr<CTextDescriptor>, 9> m_textObjects;
    com::Ptr<CTexture> m_textureObject;
    // The download slots.
    CNetDownloads m_downloads;
    CDownloadListener* m_pictureListener = nullptr;
    CDownloadListener* m_soundListener = nullptr;

    // Settings of the methods.
    COLORREF m_nsContainerColor = kNoColor;
    // The desktop's window-text and button-face colours.
    COLORREF m_editingText = com::TranslateOleColor(0x80000008).value_or(0x000000);
    COLORREF m_editingBack = com::TranslateOleColor(0x8000000F).value_or(0xC0C0C0);
    std::int16_t m_editingTplMode = 0;
    std::array<QString, 4> m_templateBinDirs;

    // Run-time state.
    bool m_enabled = true;
    bool m_hover = false;
    bool m_focus = false;
    bool m_mouseDown = false;
    bool m_pointerInside = false;
    bool m_checked = false;
    bool m_clickArmed = true;
    int m_animState = 0;
    std::array<int, 3> m_frameCounters{};
    int m_frameRateOverride = -1;
    bool m_animPaused = false;
    bool m_animReverse = false;
    bool m_automaticRefresh = true;
    bool m_rebuildPending = false;
    bool m_reloadOnCreate = true;
    bool m_mouseCapture = false;
    bool m_propertiesLoaded = false;
    QRect m_clientRect;
    bool m_acceleratorEnabled = false;
    std::array<bool, 4> m_soundEnabled{true, true, true, true};
    std::array<bool, 4> m_soundSync{};
    SoundThread m_soundThread;
};
