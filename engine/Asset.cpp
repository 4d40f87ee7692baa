/*
 * Turns JSON records into assets and keeps one shared instance per "kind:name". addRecords()
 * stores a record, finds or makes its asset, then loads and links it; the templates in the header
 * work from the same map and stored records. An asset that get() made as a plain default before
 * its record came is filled in later at the same address.
 */
#include "engine/Asset.h"

#include <nlohmann/json.hpp>

#include "engine/AnimationClip.h"
#include "engine/AssetRecord.h"
#include "engine/AudioClip.h"
#include "engine/Material.h"
#include "engine/Mesh.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/VideoClip.h"

namespace {
template <class A>
std::unique_ptr<Asset> makeAsset(const std::string& name) {
    return std::make_unique<A>(name);
}

using Maker = std::unique_ptr<Asset> (*)(const std::string& name);
// Keyed by each class's own `kind`, the same text get() puts before the name in its keys, so both
// routes reach the same entry of made_.
const std::map<std::string, Maker>& kinds() {
    static const std::map<std::string, Maker> known = {
        {AnimationClip::kind, makeAsset<AnimationClip>}, {AudioClip::kind, makeAsset<AudioClip>},
        {Material::kind, makeAsset<Material>},           {Mesh::kind, makeAsset<Mesh>},
        {Sprite::kind, makeAsset<Sprite>},               {Texture::kind, makeAsset<Texture>},
        {VideoClip::kind, makeAsset<VideoClip>}};
    return known;
}
}  // namespace

struct Assets::Records {
    nlohmann::json byKind = nlohmann::json::object();
    std::map<std::string, std::string> sources;  // by "kind:name"
};

Assets::Assets() : records_(std::make_unique<Records>()) {}
// Defined here because deleting the Records behind the unique_ptr needs its full type, which the
// header only declares.
Assets::~Assets() = default;

std::vector<std::string> Assets::addRecords(const nlohmann::json& byKind, const std::string& file) {
    if (!byKind.is_object()) return {"\"assets\" holds records by kind"};
    std::vector<std::string> problems;
    for (auto& [kind, named] : byKind.items()) {
        auto maker = kinds().find(kind);
        if (maker == kinds().end()) {
            problems.push_back("unknown asset kind \"" + kind + "\"");
            continue;
        }
        if (!named.is_object()) {
            problems.push_back("\"" + kind + "\" holds records by name");
            continue;
        }
        for (auto& [name, record] : named.items()) {
            records_->byKind[kind][name] = record;
            // Made now, so that a bad record is found while its file is read. One already handed
            // out is reloaded in place: components hold its address.
            std::string key = kind + ":" + name;
            // link() may add assets through get() while this iterator is in use; inserting into a
            // std::map leaves its iterators valid.
            auto made = made_.find(key);
            if (made == made_.end()) made = made_.emplace(key, maker->second(name)).first;
            records_->sources[key] = file;
            made->second->source = file;
            if (!record.is_object()) problems.push_back(kind + " \"" + name + "\": a record is an object");
            // Lives for one record, so the prefix below names the right one: an "audio" record
            // "hum" with length -1 gives: audio "hum", field "length": -1 is outside 0..300; 0
            // used.
            assetRecord::Check check;
            made->second->load(record);
            made->second->link(*this);
            for (const std::string& p : check.problems) problems.push_back(kind + " \"" + name + "\", " + p);
        }
    }
    return problems;
}

// Null when the kind or the name has no record. The pointer looks into the stored JSON itself, not
// a copy.
const nlohmann::json* Assets::record(const char* kind, const std::string& name) const {
    auto k = records_->byKind.find(kind);
    if (k == records_->byKind.end()) return nullptr;
    auto r = k->find(name);
    return r == k->end() ? nullptr : &*r;
}

std::string Assets::sourceOf(const std::string& kind, const std::string& name) const {
    auto it = records_->sources.find(kind + ":" + name);
    return it == records_->sources.end() ? std::string() : it->second;
}
