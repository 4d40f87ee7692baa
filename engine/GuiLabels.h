#pragma once
#include <string>
#include <vector>

#include "engine/Math.h"

// A rectangle in immediate-mode coordinates: pixels from the top-left corner, y down.
struct GuiRect {
    float x = 0, y = 0, width = 0, height = 0;
    bool operator==(const GuiRect&) const = default;
};

struct GuiLabel {
    GuiRect rect;
    std::string text;
    int fontSize = 0;
    Color colour = Color::white();
};

// The immediate-mode labels of the current frame: game code adds them in its update, and
// the list starts empty every frame.
class GuiLabels {
public:
    void add(GuiLabel label) { labels_.push_back(std::move(label)); }
    void clear() { labels_.clear(); }
    const std::vector<GuiLabel>& labels() const { return labels_; }

private:
    std::vector<GuiLabel> labels_;
};
