// The members of the control's dispatch interface and of its event interface: one row per member,
// read by the dispatcher, the type information, the browsers and the containers. A property row
// names the field it is kept in (or the operations that keep it), its range rule and the tail that
// follows a change; one put operation per kind of field serves every row.

#include "buttonctl/control/vorloctrl.h"

#include "platform/com/olecolor.h"

#include <type_traits>

// The rows reach the control's fields; the class is the control's friend.
class VorloMembers {
public:
    static const com::MemberTable<CVorloCtrl, vorlo::Rule>& Table();
    static std::span<const com::EventInfo> Events();

private:
    using Row = VorloRow;
    using Hook = void (CVorloCtrl::*)(com::DispId);

    // Takes the type of a member pointer apart to get the class it points into. Only the partial
    // specialisation below has a body, so anything that is not a member pointer fails to compile.
    // For &BtnParams::Shape it yields BtnParams; for a field inherited from a base it yields the
    // base, whatever class was written in front of the name.
    template <class> struct FieldOf;
    template <class C, class F> struct FieldOf<F C::*> { using Class = C; };

    // The field a member pointer names: the control's own, the face's parameter block, or the
    // caption's text.
    template <auto F> static auto& at(CVorloCtrl& c) {
        using C = typename FieldOf<decltype(F)>::Class;
        // The choice falls at compile time: &CVorloCtrl::m_hyperlink is looked up in c,
        // &BtnParams::Shape in the renderer's parameters, &CText::ColorNormal in the text at index
        // 0. A pointer into any further class lands in the last branch, so a row kept in another
        // object needs a branch of its own above it.
        if constexpr (std::is_same_v<C, CVorloCtrl>)
            return c.*F;
        else if constexpr (std::is_same_v<C, BtnParams>)
            return c.m_renderer.Params().*F;
        else
            return c.m_texts[0].*F;
    }

    // Turns a field into a variant by the field's C++ type, and for integers also by the row's
    // type. The same kind of integer field therefore reads as true or false in a Bool row and as a
    // 16-bit number in an Enum or I2 row. Nothing is asked of the control beyond the field, so
    // this getter has no failing path.
    template <auto F> static com::HRESULT getField(CVorloCtrl& c, const Row& row, com::Args&, com::Variant& out) {
        const auto& v = at<F>(c);
        using T = std::decay_t<decltype(v)>;
        // Only the plain colour of a CColor goes out; its gradient settings do not travel through
        // a colour property, just as putField leaves them alone when it stores one.
        if constexpr (std::is_same_v<T, CColor>)
            out = com::Variant(std::uint32_t(v.GetColor()));
        else if constexpr (std::is_same_v<T, std::int16_t> || std::is_same_v<T, std::int32_t>)
            out = row.type == com::VType::Bool ? com::Variant(v != 0) : com::Variant(std::int16_t(v));
        else
            out = com::Variant(v);
        return com::S_OK;
    }

    // H: a hook of the control that follows the store (a Hook), or nullptr for none.
    template <auto F, auto H = nullptr>
    static com::HRESULT putField(CVorloCtrl& c, const Row& row, com::Args&, const com::Variant& in) {
        // The order is: convert, apply the rule, store, run the hook, finish. Each early return
        // below stands before the store, so a value that does not convert or is refused leaves the
        // field alone and causes neither hook nor tail. A reference is taken because the store
        // must reach the control's own field, not a copy.
        auto& field = at<F>(c);
        using T = std::decay_t<decltype(field)>;
        com::HRESULT error = com::S_OK;
        if constexpr (std::is_same_v<T, CColor> || std::is_same_v<T, COLORREF>) {
            // The field keeps the translated rgb and not the number the caller gave, so getField
            // later answers with the result of the translation.
            std::uint32_t ole = 0;
            COLORREF rgb = kNoColor;
            if (!com::value(in, ole, error)) return error;
            // A colour that does not translate is dropped quietly: the caller gets S_OK, yet the
            // field keeps its old colour and nothing is finished.
            if (!CVorloCtrl::Translate(ole, rgb)) return com::S_OK;
            if constexpr (std::is_same_v<T, CColor>)
                // The gradient settings of the surface stay as they are.
                field.SetColor(rgb);
            else
                field = rgb;
        } else if constexpr (std::is_same_v<T, std::int16_t> || std::is_same_v<T, std::int32_t>) {
            // An integer field in a Bool row holds just 0 or 1 after a put. This branch does not
            // consult Admit, so a range in the rule of such a row would have no effect; only its
            // tail counts.
            if (row.type == com::VType::Bool) {
                bool b = false;
                if (!com::value(in, b, error)) return error;
                field = b ? 1 : 0;
            } else {
                // Enum rows pass through 16 bits here as well, even when the field is 32 bits
                // wide. That matches getField, which hands the field out as 16 bits, and the
                // bounds of a Rule, which the builders below take as 16-bit numbers.
                std::int16_t v = 0;
                if (!com::value(in, v, error)) return error;
                // Admit gets the current value beside the new one, so that a rule can depend on
                // both; the row of Surface, for one, sets sameIgnored. What is stored is v as it
                // stands after this call. A refusal is not an error to the caller: it answers S_OK
                // without a store, a hook or a tail.
                if (!c.Admit(row.extra, v, static_cast<std::int16_t>(field))) return com::S_OK;
                field = v;
            }
        } else {
            // Fields of the remaining types, such as the strings of Hyperlink and TagEx. The value
            // is converted into a local first, so a failed conversion cannot leave the field half
            // changed. No range is checked on this path.
            T v{};
            if (!com::value(in, v, error)) return error;
            field = v;
        }
        // The hook runs after the store, so it can read the new value from the field, and before
        // Finish, so the tail finds the hook's work done. It is given the row's id because one
        // hook serves several rows: OnPictureChanged is named by 6, 7, 8, 73 and 96. The
        // conversion to Hook makes a hook with another signature fail to compile.
        if constexpr (!std::is_same_v<decltype(H), std::nullptr_t>) {
            const Hook hook = H;
            (c.*hook)(row.id);
        }
        c.Finish(row);
        return com::S_OK;
    }

