#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Math.h"
#include "paint/Picture.h"
#include "render/DrawList.h"
#include "render/Glyphs.h"

class World;
class Object;
class Camera;
class Light;
class UiText;
class Sprite;
class Texture;
class Material;
class DrawReports;
struct ScreenRect;

// Decides what a frame draws: walks what the engine keeps (cameras, renderers, lights, sprites,
// texts, the screen UI) into a DrawList, with no GL call. Reads the world and changes none of
// it; what it has to say goes to its DrawReports. The list and the vertices' room are kept from
// frame to frame: once warm, a frame allocates nothing.
class Frame {
public:
    Frame(std::string dataDir, DrawReports& reports);
    ~Frame();
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;

    // The screen: the sky, the world through the viewing camera, the screen UI and the labels.
    const DrawList& build(const World& world);
    // The world without the sky or the screen UI, for the id buffer.
    const DrawList& buildObjectIds(const World& world);
    // The object of an id pixel (RGBA bytes), or null for none.
    static Object* objectOfId(const World& world, const std::uint8_t* rgba);

private:
    // An object drawn this frame, with its id (from its place in scene order).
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
    // A texture's pixels, loaded once; a texture with none is a flat placeholder in its colour.
    struct Loaded {
        Picture pixels;
        const Picture* texture = nullptr;  // null (plain white) for a placeholder
        Color tint = Color::white();
        int width = 1, height = 1;
    };

    void start(const World& world, bool objectIds);
    void gather(const World& world);
    const Camera* viewingCamera() const;
    void setView(const Camera& camera);
    void buildSky(const World& world);
    void buildWorld(const World& world);
    void buildUi(const World& world, const Object& object, int layer, int order);
    void buildGuiLabels(const World& world);
    void buildLights();
    void buildShadow();

    void addMesh(Drawn d, int part, bool blendedPass);
    bool seesInside(const Mat4& toLocal, Vec3 size) const;
    void addSprite(const World& world, Drawn d);
    void addTextMesh(Drawn d);
    void addLine(Drawn d);
    void addParticles(const World& world, Drawn d);
    void addBlended(const World& world, const Blended& item);

    void quad(const Vec3 corners[4], const float uv[4], Color colour, float lit, float dissolve, float id,
              const Picture* texture, bool blend);
    void screenQuad(float x0, float y0, float x1, float y1, const float uv[4], Color colour, const Picture* texture);
    void slicedQuad(const ScreenRect& r, const float uv[4], float pictureWidth, float pictureHeight,
                    const float border[4], Color colour, const Picture* texture);
    void screenText(const std::string& text, int size, bool breakWords, float x, float y, float w, float h, int align,
                    Color colour);
    void addToBatch(int first, int count, const Picture* texture, const Picture* glow, bool lit, bool blend);
    const Loaded& picture(const Texture* texture);
    const Picture& softDot();
    const Texture* textureNamed(const World& world, const std::string& name);
    const Texture* spriteTexture(const World& world, const Sprite& sprite);

    std::string dataDir_;
    DrawReports& reports_;
    Glyphs glyphs_;
    DrawList list_;
    int passFirstBatch_ = 0;  // the batch the pass being built starts with: it merges with none before
    bool additive_ = false;   // what is pushed now glows (see DrawList::Batch)
    bool overScene_ = false;  // what is pushed now shows over the world
    DrawList::Faces faces_ = DrawList::BothSides;  // which sides of what is pushed now show
    Picture softDot_;         // the particles' picture

    // This frame's view.
    Vec3 eyeRight_, eyeUp_, eyeForward_;
    float nearClip_ = 0;

    // What this frame draws, kept between frames.
    std::vector<Drawn> meshes_, sprites_, textMeshes_, lines_, particles_;
    std::vector<const Light*> lights_;
    std::vector<const Camera*> cameras_;
    std::vector<Blended> blended_;
    std::vector<int> uiLayers_;  // the sort orders of this frame's screen UI
    std::unordered_map<const UiText*, std::pair<std::size_t, Glyphs::Fit>> fittedSizes_;  // by text hash
    std::unordered_map<const Sprite*, const Texture*> spriteTextures_;
    std::unordered_map<const Texture*, Loaded> pictures_;
    const Material* skyMaterial_ = nullptr;  // the sky's material and its picture, looked up once
    const Texture* skyTexture_ = nullptr;
    Color skyTop_, skyBottom_;  // its picture's top and bottom rows
    Vec3 casterLow_, casterHigh_;  // the corners of a box around this frame's shadow casters
    // Textures the world had not made yet, made here from their records so that drawing adds none.
    std::unordered_map<std::string, std::unique_ptr<Texture>> madeApart_;
};
