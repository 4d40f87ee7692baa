#pragma once
#include <cstdint>
#include <string>

#include "render/Frame.h"
#include "render/GlDraw.h"

class World;
class Object;
class DrawReports;

// What a front-end draws with: a Frame deciding each list and a GlDraw submitting it into the
// bound framebuffer. Needs a current GL context.
class Renderer {
public:
    Renderer(std::string dataDir, DrawReports& reports) : frame_(std::move(dataDir), reports) {}

    // The screen into a frame of that size, shown whole (see Letterbox).
    void draw(const World& world, int frameWidth, int frameHeight) {
        gl_.draw(frame_.build(world), frameWidth, frameHeight);
    }
    // The world without the screen UI, each pixel the id of the object drawn there.
    void drawObjectIds(const World& world) { gl_.drawObjectIds(frame_.buildObjectIds(world)); }
    // The object of an id pixel (RGBA bytes), or null for none.
    static Object* objectOfId(const World& world, const std::uint8_t* rgba) { return Frame::objectOfId(world, rgba); }

private:
    Frame frame_;
    GlDraw gl_;
};