    // The put for properties that an operation of the control keeps instead of a plain store. The
    // type of v comes from the operation's own parameter, so changing that parameter also changes
    // which conversion and which checks apply here. Colours are not sent through Translate as
    // putField does; the operation receives the converted number as it is.
    template <auto Put> static com::HRESULT putVia(CVorloCtrl& c, const Row& row, com::Args&, const com::Variant& in) {
        typename com::SetterArgument<decltype(Put)>::type v{};
        com::HRESULT error = com::S_OK;
        if (!com::value(in, v, error)) return error;
        // Only an operation that takes a 16-bit number has its rule checked; with any other
        // parameter type a range in the row is not consulted. No field is at hand to supply the
        // old value, so v is passed in both places. A rule that compares old with new therefore
        // sees two equal values and belongs on a putField row.
        if constexpr (std::is_same_v<decltype(v), std::int16_t>)
            if (!c.Admit(row.extra, v, v)) return com::S_OK;
        // The operation's answer decides about the tail: when it is false, Finish is not called,
        // but the caller still gets S_OK.
        if ((c.*Put)(v)) c.Finish(row);
        return com::S_OK;
    }

    // The font of a position: read as its font object, set from one.
    template <int Position> static com::HRESULT getFont(CVorloCtrl& c, const Row&, com::Args&, com::Variant& out) {
        // Position 0 is the caption's font and 1 to 8 are those of LT, CT, RT, LM, RM, LB, CB and
        // RB, as the rows 16 to 23 and 35 assign them.
        out = com::Variant(c.FontObject(Position));
        return com::S_OK;
    }
    template <int Position>
    static com::HRESULT putFont(CVorloCtrl& c, const Row& row, com::Args&, const com::Variant& in);

    // The sub-objects of the surfaces, the texts and the texture.
    template <int Index> static com::HRESULT getSubObject(CVorloCtrl& c, const Row&, com::Args&, com::Variant& out);

    // The number of rows is known only from the definition further down, so code that needs the
    // size of the array has to stand below that definition, as Table does.
    static const Row rows[];
};

