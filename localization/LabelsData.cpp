/*
 * Loads the label table once and keeps it in a static pointer that the accessors go through.
 * Parsing checks the JSON layer by layer, and the first bad label rejects the whole table with a
 * reason. When reading or parsing fails, an empty table takes its place, so callers still get a
 * valid reference.
 */
#include "localization/LabelsData.h"

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/World.h"

namespace Varnel {

std::unique_ptr<LabelsData> LabelsData::loaded;

LabelsData& LabelsData::instance(World& world) {
    InitInstance(world);
    return *loaded;
}

void LabelsData::InitInstance(World& world) {
    if (loaded) return;
    std::string text;
    if (world.app().readResource("LabelsData.json", text)) {
        // Parsed into a separate table because parse fills its output as it goes; a failure
        // halfway must not leave a partial table in use.
        auto table = std::make_unique<LabelsData>();
        std::string error;
        if (parse(text, *table, error)) {
            loaded = std::move(table);
            return;
        }
        world.log().write("LabelsData: " + error);
    }
    // Storing the empty table also means the resource is not tried again until resetInstance.
    loaded = std::make_unique<LabelsData>();
    world.log().write("LabelsData: loaded instance from resources is null, created instance");
}

// References obtained through instance, labels or defaultLabel dangle after this.
void LabelsData::resetInstance() { loaded.reset(); }

namespace {

// {"id": 16, "translations": [["English", "Loading..."], ["Russian", "..."], ...]}
bool readLabel(const nlohmann::json& j, Label& out, std::string& error) {
    // The id must be a JSON integer: 16 passes, while 16.0 and "16" are refused.
    if (!j.is_object() || !j.contains("id") || !j["id"].is_number_integer()) {
        error = "a label needs a whole-number \"id\"";
        return false;
    }
    std::vector<Translation> texts;
    // Without "translations" the list stays empty and the Label constructor fills in its default
    // entries.
    if (auto t = j.find("translations"); t != j.end()) {
        if (!t->is_array()) {
            error = "label " + j["id"].dump() + ": \"translations\" must be a list";
            return false;
        }
        for (const auto& pair : *t) {
            // The array and size tests come first so that the indexing is valid. A wrong shape and
            // an unknown language name both end as nullopt and share one error.
            auto lang = pair.is_array() && pair.size() == 2 && pair[0].is_string() && pair[1].is_string()
                            ? languageNamed(pair[0].get<std::string>())
                            : std::nullopt;
            if (!lang) {
                error = "label " + j["id"].dump() + ": a translation is [language name, text]";
                return false;
            }
            texts.emplace_back(*lang, pair[1].get<std::string>());
        }
    }
    out = Label(j["id"].get<int>(), std::move(texts));
    return true;
}

}  // namespace

bool LabelsData::parse(const std::string& text, LabelsData& out, std::string& error) {
    // The false argument turns exceptions off; malformed text comes back as a discarded value,
    // tested next.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "the table is not a JSON object";
        return false;
    }
    // Optional: when absent, the default label keeps its id of -1. When present, it must be valid.
    if (auto d = doc.find("defaultLabel"); d != doc.end() && !readLabel(*d, out._defaultLabel, error)) return false;
    auto labels = doc.find("labels");
    if (labels == doc.end() || !labels->is_array()) {
        error = "\"labels\" must be a list";
        return false;
    }
    for (const auto& j : *labels) {
        Label label;
        if (!readLabel(j, label, error)) return false;
        out._labels.push_back(std::move(label));
    }
    return true;
}

}  // namespace Varnel
