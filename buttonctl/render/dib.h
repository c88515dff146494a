#pragma once

#include "buttonctl/render/blob.h"
#include "buttonctl/render/color.h"

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class QIODevice;
class QPainter;

// Raster operations of the stretch and fill operations.
enum class RasterOp { SrcCopy, SrcAnd, SrcPaint, SrcInvert, Blackness, Whiteness };

// The picture type of the control: one packed device-independent bitmap, byte for byte as the
// control stores it: a 40-byte information header, the colour table (after three channel masks
// when the header says bit fields), then the pixel rows, bottom-up, each padded to 4 bytes.
//
// Pixel coordinates of GetPixel, SetPixel, Smooth and the like count y from the first stored
// row, so y = 0 is the bottom row of the picture. Rectangles of the drawing operations (Crop,
// StretchTo, StretchDraw) are in picture coordinates, top row first.
class CDIB : public CBlob {
public:
    static constexpr int kHeaderSize = 40;
    // Sides and pixel bytes beyond these come from damaged data and are refused.
    static constexpr int kMaxSide = 32767;
    static constexpr std::uint32_t kMaxImageSize = CBlob::kMaxPayload;

    explicit CDIB(bool borrowed = false);
    CDIB(const CDIB& other);
    CDIB& operator=(const CDIB& other);

    // --- creation and access ---
    bool CreateEmpty(int width, int height, int bitCount, COLORREF fill);
    // From a picture of the platform; the depth follows the picture (deeper ones become 24-bit),
    // pixels of a palette depth are mapped to the given table, the picture's own one, or the
    // fixed table of that size.
    bool CreateFromBitmap(const QImage& bitmap, const std::vector<COLORREF>* colorTable = nullptr);
    // The same with a chosen depth.
    bool CreateFromBitmap(const QImage& bitmap, int bitCount, const std::vector<COLORREF>* colorTable);
    bool CreateFromPackedDib(QByteArrayView packed);
    // The picture as a platform bitmap: 1-bit pictures as a monochrome bitmap, all others as
    // 32-bit RGB, top row first.
    QImage CreateBitmap() const;
    void Copy(const CDIB& other);
    bool IsValid() const { return !m_dib.isEmpty(); }
    void Free();
    bool IsEqual(const CDIB& other) const;

    int Width() const;
    int Height() const;
    int BitCount() const;
    std::uint32_t Compression() const;
    int RowBytes() const;
    int NumColors() const;
    std::uint32_t ImageSize() const { return m_imageSize; }
    QRect GetRect() const { return {0, 0, Width(), Height()}; }
    // The colour-table entries as stored (blue in the low byte, i.e. 0x00RRGGBB).
    const std::uint32_t* ColorTable() const;
    std::uint8_t* Bits();
    const std::uint8_t* Bits() const;
    std::uint8_t* Row(int y) { return Bits() + static_cast<qsizetype>(y) * RowBytes(); }
    const std::uint8_t* Row(int y) const { return Bits() + static_cast<qsizetype>(y) * RowBytes(); }
    const QByteArray& Packed() const { return m_dib; }
    const std::vector<COLORREF>& Palette() const { return m_palette; }
    bool IsBorrowed() const { return m_bBorrowed != 0; }
    int FirstSetting() const { return m_nFirstSetting; }
    int SecondSetting() const { return m_nSecondSetting; }
    int XResolution() const { return m_xResolution; }
    int YResolution() const { return m_yResolution; }
    const QString& SourcePath() const { return m_sourcePath; }

    // -1 outside the picture; a colour for 8, 16 and 24 bits, the index for 1 and 4 bits, the
    // pixel value for 32 bits.
    std::int64_t GetPixel(int x, int y) const;
    void SetPixel(int x, int y, COLORREF value);
    void SetBits(const std::uint8_t* bits, int value);
    // Entries given as colours; stored with red and blue exchanged.
    void SetColorTable(const std::vector<COLORREF>& table);
    static void SetPixelIndex(COLORREF value, std::uint8_t* row, int position, int bitCount);
    // Copies bytes row by row into target, at byte x and row y of each; bytes equal to key are
    // skipped unless key is -1. Clipped to both pictures.
    void CopyRect(CDIB& target, int x, int y, int widthBytes, int rows, int srcX, int srcY, int key) const;
    // The index of the first table entry equal to the colour, -1 when none.
    static int FindColorIndex(QByteArrayView packed, int count, COLORREF color);
    void MapPixels(const std::function<COLORREF(COLORREF)>& map);

