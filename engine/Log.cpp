/*
 * Stores messages with the clock's value: write prints only when an echo stream is set, error
 * prints to stderr regardless.
 */
#include "engine/Log.h"

void Log::write(std::string text) {
    if (echo_) std::fprintf(echo_, "[%8.3f] %s\n", clock_, text.c_str());
    lines_.push_back({clock_, std::move(text)});
}

void Log::error(std::string text) {
    std::fprintf(stderr, "[%8.3f] %s\n", clock_, text.c_str());
    lines_.push_back({clock_, std::move(text)});
}

// Returns an index; continue from it plus one.
long Log::findFrom(std::size_t from, std::string_view text) const {
    for (std::size_t i = from; i < lines_.size(); ++i)
        if (lines_[i].text.find(text) != std::string::npos) return long(i);
    return -1;
}
