#pragma once
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

// A named record from the data: a sprite, a clip, a material... Each kind is a subclass with
// `static constexpr const char* kind`, a constructor taking the name, and `load(record)`.
class Asset {
public:
    explicit Asset(std::string name_) : name(std::move(name_)) {}
    virtual ~Asset() = default;
    virtual void load(const nlohmann::json& record) {}
    std::string name;
};

class Assets {
public:
    Assets();
    ~Assets();
    // Records as {"kind": {"name": {...}}}; later records replace earlier ones.
    void addRecords(const nlohmann::json& byKind);

    template <class A>
    A* get(const std::string& name) {
        std::string key = std::string(A::kind) + ":" + name;
        auto it = made_.find(key);
        if (it != made_.end()) return static_cast<A*>(it->second.get());
        auto asset = std::make_unique<A>(name);
        if (const nlohmann::json* r = record(A::kind, name)) asset->load(*r);
        A* raw = asset.get();
        made_.emplace(std::move(key), std::move(asset));
        return raw;
    }

private:
    const nlohmann::json* record(const char* kind, const std::string& name) const;
    struct Records;
    std::unique_ptr<Records> records_;
    std::map<std::string, std::unique_ptr<Asset>> made_;
};
