/*
 * Turns a finished balance report into one SVG page. A helper for each chart reads its part of the
 * JSON into an SvgPlot of categories and series, and Render lays the plots out in a two-column
 * grid under a heading. Within a plot, the value at position i of a series belongs to category i,
 * so both are filled in the same order. Most fields are read with at(), which throws when a key is
 * absent, so the report must be complete.
 */
#include "app/balance/BalanceChart.h"

#include "app/balance/SvgPlot.h"

#include <sstream>

namespace balance {
namespace {

using Json = nlohmann::ordered_json;
using Style = PlotSeries::Style;

constexpr double plotWidth = 600;
constexpr double plotHeight = 340;
constexpr double gap = 20;
constexpr int columns = 2;

std::vector<std::string> RoundNames(const Json& report) {
    std::vector<std::string> names;
    for (const Json& round : report.at("perRound")) {
        names.push_back(std::to_string(round.at("round").get<int>()));
    }
    return names;
}

// Without `field` it reads a number straight from the round, such as winRate. With it, the number
// comes from a nested object, such as followers.median. A spread over no values is null in the
// report and is drawn as 0, so the series keeps one value per round.
std::vector<double> PerRound(const Json& report, const char* key, const char* field = nullptr) {
    std::vector<double> values;
    for (const Json& round : report.at("perRound")) {
        const Json& value = field ? round.at(key) : round;
        const Json& number = field ? (value.is_object() ? value.at(field) : Json(0)) : value.at(key);
        values.push_back(number.get<double>());
    }
    return values;
}

SvgPlot WinRates(const Json& report) {
    return {"Win rate by round",
            "round",
            "sessions",
            RoundNames(report),
            {{"won this round", "#3b7dd8", Style::Bar, PerRound(report, "winRate")},
             {"won at least once", "#e0564c", Style::Line, PerRound(report, "cumulativeWinRate")},
             {"first on the podium", "#46a35a", Style::Line, PerRound(report, "firstPlaceRate")}},
            true};
}

// Each completed session lands in one bar, either its first winning round or the closing "never"
// bar, so the bars add up to the completed sessions when none has more rounds than the report's
// count.
SvgPlot FirstWins(const Json& report) {
    const Json& firstWins = report.at("perSession").at("roundsToFirstWin");
    SvgPlot plot{"Rounds to the first win", "round of the first win", "sessions", {}, {}, false};
    PlotSeries bars{"sessions", "#8a5cd0", Style::Bar, {}};
    for (int round = 1; round <= report.at("rounds").get<int>(); ++round) {
        plot.categories.push_back(std::to_string(round));
        // The histogram holds only rounds in which some session first won, so absent keys become
        // 0. With 3 rounds and {"2": 5} the bars are 0, 5, 0, followed by "never".
        bars.values.push_back(firstWins.at("histogram").value(std::to_string(round), 0));
    }
    plot.categories.emplace_back("never");
    bars.values.push_back(firstWins.at("neverWon").get<double>());
    plot.series.push_back(bars);
    return plot;
}

SvgPlot Spread(const Json& report, const char* key, const std::string& title, const std::string& unit) {
    return {title,
            "round",
            unit,
            RoundNames(report),
            {{"median", "#3b7dd8", Style::Bar, PerRound(report, key, "median")},
             {"minimum", "#e0564c", Style::Line, PerRound(report, key, "min")},
             {"maximum", "#46a35a", Style::Line, PerRound(report, key, "max")},
             {"mean", "#f0a030", Style::Line, PerRound(report, key, "mean")}},
            false};
}

// Draws the values `from` to `to`, both included, and fills gaps in the histogram with 0. Counts
// outside that range are not shown.
SvgPlot Distribution(const Json& histogram, const std::string& title, const std::string& xLabel, int from,
                     int to, const std::string& series) {
    SvgPlot plot{title, xLabel, "rounds", {}, {}, false};
    PlotSeries bars{series, "#3b7dd8", Style::Bar, {}};
    for (int value = from; value <= to; ++value) {
        plot.categories.push_back(std::to_string(value));
        bars.values.push_back(histogram.value(std::to_string(value), 0));
    }
    plot.series.push_back(bars);
    return plot;
}

SvgPlot Ratings(const Json& report) {
    const Json& distributions = report.at("distributions");
    SvgPlot plot = Distribution(distributions.at("ratingsReceived"), "Ratings the player received", "stars",
                                1, 5, "single ratings");
    // Distribution labels the axis "rounds", but this plot counts single ratings beside round
    // averages, so the label is replaced.
    plot.yLabel = "count";
    PlotSeries averages{"round averages", "#f0a030", Style::Bar, {}};
    // Must cover the same 1 to 5 as the call above, because the second series shares its
    // categories. A round average of 0 has no bar.
    for (int value = 1; value <= 5; ++value) {
        averages.values.push_back(distributions.at("averageRating").value(std::to_string(value), 0));
    }
    plot.series.push_back(averages);
    return plot;
}

SvgPlot Offers(const Json& report) {
    SvgPlot plot{"Rewarded offers per session", "offer", "per session", {}, {}, false};
    PlotSeries shown{"shown", "#3b7dd8", Style::Bar, {}};
    PlotSeries taken{"taken", "#46a35a", Style::Bar, {}};
    // Name, shown and taken are appended together, which keeps the two series aligned. The kinds
    // appear in the report's own order, since ordered_json keeps insertion order.
    for (const auto& [kind, count] : report.at("offers").items()) {
        plot.categories.push_back(kind);
        shown.values.push_back(count.at("shownPerSession").get<double>());
        taken.values.push_back(count.at("takenPerSession").get<double>());
    }
    plot.series = {shown, taken};
    return plot;
}

std::string Heading(const Json& report, double width) {
    std::ostringstream text;
    // `failed` is an array with one entry per failed session, so its size is the count. The line
    // is made of numbers and fixed words only and needs no XML escaping.
    text << report.at("completed").get<int>() << " of " << report.at("sessions").get<int>() << " sessions of "
         << report.at("rounds").get<int>() << " rounds from seed "
         << report.at("firstSeed").get<std::uint64_t>()
         << (report.at("botWatchAds").get<bool>() ? ", the bot watching ads" : ", the bot declining ads")
         << "; " << report.at("failed").size() << " failed";
    std::ostringstream svg;
    svg << "<text x=\"" << width / 2 << "\" y=\"28\" text-anchor=\"middle\" font-family=\"sans-serif\" "
        << "font-size=\"20\" font-weight=\"bold\">Outfit Arena balance report</text>\n"
        << "<text x=\"" << width / 2 << "\" y=\"50\" text-anchor=\"middle\" font-family=\"sans-serif\" "
        << "font-size=\"13\">" << text.str() << "</text>\n";
    return svg.str();
}

} // namespace

std::string BalanceChart::Render(const nlohmann::ordered_json& report) {
    // The order here is the order on the page, left to right and then down.
    const std::vector<SvgPlot> plots{
        WinRates(report),
        FirstWins(report),
        Spread(report, "followers", "Followers by round (saved total)", "followers"),
        Spread(report, "steps", "Steps by round (saved total)", "steps"),
        Distribution(report.at("distributions").at("outfitScore"), "Outfit score (matching pieces)",
                     "pieces matching the theme", 0, 5, "rounds"),
        Ratings(report),
        Offers(report),
    };
    // One gap stands on each side of every column: 2 * 600 + 3 * 20 = 1260.
    const double width = columns * plotWidth + (columns + 1) * gap;
    const double headerHeight = 64;
    // Integer division rounded up, so an incomplete last row still gets its height: (7 + 2 - 1) /
    // 2 = 4 rows for 7 plots. The page is then 64 + 4 * 360 = 1504 high.
    const auto rows = static_cast<double>((plots.size() + columns - 1) / columns);
    const double height = headerHeight + rows * (plotHeight + gap);
    std::ostringstream svg;
    svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height
        << "\" viewBox=\"0 0 " << width << " " << height << "\">\n"
        << "<rect width=\"100%\" height=\"100%\" fill=\"#f4f4f8\"/>\n"
        << Heading(report, width);
    for (std::size_t index = 0; index < plots.size(); ++index) {
        // The remainder picks the column and the quotient the row. Index 3 gives column 1 and row
        // 1, so x = 20 + 620 = 640 and y = 64 + 360 = 424.
        const double x = gap + static_cast<double>(index % columns) * (plotWidth + gap);
        const double y = headerHeight + static_cast<double>(index / columns) * (plotHeight + gap);
        svg << plots[index].Render(x, y, plotWidth, plotHeight);
    }
    svg << "</svg>\n";
    return svg.str();
}

} // namespace balance
