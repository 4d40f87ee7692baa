/*
 * Turns a scene's JSON into a flat list of objects in two passes. The first walks files, object
 * lists and components recursively, links parents and children by raw pointer, and queues the
 * object references that fields defer. The second looks those references up by name, which has to
 * wait because a reference may point at an object further down or in another include. Problems are
 * collected as text, so one load can report several, and a single one makes the load fail with
 * nothing handed out.
 */
#include "engine/SceneLoader.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/Object.h"
#include "engine/Registry.h"
#include "engine/World.h"

using nlohmann::json;
namespace fs = std::filesystem;

namespace {

// A reference field met in the first pass. It holds its own copy of the JSON and of the error
// prefix, because the parsed document is gone once file() returns.
struct Pending {
    json reference;
    std::function<std::string(Object*)> assign;
    std::string where;
};

// Passed to the field readers. where is set anew before each field is read and defer copies it, so
// a reference that fails much later still names its own field.
class Context : public LoadContext {
public:
    Context(World& world, std::vector<Pending>& pending) : world_(world), pending_(pending) {}
    void defer(const json& reference, std::function<std::string(Object*)> assign) override {
        pending_.push_back({reference, std::move(assign), where});
    }
    Assets& assets() override { return world_.assets(); }
    std::string where;

private:
    World& world_;
    std::vector<Pending>& pending_;
};

bool readJson(const std::string& file, json& out, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = file + ": cannot be read";
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions switched off, the parser returns a discarded value for bad text instead of
    // throwing.
    out = json::parse(text.str(), nullptr, false);
    if (out.is_discarded()) {
        error = file + ": malformed JSON";
        return false;
    }
    return true;
}

}  // namespace

// The state of one load. out owns the objects; roots, byName and the parent and child links are
// plain pointers to them, which stay good as out grows because the objects themselves sit on the
// heap.
struct SceneBuild {
    World& world;
    std::vector<std::string>& errors;
    std::vector<std::unique_ptr<Object>>& out;
    std::vector<Pending> pending;
    std::vector<Object*> roots;
    std::multimap<std::string, Object*> byName;
    int includeDepth = 0;

    void error(const std::string& text) { errors.push_back(text); }

    void file(const std::string& path, Object* parent) {
        json doc;
        std::string err;
        if (!readJson(path, doc, err)) return error(err);
        if (!doc.is_object()) return error(path + ": a scene file holds an object");
        if (auto a = doc.find("assets"); a != doc.end())
            for (const std::string& problem : world.assets().addRecords(*a, path)) error(path + ": " + problem);
        auto objects = doc.find("objects");
        if (objects == doc.end() || !objects->is_array()) return error(path + ": \"objects\" must be a list");
        list(path, *objects, parent);
    }

    void list(const std::string& path, const json& entries, Object* parent) {
        for (const json& entry : entries) {
            if (entry.is_object() && entry.contains("include")) {
                if (!entry["include"].is_string()) {
                    error(path + ": \"include\" takes a file name");
                    continue;
                }
                // Stops a file that includes itself, directly or through others: sixteen nested
                // includes are read and the seventeenth is refused. The counter is taken back on
                // both paths, so includes side by side do not add up.
                if (++includeDepth > 16) {
                    error(path + ": includes nest too deep");
                    --includeDepth;
                    continue;
                }
                // The name is relative to the including file: "parts/door.json" inside
                // "scenes/main.json" gives "scenes/parts/door.json". The fragment's objects get
                // the same parent as the include entry, or become roots when there is none.
                file((fs::path(path).parent_path() / entry["include"].get<std::string>()).lexically_normal().string(),
                     parent);
                --includeDepth;
                continue;
            }
            object(path, entry, parent);
        }
    }

    // Writes n floats from out on, so callers pass the first member of a vector. A bad element can
    // leave out half written; callers then drop their local value and leave the transform alone.
    bool vec(const std::string& where, const json& j, float* out, std::size_t n) {
        if (!j.is_array() || j.size() != n) {
            error(where + ": expected a list of " + std::to_string(n) + " numbers");
            return false;
        }
        for (std::size_t i = 0; i < n; ++i) {
            if (!j[i].is_number()) {
                error(where + ": expected numbers");
                return false;
            }
            out[i] = j[i].get<float>();
        }
        return true;
    }

