#pragma once
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

// The debug log: every line the game writes, with the game time it was written at.
class Log {
public:
    struct Line {
        double time;
        std::string text;
    };

    explicit Log(const double& clock) : clock_(clock) {}
    void write(std::string text);
    // A data or write error: kept like any line, and always said on stderr, echo or not.
    void error(std::string text);
    const std::vector<Line>& lines() const { return lines_; }
    // The first line at or after `from` that contains `text`, or -1.
    long findFrom(std::size_t from, std::string_view text) const;
    bool contains(std::string_view text) const { return findFrom(0, text) >= 0; }
    void echoTo(std::FILE* out) { echo_ = out; }  // the frame-by-frame lines; errors go to stderr anyway

private:
    const double& clock_;
    std::vector<Line> lines_;
    std::FILE* echo_ = nullptr;
};
