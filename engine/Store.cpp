/*
 * Holds typed entries in a map and mirrors them to one JSON file. The constructor reads the file;
 * after that getters and setters touch only the map, and a real change marks it dirty. flush does
 * the writing: a temporary file, synced, then renamed over the real one, then the folder synced,
 * so a crash leaves either the old file or the new one. An unreadable file is renamed aside and a
 * failed write is retried on the next flush; both are logged, not thrown.
 */
#include "engine/Store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "engine/Log.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// JSON has no NaN or infinity; without these a single such float would make the whole file unreadable.
json floatToJson(float value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    return value;
}

float floatFromJson(const json& value) {
    if (value.is_number()) {
        double number = value.get<double>();
        // Checked as a double, because converting a value such as 1e39 to float is undefined.
        if (std::fabs(number) > std::numeric_limits<float>::max()) throw std::runtime_error("float out of range");
        return float(number);
    }
    if (value == "nan") return std::numeric_limits<float>::quiet_NaN();
    if (value == "inf") return std::numeric_limits<float>::infinity();
    if (value == "-inf") return -std::numeric_limits<float>::infinity();
    throw std::runtime_error("bad float value");
}

// Writes the whole text and flushes it to the device; the file is closed in every case.
bool writeDurably(const std::string& path, const std::string& text, std::string& error) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    const char* data = text.data();
    std::size_t left = text.size();
    bool ok = true;
    while (ok && left > 0) {
        // write may take only part of the text, so the loop moves on by what was taken; a signal
        // that arrives before any byte went out just repeats the call.
        ssize_t n = ::write(fd, data, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) ok = false;
        else {
            data += n;
            left -= std::size_t(n);
        }
    }
    if (ok && ::fsync(fd) != 0) ok = false;
    // Copied before close, which may overwrite errno; a close error is reported only when nothing
    // failed earlier.
    if (!ok) error = std::strerror(errno);
    if (::close(fd) != 0 && ok) {
        error = std::strerror(errno);
        ok = false;
    }
    return ok;
}

// So the rename itself survives a power cut.
void syncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    // Best effort: the rename has already happened, so a failure here is not reported.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

Store::Store(std::string folder, Log& log) : folder_(std::move(folder)), log_(log) { read(); }

std::string Store::filePath() const { return folder_.empty() ? std::string() : folder_ + "/prefs.json"; }

// There is no conversion between types: a key stored as an int gives getFloat its fallback.
int Store::getInt(const std::string& key, int fallback) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return fallback;
    const int* value = std::get_if<int>(&it->second);
    return value ? *value : fallback;
}

float Store::getFloat(const std::string& key, float fallback) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return fallback;
    const float* value = std::get_if<float>(&it->second);
    return value ? *value : fallback;
}

std::string Store::getString(const std::string& key, const std::string& fallback) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return fallback;
    const std::string* value = std::get_if<std::string>(&it->second);
    return value ? *value : fallback;
}

bool Store::hasKey(const std::string& key) const { return entries_.count(key) > 0; }

void Store::set(const std::string& key, Entry value) {
    auto it = entries_.find(key);
    // The type counts too: replacing int 1 with float 1 is a change.
    if (it != entries_.end() && it->second == value) return;  // games set the same value every frame
    entries_[key] = std::move(value);
    dirty_ = true;
}

void Store::setInt(const std::string& key, int value) { set(key, value); }
void Store::setFloat(const std::string& key, float value) { set(key, value); }
void Store::setString(const std::string& key, const std::string& value) { set(key, value); }

void Store::deleteKey(const std::string& key) {
    // Deleting a key that is not there causes no write.
    if (entries_.erase(key) > 0) dirty_ = true;
}

void Store::deleteAll() {
    if (entries_.empty()) return;
    entries_.clear();
    dirty_ = true;
}

void Store::read() {
    const std::string path = filePath();
    if (path.empty()) return;
    std::error_code ec;
    if (!fs::exists(path, ec)) return;

    // Filled apart from entries_, so an error halfway through the file leaves none of its entries
    // behind.
    std::map<std::string, Entry> loaded;
    std::string problem;
    try {
        std::ifstream in(path, std::ios::binary);
        if (!in) throw std::runtime_error("cannot open");
        std::stringstream text;
        text << in.rdbuf();
        json root = json::parse(text.str());
        if (!root.is_object()) throw std::runtime_error("not an object");
        for (const auto& [key, entry] : root.items()) {
            // Each entry is an object with one member named after its type, as in "score": {"int":
            // 5}. A number outside the range of int is refused rather than wrapped, and one bad
            // entry rejects the whole file.
            if (!entry.is_object() || entry.size() != 1) throw std::runtime_error("bad entry \"" + key + "\"");
            const std::string& type = entry.begin().key();
            const json& value = entry.begin().value();
            if (type == "int" && value.is_number_integer() && value >= INT_MIN && value <= INT_MAX)
                loaded[key] = value.get<int>();
            else if (type == "float")
                loaded[key] = floatFromJson(value);
            else if (type == "string" && value.is_string())
                loaded[key] = value.get<std::string>();
            else
                throw std::runtime_error("bad entry \"" + key + "\"");
        }
    } catch (const std::exception& e) {
        problem = e.what();
    }

    if (problem.empty()) {
        entries_ = std::move(loaded);
        return;
    }
    // Keep the unreadable file for a look later, and start from defaults.
    const std::string aside = path + ".bad";
    // Replaces an earlier .bad file. dirty_ stays false, so no new file is written until something
    // changes.
    fs::rename(path, aside, ec);
    log_.error("Store: cannot read " + path + " (" + problem + "); set aside as " + aside +
               (ec ? " failed: " + ec.message() : std::string()) + "; starting from defaults");
}

void Store::flush() {
    if (!dirty_) return;
    // Memory only: there is nothing to write, so the changes count as flushed and onWritten_ is
    // not called.
    if (folder_.empty()) {
        dirty_ = false;
        return;
    }
    json root = json::object();
    for (const auto& [key, entry] : entries_) {
        if (const int* i = std::get_if<int>(&entry)) root[key] = {{"int", *i}};
        else if (const float* f = std::get_if<float>(&entry)) root[key] = {{"float", floatToJson(*f)}};
        else root[key] = {{"string", std::get<std::string>(entry)}};
    }

    const std::string path = filePath();
    // In the same folder as the target, since a rename replaces a file in one step only within one
    // file system.
    const std::string temp = path + ".tmp";
    std::string error;
    std::error_code ec;
    fs::create_directories(folder_, ec);
    bool ok = !ec;
    if (!ok) error = ec.message();
    ok = ok && writeDurably(temp, root.dump(1), error);
    if (ok) {
        fs::rename(temp, path, ec);
        if (ec) {
            ok = false;
            error = ec.message();
        }
    }
    if (ok) {
        syncFolder(folder_);
        // Cleared before onWritten_ runs, so a change made inside it is kept for the next flush.
        dirty_ = false;
        writeFailing_ = false;
        if (onWritten_) onWritten_();
        return;
    }
    // Stays dirty so the next frame tries again; one log line per run of failures.
    if (!writeFailing_) log_.error("Store: cannot write " + path + ": " + error);
    writeFailing_ = true;
}
