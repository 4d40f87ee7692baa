#pragma once
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "paint/Picture.h"

// Draws a small drawing description into pixels, antialiased, on the CPU.
//
// A description (the "paint" of a texture record):
//   {"size": [w, h], "background": PAINT, "strokes": [STROKE, ...], "tile": true}
// Coordinates are pixels from the top left, y down; angles are degrees, clockwise from +x.
// PAINT is a COLOUR, a GRADIENT or a PATTERN.
// COLOUR: "#rrggbb", "#rrggbbaa" or [r, g, b(, a)] in 0..1. Transparent by default.
// GRADIENT: {"from": COLOUR, "to": COLOUR, "start": [x, y], "end": [x, y]}: linear, clamped;
//   without start and end it runs from the top of the picture to the bottom.
// PATTERN: {"from": COLOUR, "to": COLOUR, "pattern": KIND, ...}: a seeded field t in 0..1 over
//   the picture, painted as from + (to - from) * t. Every pattern repeats with the picture
//   (its right edge runs into its left, its bottom into its top). Entries:
//     "seed": n (0)          another seed, another field; the same seed paints the same pixels
//     "scale": n or [nx, ny] cells across the picture (4), whole numbers; [2, 64] stretches the
//                            field along x into streaks (brushed metal, wood's fibres)
//     "octaves": n (4, 1..8) layers of finer detail, each with twice the cells...
//     "gain": g (0.5)        ...and g times the weight of the one before
//     "range": [lo, hi]      t from lo to hi is spread over 0..1, clamped: a narrow range
//                            sharpens the field into specks, veins or lines
//   KIND:
//     "noise"  smooth gradient noise in octaves (fBm)
//     "rings"  "rings" (8) bands down the picture, bent by the noise by up to "warp" (0.5)
//              bands: the annual rings of sawn wood, the layers of sandstone
//     "cells"  the distance, in cells, to the nearest of points scattered one to a cell: pits,
//              grains, pebbles; with "edges": true how much farther the next nearest lies,
//              0 on the borders between cells (the creases of leather)
// With "tile": true the picture is made to repeat: a shape over an edge comes back in on the
// other side (text does not), and it is drawn wrapped round, smaller copies in the distance.
// A STROKE is one shape, drawn in order over what is there. Shapes take "fill" (PAINT) and/or
// "line" (PAINT) with "width" (pixels, 2 by default), and may be turned by "angle" about the
// middle of their bounds; with "cut": true a shape clears what it covers (a hole), by its
// paint's alpha:
//   {"rect": [x, y, w, h], "radius": r}       rectangle, rounded when r > 0
//   {"circle": [cx, cy, r]}
//   {"ellipse": [cx, cy, rx, ry]}
//   {"polygon": [[x, y], ...]}                 filled even-odd
//   {"polyline": [[x, y], ...], "closed": true} line with round joins and ends; "line" only
//   {"arc": [cx, cy, r, from, to]}             circular arc; "fill" makes it a pie slice
//   {"text": "...", "at": [x, y], "size": px, "colour": PAINT, "align": "center"|"left"|"right",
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
