#pragma once
#include <functional>
#include <map>
#include <string>
#include <variant>

class Log;

// The persistent key/value store. Entries are typed; a read of another type or of a missing
// key gives the default. Changes reach the disk at the end of the frame that made them,
// through a temporary file and a rename, so a kill loses at most that frame.
class Store {
public:
    // An empty folder keeps the store in memory only.
    Store(std::string folder, Log& log);

    int getInt(const std::string& key, int fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0) const;
    std::string getString(const std::string& key, const std::string& fallback = "") const;
    bool hasKey(const std::string& key) const;
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, const std::string& value);
    void deleteKey(const std::string& key);
    void deleteAll();

    bool dirty() const { return dirty_; }
    void flush();  // writes when changed; called at the end of every frame
    std::string filePath() const;
    // Told after each write that reached the folder (the browser copies it to lasting storage).
    void setOnWritten(std::function<void()> written) { onWritten_ = std::move(written); }

private:
    void read();
    using Entry = std::variant<int, float, std::string>;
    void set(const std::string& key, Entry value);
    std::string folder_;
    Log& log_;
    std::map<std::string, Entry> entries_;
    bool dirty_ = false;
    bool writeFailing_ = false;  // the last flush failed; logged once until one succeeds
    std::function<void()> onWritten_;
};
