// Image operations of CDIB: cropping, turning, colour reduction and the filters the face
// renderer uses.
#include "buttonctl/render/dib.h"

#include "buttonctl/render/dib_layout.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace dib_layout;

namespace {

// A picture of the same kind (depth, colour table, settings) and another size.
bool sameKind(const CDIB& source, CDIB& out, int width, int height) {
    // The white fill is only a start value, as Crop and Rotate write every pixel of the new
    // picture afterwards.
    if (!out.CreateEmpty(width, height, source.BitCount(), RGB(255, 255, 255))) return false;
    if (source.BitCount() <= 8) {
        std::vector<COLORREF> table;
        for (int i = 0; i < source.NumColors(); ++i) {
            const std::uint32_t e = source.ColorTable()[i];
            // Table entries hold blue in the low byte and red in bits 16 to 23, while a COLORREF
            // has red in the low byte, so the channels are taken apart and put together again.
            table.push_back(
                RGB(static_cast<int>((e >> 16) & 0xFF), static_cast<int>((e >> 8) & 0xFF), static_cast<int>(e & 0xFF)));
        }
        out.SetColorTable(table);
    }
    return true;
}

// 1-bit morphology with a 3 x 3 square; pixels outside the picture count as clear.
bool morph(CDIB& dib, int n, bool erode) {
    if (!dib.IsValid() || dib.BitCount() != 1) return false;
    const int w = dib.Width(), h = dib.Height();
    // One byte per pixel, so that the passes needn't unpack bits. The picture itself is written
    // only once, after the last pass.
    std::vector<std::uint8_t> cur(static_cast<size_t>(w) * static_cast<size_t>(h));
    auto at = [&](int x, int y) -> std::uint8_t& { return cur[static_cast<size_t>(y) * size_t(w) + size_t(x)]; };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) at(x, y) = static_cast<std::uint8_t>(dib.GetPixel(x, y) != 0);
    for (int pass = 0; pass < n; ++pass) {
        // Each pass writes to a second buffer, because the neighbours must be read as they were
        // before the pass. Otherwise a set pixel could spread across the whole row in one go.
        std::vector<std::uint8_t> next(cur.size());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Eroding keeps a pixel only if all nine of the square are set; growing sets it if
                // at least one is. As places outside are clear, eroding also eats from the
                // picture's edge: a fully set 5 x 5 picture keeps its inner 3 x 3 after one pass.
                bool all = true, any = false;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int px = x + dx, py = y + dy;
                        const bool set = px >= 0 && py >= 0 && px < w && py < h && at(px, py);
                        all = all && set;
                        any = any || set;
                    }
                next[static_cast<size_t>(y) * size_t(w) + size_t(x)] = erode ? all : any;
            }
        cur.swap(next);
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) dib.SetPixel(x, y, at(x, y));
    return true;
}

} // namespace

// Right and bottom are exclusive, hence the -1 for QRect's inclusive corner: Crop(2, 1, 5, 4)
// gives 3 x 3 pixels. The area is clipped to the picture first, and if nothing is left the call
// fails with the picture unchanged.
bool CDIB::Crop(int left, int top, int right, int bottom) {
    if (!IsValid()) return false;
    const QRect area = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)).intersected(GetRect());
    if (area.isEmpty()) return false;
    CDIB out;
    if (!sameKind(*this, out, area.width(), area.height())) return false;
    // Raw rows run opposite to the rows of the rectangle, so both sides are flipped. With a height
    // of 10, top 2 and an area 3 high, the first target row is raw row 2 and comes from raw row 7.
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            out.SetRawPixel(x, area.height() - 1 - y, RawPixel(area.left() + x, Height() - 1 - (area.top() + y)));
    ReplacePicture(out);
    return true;
}

