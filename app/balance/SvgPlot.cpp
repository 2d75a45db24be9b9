/*
 * Draws a chart as SVG text in one pass. Render first finds the largest value to fix the y scale,
 * then derives the plot area from the box, the margins and the number of series. Elements are
 * written back to front, because SVG paints later ones over earlier ones: background, grid and
 * labels, then the series in their given order, then the legend. Bars and lines share the same
 * category slots and the same value-to-pixel mapping, so they line up.
 */
#include "app/balance/SvgPlot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace balance {
namespace {

// Space in SVG units between the box and the plot area; the left margin holds the tick labels and
// the turned y label.
constexpr double marginLeft = 64;
constexpr double marginRight = 16;
constexpr double titleHeight = 34;
constexpr double legendLine = 15;
constexpr double marginBottom = 48;
constexpr int yTicks = 5;

// Makes text fit between SVG tags. Quotes pass unchanged, since the results are placed in element
// content and not in attributes.
std::string Escape(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

// Percentages multiply a share by 100, so 0.25 gives "25%". Otherwise whole numbers and values
// from 100 up lose their decimals: 3 gives "3", 12.5 gives "12.5" and 150.4 gives "150".
std::string Format(double value, bool percent) {
    char buffer[32];
    if (percent) {
        std::snprintf(buffer, sizeof buffer, "%.0f%%", value * 100.0);
    } else if (std::fabs(value) >= 100 || value == std::floor(value)) {
        std::snprintf(buffer, sizeof buffer, "%.0f", value);
    } else {
        std::snprintf(buffer, sizeof buffer, "%.1f", value);
    }
    return buffer;
}

// A round upper bound for the y axis: 1, 2 or 5 times a power of ten, at least the largest value.
double NiceMax(double largest) {
    // A chart without positive values still needs a top above zero, because toY divides by it and
    // log10 needs a positive number.
    if (largest <= 0) {
        return 1;
    }
    // The power of ten at or below the value: 37 gives 10, the steps 10 and 20 are too small, and
    // 50 is returned. For 730 the power is 100 and the answer 1000.
    const double power = std::pow(10.0, std::floor(std::log10(largest)));
    for (const double step : {1.0, 2.0, 5.0, 10.0}) {
        if (step * power >= largest) {
            return step * power;
        }
    }
    // Reached only if rounding in log10 or pow leaves every step just below the value.
    return 10 * power;
}

} // namespace

std::string SvgPlot::Render(double x, double y, double width, double height) const {
    double largest = 0;
    for (const PlotSeries& one : series) {
        for (const double value : one.values) {
            largest = std::max(largest, value);
        }
    }
    // Shares use a fixed axis from 0 to 100%, so percent charts keep the same scale whatever their
    // data.
    const double top = percent ? 1.0 : NiceMax(largest);
    const double left = x + marginLeft, right = x + width - marginRight;
    // The plot starts below the title and one legend line per series, so more series make it
    // flatter. With two series at y = 0 it begins at 34 + 30 + 8 = 72.
    const double upper = y + titleHeight + legendLine * static_cast<double>(series.size()) + 8,
                 lower = y + height - marginBottom;
    // SVG's y grows downwards, so 0 maps to `lower` and `top` maps to `upper`.
    const auto toY = [&](double value) { return lower - (lower - upper) * value / top; };
    // Each category gets an equal slot; the minimum of 1 avoids dividing by zero when there are
    // none.
    const double slot = (right - left) / static_cast<double>(std::max<std::size_t>(categories.size(), 1));

    std::ostringstream svg;
    svg << "<g font-family=\"sans-serif\" font-size=\"12\">\n";
    svg << "<rect x=\"" << x << "\" y=\"" << y << "\" width=\"" << width << "\" height=\"" << height
        << "\" fill=\"#ffffff\" stroke=\"#d0d0d8\"/>\n";
    svg << "<text x=\"" << x + width / 2 << "\" y=\"" << y + 22
        << "\" text-anchor=\"middle\" font-size=\"15\" font-weight=\"bold\">" << Escape(title) << "</text>\n";
    // Runs to yTicks inclusive, so five steps give six lines. With a top of 50 they stand at 0,
    // 10, 20, 30, 40 and 50, and the one at 0 is dark because it is the x axis.
    for (int tick = 0; tick <= yTicks; ++tick) {
        const double value = top * tick / yTicks;
        svg << "<line x1=\"" << left << "\" x2=\"" << right << "\" y1=\"" << toY(value) << "\" y2=\""
            << toY(value) << "\" stroke=\"" << (tick == 0 ? "#333333" : "#e4e4ea") << "\"/>\n";
        svg << "<text x=\"" << left - 6 << "\" y=\"" << toY(value) + 4 << "\" text-anchor=\"end\">"
            << Format(value, percent) << "</text>\n";
    }
    svg << "<line x1=\"" << left << "\" x2=\"" << left << "\" y1=\"" << upper << "\" y2=\"" << lower
        << "\" stroke=\"#333333\"/>\n";
    for (std::size_t index = 0; index < categories.size(); ++index) {
        svg << "<text x=\"" << left + slot * (index + 0.5) << "\" y=\"" << lower + 16
            << "\" text-anchor=\"middle\">" << Escape(categories[index]) << "</text>\n";
    }
    svg << "<text x=\"" << (left + right) / 2 << "\" y=\"" << y + height - 10 << "\" text-anchor=\"middle\">"
        << Escape(xLabel) << "</text>\n";
    svg << "<text transform=\"translate(" << x + 16 << "," << (upper + lower) / 2
        << ") rotate(-90)\" text-anchor=\"middle\">" << Escape(yLabel) << "</text>\n";

    // Only bar series share a slot's width; lines take no room in it.
    const auto bars = std::count_if(series.begin(), series.end(), [](const PlotSeries& one) {
        return one.style == PlotSeries::Style::Bar;
    });
    // Bars fill the middle 80% of a slot. With a slot of 100 and two bar series each bar is 40
    // wide, starting at 10 and 50, which leaves 10 free on either side.
    const double barWidth = slot * 0.8 / static_cast<double>(std::max<std::ptrdiff_t>(bars, 1));
    int barIndex = 0;
    for (const PlotSeries& one : series) {
        if (one.style == PlotSeries::Style::Bar) {
            // Stops at the shorter of the two lists, so values without a category are not drawn
            // and missing values leave gaps.
            for (std::size_t index = 0; index < one.values.size() && index < categories.size(); ++index) {
                const double barX = left + slot * (static_cast<double>(index) + 0.1) + barWidth * barIndex;
                svg << "<rect x=\"" << barX << "\" y=\"" << toY(one.values[index]) << "\" width=\""
                    << barWidth << "\" height=\"" << lower - toY(one.values[index]) << "\" fill=\""
                    << one.color << "\"/>\n";
            }
            // Counts bar series only, so a line series between two bar series leaves no empty
            // place.
            ++barIndex;
            continue;
        }
        svg << "<polyline fill=\"none\" stroke-width=\"2.5\" stroke=\"" << one.color << "\" points=\"";
        for (std::size_t index = 0; index < one.values.size() && index < categories.size(); ++index) {
            // The 0.5 puts each point at its slot's middle, above the category label.
            svg << left + slot * (static_cast<double>(index) + 0.5) << "," << toY(one.values[index]) << " ";
        }
        svg << "\"/>\n";
    }
    // The first legend baseline, just under the title. Each entry moves down 15, the same height
    // that legendLine reserves above the plot.
    double legendY = y + 38;
    for (const PlotSeries& one : series) {
        svg << "<rect x=\"" << right - 150 << "\" y=\"" << legendY - 9 << "\" width=\"12\" height=\""
            << (one.style == PlotSeries::Style::Bar ? 10 : 3) << "\" fill=\"" << one.color << "\"/>\n";
        svg << "<text x=\"" << right - 133 << "\" y=\"" << legendY << "\">" << Escape(one.name)
            << "</text>\n";
        legendY += 15;
    }
    svg << "</g>\n";
    return svg.str();
}

} // namespace balance
