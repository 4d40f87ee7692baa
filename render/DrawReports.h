#pragma once
#include <cstdio>
#include <string>
#include <unordered_set>
#include <vector>

// What drawing has to say (a picture with no pixels), each line once. It is the front-end's to
// show, apart from the game's log, which scripts read and which drawing must not change.
class DrawReports {
public:
    explicit DrawReports(std::FILE* echo = nullptr) : echo_(echo) {}

    void say(const std::string& line);
    const std::vector<std::string>& said() const { return said_; }

private:
    std::FILE* echo_;
    std::vector<std::string> said_;
    std::unordered_set<std::string> known_;
};