namespace {

using K = com::MemberKind;
using V = com::VType;
using P = com::Param;
using vorlo::Range;
using vorlo::Rule;
using vorlo::Tail;

// Tells containers that a property takes part in data binding: it announces its changes and asks
// before it changes. These are flags of the description only; setting them on a row does not alter
// what the row's put operation does.
constexpr unsigned kBound = com::Bindable | com::RequestEdit;
constexpr unsigned kHidden = com::Hidden;

// Rules for rows whose values need no range check. Only the tail is set, and the other members
// keep the defaults of Rule. The tail tells Finish what has to follow the change, so choosing too
// weak a one for a new row leaves the control showing its old state.
constexpr Rule L{.tail = Tail::Layout};
constexpr Rule S{.tail = Tail::Surface};
constexpr Rule A{.tail = Tail::Appearance};
constexpr Rule R{.tail = Tail::Redraw};
constexpr Rule M{.tail = Tail::Modified};

// The four builders differ in the Range they name and in whether they carry a fallback. For a
// clamp or ignore rule the fallback stays at Rule's default.
constexpr Rule clamp(std::int16_t lo, std::int16_t hi, Tail tail) {
    return {.range = Range::Clamp, .lo = lo, .hi = hi, .tail = tail};
}
constexpr Rule ignore(std::int16_t lo, std::int16_t hi, Tail tail) {
    return {.range = Range::Ignore, .lo = lo, .hi = hi, .tail = tail};
}
// The fallback is given apart from the bounds because it need not be one of them or the middle:
// SpotlightOffsetX has -100 to 100 with 0, while Roundness has 0 to 100 with 100. Neither this
// builder nor reset checks that the fallback lies within the bounds, so a new row has to see to
// that itself.
constexpr Rule replace(std::int16_t lo, std::int16_t hi, std::int16_t fallback, Tail tail) {
    return {.range = Range::Replace, .lo = lo, .hi = hi, .fallback = fallback, .tail = tail};
}
constexpr Rule reset(std::int16_t lo, std::int16_t hi, std::int16_t fallback, Tail tail) {
    return {.range = Range::Reset, .lo = lo, .hi = hi, .fallback = fallback, .tail = tail};
}

// Parameters of the methods and events.
constexpr P pAuxText[] = {{"position", V::I2}, {"Text", V::String}, {"Color", V::Color}, {"ColorMouseOver", V::Color},
                          {"xOffset", V::I2},  {"yOffset", V::I2},  {"iEffect", V::I2},  {"nFactor", V::I2}};
// An entry with true at its end is passed by reference and filled by the call; position, without
// it, only selects the text. The text itself has no entry because it is the result of the method,
// whose row has the type String.
constexpr P pGetAuxText[] = {{"position", V::I2},      {"Color", V::Color, true}, {"ColorMouseOver", V::Color, true},
                             {"xOffset", V::I2, true}, {"yOffset", V::I2, true},  {"iEffect", V::I2, true},
                             {"nFactor", V::I2, true}};
// Unlike pAuxText it has no position, since the caption is the one text meant, and it ends with an
// angle, which the auxiliary texts do not take.
constexpr P pCaptionText[] = {{"Text", V::String}, {"Color", V::Color}, {"ColorMouseOver", V::Color},
                              {"xOffset", V::I2},  {"yOffset", V::I2},  {"iEffect", V::I2},
                              {"nFactor", V::I2},  {"nAngle", V::I2}};
constexpr P pGetCaptionText[] = {
    {"Color", V::Color, true}, {"ColorMouseOver", V::Color, true}, {"xOffset", V::I2, true}, {"yOffset", V::I2, true},
    {"iEffect", V::I2, true},  {"nFactor", V::I2, true},           {"nAngle", V::I2, true}};
constexpr P pSoundEnable[] = {{"nSound", V::I2}, {"bEnable", V::Bool}};
constexpr P pColor[] = {{"Color", V::Color}};
constexpr P pPictureHandle[] = {{"index", V::Enum}, {"hBmp", V::Handle}};
// Shared by the rows 55, 56 and 58 for pictures, animations and sounds, so a change to a name or
// type here changes the signature of all three methods.
constexpr P pMemory[] = {{"index", V::Enum}, {"pData", V::Variant}, {"sizeData", V::I4}};
constexpr P pHandle[] = {{"hCursor", V::Handle}};
constexpr P pBool[] = {{"bValue", V::Bool}};
constexpr P pSoundSync[] = {{"nSound", V::Enum}, {"bSync", V::Bool}};
constexpr P pTextVisible[] = {{"nText", V::I2}, {"bVisible", V::Bool}};
// Shared by the rows 65, 66 and 67. Their signatures agree but their results do not: pictures and
// sounds answer with an I4, animations with a Bool.
constexpr P pFromNet[] = {
    {"index", V::Enum}, {"strAddress", V::String}, {"strUsername", V::String}, {"strPassword", V::String}};
constexpr P pSurfaceColor[] = {
    {"nElement", V::I2}, {"Color", V::Color}, {"nGradientFactor", V::I2}, {"nRender3D", V::I2}};
constexpr P pGetSurfaceColor[] = {
    {"nElement", V::I2}, {"Color", V::Color, true}, {"nGradientFactor", V::I2, true}, {"nRender3D", V::I2, true}};
// Serves the rows 72 and 99, which are two names for the same operation, SetAuxTextString. A
// change to that operation reaches callers of either name.
constexpr P pTextString[] = {{"position", V::I2}, {"Text", V::String}};
constexpr P pExport[] = {{"nImage", V::I2}, {"strFilename", V::String}, {"nFormat", V::I4}};
constexpr P pEditProperties[] = {{"colorText", V::Color}, {"colorBack", V::Color}, {"x", V::I4}, {"y", V::I4}};
constexpr P pFilename[] = {{"strFilename", V::String}};
constexpr P pHelpLink[] = {{"nPage", V::I2}, {"strLink", V::String}};
constexpr P pEditingButtons[] = {{"lFlags", V::I2}, {"bShow", V::I2}};
constexpr P pPosition[] = {{"position", V::I2}};
// The records of 101..104 travel as byte arrays of their documented layout.
constexpr P pTextSetting[] = {{"position", V::I2}, {"pdesc", V::Variant}, {"nFlag", V::I2}};
constexpr P pGetTextSetting[] = {{"position", V::I2}, {"pdesc", V::Variant, true}};
constexpr P pSurfaceDesc[] = {{"nElement", V::I2}, {"pdesc", V::Variant}};
// nElement is an input that selects the surface; only pdesc is by reference, because the call
// writes the record into it. The matching set method takes pdesc by value.
constexpr P pGetSurfaceDesc[] = {{"nElement", V::I2}, {"pdesc", V::Variant, true}};
constexpr P pShort[] = {{"nValue", V::I2}};
constexpr P pTplDir[] = {{"nType", V::Enum}, {"strDir", V::String}};
constexpr P pHelperString[] = {{"dispid", V::I2}, {"nValue", V::I2}};
constexpr P pWindow[] = {{"hWndDest", V::Handle}};
constexpr P pBitmap[] = {{"hBitmap", V::Handle}};
constexpr P pFrame[] = {{"n", V::I2}};

constexpr P eMouse[] = {{"Button", V::I2}, {"Shift", V::I2}, {"x", V::I4}, {"y", V::I4}};
// KeyCode goes by reference, as in the stock key events, so that a handler can change the key or
// clear it; Shift is for reading only. The code that fires these events has to pass a place that
// can be written to.
constexpr P eKey[] = {{"KeyCode", V::I2, true}, {"Shift", V::I2}};
constexpr P eSound[] = {{"iSound", V::I2}};
// Serves two events, PictureDLLDone and AnimDLLDone, so an animation's slot arrives under the name
// iPicture too.
constexpr P ePictureDone[] = {{"iPicture", V::Enum}, {"bResult", V::Bool}};
constexpr P eSoundDone[] = {{"iSound", V::Enum}, {"bResult", V::Bool}};
// The colour is declared as a plain I4 here, whereas the methods above declare theirs as Color.
constexpr P eColor[] = {{"Color", V::I4}};
constexpr P eSize[] = {{"nWidth", V::I4}, {"nHeight", V::I4}};

// A property row; a member with notification keeps its value in the control's own field.
constexpr VorloRow prop(com::DispId id, const char* name, V type, unsigned flags, VorloRow::Getter get,
                        VorloRow::Setter put, Rule rule, K kind = K::Property) {
    // r{} first gives every member its default, so what is not set here, such as call, stays
    // empty. A property row thus carries a getter and a setter but nothing to call as a method.
    VorloRow r{};
    r.id = id, r.name = name, r.kind = kind, r.type = type, r.flags = flags;
    r.get = get, r.put = put, r.extra = rule;
    return r;
}
constexpr VorloRow member(com::DispId id, const char* name, V type, unsigned flags, VorloRow::Getter get,
                          VorloRow::Setter put, Rule rule) {
    // Differs from prop in the kind alone. The fields, rules and tails of such rows work the same
    // way, so moving a row between the two changes how it is described, not how its value is
    // stored.
    return prop(id, name, type, flags, get, put, rule, K::NotifyMember);
}
// Takes neither a setter nor a rule, since a row of this kind is never put. The rows using it hand
// out the sub-objects and the window handle.
constexpr VorloRow readOnly(com::DispId id, const char* name, V type, unsigned flags, VorloRow::Getter get) {
    VorloRow r{};
    r.id = id, r.name = name, r.kind = K::ReadOnly, r.type = type, r.flags = flags, r.get = get;
    return r;
}
constexpr VorloRow method(com::DispId id, const char* name, V type, unsigned flags, std::span<const P> params,
                          VorloRow::Caller call) {
    // params is a view and not a copy. Pass one of the arrays above, which last as long as the
    // program, or {} for a method without parameters; a temporary array would be gone before the
    // row is read.
    VorloRow r{};
    r.id = id, r.name = name, r.kind = K::Method, r.type = type, r.flags = flags, r.params = params, r.call = call;
    return r;
}

} // namespace

