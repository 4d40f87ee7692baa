#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"

class World;
class Object;
class Camera;
class Light;
class UiText;
class Glyphs;
class Pictures;
class ShaderProgram;
class Texture;
class Sprite;
class Material;

// Draws what the engine keeps (cameras, renderers, lights, sprites, texts, the screen UI) into
// the bound framebuffer. Reads the world and changes none of it. Needs a current GL context.
// Vertices go into buffers kept from frame to frame: once warm, a frame allocates nothing.
class Renderer {
public:
    explicit Renderer(std::string dataDir);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The screen into a frame of that size, shown whole (see Letterbox).
    void draw(const World& world, int frameWidth, int frameHeight);
    // The world without the screen UI, each pixel the id of the object drawn there.
    void drawObjectIds(const World& world, int width, int height);
    // The object of an id pixel (RGBA bytes), or null for none.
    static Object* objectOfId(const World& world, const std::uint8_t* rgba);

    Glyphs& glyphs() { return *glyphs_; }

    struct Vertex {
        float x, y, z;
        float nx, ny, nz;
        float u, v;
        float r, g, b, a;
        float lit, dissolve, id;
    };

private:
    struct Batch {
        unsigned texture;
        bool blend;
        int first, count;
    };
    // An object drawn this frame, with its id (its index in the world's objects plus one).
    struct Drawn {
        const Object* object;
        float id;
    };
    // A blended thing of the world, drawn back to front after the opaque ones.
    struct Blended {
        int queue;
        float distance;
        Drawn drawn;
        int kind;
        int part;
    };

    void gather(const World& world);
    const Camera* viewingCamera(const World& world) const;
    void setView(const Camera& camera, int width, int height);
    void buildWorld(const World& world);
    void buildUi(const World& world, const Object& object, int layer, int order);
    void buildGuiLabels(const World& world, int height);
    void submit(const World& world, int width, int height, bool ids);

    void addMesh(const World& world, Drawn d, int part, bool blendedPass);
    void addSprite(const World& world, Drawn d);
    void addTextMesh(Drawn d);
    void addLine(Drawn d);
    void addParticles(const World& world, Drawn d);
    void addBlended(const World& world, const Blended& item);

    void quad(const Vec3 corners[4], const float uv[4], Color colour, float lit, float dissolve, float id,
              unsigned texture, bool blend);
    void screenQuad(float x0, float y0, float x1, float y1, const float uv[4], Color colour, unsigned texture);
    void screenText(const std::string& text, int size, float x, float y, float w, float h, int align, Color colour);
    void push(const Vertex& v, unsigned texture, bool blend);
    unsigned pictureOf(const World& world, const Texture* texture, Color& tint);
    const Texture* spriteTexture(const World& world, const Sprite& sprite);
    void drawSky(const World& world, const Material& skybox, int width, int height);

    std::string dataDir_;
    std::unique_ptr<Glyphs> glyphs_;
    std::unique_ptr<Pictures> pictures_;
    std::unique_ptr<ShaderProgram> shader_;
    unsigned vao_ = 0, vbo_ = 0;
    std::size_t vboCapacity_ = 0;

    // This frame's view.
    Mat4 viewProjection_;
    Vec3 eye_, eyeRight_, eyeUp_, eyeForward_;

    // What this frame draws, kept between frames.
    std::vector<Drawn> meshes_, sprites_, textMeshes_, lines_, particles_;
    std::vector<const Light*> lights_;
    std::vector<const Camera*> cameras_;
    std::vector<Blended> blended_;
    std::vector<int> uiLayers_;  // the sort orders of this frame's screen UI
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
    int worldBatches_ = -1;  // the batches before the screen UI, once the world is built
    std::unordered_map<const UiText*, std::pair<std::size_t, int>> fittedSizes_;  // text hash, size
    std::unordered_map<const Sprite*, const Texture*> spriteTextures_;
    const Material* skyMaterial_ = nullptr;  // the sky's material and its picture, looked up once
    const Texture* skyTexture_ = nullptr;
};
