// The persisted property set of the control: the fields each item is kept in, their defaults, and
// the save and load through a stream or a property bag. A load reads the whole set into scratch
// space first; only a set that read cleanly changes the control.
#include "buttonctl/control/vorloctrl.h"

#include "buttonctl/control/vorlo_persist.h"
#include "buttonctl/control/vorlofenster.h"
#include "buttonctl/control/vorlofont.h"

#include <QGuiApplication>
#include <QScreen>

#include <type_traits>

namespace persist = vorlo::persist;

// The items reach the control's fields; the class is the control's friend.
class VorloPersist {
public:
    // Where an item is kept: a number (get and set) or a text.
    struct Binding {
        // The key of the item: it indexes the numbers and strings of a property set and finds the
        // item's kind and default through persist::ItemAt.
        std::int16_t number;
        // Leads Admit to the property's row in CVorloCtrl::Members(), and so to its range. Item 43
        // has no property of its own and carries 0.
        com::DispId dispid;
        std::int32_t (*get)(const CVorloCtrl&);
        void (*set)(CVorloCtrl&, std::int32_t);
        // Set for texts only, and then get and set are null. Code that walks the bindings has to
        // test this member before it calls either function.
        QString CVorloCtrl::*text;
    };
    static std::span<const Binding> Bindings();
    // Takes the control as non-const because a save may note the screen's resolution in it, and
    // because the blobs are exchanged through the same calls that load them.
    static persist::PropertySet Gather(CVorloCtrl& c);
    static void Apply(CVorloCtrl& c, const persist::PropertySet& s);
    static void SetDefaults(CVorloCtrl& c);
    // Every stored number outside the range of its property becomes the item's default: the face
    // is never asked to draw a shape or an effect that does not exist.
    static void Admit(CVorloCtrl& c);

private:
    // Null means that the block has no object in the control and is to be skipped.
    static CBlob* BlobObject(CVorloCtrl& c, const persist::BlobRef& ref);
    // The blobs of the set saved from or loaded into their objects.
    static void ExchangeBlobs(CVorloCtrl& c, const persist::PropertySet& s, CPropExchange& px);
};

namespace {

// Blocks by name, for the blobs' own exchange: saving fills the blocks of a set, loading reads
// those of one.
class BlockExchange : public CPropExchange {
public:
    // The constness of the block table picks the direction. Gather passes the table of its own
    // set, which can be changed, and gets an exchange that saves; Apply passes that of a const set
    // and gets one that loads.
    BlockExchange(std::uint32_t version, QHash<QString, QByteArray>& saved) : m_version(version), m_saved(&saved) {}
    BlockExchange(std::uint32_t version, const QHash<QString, QByteArray>& stored)
        : m_version(version), m_stored(&stored) {}
    bool IsLoading() const override { return m_saved == nullptr; }
    std::uint32_t GetVersion() const override { return m_version; }
    // When saving, an empty optional adds no block and the result is false. When loading, the
    // result is true even for a name that is not in the table; the caller learns of the gap from
    // the block being reset.
    bool ExchangeBlobProp(const QString& name, std::optional<QByteArray>& block) override {
        if (m_saved) {
            if (block) m_saved->insert(name, *block);
            return block.has_value();
        }
        const auto it = m_stored->constFind(name);
        if (it == m_stored->constEnd())
            block.reset();
        else
            block = *it;
        return true;
    }

private:
    std::uint32_t m_version;
    // Exactly one of the two pointers is set by the constructors, and a null here is what marks
    // loading.
    QHash<QString, QByteArray>* m_saved = nullptr;
    const QHash<QString, QByteArray>* m_stored = nullptr;
};

persist::FontRecord recordOf(const QFont& f) {
    persist::FontRecord r;
    r.face = f.family();
    // Sizes are kept as whole ten-thousandths of a point, so 8.25 points become 82500. Rounding
    // keeps a product that falls just short of a whole number from losing one.
    r.size = static_cast<std::int32_t>(qRound(f.pointSizeF() * 10000.0));
    r.weight = static_cast<std::int16_t>(f.weight());
    r.italic = f.italic();
    r.underline = f.underline();
    r.strikethrough = f.strikeOut();
    return r;
}

QFont fontOf(const persist::FontRecord& r) {
    // Starts from the default font, so whatever the record does not carry has a defined value. The
    // divisor is a floating one: 82500 gives 8.25 again, where a whole-number division would give
    // 8.
    QFont f = CVorloCtrl::DefaultFont();
    CFontObject::TakeStored(f, r.face, r.size / 10000.0, r.weight, r.italic, r.underline, r.strikethrough);
    return f;
}

int screenDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen, 96 dots per inch are assumed, so the result is not 0, which
    // m_logPixels uses for "not noted yet".
    return screen ? qRound(screen->logicalDotsPerInchY()) : 96;
}

} // namespace

