#pragma once
#include <cstddef>
#include <memory>

struct DrawList;
class Pictures;
class ShaderProgram;

// Submits a DrawList to GL: its vertices into a buffer kept from frame to frame, its pictures
// as textures made on first sight, its view and lights as uniforms. Needs a current GL context.
class GlDraw {
public:
    GlDraw();
    ~GlDraw();
    GlDraw(const GlDraw&) = delete;
    GlDraw& operator=(const GlDraw&) = delete;

    // The screen into a frame of that size, shown whole (see Letterbox).
    void draw(const DrawList& list, int frameWidth, int frameHeight);
    // A list of object ids (Frame::buildObjectIds) into a frame of the screen's size.
    void drawObjectIds(const DrawList& list);

private:
    void upload(const DrawList& list);
    void setUniforms(const DrawList& list, bool ids);
    void drawBatches(const DrawList& list, int from, int to, bool ids);

    std::unique_ptr<Pictures> pictures_;
    std::unique_ptr<ShaderProgram> shader_;
    unsigned vao_ = 0, vbo_ = 0;
    std::size_t vboCapacity_ = 0;
};
