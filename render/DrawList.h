#pragma once
#include <cstdint>
#include <vector>

#include "engine/Math.h"

struct Picture;

// One frame's drawing as plain data, decided from the world with no GL (Frame) and submitted
// by GlDraw. Passes in order: the sky, the world through the camera, the screen UI.
struct DrawList {
    struct Vertex {
        float x, y, z;
        float nx, ny, nz;
        float u, v;
        float r, g, b, a;
        float lit, dissolve, id;  // shading (a Shading); the dissolve amount; the object's id
        float smoothness, metallic;  // of a lit surface's material
    };
    enum Shading { Flat = 0, Lit = 1, LitAndGlowing = 2 };
    // Which sides of its triangles a batch shows. A closed part seen from outside shows only
    // the sides facing out (as its triangles wind, or the other way when its transform
    // mirrors it); software GL shades every covered sample, hidden or not, so the far sides
    // would cost as much as the near ones.
    enum Faces { BothSides = 0, Outward = 1, OutwardMirrored = 2 };
    // Triangles by `indices` [first, first + count) with one texture and one blend state.
    struct Batch {
        const Picture* texture;  // the pixels sampled; null for plain white
        const Picture* glow;     // a glowing surface's own light, times its colour; null for plain white
        bool lit, blend;
        int first, count;
        bool additive = false;   // blended by adding its light to what is behind: a glow
        bool overScene = false;  // drawn over the world whatever is nearer, with no depth test
        Faces faces = BothSides;
    };
    // A light as the shader takes it: place (w 0: a direction the light shines along; 1: a
    // point), colour times intensity, and its range in `colour.a`.
    struct Light {
        float place[4];
        float colour[4];
    };
    static constexpr int maxLights = 8;

    int width = 0, height = 0;  // the screen, in its own pixels
    bool objectIds = false;     // the world alone, each pixel its object's id (see Frame::objectOfId)
    Color clear;                // behind everything: the sky's colour
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;  // threes of vertices, the triangles
    std::vector<Batch> batches;
    int skyBatches = 0;    // batches [0, skyBatches) are the sky, over the whole screen
    int worldBatches = 0;  // then [skyBatches, worldBatches) the world; the rest the screen UI
    bool hasView = false;  // false with no camera: no world
    Mat4 viewProjection;
    Vec3 eye;
    std::vector<Light> lights;  // at most maxLights; the key light first
    // The key light's shadow: the triangles that cast it (ranges of `indices` in the world's
    // opaque batches) and the key light's view of them, from world to the shadow map's clip space.
    struct Range {
        int first, count;
    };
    static constexpr int shadowMapSize = 512;
    bool shadow = false;  // the key light casts one this frame
    std::vector<Range> casters;
    Mat4 shadowViewProjection;
    float shadowTexel = 0;  // the world's size of one texel of the shadow map
    // The light from the sky all around, in linear colour: from straight above and from below.
    Color skyAmbient, groundAmbient;
    // The glyph atlas, and its rows [atlasChangedFrom, atlasChangedTo) that changed since the
    // list before: GlDraw uploads only those.
    const Picture* atlas = nullptr;
    int atlasChangedFrom = 0, atlasChangedTo = 0;
};