template <int Position>
com::HRESULT VorloMembers::putFont(CVorloCtrl& c, const Row& row, com::Args&, const com::Variant& in) {
    // A value that yields no object is accepted only when it is empty, and then a null pointer
    // goes on to SetFontObject. Anything else without an object ends as a type mismatch before the
    // font is touched.
    const com::Ptr<com::Unknown> object = in.toObject();
    if (!object && !in.isEmpty()) return com::DISP_E_TYPEMISMATCH;
    c.SetFontObject(Position, object);
    // No answer of SetFontObject is consulted, so the tail follows each accepted put, also one
    // that sets the font already in place.
    c.Finish(row);
    return com::S_OK;
}

// The index is the row's id less 109. Indices 0 to 5 are the surfaces (109 to 114), 6 is the
// caption and 7 to 14 are the other texts (115 to 123), and 15 is the texture (124). For a text,
// the index less 6 is its font position: TextDescrRB has 14, and FontTextRB has position 8.
// Inserting an index in the middle would shift both relations.
template <int Index> com::HRESULT VorloMembers::getSubObject(CVorloCtrl& c, const Row&, com::Args&, com::Variant& out) {
    out = com::Variant(c.SubObject(Index));
    return com::S_OK;
}

// Each of these macros but CALL expands to two arguments, the getter and then the setter, in the
// order prop and member take them. They name getField and putField without their class, which
// works because rows is a static member of VorloMembers. That is also why the rows may name
// private fields: the friendship is granted to this class, not to the source.
#define FIELD(f) getField<&f>, putField<&f>
// The hook is written without its class, which the macro adds, so it has to be a member of
// CVorloCtrl even when the field belongs to BtnParams, as with Shape.
#define FIELD_HOOK(f, hook) getField<&f>, putField<&f, &CVorloCtrl::hook>
// For values without a plain field behind them, or whose change needs more than a store and a
// hook. A row can also mix the two ways: Style reads its field directly but is put through
// PutStyle.
#define VIA(get, put) com::getterOf<CVorloCtrl, &CVorloCtrl::get, Row>, putVia<&CVorloCtrl::put>
#define FONT(n) getFont<n>, putFont<n>
// Wraps an ordinary member function as the row's Caller. A row that handles the arguments or the
// result itself gives a Caller directly instead, as LoadTemplate and GetControlPtr do.
#define CALL(m) com::methodOf<CVorloCtrl, &CVorloCtrl::m>

