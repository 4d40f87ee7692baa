/*
 * Keeps and echoes each new line; a repeat is dropped.
 */
#include "render/DrawReports.h"

void DrawReports::say(const std::string& line) {
    if (!known_.insert(line).second) return;
    said_.push_back(line);
    if (echo_) std::fprintf(echo_, "%s\n", line.c_str());
}