    void object(const std::string& path, const json& entry, Object* parent) {
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) {
            error(path + ": every object needs a \"name\"");
            return;
        }
        auto obj = std::make_unique<Object>(world, entry["name"].get<std::string>());
        Object* o = obj.get();
        if (parent) {
            o->parent_ = parent;
            parent->children_.push_back(o);
        } else {
            roots.push_back(o);
        }
        out.push_back(std::move(obj));
        byName.emplace(o->name(), o);
        std::string where = path + ": object \"" + o->path() + "\"";
        // Keys come in alphabetical order, not file order, so when an object gives both euler and
        // rotation, rotation is set last.
        for (auto& [key, value] : entry.items()) {
            if (key == "name" || key == "components" || key == "children") continue;
            if (key == "tag" && value.is_string()) o->tag_ = value.get<std::string>();
            else if (key == "layer" && value.is_number_integer()) o->layer_ = value.get<int>();
            else if (key == "active" && value.is_boolean()) o->active_ = value.get<bool>();
            else if (key == "position") {
                Vec3 p;
                if (vec(where + ", position", value, &p.x, 3)) o->transform_.setLocalPosition(p);
            } else if (key == "euler") {
                Vec3 e;
                if (vec(where + ", euler", value, &e.x, 3)) o->transform_.setLocalEulerAngles(e);
            } else if (key == "rotation") {
                Quat q;
                if (vec(where + ", rotation", value, &q.x, 4)) o->transform_.setLocalRotation(q);
            } else if (key == "scale") {
                Vec3 s;
                if (vec(where + ", scale", value, &s.x, 3)) o->transform_.setLocalScale(s);
            } else {
                // A wrong type for tag, layer or active lands here too, since those branches test
                // the type along with the key.
                error(where + ": unknown or mistyped key \"" + key + "\"");
            }
        }
        if (auto comps = entry.find("components"); comps != entry.end()) {
            if (!comps->is_array()) error(where + ": \"components\" must be a list");
            else
                for (const json& c : *comps) component(where, c, *o);
        }
        if (auto kids = entry.find("children"); kids != entry.end()) {
            if (!kids->is_array()) error(where + ": \"children\" must be a list");
            else list(path, *kids, o);
        }
    }

    void component(const std::string& objectWhere, const json& entry, Object& o) {
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
            error(objectWhere + ": every component needs a \"type\"");
            return;
        }
        std::string type = entry["type"].get<std::string>();
        std::string where = objectWhere + ", component " + type;
        const Registry::Entry* reg = registry().find(type);
        if (!reg) {
            error(where + ": unknown component type");
            return;
        }
        auto c = reg->make();
        c->table_ = &reg->table;
        c->object_ = &o;
        Context ctx(world, pending);
        for (auto& [key, value] : entry.items()) {
            if (key == "type") continue;
            if (key == "enabled") {
                if (value.is_boolean()) c->enabled_ = value.get<bool>();
                else error(where + ", field \"enabled\": expected true or false");
                continue;
            }
            const FieldBinding* field = reg->table.field(key);
            if (!field) {
                error(where + ", field \"" + key + "\": no such field");
                continue;
            }
            ctx.where = where + ", field \"" + key + "\"";
            std::string err = field->read(*c, value, ctx);
            if (!err.empty()) error(ctx.where + ": " + err);
        }
        // The slot is the index the component is about to take: the third one gets 2.
        c->slot_ = int(o.components_.size());
        o.components_.push_back(std::move(c));
    }

    // A path such as "Level/Door/Handle" tries the roots called Level with the rest,
    // "Door/Handle", and the first hit is used. A plain name covers objects at any depth and must
    // match exactly one; with none or two the result is null and the reference becomes an error.
    Object* resolve(const json& reference) {
        if (!reference.is_string()) return nullptr;
        std::string ref = reference.get<std::string>();
        auto slash = ref.find('/');
        if (slash != std::string::npos) {
            std::string head = ref.substr(0, slash);
            for (Object* r : roots)
                if (r->name() == head)
                    if (Object* found = r->child(ref.substr(slash + 1))) return found;
            return nullptr;
        }
        auto [a, b] = byName.equal_range(ref);
        if (a == b || std::next(a) != b) return nullptr;
        return a->second;
    }

    // active_ was written straight into the objects, so the refresh runs once the tree is
    // complete. It starts at the roots with true, as they have no parent that could be inactive.
    void computeActive() {
        for (Object* r : roots) r->refreshActive(true);
    }

    void resolveAll() {
        for (Pending& p : pending) {
            Object* target = resolve(p.reference);
            if (!target) {
                std::string ref = p.reference.is_string() ? p.reference.get<std::string>() : p.reference.dump();
                error(p.where + ": no single object \"" + ref + "\" in the scene");
                continue;
            }
            std::string err = p.assign(target);
            if (!err.empty()) error(p.where + ": " + err);
        }
    }
};

bool SceneLoader::load(const std::string& file, std::vector<std::unique_ptr<Object>>& out) {
    errors_.clear();
    SceneBuild build{world_, errors_, out, {}, {}, {}};
    build.file(file, nullptr);
    // Skipped after earlier errors: an object that failed to build would make references to it
    // fail as well and bury the real cause.
    if (errors_.empty()) build.resolveAll();
    build.computeActive();
    if (!errors_.empty()) {
        // Empties the whole list, including objects the caller had in it before.
        out.clear();
        return false;
    }
    return true;
}