// clang-format off
const VorloRow VorloMembers::rows[] = {
    member(1, "SoundDown", V::String, 0, FIELD_HOOK(CVorloCtrl::m_soundDownName, OnSoundChanged), A),
    member(2, "SoundUp", V::String, 0, FIELD_HOOK(CVorloCtrl::m_soundUpName, OnSoundChanged), A),
    member(3, "Cursor", V::String, 0, FIELD_HOOK(CVorloCtrl::m_cursorName, OnCursorChanged), R),
    member(4, "SoundMouseOver", V::String, 0, FIELD_HOOK(CVorloCtrl::m_soundMouseOverName, OnSoundChanged), A),
    member(5, "SoundMouseOut", V::String, 0, FIELD_HOOK(CVorloCtrl::m_soundMouseOutName, OnSoundChanged), A),
    member(6, "Picture", V::String, 0, FIELD_HOOK(CVorloCtrl::m_pictureName, OnPictureChanged), A),
    member(7, "PicturePressed", V::String, 0, FIELD_HOOK(CVorloCtrl::m_picturePressedName, OnPictureChanged), A),
    member(8, "PictureMouseOver", V::String, 0, FIELD_HOOK(CVorloCtrl::m_pictureMouseOverName, OnPictureChanged), A),
    member(9, "PictureCustom", V::String, 0, FIELD_HOOK(CVorloCtrl::m_pictureCustomName, OnPictureCustomChanged), M),
    member(10, "EnableInternetLoadAtDT", V::Bool, 0,
           getField<&CVorloCtrl::m_enableInternetLoadAtDT>, putVia<&CVorloCtrl::PutEnableInternetLoadAtDT>,
           {.tail = Tail::Layout, .unreported = true}),
    prop(11, "Shape", V::Enum, kBound, FIELD_HOOK(BtnParams::Shape, OnShapeChanged), reset(0, 5, 0, Tail::Layout)),
    prop(12, "Roundness", V::I2, kHidden, FIELD_HOOK(CVorloCtrl::m_cornerFactor, OnCornerFactorChanged),
         replace(0, 100, 100, Tail::Layout)),
    prop(13, "Slant", V::Enum, kBound, FIELD_HOOK(BtnParams::Slant, OnSlantChanged), L),
    prop(14, "Surface", V::Enum, kBound, FIELD_HOOK(BtnParams::Surface, OnSurfaceChanged),
         {.range = Range::Ignore, .lo = 0, .hi = 12, .tail = Tail::Surface, .sameIgnored = true}),
    prop(15, "PictureTranspColor", V::Color, 0, FIELD(CVorloCtrl::m_pictureTranspColor), A),
    prop(16, "FontTextLT", V::Font, 0, FONT(1), A),
    prop(17, "FontTextCT", V::Font, 0, FONT(2), A),
    prop(18, "FontTextRT", V::Font, 0, FONT(3), A),
    prop(19, "FontTextLM", V::Font, 0, FONT(4), A),
    prop(20, "FontTextRM", V::Font, 0, FONT(5), A),
    prop(21, "FontTextLB", V::Font, 0, FONT(6), A),
    prop(22, "FontTextCB", V::Font, 0, FONT(7), A),
    prop(23, "FontTextRB", V::Font, 0, FONT(8), A),
    prop(24, "PicturePosition", V::Enum, 0, VIA(GetPicturePositionValue, PutPicturePosition), A),
    prop(25, "PictureXOffset", V::I2, 0, FIELD(CVorloCtrl::m_pictureXOffset), reset(-99, 99, 0, Tail::Appearance)),
    prop(26, "PictureYOffset", V::I2, 0, FIELD(CVorloCtrl::m_pictureYOffset), reset(-99, 99, 0, Tail::Appearance)),
    prop(27, "PictureTranspMode", V::Enum, kBound, FIELD(CVorloCtrl::m_pictureTranspMode), A),
    prop(28, "ButtonCustomRaised", V::Bool, 0, FIELD(BtnParams::ButtonCustomRaised), S),
    prop(29, "BackColorContainer", V::Color, 0,
         getField<&BtnParams::BackColorContainer>, putVia<&CVorloCtrl::PutBackColorContainer>, S),
    prop(30, "MovePictureOnPress", V::Bool, 0, FIELD(CVorloCtrl::m_movePictureOnPress), A),
    prop(31, "ButtonRaiseFactor", V::I2, 0, FIELD(BtnParams::ButtonRaiseFactor), reset(0, 9, 1, Tail::Surface)),
    prop(32, "HighlightColor", V::Color, 0, FIELD(BtnParams::HighlightColor), S),
    prop(33, "ShadowColor", V::Color, 0, FIELD(BtnParams::ShadowColor), S),
    prop(34, "ButtonCustomFitPicture", V::Bool, 0, FIELD(CVorloCtrl::m_buttonCustomFitPicture), S),
    prop(35, "FontTextCaption", V::Font, 0, FONT(0), S),
    prop(36, "Hyperlink", V::String, 0, FIELD(CVorloCtrl::m_hyperlink), M),
    prop(37, "SmoothEdges", V::Enum, kBound, FIELD(BtnParams::SmoothEdges), clamp(0, 3, Tail::Surface)),
    prop(38, "TagEx", V::String, 0, FIELD(CVorloCtrl::m_tagEx), M),
    prop(39, "PictureKeepRatio", V::Bool, 0, FIELD(CVorloCtrl::m_pictureKeepRatio), A),
    prop(40, "FocusMode", V::Enum, kBound, FIELD(BtnParams::FocusMode), ignore(0, 2, Tail::Surface)),
    prop(41, "SpecialEffect", V::Enum, kBound, FIELD(BtnParams::SpecialEffect), ignore(0, 3, Tail::Layout)),
    prop(42, "CaptionWordWrapPerc", V::I2, 0, FIELD(CVorloCtrl::m_captionWordWrapPerc),
         clamp(10, 100, Tail::Appearance)),
    // Kept and persisted only: nothing else depends on it.
    prop(43, "Optimization", V::I2, 0, FIELD(CVorloCtrl::m_optimization), ignore(0, 1, Tail::Modified)),
    prop(44, "Clickable", V::Bool, 0, FIELD(CVorloCtrl::m_clickable), S),
    prop(45, "BackColor", V::Color, 0, FIELD(BtnParams::colorBack), S),
    prop(46, "ForeColor", V::Color, 0, FIELD(CText::ColorNormal), A),
    prop(47, "IgnoreSpaceBar", V::Bool, 0, FIELD(CVorloCtrl::m_ignoreSpaceBar), M),
    prop(48, "SpecialEffectFactor", V::Enum, kBound, FIELD(BtnParams::SpecialEffectFactor),
         ignore(0, 4, Tail::Surface)),
    method(49, "SetAuxText", V::Void, kHidden, pAuxText, CALL(SetAuxText)),
    // The object itself, as a reference: in-process callers reach it through its interfaces.
    method(50, "GetControlPtr", V::Object, kHidden, {},
           [](CVorloCtrl& c, com::Args&, com::Variant& out) {
               out = com::Variant(com::Ptr<com::Unknown>(&c));
               return com::S_OK;
           }),
    method(51, "EnableSound", V::Void, 0, pSoundEnable, CALL(EnableSound)),
    method(52, "SetNSContainerColor", V::Void, 0, pColor, CALL(SetNSContainerColor)),
    method(53, "GetAuxText", V::String, kHidden, pGetAuxText, CALL(GetAuxText)),
    method(54, "SetPictureFromHandle", V::I4, 0, pPictureHandle, CALL(SetPictureFromHandle)),
    method(55, "SetPictureFromMemory", V::I4, 0, pMemory, CALL(SetPictureFromMemory)),
    method(56, "SetAnimFromMemory", V::I4, 0, pMemory, CALL(SetAnimFromMemory)),
    method(57, "SetCursorFromHandle", V::I4, 0, pHandle, CALL(SetCursorFromHandle)),
    method(58, "SetSoundFromMemory", V::I4, 0, pMemory, CALL(SetSoundFromMemory)),
    method(59, "SetAutomaticRefresh", V::Void, 0, pBool, CALL(SetAutomaticRefresh)),
    method(60, "SetSoundSync", V::Void, 0, pSoundSync, CALL(SetSoundSync)),
    method(61, "EnableAcceleratorForVB", V::Void, 0, {}, CALL(EnableAcceleratorForVB)),
    method(62, "SetTextVisible", V::Void, kHidden, pTextVisible, CALL(SetTextVisible)),
    method(63, "SetCaptionText", V::Void, kHidden, pCaptionText, CALL(SetCaptionText)),
    method(64, "GetCaptionText", V::String, kHidden, pGetCaptionText, CALL(GetCaptionText)),
    method(65, "SetPictureFromNet", V::I4, 0, pFromNet, CALL(SetPictureFromNet)),
    method(66, "SetSoundFromNet", V::I4, 0, pFromNet, CALL(SetSoundFromNet)),
    method(67, "SetAnimFromNet", V::Bool, 0, pFromNet, CALL(SetAnimFromNet)),
    method(68, "SetSurfaceColor", V::Void, kHidden, pSurfaceColor, CALL(SetSurfaceColor)),
    method(69, "MouseCapture", V::Void, 0, pBool, CALL(SetMouseCapture)),
    method(70, "GetSurfaceColor", V::Void, kHidden, pGetSurfaceColor, CALL(GetSurfaceColor)),
    method(71, "InternalRefresh", V::Void, kHidden, {},
           [](CVorloCtrl&, com::Args&, com::Variant&) { return com::S_OK; }),
    method(72, "SetAuxTextString", V::Void, kHidden, pTextString, CALL(SetAuxTextString)),
    member(73, "Texture", V::String, kHidden, FIELD_HOOK(CVorloCtrl::m_textureName, OnPictureChanged), S),
    prop(74, "TextureMode", V::I2, kHidden, FIELD(BtnParams::TextureMode), ignore(0, 3, Tail::Surface)),
    prop(75, "TextureLightIntensity", V::I2, kHidden, FIELD(BtnParams::TextureLightIntensity),
         clamp(0, 100, Tail::Surface)),
    prop(76, "TextureColorMix", V::Color, kHidden, FIELD(BtnParams::TextureColorMix), S),
    prop(77, "TextureColorMixPerc", V::I2, kHidden, FIELD(BtnParams::TextureColorMixPerc),
         clamp(0, 100, Tail::Surface)),
    prop(78, "TextureBevelFactor", V::I2, kHidden, FIELD(BtnParams::TextureBevelFactor), clamp(0, 4, Tail::Surface)),
    prop(79, "ForeColorDisabled", V::Color, 0, FIELD(CVorloCtrl::m_foreColorDisabled), S),
    prop(80, "BackColorDisabled", V::Color, 0, FIELD(BtnParams::colorDisabled), S),
    prop(81, "BackColorMouseOver", V::Color, 0, FIELD(BtnParams::colorMO), S),
    prop(82, "BackColorFocus", V::Color, 0, FIELD(BtnParams::colorFocus), S),
    prop(83, "BackColorInterior", V::Color, 0, FIELD(BtnParams::colorIntern), S),
    prop(84, "ForeColorMouseOver", V::Color, 0, FIELD(CText::ColorMouseOver), S),
    method(85, "ExportBtnImage", V::Bool, 0, pExport, CALL(ExportBtnImage)),
    method(86, "EditProperties", V::Void, kHidden, pEditProperties, CALL(EditProperties)),
    prop(87, "FlatPillowFactor", V::Enum, kBound, FIELD(BtnParams::FlatPillowFactor), S),
    prop(88, "ShadowMode", V::Enum, kBound, FIELD(BtnParams::ShadowMode), S),
    // Either loads a template of either kind; a file that does not read whole fails the call.
    method(89, "LoadTemplate", V::I2, 0, pFilename, &CVorloCtrl::InvokeLoadTemplate),
    method(90, "SaveTemplate", V::I2, 0, pFilename, CALL(SaveTemplate)),
    method(91, "LoadTemplateEx", V::I2, 0, pFilename, &CVorloCtrl::InvokeLoadTemplate),
    method(92, "SaveTemplateEx", V::I2, 0, pFilename, CALL(SaveTemplateEx)),
    method(93, "SetHelpLink", V::Void, 0, pHelpLink, CALL(SetHelpLink)),
    method(94, "ShowEditingButtons", V::Void, kHidden, pEditingButtons, CALL(ShowEditingButtons)),
    prop(95, "Style", V::Enum, 0, getField<&CVorloCtrl::m_style>, putVia<&CVorloCtrl::PutStyle>,
         replace(0, 7, 0, Tail::Surface)),
    member(96, "PictureDisabled", V::String, 0, FIELD_HOOK(CVorloCtrl::m_pictureDisabledName, OnPictureChanged), A),
    prop(97, "ForeColorPressed", V::Color, 0, FIELD(CText::ColorPressed), S),
    prop(98, "BackColorPressed", V::Color, 0, FIELD(BtnParams::colorPressed), S),
    method(99, "SetTextOnPos", V::Void, kHidden, pTextString, CALL(SetAuxTextString)),
    method(100, "GetTextOnPos", V::String, kHidden, pPosition, CALL(GetTextOnPos)),
    method(101, "SetTextSettingOnPos", V::Void, kHidden, pTextSetting, CALL(SetTextSettingOnPos)),
    method(102, "GetTextSettingOnPos", V::Void, kHidden, pGetTextSetting, CALL(GetTextSettingOnPos)),
    method(103, "SetSurfaceColorDesc", V::Void, kHidden, pSurfaceDesc, CALL(SetSurfaceColorDesc)),
    method(104, "GetSurfaceColorDesc", V::Void, kHidden, pGetSurfaceDesc, CALL(GetSurfaceColorDesc)),
    prop(105, "Value", V::I2, 0, VIA(GetValue, PutValue), M),
    method(106, "SetEditingTplMode", V::Void, kHidden, pShort, CALL(SetEditingTplMode)),
    method(107, "SetTemplateBinDir", V::Void, 0, pTplDir, CALL(SetTemplateBinDir)),
    prop(108, "Orientation", V::Enum, kBound, FIELD(BtnParams::Orientation), ignore(0, 8, Tail::Layout)),
    readOnly(109, "ColorSurfaceNormal", V::Object, 0, getSubObject<0>),
    readOnly(110, "ColorSurfaceMO", V::Object, 0, getSubObject<1>),
    readOnly(111, "ColorSurfaceInternal", V::Object, 0, getSubObject<2>),
    readOnly(112, "ColorSurfaceFocus", V::Object, 0, getSubObject<3>),
    readOnly(113, "ColorSurfaceDisabled", V::Object, 0, getSubObject<4>),
    readOnly(114, "ColorSurfacePressed", V::Object, 0, getSubObject<5>),
    readOnly(115, "TextDescrCaption", V::Object, 0, getSubObject<6>),
    readOnly(116, "TextDescrLT", V::Object, 0, getSubObject<7>),
    readOnly(117, "TextDescrCT", V::Object, 0, getSubObject<8>),
    readOnly(118, "TextDescrRT", V::Object, 0, getSubObject<9>),
    readOnly(119, "TextDescrLM", V::Object, 0, getSubObject<10>),
    readOnly(120, "TextDescrRM", V::Object, 0, getSubObject<11>),
    readOnly(121, "TextDescrLB", V::Object, 0, getSubObject<12>),
    readOnly(122, "TextDescrCB", V::Object, 0, getSubObject<13>),
    readOnly(123, "TextDescrRB", V::Object, 0, getSubObject<14>),
    readOnly(124, "TextureSurface", V::Object, 0, getSubObject<15>),
    method(125, "GetHelperString", V::String, kHidden, pHelperString, CALL(GetHelperString)),
    method(126, "ResetProperties", V::Void, kHidden, {}, CALL(ResetProperties)),
    prop(127, "FrameEffect", V::Enum, kBound, getField<&BtnParams::FrameEffect>,
         putVia<&CVorloCtrl::PutFrameEffect>, ignore(0, 2, Tail::Layout)),
    prop(128, "OptionGroupDelimiter", V::Bool, 0, getField<&CVorloCtrl::m_optionGroupDelimiter>,
         putVia<&CVorloCtrl::PutOptionGroupDelimiter>, M),
    method(129, "GetBackPicture", V::Handle, 0, pWindow, CALL(GetBackPicture)),
    method(130, "SetBackPicture", V::Void, 0, pBitmap, CALL(SetBackPicture)),
    prop(131, "PictureVisible", V::Bool, 0, VIA(GetPictureVisible, PutPictureVisible), A),
    method(132, "AnimGetFramesRate", V::I2, 0, {}, CALL(AnimGetFramesRate)),
    method(133, "AnimSetFramesRate", V::I4, 0, pShort, CALL(AnimSetFramesRate)),
    method(134, "AnimGetFramesCount", V::I2, 0, {}, CALL(AnimGetFramesCount)),
    method(135, "AnimShowFrame", V::I4, 0, pFrame, CALL(AnimShowFrame)),
    method(136, "AnimPause", V::I4, 0, {}, CALL(AnimPause)),
    method(137, "AnimResume", V::I4, 0, {}, CALL(AnimResume)),
    method(138, "AnimInvertPlay", V::I4, 0, {}, CALL(AnimInvertPlay)),
    method(139, "SetBackPictureVisible", V::Void, 0, pBool, CALL(SetBackPictureVisible)),
    prop(140, "TextCaptionAlignment", V::Enum, kBound, VIA(GetTextCaptionAlignment, PutTextCaptionAlignment),
         ignore(0, 2, Tail::Appearance)),
    prop(141, "SpotlightOffsetX", V::I2, 0, FIELD(BtnParams::SpotlightOffsetX), replace(-100, 100, 0, Tail::Surface)),
    prop(142, "SpotlightOffsetY", V::I2, 0, FIELD(BtnParams::SpotlightOffsetY), replace(-100, 100, 0, Tail::Surface)),
    prop(143, "SpotlightResizeWidth", V::I2, 0, FIELD(BtnParams::SpotlightResizeWidth),
         replace(-100, 100, 0, Tail::Surface)),
    prop(144, "SpotlightResizeHeight", V::I2, 0, FIELD(BtnParams::SpotlightResizeHeight),
         replace(-100, 100, 0, Tail::Surface)),
    // The newer name of Roundness; containers hear of its changes by the old number.
    prop(145, "CornerFactor", V::I2, 0, FIELD_HOOK(CVorloCtrl::m_cornerFactor, OnCornerFactorChanged),
         {.range = Range::Replace, .lo = 0, .hi = 100, .fallback = 100, .tail = Tail::Layout,
          .reported = vorlo::DISPID_ROUNDNESS}),
    prop(146, "UseAntialias", V::Bool, 0, FIELD(BtnParams::UseAntialias), L),
    method(147, "ClearButtonCache", V::Void, 0, {}, CALL(ClearButtonCache)),
    prop(-518, "Caption", V::String, kBound | com::Stock | com::DefaultBind, VIA(GetCaption, PutCaption), M),
    prop(-514, "Enabled", V::Bool, kBound | com::Stock, VIA(GetEnabled, PutEnabled), R),
    readOnly(-515, "hWnd", V::Handle, com::Stock, com::getterOf<CVorloCtrl, &CVorloCtrl::WindowHandle, Row>),
    method(-551, "DoClick", V::Void, com::Stock, {}, CALL(DoClick)),
    method(-550, "Refresh", V::Void, com::Stock, {}, CALL(Refresh)),
    method(-552, "AboutBox", V::Void, com::Stock, {},
           [](CVorloCtrl& c, com::Args&, com::Variant&) { return c.AboutBox(); }),
};
// clang-format on

