// The picture of the labels' glyphs: each glyph drawn once, anti-aliased,
// into one texture that every label of an engine draws from.
#include "common/Scene3DPrivate.h"

#include <QPainter>
#include <Qt3DRender/QTexture>
#include <algorithm>
#include <cmath>

namespace {

// The picture: glyphs of an em of 40 pixels, enough for labels up to about
// that size on screen (larger ones are magnified, still smooth); smaller
// ones read from the mipmaps. 1024 × 512 pixels hold some 400 glyphs.
constexpr int kEmPixels = 40;
constexpr int kAtlasWidth = 1024, kAtlasHeight = 512;
// Clear pixels round each glyph, so that the mipmaps a label reads from
// when drawn a quarter of this size do not mix in its neighbours.
constexpr int kPadding = 4;

// The characters the screens' labels use, drawn when the picture is made,
// so that it is rarely sent again: digits, signs, letters, and the Greek
// letters, subscripts, fractions and symbols of the scenes.
const char32_t kCommonCharacters[] = U" !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`"
                                     U"abcdefghijklmnopqrstuvwxyz{|}~"
                                     U"\u00B0\u00B1\u00B2\u00B3\u00B7\u00BC\u00BD\u00BE\u00D7"
                                     U"\u0391\u0394\u03A8\u03A9\u03B1\u03B2\u03B3\u03B4\u03B5\u03B8\u03BB\u03BC"
                                     U"\u03BD\u03C0\u03C1\u03C3\u03C6\u03C8\u03C9\u0471"
                                     U"\u2070\u00B9\u2074\u2075\u2076\u2077\u2078\u2079\u207A\u207B"
                                     U"\u2080\u2081\u2082\u2083\u2084\u2085\u2086\u2087\u2088\u2089\u2099\u2097\u209B"
                                     U"\u210F\u2212\u221A\u221E";

// Every level down to a single pixel, as a complete texture needs them.
constexpr int kMipLevels = 11; // 1024 = 2^10

/// The coverage picture at half its size (at least a pixel), each pixel
/// the mean of the two by two it stands for.
QImage halved(const QImage& image) {
    const int w = std::max(1, image.width() / 2), h = std::max(1, image.height() / 2);
    QImage out(w, h, QImage::Format_Alpha8);
    const int sx = image.width() > 1 ? 2 : 1, sy = image.height() > 1 ? 2 : 1;
    for (int y = 0; y < h; ++y) {
        const auto* a = image.constScanLine(y * sy);
        const auto* b = image.constScanLine(y * sy + sy - 1);
        auto* o = out.scanLine(y);
        for (int x = 0; x < w; ++x) {
            const int x0 = x * sx, x1 = x * sx + sx - 1;
            o[x] = static_cast<uchar>((a[x0] + a[x1] + b[x0] + b[x1] + 2) / 4);
        }
    }
    return out;
}

} // namespace

scene3d_detail::GlyphAtlas::GlyphAtlas(Qt3DCore::QNode* parent)
    : m_font(extrudedTextFont()), m_image(kAtlasWidth, kAtlasHeight, QImage::Format_Alpha8) {
    m_font.setPixelSize(kEmPixels);
    m_font.setHintingPreference(QFont::PreferNoHinting);
    m_image.fill(0);
    // The glyphs take the label's colour: the picture holds their coverage
    // alone, a byte a pixel, a quarter of what colour would keep in memory
    // and in the renderer for as long as the engine lives.
    auto* texture = new Qt3DRender::QTexture2D(parent);
    texture->setFormat(Qt3DRender::QAbstractTexture::R8_UNorm);
    // The smaller pictures labels read from when drawn smaller than the
    // picture are made here, on the processor: Mesa's software renderer
    // builds the code that would make them at the first upload, some 40 ms
    // on the screen's thread when the first screen with labels opens.
    texture->setGenerateMipMaps(false);
    texture->setMipLevels(kMipLevels);
    texture->setMinificationFilter(Qt3DRender::QAbstractTexture::LinearMipMapLinear);
    texture->setMagnificationFilter(Qt3DRender::QAbstractTexture::Linear);
    texture->setMaximumAnisotropy(8.0f);
    texture->setWrapMode(Qt3DRender::QTextureWrapMode(Qt3DRender::QTextureWrapMode::ClampToEdge));
    for (int level = 0; level < kMipLevels; ++level) {
        auto* image = new ImageTexture(m_image, -1, texture);
        image->setMipLevel(level);
        texture->addTextureImage(image);
        m_levels.push_back(image);
    }
    m_texture = texture;
    for (char32_t c : kCommonCharacters)
        if (c) glyph(c);
    upload();
}

