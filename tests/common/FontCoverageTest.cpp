// The program's texts use symbols outside Latin-1 (Ⲗ, ѱ, ℏ, subscripts,
// superscript minus, ϕ, ∝, ≤). Some installed font must cover each one, or
// the label shows a box.
#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>
#include <gtest/gtest.h>

TEST(FontCoverage, EverySymbolOfTheScreensHasAFont) {
    const char32_t symbols[] = {U'\u2C96', U'\u0471', U'\u210F', U'\u2099', U'\u2098', U'\u2090', U'\u207B',
                                U'\u03D5', U'\u03A6', U'\u221D', U'\u2264', U'\u00B2', U'\u00B4', U'\u2207'};
    const QStringList families = QFontDatabase::families();
    for (char32_t symbol : symbols) {
        bool covered = false;
        for (const QString& family : families) {
            if (QFontMetrics(QFont(family)).inFontUcs4(symbol)) {
                covered = true;
                break;
            }
        }
        EXPECT_TRUE(covered) << "no font covers U+" << std::hex << static_cast<unsigned>(symbol);
    }
}
