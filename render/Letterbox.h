#pragma once
#include <algorithm>
#include <cmath>

#include "engine/Math.h"

// The game's screen shown whole in a frame of another shape (a window, a page, a phone held
// either way): scaled to fit and centred, with bars over the rest. The scenes place their
// screen UI in the screen's own pixels, so the screen keeps its size and only its picture scales.
struct Letterbox {
    int x = 0, y = 0, width = 0, height = 0;  // the screen's place in the frame, origin at a corner
    float scale = 1;                          // frame units per screen pixel

    static Letterbox fit(int screenWidth, int screenHeight, int frameWidth, int frameHeight) {
        Letterbox box;
        if (screenWidth <= 0 || screenHeight <= 0 || frameWidth <= 0 || frameHeight <= 0) return box;
        box.scale = std::min(float(frameWidth) / float(screenWidth), float(frameHeight) / float(screenHeight));
        box.width = std::min(frameWidth, int(std::lround(screenWidth * box.scale)));
        box.height = std::min(frameHeight, int(std::lround(screenHeight * box.scale)));
        box.x = (frameWidth - box.width) / 2;
        box.y = (frameHeight - box.height) / 2;
        return box;
    }
    bool fills(int frameWidth, int frameHeight) const { return width == frameWidth && height == frameHeight; }
    // A frame point to the screen's, both counted from the same corner.
    Vec2 toScreen(float fx, float fy) const { return {(fx - float(x)) / scale, (fy - float(y)) / scale}; }
    Vec2 toFrame(float sx, float sy) const { return {float(x) + sx * scale, float(y) + sy * scale}; }
};
