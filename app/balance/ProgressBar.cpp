/*
 * Shows progress as one terminal line redrawn in place. Update estimates the time left from the
 * average pace so far and prints what Line and Duration compose, and Finish ends the line. Nothing
 * is written when the output is not a terminal.
 */
#include "app/balance/ProgressBar.h"

#include <algorithm>
#include <cmath>
#include <unistd.h>

namespace balance {
namespace {

constexpr int barWidth = 30;

} // namespace

// The floor of 1 keeps the total positive. The clock for the estimate starts here.
ProgressBar::ProgressBar(int total, std::FILE* out)
    : total(std::max(total, 1)), out(out), terminal(isatty(fileno(out)) != 0),
      started(std::chrono::steady_clock::now()) {}

std::string ProgressBar::Duration(double seconds) {
    // Rounded before the unit is chosen, so 59.6 s reads "1m 00s" and not "60s".
    const auto whole = static_cast<long long>(std::llround(std::max(seconds, 0.0)));
    char buffer[32];
    if (whole >= 3600) {
        std::snprintf(buffer, sizeof buffer, "%lldh %02lldm", whole / 3600, whole % 3600 / 60);
    } else if (whole >= 60) {
        std::snprintf(buffer, sizeof buffer, "%lldm %02llds", whole / 60, whole % 60);
    } else {
        std::snprintf(buffer, sizeof buffer, "%llds", whole);
    }
    return buffer;
}

std::string ProgressBar::Line(int finished, int total, int failed, double secondsLeft) {
    // Integer division rounds down, so 7 of 20 fills 10 cells and the bar is full only at the end.
    // `finished` must stay within 0 to `total`.
    const int filled = total > 0 ? barWidth * finished / total : barWidth;
    std::string line = "balance [" + std::string(static_cast<std::size_t>(filled), '#') +
                       std::string(static_cast<std::size_t>(barWidth - filled), '-') + "] " +
                       std::to_string(finished) + "/" + std::to_string(total) + " sessions";
    if (failed > 0) {
        line += ", " + std::to_string(failed) + " failed";
    }
    return line + (finished < total ? ", " + Duration(secondsLeft) + " left" : ", done");
}

void ProgressBar::Update(int finished, int failed) {
    if (!terminal) {
        return;
    }
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // 5 of 20 sessions in 10 s leave 10 / 5 * 15 = 30 s.
    const double left = finished > 0 ? elapsed / finished * (total - finished) : 0.0;
    // The carriage return goes back to the line's start and the escape code erases what a longer
    // earlier line left behind. Without a newline, the flush is what makes it appear.
    std::fprintf(out, "\r%s\x1b[K", Line(finished, total, failed, left).c_str());
    std::fflush(out);
}

void ProgressBar::Finish() {
    if (terminal) {
        std::fputc('\n', out);
    }
}

} // namespace balance
