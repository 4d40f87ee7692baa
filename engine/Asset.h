#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

class Assets;

// A named record from the data: a sprite, a clip, a material... Each kind is a subclass with
// `static constexpr const char* kind`, a constructor taking the name, and `load(record)`.
class Asset {
public:
    explicit Asset(std::string name_) : name(std::move(name_)) {}
    virtual ~Asset() = default;
    virtual void load(const nlohmann::json& record) {}
    // After each load: finds the other assets its record names.
    virtual void link(Assets& assets) {}
    std::string name;
    std::string source;  // the file its record came from, for messages; "" for a plain default
};

class Assets {
public:
    Assets();
    ~Assets();
    // Records as {"kind": {"name": {...}}} from `file`; later records replace earlier ones. Each
    // is made at once; what is wrong in them comes back, a line a problem naming kind, record
    // and field.
    std::vector<std::string> addRecords(const nlohmann::json& byKind, const std::string& file = "");

    template <class A>
    A* get(const std::string& name) {
        std::string key = std::string(A::kind) + ":" + name;
        auto it = made_.find(key);
        if (it != made_.end()) return static_cast<A*>(it->second.get());
        std::unique_ptr<A> asset = makeApart<A>(name);
        A* raw = asset.get();
        made_.emplace(std::move(key), std::move(asset));
        return raw;
    }
    // For readers that must add nothing (drawing): the asset made before, or null.
    template <class A>
    const A* find(const std::string& name) const {
        auto it = made_.find(std::string(A::kind) + ":" + name);
        return it == made_.end() ? nullptr : static_cast<const A*>(it->second.get());
    }
    // An asset of that name made from its record (or a plain default) and kept by the caller;
    // it names no other asset.
    template <class A>
    std::unique_ptr<A> makeApart(const std::string& name) const {
        auto asset = std::make_unique<A>(name);
        if (const nlohmann::json* r = record(A::kind, name)) {
            asset->source = sourceOf(A::kind, name);
            asset->load(*r);
        }
        return asset;
    }

private:
    const nlohmann::json* record(const char* kind, const std::string& name) const;
    std::string sourceOf(const std::string& kind, const std::string& name) const;
    struct Records;
    std::unique_ptr<Records> records_;
    std::map<std::string, std::unique_ptr<Asset>> made_;
};
