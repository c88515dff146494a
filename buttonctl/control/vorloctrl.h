#pragma once

#include "buttonctl/render/anim.h"
#include "buttonctl/render/btnrenderer.h"
#include "buttonctl/render/cursor.h"
#include "buttonctl/render/dib.h"
#include "buttonctl/render/renderhost.h"
#include "buttonctl/render/sound.h"
#include "buttonctl/render/text.h"

#include "platform/com/control.h"

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QString>

#include <array>
#include <cstdint>

class QPainter;
class VorloFenster;

// Member numbers of the control's properties and events that the control itself uses.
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
inline constexpr com::DispId DISPID_ROUNDNESS = 12;
inline constexpr com::DispId DISPID_TEXTURE = 73;
inline constexpr com::DispId DISPID_PICTUREDISABLED = 96;
inline constexpr com::DispId DISPID_CAPTION = -518;
inline constexpr com::DispId DISPID_ENABLED = -514;

inline constexpr com::DispId EVENT_CLICK = -600;
inline constexpr com::DispId EVENT_MOUSEDOWN = -605;
inline constexpr com::DispId EVENT_MOUSEMOVE = -606;
inline constexpr com::DispId EVENT_MOUSEUP = -607;
inline constexpr com::DispId EVENT_CONTAINERNEEDREFRESH = 7;
inline constexpr com::DispId EVENT_CHANGEDSIZE = 9;

// The mouse buttons and shift keys of the mouse events.
inline constexpr std::int16_t LEFT_BUTTON = 1;
inline constexpr std::int16_t RIGHT_BUTTON = 2;
inline constexpr std::int16_t MIDDLE_BUTTON = 4;
inline constexpr std::int16_t SHIFT_MASK = 1;
inline constexpr std::int16_t CTRL_MASK = 2;
inline constexpr std::int16_t ALT_MASK = 4;
} // namespace vorlo

// The button control: owns every setting and medium of one button and its face renderer, and
// turns the window's input into visual states and events. Its window (VorloFenster) only hands
// paint and input to it.
//
// Calls by member number go through the member table of the class (vorlo_members.cpp), which binds
// the numbers to the getters and setters below.
class CVorloCtrl : public com::Control, public CRenderHost {
public:
    CVorloCtrl();
    ~CVorloCtrl() override;

    // --- com::Control ---
    com::HRESULT invoke(com::DispId id, com::Invoke kind, com::Args& args, com::Variant* result) override;
    com::HRESULT idOfName(const QString& name, com::DispId* id) override;
    std::span<const com::MemberInfo> memberInfo() const override;
    std::span<const com::EventInfo> eventInfo() const override;
    void initNew() override;
    // The container switched between design and run mode or changed its colour: the face is
    // drawn anew.
    void onAmbientPropertyChange(com::DispId id) override;
    QWidget* createWindow(QWidget* parent, const QRect& rect) override;
    QWidget* window() const override;
    // The handle of the window (`hWnd`), none while there is no window.
    com::Handle WindowHandle() const;
    void destroyWindow() override;

    // Every persisted property takes its default; the property set counts as exchanged.
    void SetPropertyDefaults();
    bool PropertiesLoaded() const { return m_propertiesLoaded; }
    CBtnRenderer& Renderer() { return m_renderer; }
    const CBtnRenderer& Renderer() const { return m_renderer; }

    // --- redraw policy ---
    // Off: nothing is drawn and rebuilds are only remembered; on: redrawn at once, with one
    // rebuild when any was asked for meanwhile.
    void SetAutomaticRefresh(bool on);
    bool AutomaticRefresh() const { return m_automaticRefresh; }
    void RedrawButton(bool rebuild);
    void OnAppearanceChanged();
    void UpdateLayout(bool redraw);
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
    const CDIB& TextureImage() const { return m_textureImage; }
    const CAnim& Animation(int slot) const { return m_anims[static_cast<size_t>(slot)]; }
    const CSound& Sound(int slot) const { return m_sounds[static_cast<size_t>(slot)]; }
    const CCursor& CursorMedium() const { return m_cursor; }

    // --- animations (timers 10, 11, 12 of the window) ---
    void StartNormalAnimation();
    void StartPressedAnimation();
    void StartMouseOverAnimation();
    void StopAnimations();
    // 0 none, 1 normal, 2 mouse over, 3 pressed.
    int AnimationState() const { return m_animState; }
    void OnAnimationTimer(int slot);