#undef FIELD
#undef FIELD_HOOK
#undef VIA
#undef FONT
#undef CALL

// The table is built from rows on the first call and lives until the program ends, so the
// reference may be kept. Dispatch, name lookup and type information all come through here, which
// keeps them in agreement: adding a row is enough to make a member known to each of them.
const com::MemberTable<CVorloCtrl, vorlo::Rule>& VorloMembers::Table() {
    static const com::MemberTable<CVorloCtrl, vorlo::Rule> t{rows};
    return t;
}

// The numbers belong to the event interface and are separate from those of the rows: 1 is MouseIn
// here and SoundDown there. The done events 4, 5 and 6 have to agree with EVENT_PICTUREDLLDONE,
// EVENT_SOUNDDLLDONE and EVENT_ANIMDLLDONE. The array is static because the span that is returned
// only points to it.
std::span<const com::EventInfo> VorloMembers::Events() {
    static const com::EventInfo events[] = {
        {-600, "Click", K::Method, V::Void},
        {-601, "DblClick", K::Method, V::Void},
        {-605, "MouseDown", K::Method, V::Void, 0, eMouse},
        {-606, "MouseMove", K::Method, V::Void, 0, eMouse},
        {-607, "MouseUp", K::Method, V::Void, 0, eMouse},
        {-602, "KeyDown", K::Method, V::Void, 0, eKey},
        {-604, "KeyUp", K::Method, V::Void, 0, eKey},
        {1, "MouseIn", K::Method, V::Void},
        {2, "MouseOut", K::Method, V::Void},
        {3, "SoundDone", K::Method, V::Void, 0, eSound},
        {4, "PictureDLLDone", K::Method, V::Void, 0, ePictureDone},
        {5, "SoundDLLDone", K::Method, V::Void, 0, eSoundDone},
        {6, "AnimDLLDone", K::Method, V::Void, 0, ePictureDone},
        {7, "ContainerNeedRefresh", K::Method, V::Void},
        {8, "ContainerChangeColor", K::Method, V::Void, 0, eColor},
        {9, "ChangedSize", K::Method, V::Void, 0, eSize},
    };
    return events;
}