// At 8 bits or less the index is inverted and the colour table stays as it is, so the visible
// result depends on the order of the table. At higher depths the colour channels themselves are
// inverted.
void CDIB::Invert() {
    if (!IsValid()) return;
    const int depth = BitCount();
    if (depth <= 8) {
        // The mask keeps the complement within the pixel's own bits: at 4 bits it is 15, and index
        // 3 becomes 12.
        const std::uint32_t mask = (1u << depth) - 1u;
        for (int y = 0; y < Height(); ++y)
            for (int x = 0; x < Width(); ++x) SetRawPixel(x, y, ~RawPixel(x, y) & mask);
        return;
    }
    // A 16-bit pixel has five bits per channel and its top bit is left alone; at 32 bits the top
    // byte is.
    const std::uint32_t mask = depth == 16 ? 0x7FFFu : 0xFFFFFFu;
    for (int y = 0; y < Height(); ++y)
        for (int x = 0; x < Width(); ++x) SetRawPixel(x, y, RawPixel(x, y) ^ mask);
}

bool CDIB::Rotate(double degrees, COLORREF background) {
    if (!IsValid()) return false;
    const double a = degrees * M_PI / 180.0, c = std::cos(a), s = std::sin(a);
    const int w = Width(), h = Height();
    // The new size is the bounding box of the turned picture. The small subtraction absorbs
    // rounding: at 90 degrees the cosine isn't exactly 0, and a 100 x 40 picture could otherwise
    // become 41 wide instead of 40.
    const int nw = std::max(1, static_cast<int>(std::ceil(std::abs(w * c) + std::abs(h * s) - 1e-9)));
    const int nh = std::max(1, static_cast<int>(std::ceil(std::abs(w * s) + std::abs(h * c) - 1e-9)));
    CDIB out;
    if (!sameKind(*this, out, nw, nh)) return false;
    std::uint32_t bg = 0;
    switch (BitCount()) {
    case 1: bg = (background & 0xFFFFFFu) == 0xFFFFFFu ? 1 : 0; break;
    case 4:
    // A background that isn't in the table falls back to entry 0.
    case 8: bg = static_cast<std::uint32_t>(std::max(0, FindColorIndex(m_dib, NumColors(), background))); break;
    case 16: bg = RawPixel(0, 0); break;
    default:
        // The raw pixel has blue in the low byte, the reverse of COLORREF, so 0x0000FF (red)
        // becomes 0xFF0000.
        bg = static_cast<std::uint32_t>(GetBValue(background)) | (GetGValue(background) << 8) |
             (static_cast<std::uint32_t>(GetRValue(background)) << 16);
    }
    // Turned counter-clockwise on the screen for a positive angle; every target pixel takes the
    // nearest source pixel at the inversely turned place.
    const double cx = w / 2.0, cy = h / 2.0, ncx = nw / 2.0, ncy = nh / 2.0;
    for (int ty = 0; ty < nh; ++ty)
        for (int tx = 0; tx < nw; ++tx) {
            const double dx = tx + 0.5 - ncx, dy = ty + 0.5 - ncy;
            // Offsets are taken between pixel centres, hence the 0.5. Turning 100 x 40 by 90
            // degrees, target (0, 0) has dx -19.5 and dy -49.5, which leads to sx 99.5 and sy 0.5:
            // the top right source pixel (99, 0) lands at the top left.
            const double sx = c * dx - s * dy + cx, sy = s * dx + c * dy + cy;
            // A plain cast would round -0.3 up to 0 and smear the edge pixels into the background;
            // floor gives -1, which the range test below rejects.
            const int px = static_cast<int>(std::floor(sx)), py = static_cast<int>(std::floor(sy));
            const std::uint32_t v = px >= 0 && py >= 0 && px < w && py < h ? RawPixel(px, h - 1 - py) : bg;
            out.SetRawPixel(tx, nh - 1 - ty, v);
        }
    ReplacePicture(out);
    return true;
}