    // --- input of the window ---
    void OnLButtonDown(int x, int y, std::int16_t shift);
    void OnMouseMove(int x, int y, std::int16_t button, std::int16_t shift);
    void OnLButtonUp(int x, int y, std::int16_t shift);
    // Stock events of the other buttons.
    void OnOtherButton(bool down, std::int16_t button, std::int16_t shift, int x, int y);
    void OnFocusChanged(bool focused);
    void OnSize(int width, int height);
    // The click operation: fires Click in run mode unless a release outside the shape disarmed it.
    void OnClick();
    void SetMouseCapture(bool on) { m_mouseCapture = on; }
    bool IsMouseDown() const { return m_mouseDown; }
    bool IsPointerInside() const { return m_pointerInside; }
    bool IsChecked() const { return m_checked; }

    // --- properties: media names ---
    QString GetSoundDown() const { return m_soundDownName; }
    void SetSoundDown(const QString& v);
    QString GetSoundUp() const { return m_soundUpName; }
    void SetSoundUp(const QString& v);
    QString GetCursor() const { return m_cursorName; }
    void SetCursor(const QString& v);
    QString GetSoundMouseOver() const { return m_soundMouseOverName; }
    void SetSoundMouseOver(const QString& v);
    QString GetSoundMouseOut() const { return m_soundMouseOutName; }
    void SetSoundMouseOut(const QString& v);
    QString GetPicture() const { return m_pictureName; }
    void SetPicture(const QString& v);
    QString GetPicturePressed() const { return m_picturePressedName; }
    void SetPicturePressed(const QString& v);
    QString GetPictureMouseOver() const { return m_pictureMouseOverName; }
    void SetPictureMouseOver(const QString& v);
    QString GetPictureCustom() const { return m_pictureCustomName; }
    void SetPictureCustom(const QString& v);
    QString GetTexture() const { return m_textureName; }
    void SetTexture(const QString& v);
    QString GetPictureDisabled() const { return m_pictureDisabledName; }
    void SetPictureDisabled(const QString& v);
    bool GetEnableInternetLoadAtDT() const { return m_enableInternetLoadAtDT; }
    void SetEnableInternetLoadAtDT(bool v);

    // --- properties: pictures ---
    std::uint32_t GetPictureTranspColor() const { return m_pictureTranspColor; }
    void SetPictureTranspColor(std::uint32_t oleColour);
    std::int16_t GetPictureTranspMode() const { return m_pictureTranspMode; }
    void SetPictureTranspMode(std::int16_t v);
    std::int16_t GetPicturePosition() const { return m_picturePosition; }
    void SetPicturePosition(std::int16_t v);
    std::int16_t GetPictureXOffset() const { return m_pictureXOffset; }
    void SetPictureXOffset(std::int16_t v);
    std::int16_t GetPictureYOffset() const { return m_pictureYOffset; }
    void SetPictureYOffset(std::int16_t v);
    bool GetButtonCustomFitPicture() const { return m_buttonCustomFitPicture; }
    void SetButtonCustomFitPicture(bool v);
    bool GetMovePictureOnPress() const { return m_movePictureOnPress; }
    void SetMovePictureOnPress(bool v);
    bool GetPictureKeepRatio() const { return m_pictureKeepRatio; }
    void SetPictureKeepRatio(bool v);
    std::uint32_t GetForeColorDisabled() const { return m_foreColorDisabled; }
    void SetForeColorDisabled(std::uint32_t oleColour);
    bool GetPictureVisible() const { return m_renderer.PictureVisible(); }
    void SetPictureVisible(bool v);

