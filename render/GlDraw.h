#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "render/Framebuffer.h"

struct DrawList;
struct Letterbox;
class Pictures;
class ShaderProgram;
class ShadowMap;

// Submits a DrawList to GL: its vertices into a buffer kept from frame to frame, its pictures
// as textures made on first sight, its view and lights as uniforms. The sky and the world are
// drawn multisampled and resolved into the bound framebuffer before the screen UI goes over
// them. Needs a current GL context.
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
    static void fill(unsigned kind, unsigned buffer, std::size_t& capacity, const void* data, std::size_t bytes);
    static void drawTriangles(int first, int count);
    void setLights(const DrawList& list);
    void setView(const Mat4& viewProjection);
    bool shadowStands(const DrawList& list);
    void drawShadow(const DrawList& list);
    bool resolvesStraight(int target);
    void drawBatches(const DrawList& list, int from, int to, bool ids);
    void blit(const Letterbox& box);

    std::unique_ptr<Pictures> pictures_;
    std::unique_ptr<ShaderProgram> flat_, lit_, ids_, depth_;
    std::unique_ptr<ShadowMap> shadow_;
    const ShaderProgram* current_ = nullptr;
    unsigned vao_ = 0, vbo_ = 0, ebo_ = 0;
    std::size_t vboCapacity_ = 0, eboCapacity_ = 0;
    int samples_ = 1;
    Framebuffer scene_, resolved_;  // the world multisampled, and resolved where it must be
    int straightAsked_ = -1;        // the frame buffer last asked of (see resolvesStraight)
    bool straight_ = false;
    Mat4 shadowView_;
    std::vector<float> shadowCasters_;  // their corners as last drawn into the shadow map
};
