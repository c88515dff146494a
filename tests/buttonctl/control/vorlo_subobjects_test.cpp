/*
 * Drives the sub-objects for surface colour, text and texture through Dispatch::invoke by member
 * number, and checks what they store and what they ask of their owner. A test links an object to a
 * FakeOwner with SetOwner; most then hand runCases a table whose rows are each a put, a get and a
 * comparison of the calls that the owner recorded. The rows of a table share one object, so their
 * order matters: a refused value reads back what an earlier row left.
 */
#include "buttonctl/control/vorlo_ids.h"
#include "buttonctl/control/vorlo_subobjects.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace com {
// Failures show values as scripts see them.
static void PrintTo(const Variant& v, std::ostream* os) { *os << v.display().toStdString(); }
} // namespace com

namespace {

// The control as the sub-objects see it: the data they describe and a record of every call they
// make on it.
struct FakeOwner : CSubObjectOwner {
    BtnParams params;
    CColor colour;
    CText text;
    int style = 0;
    QString textureFile = QStringLiteral("holz.bmp");
    // Kept in call order with the arguments spelled out, so a wrong flag, an extra call or a
    // swapped order fails the comparison.
    std::vector<std::string> calls;

    void RefreshLayout(bool redraw) override {
        calls.push_back(redraw ? "RefreshLayout(true)" : "RefreshLayout(false)");
    }
    void RedrawButton(bool rebuild) override {
        calls.push_back(rebuild ? "RedrawButton(true)" : "RedrawButton(false)");
    }
    int Style() const override { return style; }
    BtnParams& FaceParams() override { return params; }
    QString TextureFile() const override { return textureFile; }
    void LoadTextureFile(const QString& name) override {
        textureFile = name;
        calls.push_back("LoadTextureFile(" + name.toStdString() + ")");
    }
};

// Calls as a container makes them: by member number.
com::HRESULT put(com::Dispatch& d, com::DispId id, com::Variant v) {
    com::Args args{std::move(v)};
    return d.invoke(id, com::Invoke::Put, args, nullptr);
}

com::Variant get(com::Dispatch& d, com::DispId id) {
    com::Args none;
    com::Variant out;
    // EXPECT rather than ASSERT, since ASSERT returns without a value and this function must
    // return one; after a failure the caller compares whatever out holds.
    EXPECT_EQ(d.invoke(id, com::Invoke::Get, none, &out), com::S_OK) << id;
    return out;
}

com::Variant i2(int v) { return com::Variant(static_cast<std::int16_t>(v)); }
com::Variant colour(std::uint32_t v) { return com::Variant(v); }

// One set and what it leaves: the value read back and the calls on the owner.
struct SetCase {
    const char* what;
    com::DispId id;
    com::Variant in;
    com::Variant readBack;
    std::vector<std::string> calls;
};

// A refused value still answers S_OK, so the refusal shows only in the value read back and in the
// empty call list. The record is cleared before the put and compared after the get, which means
// that reading a member must not call the owner either.
void runCases(com::Dispatch& d, FakeOwner& owner, const std::vector<SetCase>& cases) {
    for (const SetCase& c : cases) {
        owner.calls.clear();
        EXPECT_EQ(put(d, c.id, c.in), com::S_OK) << c.what;
        EXPECT_EQ(get(d, c.id), c.readBack) << c.what;
        EXPECT_EQ(owner.calls, c.calls) << c.what;
    }
}

const std::vector<std::string> kLayout{"RefreshLayout(false)"};
const std::vector<std::string> kRedraw{"RedrawButton(true)"};
const std::vector<std::string> kNothing{};

} // namespace

TEST(SurfaceColor, SetsTheColourByItsRulesAndRenewsTheLayoutOnly) {
    FakeOwner owner;
    const com::Ptr<CSurfaceColor> surface = com::make<CSurfaceColor>();
    EXPECT_EQ(put(*surface, 1, colour(0xFF)), com::E_UNEXPECTED) << "not linked yet";
    surface->SetOwner(&owner, &owner.colour);

    // The system colour reads back as the RGB it stands for, white here; 0x80001000 has no
    // translation and leaves that white in place. Gradient types 7 and -1 are refused and leave
    // the 2 set before, while the factor is clamped instead, 12 to 8.
    runCases(*surface, owner,
             {
                 {"plain colour", 1, colour(RGB(10, 20, 30)), colour(RGB(10, 20, 30)), kLayout},
                 {"system colour translated", 1, colour(0x80000005u), colour(RGB(255, 255, 255)), kLayout},
                 {"untranslatable colour", 1, colour(0x80001000u), colour(RGB(255, 255, 255)), kNothing},
                 {"automatic kept", 1, colour(0xFFFFFFFFu), colour(kNoColor), kLayout},
                 {"gradient type", 2, i2(2), i2(2), kLayout},
                 {"gradient type out of range", 2, i2(7), i2(2), kNothing},
                 {"gradient type negative", 2, i2(-1), i2(2), kNothing},
                 {"gradient factor clamped", 3, i2(12), i2(8), kLayout},
                 {"render type", 4, i2(0), i2(0), kLayout},
             });

    EXPECT_TRUE(com::query<CSurfaceColor>(surface.get()));
    EXPECT_TRUE(com::query<com::Dispatch>(surface.get()));
    EXPECT_FALSE(com::query<CTexture>(surface.get()));
}

