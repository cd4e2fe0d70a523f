/*
 * Measures contrast from sRGB relative luminance and uses it to pick a readable red.
 * WarningTextColour starts from a deep or a light red, chosen by whether black or white stands out
 * more from the background. It then steps the red's HSL lightness by 0.01 toward that end until
 * the contrast reaches ReadableContrast.
 */
#include "app/WarningColour.h"

#include <algorithm>
#include <cmath>

namespace
{

double relativeLuminance(const QColor &colour)
{
    const auto linear = [](float channel) {
        // Undoes the sRGB gamma curve of one channel; the channel runs from 0 to 1, in and out.
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

} // namespace

double ContrastRatio(const QColor &one, const QColor &other)
{
    const double a = relativeLuminance(one);
    const double b = relativeLuminance(other);
    // The lighter luminance over the darker, each plus 0.05: black on white gives 1.05 / 0.05 =
    // 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor WarningTextColour(const QColor &background)
{
    // Toward whichever end can stand out more from this background.
    const bool darkText =
        ContrastRatio(background, Qt::black) >= ContrastRatio(background, Qt::white);
    // The reds a light and a dark theme would pick, of one hue.
    QColor colour = darkText ? QColor(0xb0, 0x00, 0x20) : QColor(0xff, 0x8a, 0x80);
    const float hue = colour.toHsl().hslHueF();
    float saturation = colour.toHsl().hslSaturationF();
    float lightness = colour.toHsl().lightnessF();
    constexpr float Step = 0.01f;
    while (ContrastRatio(colour, background) < ReadableContrast) {
        lightness += darkText ? -Step : Step;
        // At either end of lightness it gives plain black or white, the most contrast that side
        // can reach.
        if (lightness <= 0 || lightness >= 1)
            return darkText ? QColor(Qt::black) : QColor(Qt::white);
        colour = QColor::fromHslF(hue, saturation, lightness);
    }
    return colour;
}