// Makes a binding for a number. The lambdas capture nothing and so fit the plain function pointers
// of Binding. The setter casts to the field's own type, which lets one table serve bools, enums
// and colours; an unsigned 32-bit colour such as 0xFF000000 turns negative on the way out and
// comes back unchanged. The expression is used for reading and for writing, so it must name a
// field that can be assigned.
#define NUM(n, id, expr)                                                                                               \
    {                                                                                                                  \
        n, id, [](const CVorloCtrl& c) { return static_cast<std::int32_t>(c.expr); },                                  \
            [](CVorloCtrl& c, std::int32_t v) { c.expr = static_cast<std::remove_reference_t<decltype(c.expr)>>(v); }, \
            nullptr                                                                                                    \
    }
// Makes a binding for a text: the null functions and the member pointer mark it as one.
#define TEXT(n, id, field)                                                                                             \
    { n, id, nullptr, nullptr, &CVorloCtrl::field }

// The one table behind saving, loading, defaults and range checks, so an item added here takes
// part in all four. Items are found by number, not by position: 56 is followed by 82. A new number
// needs an entry that persist::ItemAt knows. Items 88 and 89 are written out because the renderer
// offers them through functions and not as fields.
std::span<const VorloPersist::Binding> VorloPersist::Bindings() {
    using namespace vorlo;
    // clang-format off
    static const Binding bindings[] = {
        NUM(10, DISPID_SHAPE, m_renderer.Params().Shape),
        NUM(11, DISPID_CORNERFACTOR, m_cornerFactor),
        NUM(12, DISPID_SLANT, m_renderer.Params().Slant),
        NUM(13, DISPID_SURFACE, m_renderer.Params().Surface),
        NUM(14, DISPID_PICTURETRANSPCOLOR, m_pictureTranspColor),
        TEXT(15, DISPID_PICTURE, m_pictureName),
        TEXT(16, DISPID_PICTUREPRESSED, m_picturePressedName),
        TEXT(17, DISPID_PICTUREMOUSEOVER, m_pictureMouseOverName),
        TEXT(18, DISPID_PICTURECUSTOM, m_pictureCustomName),
        NUM(19, DISPID_PICTUREXOFFSET, m_pictureXOffset),
        NUM(20, DISPID_PICTUREYOFFSET, m_pictureYOffset),
        TEXT(21, DISPID_SOUNDDOWN, m_soundDownName),
        TEXT(22, DISPID_SOUNDUP, m_soundUpName),
        TEXT(23, DISPID_SOUNDMOUSEOVER, m_soundMouseOverName),
        TEXT(24, DISPID_SOUNDMOUSEOUT, m_soundMouseOutName),
        TEXT(25, DISPID_CURSOR, m_cursorName),
        NUM(26, DISPID_PICTUREPOSITION, m_picturePosition),
        NUM(27, DISPID_PICTURETRANSPMODE, m_pictureTranspMode),
        NUM(28, DISPID_BUTTONCUSTOMRAISED, m_renderer.Params().ButtonCustomRaised),
        NUM(29, DISPID_BACKCOLORCONTAINER, m_renderer.Params().BackColorContainer),
        NUM(30, DISPID_MOVEPICTUREONPRESS, m_movePictureOnPress),
        NUM(31, DISPID_BUTTONRAISEFACTOR, m_renderer.Params().ButtonRaiseFactor),
        NUM(32, DISPID_HIGHLIGHTCOLOR, m_renderer.Params().HighlightColor),
        NUM(33, DISPID_SHADOWCOLOR, m_renderer.Params().ShadowColor),
        NUM(34, DISPID_BUTTONCUSTOMFITPICTURE, m_buttonCustomFitPicture),
        TEXT(35, DISPID_HYPERLINK, m_hyperlink),
        NUM(36, DISPID_ENABLEINTERNETLOADATDT, m_enableInternetLoadAtDT),
        NUM(37, DISPID_SMOOTHEDGES, m_renderer.Params().SmoothEdges),
        TEXT(38, DISPID_TAGEX, m_tagEx),
        NUM(39, DISPID_PICTUREKEEPRATIO, m_pictureKeepRatio),
        NUM(40, DISPID_FOCUSMODE, m_renderer.Params().FocusMode),
        NUM(41, DISPID_SPECIALEFFECT, m_renderer.Params().SpecialEffect),
        NUM(42, DISPID_CAPTIONWORDWRAPPERC, m_captionWordWrapPerc),
        NUM(43, 0, m_logPixels),
        NUM(44, DISPID_OPTIMIZATION, m_optimization),
        NUM(45, DISPID_CLICKABLE, m_clickable),
        NUM(46, DISPID_IGNORESPACEBAR, m_ignoreSpaceBar),
        NUM(47, DISPID_SPECIALEFFECTFACTOR, m_renderer.Params().SpecialEffectFactor),
        TEXT(48, DISPID_TEXTURE, m_textureName),
        NUM(49, DISPID_TEXTUREMODE, m_renderer.Params().TextureMode),
        NUM(50, DISPID_TEXTURELIGHTINTENSITY, m_renderer.Params().TextureLightIntensity),
        NUM(51, DISPID_TEXTURECOLORMIX, m_renderer.Params().TextureColorMix),
        NUM(52, DISPID_TEXTURECOLORMIXPERC, m_renderer.Params().TextureColorMixPerc),
        NUM(53, DISPID_TEXTUREBEVELFACTOR, m_renderer.Params().TextureBevelFactor),
        NUM(54, DISPID_FORECOLORDISABLED, m_foreColorDisabled),
        NUM(55, DISPID_FLATPILLOWFACTOR, m_renderer.Params().FlatPillowFactor),
        NUM(56, DISPID_SHADOWMODE, m_renderer.Params().ShadowMode),
        NUM(82, DISPID_STYLE, m_style),
        TEXT(83, DISPID_PICTUREDISABLED, m_pictureDisabledName),
        NUM(85, DISPID_ORIENTATION, m_renderer.Params().Orientation),
        NUM(86, DISPID_FRAMEEFFECT, m_renderer.Params().FrameEffect),
        NUM(87, DISPID_OPTIONGROUPDELIMITER, m_optionGroupDelimiter),
        {88, DISPID_PICTUREVISIBLE, [](const CVorloCtrl& c) { return std::int32_t(c.m_renderer.PictureVisible()); },
         [](CVorloCtrl& c, std::int32_t v) { c.m_renderer.SetPictureVisible(v != 0); }, nullptr},
        {89, DISPID_TEXTCAPTIONALIGNMENT, [](const CVorloCtrl& c) { return std::int32_t(c.m_renderer.TextCaptionAlignment()); },
         [](CVorloCtrl& c, std::int32_t v) { c.m_renderer.SetTextCaptionAlignment(v); }, nullptr},
        NUM(90, DISPID_SPOTLIGHTOFFSETX, m_renderer.Params().SpotlightOffsetX),
        NUM(91, DISPID_SPOTLIGHTOFFSETY, m_renderer.Params().SpotlightOffsetY),
        NUM(92, DISPID_SPOTLIGHTRESIZEWIDTH, m_renderer.Params().SpotlightResizeWidth),
        NUM(93, DISPID_SPOTLIGHTRESIZEHEIGHT, m_renderer.Params().SpotlightResizeHeight),
        NUM(94, DISPID_USEANTIALIAS, m_renderer.Params().UseAntialias),
    };
    // clang-format on
    return bindings;
}

