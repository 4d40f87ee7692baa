#pragma once
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "paint/Picture.h"

// Draws a small drawing description into pixels, antialiased, on the CPU.
//
// A description (the "paint" of a texture record):
//   {"size": [w, h], "background": COLOUR or GRADIENT, "strokes": [STROKE, ...]}
// Coordinates are pixels from the top left, y down; angles are degrees, clockwise from +x.
// COLOUR: "#rrggbb", "#rrggbbaa" or [r, g, b(, a)] in 0..1. Transparent by default.
// GRADIENT: {"from": COLOUR, "to": COLOUR, "start": [x, y], "end": [x, y]}: linear, clamped;
//   without start and end it runs from the top of the picture to the bottom.
// A STROKE is one shape, drawn in order over what is there. Shapes take "fill" (COLOUR or
// GRADIENT) and/or "line" (COLOUR) with "width" (pixels, 2 by default), and may be turned by
// "angle" about the middle of their bounds; with "cut": true a shape clears what it covers
// (a hole), by its paint's alpha:
//   {"rect": [x, y, w, h], "radius": r}       rectangle, rounded when r > 0
//   {"circle": [cx, cy, r]}
//   {"ellipse": [cx, cy, rx, ry]}
//   {"polygon": [[x, y], ...]}                 filled even-odd
//   {"polyline": [[x, y], ...], "closed": true} line with round joins and ends; "line" only
//   {"arc": [cx, cy, r, from, to]}             circular arc; "fill" makes it a pie slice
//   {"text": "...", "at": [x, y], "size": px, "colour": COLOUR, "align": "center"|"left"|"right",
//    "bold": true, "maxWidth": px}             lines split at "\n"; y is the middle of the block,
//                                              x its middle unless aligned; shrunk to maxWidth
// Latin and Cyrillic come from DejaVu Sans, Chinese from Noto Sans CJK. Unknown strokes and
// malformed values are skipped, and numbers beyond a field's range held to it, each told to
// the check in force (engine/AssetRecord.h) naming its field; a missing or absurd size gives
// an empty picture. Drawing beyond a cap of work a picture is left out, and said.
class Painter {
public:
    Painter();
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    Picture paint(const nlohmann::json& description);

    static constexpr int maxSide = 4096;

private:
    struct Fonts;
    std::unique_ptr<Fonts> fonts_;
};