    // --- properties: behaviour ---
    std::int16_t GetCaptionWordWrapPerc() const { return m_captionWordWrapPerc; }
    void SetCaptionWordWrapPerc(std::int16_t v);
    QString GetHyperlink() const { return m_hyperlink; }
    void SetHyperlink(const QString& v);
    QString GetTagEx() const { return m_tagEx; }
    void SetTagEx(const QString& v);
    bool GetClickable() const { return m_clickable; }
    void SetClickable(bool v);
    bool GetIgnoreSpaceBar() const { return m_ignoreSpaceBar; }
    void SetIgnoreSpaceBar(bool v);
    std::int16_t GetOptimization() const { return m_optimization; }
    void SetOptimization(std::int16_t v);
    std::int16_t GetStyle() const { return m_style; }
    void SetStyle(std::int16_t v);
    bool GetOptionGroupDelimiter() const { return m_optionGroupDelimiter; }
    void SetOptionGroupDelimiter(bool v);
    std::int16_t LogPixels() const { return m_logPixels; }

    // --- properties: the face ---
    std::int16_t GetShape() const { return m_renderer.Params().Shape; }
    void SetShape(std::int16_t v);
    std::int16_t GetRoundness() const { return m_cornerFactor; }
    void SetRoundness(std::int16_t v);
    std::int16_t GetCornerFactor() const { return m_cornerFactor; }
    void SetCornerFactor(std::int16_t v);
    std::int16_t GetSlant() const { return m_renderer.Params().Slant; }
    void SetSlant(std::int16_t v);
    std::int16_t GetSurface() const { return m_renderer.Params().Surface; }
    void SetSurface(std::int16_t v);
    bool GetButtonCustomRaised() const { return m_renderer.Params().ButtonCustomRaised != 0; }
    void SetButtonCustomRaised(bool v);
    std::int16_t GetButtonRaiseFactor() const { return m_renderer.Params().ButtonRaiseFactor; }
    void SetButtonRaiseFactor(std::int16_t v);
    std::int16_t GetSmoothEdges() const { return m_renderer.Params().SmoothEdges; }
    void SetSmoothEdges(std::int16_t v);
    std::int16_t GetFocusMode() const { return m_renderer.Params().FocusMode; }
    void SetFocusMode(std::int16_t v);
    std::int16_t GetSpecialEffect() const { return m_renderer.Params().SpecialEffect; }
    void SetSpecialEffect(std::int16_t v);
    std::int16_t GetSpecialEffectFactor() const { return m_renderer.Params().SpecialEffectFactor; }
    void SetSpecialEffectFactor(std::int16_t v);
    std::int16_t GetFrameEffect() const { return m_renderer.Params().FrameEffect; }
    void SetFrameEffect(std::int16_t v);
    std::int16_t GetOrientation() const { return m_renderer.Params().Orientation; }
    void SetOrientation(std::int16_t v);
    std::int16_t GetTextureMode() const { return m_renderer.Params().TextureMode; }
    void SetTextureMode(std::int16_t v);
    std::int16_t GetTextureLightIntensity() const { return m_renderer.Params().TextureLightIntensity; }
    void SetTextureLightIntensity(std::int16_t v);
    std::uint32_t GetTextureColorMix() const { return m_renderer.Params().TextureColorMix; }
    void SetTextureColorMix(std::uint32_t oleColour);
    std::int16_t GetTextureColorMixPerc() const { return m_renderer.Params().TextureColorMixPerc; }
    void SetTextureColorMixPerc(std::int16_t v);
    std::int16_t GetTextureBevelFactor() const { return m_renderer.Params().TextureBevelFactor; }
    void SetTextureBevelFactor(std::int16_t v);
    std::int16_t GetFlatPillowFactor() const { return m_renderer.Params().FlatPillowFactor; }
    void SetFlatPillowFactor(std::int16_t v);
    std::int16_t GetShadowMode() const { return m_renderer.Params().ShadowMode; }
    void SetShadowMode(std::int16_t v);
    std::uint32_t GetHighlightColor() const { return m_renderer.Params().HighlightColor; }
    void SetHighlightColor(std::uint32_t oleColour);
    std::uint32_t GetShadowColor() const { return m_renderer.Params().ShadowColor; }
    void SetShadowColor(std::uint32_t oleColour);
    std::uint32_t GetBackColorContainer() const { return m_renderer.Params().BackColorContainer; }
    void SetBackColorContainer(std::uint32_t oleColour);
    std::int16_t GetSpotlightOffsetX() const { return m_renderer.Params().SpotlightOffsetX; }
    void SetSpotlightOffsetX(std::int16_t v);
    std::int16_t GetSpotlightOffsetY() const { return m_renderer.Params().SpotlightOffsetY; }
    void SetSpotlightOffsetY(std::int16_t v);
    std::int16_t GetSpotlightResizeWidth() const { return m_renderer.Params().SpotlightResizeWidth; }
    void SetSpotlightResizeWidth(std::int16_t v);
    std::int16_t GetSpotlightResizeHeight() const { return m_renderer.Params().SpotlightResizeHeight; }
    void SetSpotlightResizeHeight(std::int16_t v);
    bool GetUseAntialias() const { return m_renderer.Params().UseAntialias != 0; }
    void SetUseAntialias(bool v);
    std::int16_t GetTextCaptionAlignment() const {
        return static_cast<std::int16_t>(m_renderer.TextCaptionAlignment());
    }
    void SetTextCaptionAlignment(std::int16_t v);