#undef NUM
#undef TEXT

void VorloPersist::Admit(CVorloCtrl& c) {
    // The item and the range rule of every binding, looked up once.
    struct Check {
        const persist::Item* item;
        const vorlo::Rule* rule;
    };
    // Built on the first call and shared by all controls. Entry i belongs to binding i, which
    // holds because both come from the same fixed table. The rule pointers are kept, so the rows
    // of Members() have to outlive this lambda.
    static const std::vector<Check> checks = [] {
        std::vector<Check> out;
        const auto rows = CVorloCtrl::Members();
        for (const Binding& b : Bindings()) {
            const auto row =
                std::find_if(rows.begin(), rows.end(), [&](const VorloRow& r) { return r.id == b.dispid; });
            // A property that has no row, or whose range is Any, gets no rule, and its number is
            // left as it is.
            const vorlo::Rule* rule =
                row != rows.end() && row->extra.range != vorlo::Range::Any ? &row->extra : nullptr;
            out.push_back({persist::ItemAt(b.number), rule});
        }
        return out;
    }();
    const auto bindings = Bindings();
    for (size_t i = 0; i < bindings.size(); ++i) {
        const Binding& b = bindings[i];
        const Check& check = checks[i];
        // Texts must be passed over here, as their get is null. Items of kind Long are taken as
        // stored, whatever their value.
        if (b.text || check.item->kind == persist::Kind::Long) continue;
        const std::int32_t v = b.get(c);
        // A flag is brought to 0 or 1 and not replaced by its default, so a -1 held in a number
        // field becomes 1. Other kinds are held to their rule with both ends included: with a rule
        // of 0 to 5, a 5 stays and a 6 gives way to the fallback.
        if (check.item->kind == persist::Kind::Bool)
            b.set(c, v != 0);
        else if (check.rule && (v < check.rule->lo || v > check.rule->hi))
            b.set(c, check.item->fallback);
    }
}

