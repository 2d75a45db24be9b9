#pragma once
// A one-line progress bar with the time left, redrawn in place on a terminal:
//   balance [##########----------]  500/1000 sessions, 1 failed, 4m 10s left
// Where the output is not a terminal it stays silent, so logs hold no carriage returns.

#include <chrono>
#include <cstdio>
#include <string>

namespace balance {

class ProgressBar {
public:
    ProgressBar(int total, std::FILE* out);

    void Update(int finished, int failed);
    // Ends the line on a terminal.
    void Finish();

    // "4m 10s", "12s", "1h 02m".
    [[nodiscard]] static std::string Duration(double seconds);
    [[nodiscard]] static std::string Line(int finished, int total, int failed, double secondsLeft);

private:
    int total;
    std::FILE* out;
    bool terminal;
    std::chrono::steady_clock::time_point started;
};

} // namespace balance