scene3d_detail::GlyphAtlas::~GlyphAtlas() = default;

const scene3d_detail::GlyphAtlas::Glyph& scene3d_detail::GlyphAtlas::glyph(char32_t c) {
    if (!m_glyphs.contains(c) && !place(c)) {
        // The picture is full: the character shows as a question mark.
        const Glyph fallback = glyph(U'?');
        m_glyphs.insert(c, fallback);
    }
    return *m_glyphs.constFind(c);
}

bool scene3d_detail::GlyphAtlas::place(char32_t c) {
    const QString s = QString::fromUcs4(&c, 1);
    const QFontMetricsF metrics(m_font);
    Glyph g;
    g.advance = metrics.horizontalAdvance(s) / kEmPixels;
    // Drawn on a scratch picture first, to find its ink: a character the
    // font lacks comes from another font, whose measures the metrics above
    // may not know.
    const int cell = 3 * kEmPixels;
    QImage scratch(cell, cell, QImage::Format_RGBA8888);
    scratch.fill(Qt::transparent);
    const QPointF pen(kEmPixels, 2 * kEmPixels);
    {
        QPainter p(&scratch);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setRenderHint(QPainter::Antialiasing);
        p.setFont(m_font);
        p.setPen(Qt::white);
        p.drawText(pen, s);
    }
    int left = cell, right = -1, top = cell, bottom = -1;
    for (int y = 0; y < cell; ++y) {
        const auto* row = reinterpret_cast<const uchar*>(scratch.constScanLine(y));
        for (int x = 0; x < cell; ++x)
            if (row[4 * x + 3] > 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    if (right < 0) {
        // A blank: advance only, nothing to draw.
        m_glyphs.insert(c, g);
        return true;
    }
    const int w = right - left + 1 + 2 * kPadding, h = bottom - top + 1 + 2 * kPadding;
    if (m_shelfX + w > kAtlasWidth) {
        m_shelfX = 0;
        m_shelfY += m_shelfHeight;
        m_shelfHeight = 0;
    }
    if (m_shelfY + h > kAtlasHeight) return false;
    const QPoint at(m_shelfX, m_shelfY);
    for (int y = top; y <= bottom; ++y) {
        const auto* from = reinterpret_cast<const uchar*>(scratch.constScanLine(y));
        uchar* to = m_image.scanLine(at.y() + kPadding + y - top) + at.x() + kPadding;
        for (int x = left; x <= right; ++x)
            to[x - left] = from[4 * x + 3];
    }
    m_shelfX += w;
    m_shelfHeight = std::max(m_shelfHeight, h);
    // Ems from the pen, y up.
    auto em = [](double pixels) { return pixels / kEmPixels; };
    g.ink = QRectF(QPointF(em(left - pen.x()), em(pen.y() - bottom - 1)),
                   QSizeF(em(right - left + 1), em(bottom - top + 1)));
    g.quad = g.ink.adjusted(-em(kPadding), -em(kPadding), em(kPadding), em(kPadding));
    g.uv = QRectF(double(at.x()) / kAtlasWidth, double(at.y()) / kAtlasHeight, double(w) / kAtlasWidth,
                  double(h) / kAtlasHeight);
    m_glyphs.insert(c, g);
    m_dirty = true;
    return true;
}

void scene3d_detail::GlyphAtlas::upload() {
    if (!m_dirty) return;
    m_dirty = false;
    // Each level half the size of the one before, each pixel the mean of
    // the four it stands for; each change of the picture gives every level
    // a key of its own.
    QImage level = m_image;
    for (int i = 0; i < kMipLevels; ++i) {
        if (i > 0) level = halved(level);
        m_levels[static_cast<std::size_t>(i)]->setPicture(level, level.cacheKey());
    }
}