void CVorloCtrl::SettleStoredValues() {
    // Has to come first: the two calls below hand the corner factor and the slant to the renderer,
    // which should get the values as admitted and not as stored.
    VorloPersist::Admit(*this);
    m_renderer.SetIntensityLevel(m_cornerFactor);
    m_renderer.SetFactorLevel(m_renderer.Params().Slant);
}

// Covers just the items of the table. Fonts, caption, pictures and sounds are not touched.
void VorloPersist::SetDefaults(CVorloCtrl& c) {
    for (const Binding& b : Bindings()) {
        const persist::Item* item = persist::ItemAt(b.number);
        if (b.text)
            (c.*b.text).clear();
        else
            b.set(c, item->fallback);
    }
}

// Serves both directions, as px decides whether blocks are written or read. The names of the
// textures and pictures are passed along with their blobs, so on a load the text items must
// already be in the control.
void VorloPersist::ExchangeBlobs(CVorloCtrl& c, const persist::PropertySet& s, CPropExchange& px) {
    for (const persist::BlobRef& ref : persist::BlobsOf(s)) {
        // withPath may be set only for targets whose object is a CDIB, since the cast below does
        // not check it.
        CBlob* blob = BlobObject(c, ref);
        if (!blob) continue;
        // A blob that does not read leaves its object empty; the others still load.
        if (ref.withPath)
            static_cast<CDIB*>(blob)->ExchangeBlobWithPath(
                px, ref.name, ref.target == persist::Target::Texture ? c.m_textureName : c.PictureName(ref.index));
        else
            blob->ExchangeBlob(px, ref.name);
    }
}

// The caller vouches for the index, which is used unchecked. Targets with a single object ignore
// it, and the disabled picture has a fixed slot of its own.
CBlob* VorloPersist::BlobObject(CVorloCtrl& c, const persist::BlobRef& ref) {
    const auto i = static_cast<size_t>(ref.index);
    switch (ref.target) {
    case persist::Target::CustomShape: return &c.m_renderer.CustomPicture();
    case persist::Target::Sound: return &c.m_sounds[i];
    case persist::Target::Text: return &c.m_texts[i];
    case persist::Target::Cursor: return &c.m_cursor;
    // StoredSurfaces gives an array of pointers to the colours, so the result stays good after the
    // array itself is gone.
    case persist::Target::Colour: return c.StoredSurfaces()[i];
    case persist::Target::Still: return &c.m_pictures[i];
    case persist::Target::Anim: return &c.m_anims[i];
    case persist::Target::Texture: return &c.m_textureImage;
    case persist::Target::PictureDisabled: return &c.m_pictures[CVorloCtrl::SLOT_DISABLED];
    case persist::Target::Discard: break;
    }
    return nullptr;
}

