#include "engine/Asset.h"

#include <nlohmann/json.hpp>

struct Assets::Records {
    nlohmann::json byKind = nlohmann::json::object();
};

Assets::Assets() : records_(std::make_unique<Records>()) {}
Assets::~Assets() = default;

void Assets::addRecords(const nlohmann::json& byKind) {
    if (!byKind.is_object()) return;
    for (auto& [kind, named] : byKind.items()) {
        if (!named.is_object()) continue;
        for (auto& [name, record] : named.items()) {
            records_->byKind[kind][name] = record;
            // One already handed out is reloaded in place: components hold its address.
            auto made = made_.find(kind + ":" + name);
            if (made != made_.end()) made->second->load(record);
        }
    }
}

const nlohmann::json* Assets::record(const char* kind, const std::string& name) const {
    auto k = records_->byKind.find(kind);
    if (k == records_->byKind.end()) return nullptr;
    auto r = k->find(name);
    return r == k->end() ? nullptr : &*r;
}