    // --- properties: colours of the surfaces and the caption ---
    std::uint32_t GetBackColor() const { return m_renderer.Params().colorBack.GetColor(); }
    void SetBackColor(std::uint32_t oleColour);
    std::uint32_t GetForeColor() const { return m_texts[0].ColorNormal; }
    void SetForeColor(std::uint32_t oleColour);
    std::uint32_t GetBackColorDisabled() const { return m_renderer.Params().colorDisabled.GetColor(); }
    void SetBackColorDisabled(std::uint32_t oleColour);
    std::uint32_t GetBackColorMouseOver() const { return m_renderer.Params().colorMO.GetColor(); }
    void SetBackColorMouseOver(std::uint32_t oleColour);
    std::uint32_t GetBackColorFocus() const { return m_renderer.Params().colorFocus.GetColor(); }
    void SetBackColorFocus(std::uint32_t oleColour);
    std::uint32_t GetBackColorInterior() const { return m_renderer.Params().colorIntern.GetColor(); }
    void SetBackColorInterior(std::uint32_t oleColour);
    std::uint32_t GetBackColorPressed() const { return m_renderer.Params().colorPressed.GetColor(); }
    void SetBackColorPressed(std::uint32_t oleColour);
    std::uint32_t GetForeColorMouseOver() const { return m_texts[0].ColorMouseOver; }
    void SetForeColorMouseOver(std::uint32_t oleColour);
    std::uint32_t GetForeColorPressed() const { return m_texts[0].ColorPressed; }
    void SetForeColorPressed(std::uint32_t oleColour);

    // --- stock properties and the check state ---
    QString GetCaption() const { return m_texts[0].GetText(); }
    void SetCaption(const QString& v);
    bool GetEnabled() const { return m_enabled; }
    void SetEnabled(bool v);
    std::int16_t GetValue() const { return m_checked ? 1 : 0; }
    void SetValue(std::int16_t v);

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

    // The tail of a property set: the change reported, the modified flag.
    void PropertyChanged(com::DispId id);
    // Stores a translated OLE colour; false (nothing changes) for a colour without translation.
    static bool Translate(std::uint32_t oleColour, COLORREF& out);
    void SetSurfaceColour(CColor& colour, std::uint32_t oleColour, com::DispId id);
    // Shows message 1504 in design mode.
    void OutOfBounds() const;
    // The window takes the size of the custom shape; ChangedSize fires.
    void SizeToCustomShape();
    void ResizeWindow(int width, int height);
    // Loads the default custom shape (bitmap 226).
    bool LoadDefaultCustomShape();
    // The slot of a picture property, -1 for the texture and others.
    static int PictureSlotOf(com::DispId dispid);
    QString& PictureName(int slot);
    QString* SoundName(com::DispId dispid, int* slot);
    void OnPictureChanged(com::DispId dispid);
    void OnSoundChanged(com::DispId dispid);
    // The window's animation timer of a slot (normal, pressed, mouse over), every ms milliseconds.
    void StartAnimationTimer(int slot, int ms);
    void StopAnimationTimer(int slot);
    // Runs the pressed or mouse-over animation of slot, which becomes animation state state.
    void StartStateAnimation(int slot, int state);
    // The side effects of a change of `Style` from oldStyle to the current one.
    void ApplyStyle(int oldStyle);
    void Repaint();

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
    CDIB m_textureImage;
    std::array<CText, 9> m_texts;
    std::array<QFont, 9> m_fonts;
    // The automation sub-objects and the download slots join the media here.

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
};
