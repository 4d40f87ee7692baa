#pragma once
#include <memory>
#include <string>
#include <vector>

#include "localization/Label.h"

class World;

namespace Varnel {

// The label table: every label id with its texts, and the label that answers unknown ids.
// One table serves the whole run; it is read from the resource "LabelsData" on first use.
class LabelsData {
public:
    std::vector<Label> _labels;
    Label _defaultLabel{-1};

    static LabelsData& instance(World& world);
    static std::vector<Label>& labels(World& world) { return instance(world)._labels; }
    static void setLabels(World& world, std::vector<Label> labels) { instance(world)._labels = std::move(labels); }
    static Label& defaultLabel(World& world) { return instance(world)._defaultLabel; }

    static void InitInstance(World& world);
    // A new run starts without a table (tests run several in one process).
    static void resetInstance();

    // The table's file form; false with a reason when it is not a table.
    static bool parse(const std::string& text, LabelsData& out, std::string& error);

private:
    static std::unique_ptr<LabelsData> loaded;
};

}  // namespace Varnel