TEST(TextDescriptor, SetsTheTextByItsRulesAndRedrawsWithARebuild) {
    FakeOwner owner;
    const com::Ptr<CTextDescriptor> desc = com::make<CTextDescriptor>();
    desc->SetOwner(&owner, &owner.text);

    // Transparency is clamped to 0..255 and the angle to -180..180, so 300 becomes 255 and -200
    // becomes -180, whereas an effect of 8 is refused and the halo stays. Member 21 has no earlier
    // row, so its refused colour leaves the 0xFFFFFF of a new text.
    runCases(*desc, owner,
             {
                 {"transparency above the range", 11, i2(300), i2(255), kRedraw},
                 {"transparency below the range", 11, i2(-4), i2(0), kRedraw},
                 {"transparency", 11, i2(55), i2(55), kRedraw},
                 {"angle above the range", 10, i2(270), i2(180), kRedraw},
                 {"angle below the range", 10, i2(-200), i2(-180), kRedraw},
                 {"effect", 8, i2(EFFECT_HALO), i2(EFFECT_HALO), kRedraw},
                 {"effect out of range", 8, i2(8), i2(EFFECT_HALO), kNothing},
                 {"offset unchanged", 6, i2(-300), i2(-300), kRedraw},
                 {"colour translated", 1, colour(0x80000008u), colour(RGB(0, 0, 0)), kRedraw},
                 {"colour automatic", 2, colour(0xFFFFFFFFu), colour(kNoColor), kRedraw},
                 {"untranslatable colour", 21, colour(0x03000001u), colour(0xFFFFFF), kNothing},
                 {"antialias", 12, com::Variant(true), com::Variant(true), kRedraw},
                 {"double space", 17, com::Variant(true), com::Variant(true), kRedraw},
                 {"shadow of the back off", 18, com::Variant(false), com::Variant(false), kRedraw},
                 {"visible", 15, com::Variant(false), com::Variant(false), kRedraw},
                 {"text", 14, com::Variant("Start"), com::Variant("Start"), kRedraw},
             });
    // The text stores opacity, the complement of the transparency member: 255 - 55 = 200.
    EXPECT_EQ(owner.text.opacity, 200);
    // Compares the whole word at once: the antialias and double space rows leave their bits, and
    // the shadow row, which put false, leaves its bit clear.
    EXPECT_EQ(owner.text.Flags, TEXT_ANTIALIAS | TEXT_DOUBLESPACE) << "each flag row owns its bit";
    EXPECT_EQ(owner.text.Visible, 0);

    // A frame keeps its caption straight.
    owner.style = STYLE_FRAME;
    owner.calls.clear();
    EXPECT_EQ(put(*desc, 10, i2(45)), com::S_OK);
    // The put answers S_OK but has no effect: -180 is what the last angle row of the table left.
    EXPECT_EQ(get(*desc, 10), i2(-180));
    EXPECT_TRUE(owner.calls.empty());
}

TEST(TextDescriptor, DescribesTheTextItIsLinkedToAfterALoad) {
    FakeOwner owner;
    owner.text.SetText(QStringLiteral("vorher"));
    const com::Ptr<CTextDescriptor> desc = com::make<CTextDescriptor>();
    desc->SetOwner(&owner, &owner.text);
    EXPECT_EQ(get(*desc, 14), com::Variant("vorher"));

    // A load gives the control new texts; it links the same descriptor to them.
    CText loaded;
    loaded.SetText(QStringLiteral("geladen"));
    loaded.opacity = 55;
    desc->SetOwner(&owner, &loaded);
    EXPECT_EQ(get(*desc, 14), com::Variant("geladen"));
    EXPECT_EQ(get(*desc, 11), i2(200));

    // Assigning a descriptor takes over the text it describes.
    const com::Ptr<CTextDescriptor> other = com::make<CTextDescriptor>();
    other->SetOwner(&owner, &owner.text);
    *other = *desc;
    // The pointer is taken over, not a copy of the text, so both descriptors now describe loaded.
    EXPECT_EQ(other->Text(), &loaded);
    EXPECT_EQ(get(*other, 14), com::Variant("geladen"));
    EXPECT_EQ(other->refCount(), 1u) << "the count is the object's own";
}

TEST(Texture, KeepsTheRendererInRangeAndLoadsTheFileThroughTheOwner) {
    FakeOwner owner;
    const com::Ptr<CTexture> texture = com::make<CTexture>();
    texture->SetOwner(&owner);

    // Modes 9 and -1 are refused and leave TEXTURE_INSIDE; light and mix are clamped to 0..100, so
    // 150 becomes 100 and -5 becomes 0. Unlike the surface and text colours, a system colour is
    // kept as it came. The file row expects LoadTextureFile alone, so the object asks for no
    // layout itself.
    runCases(*texture, owner,
             {
                 {"mode", 2, i2(TEXTURE_INSIDE), i2(TEXTURE_INSIDE), kLayout},
                 {"mode out of range", 2, i2(9), i2(TEXTURE_INSIDE), kNothing},
                 {"mode negative", 2, i2(-1), i2(TEXTURE_INSIDE), kNothing},
                 {"light above the range", 3, i2(150), i2(100), kLayout},
                 {"light below the range", 3, i2(-5), i2(0), kLayout},
                 {"mix above the range", 5, i2(101), i2(100), kLayout},
                 {"mix below the range", 5, i2(-1), i2(0), kLayout},
                 {"colour automatic", 4, colour(0xFFFFFFFFu), colour(kNoColor), kLayout},
                 {"system colour untranslated", 4, colour(0x80000005u), colour(0x80000005u), kLayout},
                 {"file", 1, com::Variant("stein.bmp"), com::Variant("stein.bmp"), {"LoadTextureFile(stein.bmp)"}},
             });
    EXPECT_EQ(owner.params.TextureColorMix, 0x80000005u);
    EXPECT_TRUE(com::query<CTexture>(texture.get()));
    EXPECT_FALSE(com::query<CTextDescriptor>(texture.get()));
}