bool CDIB::ReduceTo256Colors() {
    if (!IsValid()) return false;
    const int w = Width(), h = Height();
    const std::vector<COLORREF> table = TableColors();
    // GetPixel yields a table index at up to 4 bits and a colour above that. An index beyond the
    // table counts as black.
    auto colorAt = [&](int x, int y) {
        const auto p = static_cast<COLORREF>(GetPixel(x, y));
        if (BitCount() > 4) return p;
        return p < table.size() ? table[p] : RGB(0, 0, 0);
    };
    // The tolerance works upwards only: with t = 3 a channel of 100 covers 100 to 103 but not 99.
    // Which colours get collected therefore depends on the order in which they are met.
    auto covers = [](COLORREF base, COLORREF c, int t) {
        auto within = [t](int b, int v) { return v >= b && v <= std::min(255, b + t); };
        return within(GetRValue(base), GetRValue(c)) && within(GetGValue(base), GetGValue(c)) &&
               within(GetBValue(base), GetBValue(c));
    };
    // Collect the colours with a tolerance that grows until no more than 255 are needed.
    std::vector<COLORREF> collected;
    QHash<COLORREF, std::uint32_t> index;
    int t = 1;
    for (;; ++t) {
        // A wider tolerance changes which colours are needed, so every round starts from nothing.
        collected.clear();
        index.clear();
        bool tooMany = false;
        for (int y = 0; y < h && !tooMany; ++y)
            for (int x = 0; x < w && !tooMany; ++x) {
                const COLORREF c = colorAt(x, y);
                if (index.contains(c)) continue;
                if (std::any_of(collected.begin(), collected.end(), [&](COLORREF b) { return covers(b, c, t); }))
                    continue;
                // Only collected colours enter the index here; the covered ones are looked up when
                // the pixels are written.
                index.insert(c, static_cast<std::uint32_t>(collected.size()));
                collected.push_back(c);
                tooMany = collected.size() > 255;
            }
        if (!tooMany) break;
    }
    std::vector<COLORREF> newTable = collected;
    // At most 255 colours were collected, so there is always room for this closing black entry.
    if (newTable.size() < 256) newTable.push_back(RGB(0, 0, 0));
    CDIB out;
    if (!out.CreateEmpty(w, h, 8, RGB(255, 255, 255))) return false;
    // The table holds only the entries in use: the pixel rows move up behind it.
    put<std::uint32_t>(out.m_dib.data(), kClrUsed, static_cast<std::uint32_t>(newTable.size()));
    put<std::uint32_t>(out.m_dib.data(), kClrImportant, static_cast<std::uint32_t>(newTable.size()));
    // Cuts the unused tail of the 256 four-byte entries: a table of 10 loses 984 bytes. This has
    // to happen before pixels are written, because the rows shift with it.
    out.m_dib.remove(kHeaderSize + 4 * static_cast<qsizetype>(newTable.size()),
                     4 * (256 - static_cast<qsizetype>(newTable.size())));
    out.SetColorTable(newTable);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const COLORREF c = colorAt(x, y);
            auto it = index.constFind(c);
            if (it == index.constEnd()) {
                // The search always finds an entry, since the last round passed over a colour only
                // if a collected one covered it at this same t. The answer is stored, so each
                // colour is searched for once.
                const auto covering =
                    std::find_if(collected.begin(), collected.end(), [&](COLORREF b) { return covers(b, c, t); });
                it = index.insert(c, static_cast<std::uint32_t>(covering - collected.begin()));
            }
            out.SetRawPixel(x, y, *it);
        }
    ReplacePicture(out);
    return true;
}

bool CDIB::ConvertBitDepth(int bitCount) {
    if (!IsValid()) return false;
    if (bitCount == BitCount()) return true;
    return CreateFromBitmap(CreateBitmap(), bitCount, nullptr);
}

