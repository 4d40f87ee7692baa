#pragma once
#include <memory>
#include <string>
#include <vector>

class World;
class Object;

// Builds a scene from its JSON file: objects, components with their fields, references
// resolved once everything exists, fragments included. Objects come out not yet live.
class SceneLoader {
public:
    explicit SceneLoader(World& world) : world_(world) {}

    // False with every error listed when the scene cannot run.
    bool load(const std::string& file, std::vector<std::unique_ptr<Object>>& out);
    const std::vector<std::string>& errors() const { return errors_; }

private:
    World& world_;
    std::vector<std::string> errors_;
};
