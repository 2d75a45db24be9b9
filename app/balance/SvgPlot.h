#pragma once
// One chart of the balance report as an SVG group: a title, a y axis with ticks and its label,
// categories along x with their label, bar and line series, and a legend.

#include <string>
#include <vector>

namespace balance {

struct PlotSeries {
    enum class Style { Bar, Line };
    std::string name;
    std::string color; // an SVG colour, e.g. "#3b7dd8"
    Style style = Style::Bar;
    std::vector<double> values; // one per category
};

struct SvgPlot {
    std::string title;
    std::string xLabel;
    std::string yLabel;
    std::vector<std::string> categories;
    std::vector<PlotSeries> series;
    bool percent = false; // values are shares 0..1, shown as percentages

    // The chart drawn into a width x height box whose top left corner is (x, y).
    [[nodiscard]] std::string Render(double x, double y, double width, double height) const;
};

} // namespace balance