// Replaces each pixel by the mean of four diagonal neighbours, with the distance falling from
// passes to 1. With a mask of equal size, only pixels under its white parts change.
bool CDIB::Smooth(int passes, const CDIB* mask) {
    if (!IsValid() || (BitCount() != 24 && BitCount() != 16)) return false;
    const int w = Width(), h = Height();
    // The mask is worked out once into a byte per pixel, because every pass asks for it again.
    std::vector<std::uint8_t> under;
    if (mask) {
        if (!mask->IsValid() || mask->Width() != w || mask->Height() != h) return false;
        const CDIB& m = *mask;
        const std::vector<COLORREF> table = m.TableColors();
        auto white = [&](std::uint32_t index) { return index < table.size() && table[index] == RGB(255, 255, 255); };
        under.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
        for (int y = 0; y < h; ++y) {
            std::uint8_t* out = under.data() + static_cast<size_t>(y) * size_t(w);
            if (m.BitCount() == 1) {
                const bool one = white(1), zero = white(0);
                const std::uint8_t* bits = m.Row(y);
                // The leftmost pixel sits in the highest bit: x = 10 is byte 1, shifted right by
                // 5.
                for (int x = 0; x < w; ++x) out[x] = ((bits[x >> 3] >> (7 - (x & 7))) & 1u) ? one : zero;
            } else {
                for (int x = 0; x < w; ++x) {
                    const std::int64_t p = m.GetPixel(x, y);
                    out[x] = m.BitCount() <= 4 ? white(static_cast<std::uint32_t>(p)) : (p & 0xFFFFFF) == 0xFFFFFF;
                }
            }
        }
    }
    const bool wide = BitCount() == 24;
    for (int k = passes; k >= 1; --k) {
        for (int y = 0; y < h; ++y) {
            // Near the edge the distance is cut to the picture: y = 1 with k = 3 and ten rows
            // reads rows 0 and 4. The work is done in place, so pixels already changed feed later
            // ones and the scan order shapes the result.
            const int y0 = std::max(0, y - k), y1 = std::min(h - 1, y + k);
            std::uint8_t* up = Row(y1);
            std::uint8_t* down = Row(y0);
            std::uint8_t* row = Row(y);
            for (int x = 0; x < w; ++x) {
                if (mask && !under[static_cast<size_t>(y) * size_t(w) + size_t(x)]) continue;
                const int x0 = std::max(0, x - k), x1 = std::min(w - 1, x + k);
                if (wide) {
                    for (int b = 0; b < 3; ++b)
                        row[3 * x + b] = static_cast<std::uint8_t>(
                            (down[3 * x0 + b] + down[3 * x1 + b] + up[3 * x0 + b] + up[3 * x1 + b]) >> 2);
                } else {
                    auto px = [](const std::uint8_t* r, int i) {
                        return static_cast<std::uint32_t>(get<std::uint16_t>(reinterpret_cast<const char*>(r), 2 * i));
                    };
                    const std::uint32_t a = px(down, x0), b = px(down, x1), c = px(up, x0), d = px(up, x1);
                    std::uint32_t v = 0;
                    for (int shift : {0, 5, 10}) {
                        const std::uint32_t sum =
                            ((a >> shift) & 31) + ((b >> shift) & 31) + ((c >> shift) & 31) + ((d >> shift) & 31);
                        // Doubling and dividing by 8 equals a truncating division by 4, so four
                        // channels of 31 give 124 and then 31, and no carry reaches the next
                        // channel.
                        v |= ((sum * 2 / 8) & 31) << shift;
                    }
                    put<std::uint16_t>(reinterpret_cast<char*>(row), 2 * x, static_cast<std::uint16_t>(v));
                }
            }
        }
    }
    return true;
}

// Weighted 3 x 3 mean in which each neighbour counts once and the centre counts weight times. With
// weight 2, a centre of 200 among neighbours of 100 becomes 1200 / 10 = 120. The divisor weight +
// 8 must be positive.
bool CDIB::Soften(int weight) {
    if (!IsValid() || (BitCount() != 24 && BitCount() != 16) || weight + 8 <= 0) return false;
    const int w = Width(), h = Height();
    // Neighbours are read from this copy, so no pixel sees an already softened one.
    const CDIB before(*this);
    // The outermost ring has no full neighbourhood and stays unchanged; a picture under three
    // pixels wide or high is left as it is, still with success.
    for (int y = 1; y < h - 1; ++y)
        for (int x = 1; x < w - 1; ++x) {
            int sum[3] = {0, 0, 0};
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const auto c = static_cast<COLORREF>(before.GetPixel(x + dx, y + dy));
                    const int f = dx == 0 && dy == 0 ? weight : 1;
                    sum[0] += f * GetRValue(c);
                    sum[1] += f * GetGValue(c);
                    sum[2] += f * GetBValue(c);
                }
            const int d = weight + 8;
            // A negative weight can push a sum below 0 or the quotient above 255, hence the
            // clamping.
            SetPixel(
                x, y,
                RGB(std::clamp(sum[0] / d, 0, 255), std::clamp(sum[1] / d, 0, 255), std::clamp(sum[2] / d, 0, 255)));
        }
    return true;
}