persist::PropertySet VorloPersist::Gather(CVorloCtrl& c) {
    persist::PropertySet s;
    s.width = c.m_clientRect.width();
    s.height = c.m_clientRect.height();
    // The caption is the text of the first text object, and Apply puts it back there.
    s.caption = c.m_texts[0].GetText();
    s.enabled = c.m_enabled;
    for (size_t i = 0; i < 9; ++i) s.fonts[i] = recordOf(c.m_fonts[i]);
    for (const Binding& b : Bindings()) {
        const auto n = static_cast<size_t>(b.number);
        if (b.text)
            s.strings[n] = c.*b.text;
        else
            s.numbers[n] = b.get(c);
    }
    // The first save notes the screen's resolution the button was designed on.
    if (c.m_logPixels == 0) c.m_logPixels = static_cast<std::int16_t>(screenDpi());
    // The blobs come last, when numbers and strings are already in the set, because BlobsOf draws
    // up its list from that set.
    BlockExchange px(s.version, s.blobs);
    ExchangeBlobs(c, s, px);
    return s;
}

void VorloPersist::Apply(CVorloCtrl& c, const persist::PropertySet& s) {
    // A stored size counts only while there is no window; an existing window keeps its own. The
    // upper limit is the largest value of the 16-bit fields that take the size below, so 32767 is
    // accepted and 32768 leaves the old size.
    if (!c.m_window && s.width > 0 && s.height > 0 && s.width <= 32767 && s.height <= 32767) {
        c.m_clientRect = QRect(0, 0, s.width, s.height);
        c.m_renderer.Params().clientWidth = static_cast<std::int16_t>(s.width);
        c.m_renderer.Params().clientHeight = static_cast<std::int16_t>(s.height);
    }
    c.m_enabled = s.enabled;
    if (c.m_window) c.m_window->setEnabled(s.enabled);
    // From a set of an unknown version only the size, the enabled state and the caption are used.
    // Its numbers and texts are not read, and the items take their defaults.
    if (!persist::IsKnownVersion(s.version)) {
        c.m_texts[0].SetText(s.caption);
        c.SetPropertyDefaults();
        return;
    }
    for (size_t i = 0; i < 9; ++i) c.m_fonts[i] = fontOf(s.fonts[i]);
    for (const Binding& b : Bindings()) {
        const auto n = static_cast<size_t>(b.number);
        if (b.text)
            c.*b.text = s.strings[n];
        else
            b.set(c, s.numbers[n]);
    }
    // Needs all the bindings to be in place, as it checks them together and then passes two of
    // them on to the renderer.
    c.SettleStoredValues();
    if (c.m_logPixels == 0) c.m_logPixels = static_cast<std::int16_t>(screenDpi());

    // The media of the set replace those of the control; what the set does not hold is gone, and
    // no download still running may overwrite them.
    c.m_downloads.CancelAll();
    // Animations are stopped before their frames are freed, so that none is still running on an
    // object that has just been emptied.
    c.StopAnimations();
    for (CDIB& picture : c.m_pictures) picture.Free();
    for (CAnim& anim : c.m_anims) anim.Free();
    for (CSound& sound : c.m_sounds) sound.Free();
    c.m_cursor.Free();
    // A cursor can also come from a handle; left in place, it would outlast the set that replaces
    // it.
    c.m_cursorFromHandle.reset();
    c.m_textureImage.Free();
    c.m_renderer.CustomPicture().Free();
    // Runs after the clearing, so an object without a block in the set stays empty, and after the
    // bindings, whose names ExchangeBlobs passes on.
    BlockExchange px(s.version, s.blobs);
    ExchangeBlobs(c, s, px);
    // Set after the blobs, since a text block may be loaded into this same object; the caption of
    // the set has the last word.
    c.m_texts[0].SetText(s.caption);
    // A custom shape without a name is replaced by the default one, even if a block for it was
    // just loaded.
    if (c.m_pictureCustomName.isEmpty()) c.LoadDefaultCustomShape();
    BtnParams& p = c.m_renderer.Params();
    if (p.colorBack.GetColor() == kNoColor) p.colorBack.SetColor(0xC0C0C0);
    c.LinkSubObjects();
    c.ApplyCursor();
    // The style's look once more, as a button of that style always has it.
    c.ApplyStyle(c.m_style);
    // Follows the blobs because the colours of the texts and surfaces arrive with them.
    // SetPropertyDefaults does not go through this step.
    c.MigrateOldColors();
    c.OnCaptionChanged();
}