// The entry for callers that know a member by number. The table receives the control itself,
// because the rows are shared by all controls and hold no state of one; the getter, setter or
// method then works on the object passed along.
com::HRESULT CVorloCtrl::invoke(com::DispId id, com::Invoke kind, com::Args& args, com::Variant* result) {
    return VorloMembers::Table().invoke(*this, id, kind, args, result);
}

// Each name leads to its own number even where two members share their storage: Roundness gives 12
// and CornerFactor 145, although both are kept in m_cornerFactor.
com::HRESULT CVorloCtrl::idOfName(const QString& name, com::DispId* id) {
    return VorloMembers::Table().idOfName(name, id);
}

std::span<const com::MemberInfo> CVorloCtrl::memberInfo() const { return VorloMembers::Table().info(); }

std::span<const com::EventInfo> CVorloCtrl::eventInfo() const { return VorloMembers::Events(); }

// For code that has changed a property without its put operation and knows just the number: it
// looks up the row and applies the same tail a put would. A number without a row is passed over
// silently, so a mistyped one shows only in the missing tail.
void CVorloCtrl::Finish(com::DispId id) {
    if (const VorloRow* row = VorloMembers::Table().find(id)) Finish(*row);
}

std::span<const VorloRow> CVorloCtrl::Members() { return VorloMembers::Table().rows(); }

// S_OK does not prove that the value was taken, since the put operations also answer S_OK when a
// rule refuses it. A caller that must know has to read the property back.
com::HRESULT CVorloCtrl::SetProperty(com::DispId id, const com::Variant& value) {
    return com::putProperty(*this, id, value);
}

// Hands back the value alone, without an HRESULT, so a caller cannot learn from it why a read
// failed.
com::Variant CVorloCtrl::GetProperty(com::DispId id) { return com::getProperty(*this, id); }