    // --- palette ---
    // The palette a screen would use for the picture: its colour table; without one on a palette
    // screen the popularity palette of its pixels (16 and 24 bits), else the fallback palette.
    std::vector<COLORREF> CreateDIBPalette(bool paletteScreen) const;
    static std::vector<COLORREF> FallbackPalette();
    void MapToPalette(const std::vector<COLORREF>& palette);

    // --- files and memory ---
    bool LoadFromResource(const QString& resourcePath);
    bool LoadFromFile(const QString& path);
    bool ReadBmp(QIODevice& file);
    // The whole picture when first == end, else the band of rows first..end-1 counted from the top.
    bool SaveToFile(const QString& path, int first = 0, int end = 0) const;
    QByteArray BmpFileBytes(int first = 0, int end = 0) const;
    bool SetFromMemory(QByteArrayView bytes, bool compressed, std::uint32_t uncompressedSize);
    bool LoadWithGdiplus(const QString& path);
    bool LoadFromHGlobal(const QByteArray& bytes);
    bool LoadIcon(const QString& path);
    // type 0 BMP, 1 PNG, 2 JPEG with the quality, 3 GIF; others fail.
    bool SaveWithGdiplus(const QString& path, int type, int quality) const;
    bool ExchangeBlobWithPath(CPropExchange& px, const QString& name, const QString& path);

    // --- drawing ---
    void Draw(QPainter& painter, int x, int y) const;
    void StretchDraw(QPainter& painter, const QRect& target, const QRect& source) const;
    // The twin of StretchDraw that combines with the target by AND.
    void StretchDrawAnd(QPainter& painter, const QRect& target, const QRect& source) const;
    bool StretchTo(CDIB& target, const QRect& targetRect, const QRect& sourceRect, RasterOp op) const;
    bool FillBlackOrWhite(int x, int y, int width, int height, RasterOp op);
    bool CopyToClipboard() const;
    bool PasteFromClipboard();

    // --- image operations ---
    bool Crop(int left, int top, int right, int bottom);
    void Invert();
    bool Rotate(double degrees, COLORREF background);
    bool ReduceTo256Colors();
    bool ConvertBitDepth(int bitCount);
    bool Smooth(int passes, const CDIB* mask);
    bool Soften(int weight);
    bool SoftenRepeated(int passes);
    bool Inset(int n);
    bool Grow(int n);
    // Every pixel E with the source pixel S at its place: hue and saturation of
    // ((percent x mix / 100 + E) / 2) per channel, lightness L(E) x L(S) / Lref.
    bool ApplyTexture(const CDIB& lightness, int lightIntensity, COLORREF mix, int mixPercent);
    // The general form: hue and saturation of ((addend + E) / divisor) per channel; lightness
    // L(E) x L(S) / Lref when shaded, else L(E).
    bool ApplyTexture(const CDIB& lightness, int lightIntensity, const int addends[3], int divisor, bool shaded);

    // --- persistence ---
    void Serialize(CArchive& ar) override;
    bool SerializeBlob(CArchive& ar, bool compressed) override;
    bool ReadData(CArchive& ar) override;
    bool WriteData(CArchive& ar) override;

    // The fixed colour table of a palette depth (2, 16 or 256 entries) as colours.
    static std::vector<COLORREF> FixedColorTable(int count);
    static int NearestIndex(const std::vector<COLORREF>& table, COLORREF color);

private:
    // Takes over a complete packed bitmap; rebuilds the palette.
    void Adopt(QByteArray packed);
    // Takes the other's pixels and keeps this picture's settings and resolutions.
    void ReplacePicture(const CDIB& other);
    int TableBytes() const;
    std::vector<COLORREF> TableColors() const;
    // The raw value of a pixel: its index, its 16-bit value, or its blue-green-red(-x) bytes.
    std::uint32_t RawPixel(int x, int y) const;
    void SetRawPixel(int x, int y, std::uint32_t value);
    bool ReadPictureBytes(const QByteArray& bytes);
    bool LoadImage(const QImage& image);

    int m_bBorrowed = 0;
    QByteArray m_dib;
    std::vector<COLORREF> m_palette;
    std::uint32_t m_imageSize = 0;
    int m_nFirstSetting = 0;
    int m_nSecondSetting = -1;
    int m_xResolution = 150;
    int m_yResolution = 150;
    QString m_sourcePath;
    // The file bytes a picture exchanged with its path arrived with: stored again when that file
    // has gone, so that saving what was loaded never encodes the picture anew.
    QByteArray m_keptSource;
};