void CVorloCtrl::SetPropertyDefaults() {
    VorloPersist::SetDefaults(*this);
    SettleStoredValues();
    // A normal surface without a colour is the classic button face.
    if (m_renderer.Params().colorBack.GetColor() == kNoColor) m_renderer.Params().colorBack.SetColor(0xC0C0C0);
    LinkSubObjects();
    m_propertiesLoaded = true;
}

void CVorloCtrl::MigrateOldColors() {
    // Black in these places was stored as 0 and means "automatic".
    BtnParams& p = m_renderer.Params();
    // Works on the addresses of the fields, so the assignment reaches the control. Only an exact 0
    // is changed: a stored 0x000001 stays the nearly black colour it is.
    for (COLORREF* c : {&p.HighlightColor, &p.ShadowColor, &p.TextureColorMix, &p.BackColorContainer})
        if (*c == 0) *c = kNoColor;
    for (CText& t : m_texts)
        for (COLORREF* c : {&t.ColorMouseOver, &t.ColorPressed, &t.ColorHighlight, &t.ColorShadow})
            if (*c == 0) *c = kNoColor;
    // The normal surface (the first) keeps its black.
    const std::array<CColor*, 6> surfaces = StoredSurfaces();
    // Skips entry 0 and covers entries 1 to 5, so this relies on the order in which StoredSurfaces
    // lists the surfaces.
    for (CColor* c : std::span(surfaces).subspan(1))
        if (c->GetColor() == 0) c->SetColor(kNoColor);
}

// The common end of both loads. A null set gives back the caller's error code before anything in
// the control has changed.
com::HRESULT CVorloCtrl::Load(const persist::PropertySet* set, com::HRESULT damaged) {
    if (!set) return damaged;
    // Applying a set can mark the control as modified, though loading is no change by the user.
    // The mark is taken off at the end only if it was not there before, so earlier unsaved changes
    // stay marked.
    const bool wasModified = isModified();
    VorloPersist::Apply(*this, *set);
    m_propertiesLoaded = true;
    // Media named by addresses come again from the net; with a window that happens now.
    m_reloadOnCreate = true;
    // Without a window nothing is fetched now; the flag set above is left standing for when one is
    // created.
    if (m_window) ReloadMedia();
    UpdateLayout(false);
    if (!wasModified) setModifiedFlag(false);
    return com::S_OK;
}

com::HRESULT CVorloCtrl::loadStream(QByteArrayView stream) {
    const auto set = persist::ReadStream(stream);
    // An empty result becomes a null pointer, which is how Load learns that the stream did not
    // read.
    return Load(set ? &*set : nullptr, com::STG_E_READFAULT);
}

com::HRESULT CVorloCtrl::saveStream(QByteArray& stream) {
    // Gathering or writing must not change the modified mark, so it is put back as it was. It also
    // means that a save does not clear the mark here.
    const bool wasModified = isModified();
    stream = persist::WriteStream(VorloPersist::Gather(*this));
    setModifiedFlag(wasModified);
    return com::S_OK;
}

com::HRESULT CVorloCtrl::loadBag(const com::PropertyBag& bag) {
    const auto set = persist::ReadBag(bag);
    // Differs from loadStream in the reader and in the error code for a set that did not read; the
    // rest is the same path through Load.
    return Load(set ? &*set : nullptr, com::E_INVALIDARG);
}

com::HRESULT CVorloCtrl::saveBag(com::PropertyBag& bag) {
    const bool wasModified = isModified();
    // Goes through the same Gather as the stream, so both forms hold the same items and blocks.
    persist::WriteBag(VorloPersist::Gather(*this), bag);
    setModifiedFlag(wasModified);
    return com::S_OK;
}