bool CDIB::SoftenRepeated(int passes) {
    for (int i = 0; i < passes; ++i)
        if (!Soften(2)) return false;
    return true;
}

// Takes n pixels off each side of the set area, also where it touches the picture's edge.
bool CDIB::Inset(int n) { return morph(*this, n, true); }

// Spreads the set area by n pixels in every direction: a lone pixel with n = 2 becomes 5 x 5, as
// far as the picture reaches.
bool CDIB::Grow(int n) { return morph(*this, n, false); }

bool CDIB::ApplyTexture(const CDIB& lightness, int lightIntensity, COLORREF mix, int mixPercent) {
    // The divisor of 2 passed below makes 100 percent an even mean of pixel and mix colour. The
    // darkening at lower percentages doesn't show, as only hue and saturation are taken from the
    // mixture.
    const int addends[3] = {mixPercent * GetRValue(mix) / 100, mixPercent * GetGValue(mix) / 100,
                            mixPercent * GetBValue(mix) / 100};
    return ApplyTexture(lightness, lightIntensity, addends, 2, true);
}

bool CDIB::ApplyTexture(const CDIB& lightness, int lightIntensity, const int addends[3], int divisor, bool shaded) {
    if (!IsValid() || BitCount() < 16 || divisor == 0) return false;
    // The lower limit of 2 keeps the reference grey above black (2 * 255 / 100 = 5). An intensity
    // of 20 gives q = 80 and grey 204; texture pixels of that lightness leave the picture's
    // lightness as it is, lighter ones raise it.
    const int q = std::max(100 - lightIntensity, 2);
    const int grey = q * 255 / 100;
    const int lref = RgbToHsl(RGB(grey, grey, grey)).l;
    // Results are kept per pair of picture and texture colour, packed into 48 bits, so the
    // conversions run once for each pair.
    QHash<quint64, COLORREF> done;
    for (int y = 0; y < Height(); ++y)
        for (int x = 0; x < Width(); ++x) {
            const auto e = static_cast<COLORREF>(GetPixel(x, y));
            const std::int64_t sp = lightness.GetPixel(x, y);
            // A negative pixel value from the texture counts as black, which turns the shaded
            // result black.
            const COLORREF s = sp < 0 ? RGB(0, 0, 0) : static_cast<COLORREF>(sp);
            const quint64 key = (static_cast<quint64>(e & 0xFFFFFFu) << 24) | (s & 0xFFFFFFu);
            auto it = done.constFind(key);
            if (it == done.constEnd()) {
                const COLORREF mixed = RGB(std::clamp((addends[0] + GetRValue(e)) / divisor, 0, 255),
                                           std::clamp((addends[1] + GetGValue(e)) / divisor, 0, 255),
                                           std::clamp((addends[2] + GetBValue(e)) / divisor, 0, 255));
                const Hsl hsl = RgbToHsl(mixed);
                // Lightness comes from the unmixed pixel, so tinting doesn't change how bright it
                // is.
                int l = RgbToHsl(e).l;
                if (shaded) l = lref == 0 ? 0 : std::min(100, l * RgbToHsl(s).l / lref);
                it = done.insert(key, HslToRgb(hsl.h, hsl.s, l));
            }
            SetPixel(x, y, *it);
        }
    return true;
}
