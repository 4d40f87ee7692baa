/*
 * Draws a world through one vertex format and one shader. Active objects are gathered into lists
 * by kind, turned into world-space triangles, grouped into batches of equal texture and blending,
 * and sent to GL by submit. worldBatches_ is the index of the first screen UI batch, where submit
 * changes from the camera's projection to screen pixels. The order of calls matters: gather fills
 * the cameras that viewingCamera chooses from, and setView supplies the eye vectors that
 * buildWorld needs. The id pass takes the same path without sky or UI and writes object numbers as
 * colours.
 */
#include "render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "render/Gl.h"

#include "engine/Camera.h"
#include "engine/Disintegration.h"
#include "engine/GuiLabels.h"
#include "engine/Input.h"
#include "engine/Light.h"
#include "engine/LineRenderer.h"
#include "engine/Material.h"
#include "engine/Mesh.h"
#include "engine/MeshFilter.h"
#include "engine/MeshRenderer.h"
#include "engine/Object.h"
#include "engine/ParticleSystem.h"
#include "engine/RenderSettings.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextMesh.h"
#include "engine/Texture.h"
#include "engine/UiImage.h"
#include "engine/UiRawImage.h"
#include "engine/UiRect.h"
#include "engine/UiText.h"
#include "engine/VideoPlayer.h"
#include "engine/World.h"
#include "render/Glyphs.h"
#include "render/Letterbox.h"
#include "render/Pictures.h"
#include "render/ShaderProgram.h"
#include "render/Shapes.h"

namespace {
// Must not exceed the length of the two light arrays in the fragment shader, because submit
// uploads this many entries to each.
constexpr int maxLights = 8;
constexpr float ambient = 0.42f;
const Color defaultSky{0.16f, 0.18f, 0.22f, 1};
const Color plainMaterial{0.75f, 0.75f, 0.75f, 1};
const Color inkColour{0.08f, 0.08f, 0.08f, 1};
constexpr float textMeshEm = 0.08f;    // world height of 3D text at scale 1
constexpr int textMeshPixels = 48;     // rasterised at this size
const float fullUv[4] = {0, 1, 1, 0};  // u0, v0 (bottom), u1, v1 (top): pictures are stored top row first

// Tells addBlended which builder a sorted entry goes to. The kinds share one list so that, for
// example, a sprite and a translucent mesh can be ordered against each other.
enum Kind { MeshPartKind, SpriteKind, TextMeshKind, LineKind, ParticleKind };

// Positions arrive already in world space, or in screen pixels for the UI, so objects with
// different transforms can share a batch and one matrix serves them all. The locations have to
// match the attribute calls in the constructor.
const char* vertexSource = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColour;
layout(location = 4) in vec3 aParams;
uniform mat4 uViewProjection;
out vec3 vPosition;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColour;
out vec3 vParams;
void main() {
    vPosition = aPosition;
    vNormal = aNormal;
    vUv = aUv;
    vColour = aColour;
    vParams = aParams;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Params: x lit (1) or flat (0), y the dissolve amount, z the object id.
const char* fragmentSource = R"(
in vec3 vPosition;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColour;
in vec3 vParams;
uniform sampler2D uTexture;
uniform vec3 uEye;
uniform float uAmbient;
uniform int uLightCount;
uniform vec4 uLightPlace[8];
uniform vec4 uLightColour[8];
uniform int uIds;
out vec4 fragColour;
void main() {
    vec4 c = vColour * texture(uTexture, vUv);
    if (vParams.y > 0.0) {
        float n = fract(sin(dot(floor(vUv * 40.0), vec2(12.9898, 78.233))) * 43758.5453);
        if (n < vParams.y) discard;
    }
    if (uIds == 1) {
        if (c.a < 0.1) discard;
        int id = int(vParams.z + 0.5);
        fragColour = vec4(float(id % 256), float((id / 256) % 256), float((id / 65536) % 256), 255.0) / 255.0;
        return;
    }
    if (vParams.x > 0.5) {
        vec3 n = normalize(vNormal);
        if (dot(n, uEye - vPosition) < 0.0) n = -n;
        vec3 light = vec3(uAmbient);
        for (int i = 0; i < uLightCount; ++i) {
            vec3 toLight;
            float reach = 1.0;
            if (uLightPlace[i].w == 0.0) {
                toLight = -uLightPlace[i].xyz;
            } else {
                toLight = uLightPlace[i].xyz - vPosition;
                float d = length(toLight) / max(uLightColour[i].w, 0.001);
                reach = clamp(1.0 - d, 0.0, 1.0);
                reach *= reach;
            }
            light += uLightColour[i].rgb * reach * max(dot(n, normalize(toLight)), 0.0);
        }
        c.rgb *= light;
    }
    fragColour = c;
}
)";

Color times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Any one of the three signs is enough, so a material with alpha 0.99 is blended even in a low
// queue. addMesh and buildWorld both ask here, which keeps a part out of two passes at once.
bool blends(const Material& m) {
    return m.isKeywordEnabled("_ALPHABLEND_ON") || m.renderQueue >= 3000 || m.color().a < 0.999f;
}

// With a scale of 2 along x the inverse holds 0.5 there, so the normal (1, 1, 0) becomes (0.5, 1,
// 0) before normalising and leans away from the stretched axis. Only the 3x3 part is read, so
// translation has no effect.
Vec3 normalThrough(const Mat4& inverse, Vec3 n) {
    // The inverse transpose keeps normals upright under uneven scale.
    return Vec3{inverse.at(0, 0) * n.x + inverse.at(1, 0) * n.y + inverse.at(2, 0) * n.z,
                inverse.at(0, 1) * n.x + inverse.at(1, 1) * n.y + inverse.at(2, 1) * n.z,
                inverse.at(0, 2) * n.x + inverse.at(1, 2) * n.y + inverse.at(2, 2) * n.z}
        .normalized();
}

// Maps pixel (0, 0) to the corner (-1, -1) and (width, height) to (1, 1), with y up. On a
// 1280-wide screen x = 640 gives 640 * 2 / 1280 - 1 = 0, the middle.
Mat4 ortho(float width, float height) {
    Mat4 m;
    m.at(0, 0) = 2 / width;
    m.at(1, 1) = 2 / height;
    m.at(2, 2) = -1;
    m.at(0, 3) = -1;
    m.at(1, 3) = -1;
    return m;
}

// Stands for a text and its box in the fitted size cache. Fractions of a pixel are cut off, so
// widths of 200.2 and 200.9 give the same hash and the size found earlier is kept.
std::size_t hashOf(const std::string& s, float w, float h) {
    return std::hash<std::string>{}(s) ^ (std::size_t(w) * 1000003u) ^ (std::size_t(h) * 9176u);
}
}  // namespace

// Needs a current GL context. pictures_ is built from the member dataDir_, because the parameter
// has been moved from by then; dataDir_ therefore has to be declared ahead of pictures_ in the
// class.
Renderer::Renderer(std::string dataDir)
    : dataDir_(std::move(dataDir)),
      glyphs_(std::make_unique<Glyphs>()),
      pictures_(std::make_unique<Pictures>(dataDir_)),
      shader_(std::make_unique<ShaderProgram>(vertexSource, fragmentSource)) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    // The vertex array records the layout and the buffer each attribute reads from, so vbo_ must
    // be bound before the attributes are described, and submit later needs only to bind the array
    // again.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    auto attribute = [](int index, int size, std::size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offset));
    };
    attribute(0, 3, offsetof(Vertex, x));
    attribute(1, 3, offsetof(Vertex, nx));
    attribute(2, 2, offsetof(Vertex, u));
    attribute(3, 4, offsetof(Vertex, r));
    // This attribute is three floats long and runs from lit through the dissolve amount to the
    // object id, so those fields must stay next to each other in Vertex.
    attribute(4, 3, offsetof(Vertex, lit));
    glBindVertexArray(0);
    vertices_.reserve(1 << 16);
    batches_.reserve(256);
    fittedSizes_.reserve(256);
}

Renderer::~Renderer() {
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

// Undoes the shader's packing, low byte in red: id 70000 is written as 112, 17, 1 and read back as
// 112 + 17 * 256 + 65536, which is objects()[69999]. Id 0 is the cleared background and gives
// null. The object list must still be the one that was drawn, since an id is only a position in
// it.
Object* Renderer::objectOfId(const World& world, const std::uint8_t* rgba) {
    std::size_t id = rgba[0] | (rgba[1] << 8) | (rgba[2] << 16);
    if (id == 0 || id > world.objects().size()) return nullptr;
    return world.objects()[id - 1];
}

// Rebuilds the lists from nothing for each pass, because they hold raw pointers into the world
// that are good only while the world stays unchanged. Destroyed objects and those inactive in the
// hierarchy are left out.
void Renderer::gather(const World& world) {
    meshes_.clear();
    sprites_.clear();
    textMeshes_.clear();
    lines_.clear();
    particles_.clear();
    lights_.clear();
    cameras_.clear();
    const std::vector<Object*>& objects = world.objects();
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const Object* o = objects[i];
        if (o->destroyed() || !o->activeInHierarchy()) continue;
        // Ids start at one so that zero can mean no object. A float holds whole numbers exactly up
        // to 2^24, which is also about the limit of the three colour bytes the id is written to.
        Drawn d{o, float(i + 1)};
        bool text = false, mesh = false, filter = false;
        for (const auto& c : o->components()) {
            const Component* component = c.get();
            if (!component->enabled()) {
                // A disabled filter still counts, as it only supplies the mesh; whether the mesh
                // is drawn depends on the renderer being enabled.
                if (dynamic_cast<const MeshFilter*>(component)) filter = true;
                continue;
            }
            if (dynamic_cast<const MeshRenderer*>(component)) mesh = true;
            else if (dynamic_cast<const MeshFilter*>(component)) filter = true;
            else if (dynamic_cast<const TextMesh*>(component)) text = true;
            else if (dynamic_cast<const SpriteRenderer*>(component)) sprites_.push_back(d);
            else if (dynamic_cast<const LineRenderer*>(component)) lines_.push_back(d);
            else if (auto* p = dynamic_cast<const ParticleSystem*>(component)) {
                if (p->isPlaying()) particles_.push_back(d);
            } else if (auto* l = dynamic_cast<const Light*>(component)) {
                if (l->intensity > 0) lights_.push_back(l);
            } else if (auto* cam = dynamic_cast<const Camera*>(component))
                cameras_.push_back(cam);
        }
        // A text's renderer draws the text, not a mesh.
        if (text) textMeshes_.push_back(d);
        else if (mesh && filter) meshes_.push_back(d);
    }
}

// Every camera covers the whole screen and clears it, so the last in depth order is what shows;
// among equals the main camera, whose rays the taps follow.
const Camera* Renderer::viewingCamera(const World& world) const {
    // Stays null when gather found no enabled camera, and the callers then leave the world out.
    // Where depth and the main tag do not decide, the camera gathered first is kept.
    const Camera* best = nullptr;
    auto isMain = [](const Camera* c) { return c->object().tag() == "MainCamera"; };
    for (const Camera* c : cameras_)
        if (!best || c->depth > best->depth || (c->depth == best->depth && isMain(c) && !isMain(best))) best = c;
    return best;
}

// The view matrix is the inverse of the camera's placement with its scale replaced by one, so a
// scaled parent does not distort the picture. A height of zero falls back to an aspect of 1 rather
// than dividing by it. The eye vectors saved here are used later for depth sorting, line ribbons,
// sparks and the key light.
void Renderer::setView(const Camera& camera, int width, int height) {
    const Transform& t = camera.transform();
    Mat4 view = Mat4::trs(t.position(), t.rotation(), Vec3::one()).inverse();
    float aspect = height > 0 ? float(width) / float(height) : 1;
    viewProjection_ = Mat4::perspective(camera.fieldOfView, aspect, camera.nearClip, camera.farClip) * view;
    eye_ = t.position();
    eyeRight_ = t.right();
    eyeUp_ = t.up();
    eyeForward_ = t.forward();
}

// Joins the vertex to the last batch when texture and blending match, otherwise opens a new one.
// Batches are not reordered, since the order of pushes is the drawing order: two neighbouring
// quads of one texture become a batch of 12 vertices, but a quad of another texture between them
// makes three batches.
void Renderer::push(const Vertex& v, unsigned texture, bool blend) {
    int at = int(vertices_.size());
    vertices_.push_back(v);
    // The screen UI's first quad starts a batch of its own: it is drawn with another projection.
    if (!batches_.empty() && int(batches_.size()) != worldBatches_) {
        Batch& last = batches_.back();
        if (last.texture == texture && last.blend == blend && last.first + last.count == at) {
            ++last.count;
            return;
        }
    }
    batches_.push_back({texture, blend, at, 1});
}

// uv holds left u, bottom v, right u, top v, so the top-left corner takes uv[0] and uv[3]. The two
// triangles share the diagonal from bottom-left to top-right, and its ends are pushed twice
// because drawing uses no index buffer.
void Renderer::quad(const Vec3 c[4], const float uv[4], Color colour, float lit, float dissolve, float id,
                    unsigned texture, bool blend) {
    Vec3 n = Vec3::cross(c[1] - c[0], c[3] - c[0]).normalized();
    auto vertex = [&](int i, float u, float v) {
        return Vertex{c[i].x, c[i].y, c[i].z, n.x, n.y, n.z, u, v, colour.r, colour.g, colour.b, colour.a,
                      lit, dissolve, id};
    };
    // Corners: bottom-left, top-left, top-right, bottom-right.
    Vertex a = vertex(0, uv[0], uv[1]), b = vertex(1, uv[0], uv[3]), cc = vertex(2, uv[2], uv[3]),
           d = vertex(3, uv[2], uv[1]);
    for (const Vertex* v : {&a, &b, &cc, &a, &cc, &d}) push(*v, texture, blend);
}

// A part of -1 means the whole mesh. buildWorld calls this once per mesh for the solid pass and
// once more for each blended entry; emit drops parts whose material belongs to the other pass, so
// a mesh with both solid and glassy parts is split between them.
void Renderer::addMesh(const World& world, Drawn d, int part, bool blendedPass) {
    const Object& o = *d.object;
    const MeshRenderer* renderer = o.get<MeshRenderer>();
    const MeshFilter* filter = o.get<MeshFilter>();
    const Mesh* mesh = filter->mesh;
    Mat4 toWorld = o.transform().localToWorld();
    // A part with an index out of range or an empty slot takes the first material, which may
    // itself be null. buildWorld repeats this rule and has to agree with it, or a blended part
    // could be left out of both passes.
    auto materialAt = [&](int index) -> const Material* {
        const auto& ms = renderer->sharedMaterials;
        if (index >= 0 && index < int(ms.size()) && ms[index]) return ms[index];
        return ms.empty() ? nullptr : ms[0];
    };
    auto emit = [&](const std::string& shape, const Mat4& shapeToLocal, const Material* material) {
        bool blend = material && blends(*material);
        if (blend != blendedPass) return;
        Color colour = material ? material->color() : plainMaterial;
        // Zero makes the shader skip the light sum, so an emissive material shows its own colour
        // however dark the scene is.
        float lit = material && material->isKeywordEnabled("_EMISSION") ? 0.f : 1.f;
        const Disintegration* dis = o.get<Disintegration>();
        // The shader lays a 40 by 40 grid over the uv range and drops the cells whose noise is
        // below this amount: 0.3 removes roughly three tenths of them, and 0 skips the test.
        float dissolve = dis && dis->enabled() ? dis->amount : 0;
        // Read from right to left: the shape is first placed as a part within the object, then the
        // object is placed in the world.
        Mat4 m = toWorld * shapeToLocal;
        Mat4 inverse = m.inverse();
        unsigned texture = pictures_->white();
        if (material)
            if (const Texture* t = material->texture("_MainTex")) {
                Color tint;
                texture = pictureOf(world, t, tint);
                colour = times(colour, tint);
            }
        for (const ShapeVertex& sv : shapes::triangles(shape)) {
            Vec3 p = m.multiplyPoint(sv.position);
            Vec3 n = normalThrough(inverse, sv.normal);
            push({p.x, p.y, p.z, n.x, n.y, n.z, sv.uv.x, sv.uv.y, colour.r, colour.g, colour.b, colour.a, lit,
                  dissolve, d.id},
                 texture, blend);
        }
    };
    if (mesh && !mesh->parts.empty()) {
        // Part 2 gives the range [2, 3), while -1 gives all the parts; the loop also stops at the
        // end of the list, so a part number past it draws nothing.
        int first = part < 0 ? 0 : part, last = part < 0 ? int(mesh->parts.size()) : part + 1;
        for (int i = first; i < last && i < int(mesh->parts.size()); ++i) {
            const MeshPart& p = mesh->parts[i];
            emit(p.shape, Mat4::trs(p.center, Quat::euler(p.euler), p.size), materialAt(p.material));
        }
        return;
    }
    // A mesh without parts is a single shape stretched over its bounds. With no mesh at all a cube
    // at scale one is drawn at the object's origin.
    Vec3 center = mesh ? mesh->boundsCenter : Vec3::zero();
    Vec3 size = mesh ? mesh->boundsSize : Vec3::one();
    emit(mesh ? mesh->shape : "cube", Mat4::trs(center, Quat::identity(), size), materialAt(0));
}

// Looked up once per sprite: an asset lookup by name builds a key string.
const Texture* Renderer::spriteTexture(const World& world, const Sprite& sprite) {
    // The answer is kept under the sprite's address, so changing the texture name of a sprite
    // already drawn has no effect here. A sprite that names no texture is looked up by its own
    // name.
    auto it = spriteTextures_.find(&sprite);
    if (it != spriteTextures_.end()) return it->second;
    const Texture* t = world.assets().get<Texture>(sprite.texture.empty() ? sprite.name : sprite.texture);
    return spriteTextures_.emplace(&sprite, t).first->second;
}

// Hands back the GL texture and, through tint, a colour the caller has to multiply into its own.
unsigned Renderer::pictureOf(const World& world, const Texture* texture, Color& tint) {
    const Pictures::Uploaded& p = pictures_->of(texture, world.log());
    tint = p.tint;
    return p.texture;
}

void Renderer::addSprite(const World& world, Drawn d) {
    const SpriteRenderer* sr = d.object->get<SpriteRenderer>();
    const Sprite* sprite = sr->sprite;
    if (!sprite) return;
    const Texture* texture = spriteTexture(world, *sprite);
    Color tint;
    unsigned id = pictureOf(world, texture, tint);
    const Pictures::Uploaded& pic = pictures_->of(texture, world.log());
    Vec2 size = sprite->boundsSize();
    const Transform& t = d.object->transform();
    // The sprite is centred on the object's origin, and its corners go through the full transform,
    // so it turns and scales with the object rather than facing the camera.
    Vec3 corners[4] = {t.transformPoint({-size.x / 2, -size.y / 2, 0}), t.transformPoint({-size.x / 2, size.y / 2, 0}),
                       t.transformPoint({size.x / 2, size.y / 2, 0}), t.transformPoint({size.x / 2, -size.y / 2, 0})};
    const PixelRect& r = sprite->rect;
    // The rect counts y from the bottom while the picture's top row is stored first, so v is
    // flipped. A 32x32 rect at (64, 0) in a 128x128 picture gives u from 0.5 to 0.75 and v from 1
    // at the bottom to 0.75 at the top.
    float uv[4] = {r.x / pic.width, 1 - r.y / pic.height, (r.x + r.width) / pic.width,
                   1 - (r.y + r.height) / pic.height};
    // An empty rect stands for the whole picture.
    if (r.width <= 0 || r.height <= 0) std::copy(fullUv, fullUv + 4, uv);
    const Disintegration* dis = d.object->get<Disintegration>();
    float dissolve = dis && dis->enabled() ? dis->amount : 0;
    quad(corners, uv, times(sr->colour, tint), 0, dissolve, d.id, id, true);
}

void Renderer::addTextMesh(Drawn d) {
    const TextMesh* text = d.object->get<TextMesh>();
    const MeshRenderer* renderer = d.object->get<MeshRenderer>();
    Color colour = renderer && renderer->sharedMaterial() ? renderer->sharedMaterial()->color() : inkColour;
    const Transform& t = d.object->transform();
    // World units per glyph pixel: 0.08 / 48, so one em at 48 pixels comes out 0.08 high before
    // the object's own scale.
    float unit = textMeshEm / textMeshPixels;
    unsigned atlas = glyphs_->texture();
    // A box of 0 by 0 turns wrapping off and centres the block of lines on the object's origin.
    glyphs_->layout(text->text, textMeshPixels, 0, 0, Glyphs::Align::Center, [&](const Glyphs::Quad& q) {
        Vec3 corners[4] = {t.transformPoint({q.x0 * unit, q.y0 * unit, 0}), t.transformPoint({q.x0 * unit, q.y1 * unit, 0}),
                           t.transformPoint({q.x1 * unit, q.y1 * unit, 0}), t.transformPoint({q.x1 * unit, q.y0 * unit, 0})};
        // v1 is the glyph's lower edge in the atlas, whose rows run from the top down, so it goes
        // to the bottom corners.
        float uv[4] = {q.glyph->u0, q.glyph->v1, q.glyph->u1, q.glyph->v0};
        quad(corners, uv, colour, 0, 0, d.id, atlas, true);
    });
}

void Renderer::addLine(Drawn d) {
    const LineRenderer* line = d.object->get<LineRenderer>();
    int count = line->positionCount();
    Color tint = line->material ? line->material->color() : Color::white();
    // Fewer than two points draw nothing, which also keeps count - 1 from being zero in the
    // divisions below.
    for (int i = 0; i + 1 < count; ++i) {
        Vec3 a = line->positions[i], b = line->positions[i + 1];
        float ta = float(i) / (count - 1), tb = float(i + 1) / (count - 1);
        // Perpendicular both to the segment and to the ray from the eye, so each segment is a flat
        // ribbon turned towards the viewer.
        Vec3 side = Vec3::cross(b - a, eye_ - a).normalized();
        float wa = mathf::lerp(line->startWidth, line->endWidth, ta) / 2;
        float wb = mathf::lerp(line->startWidth, line->endWidth, tb) / 2;
        Vec3 corners[4] = {a - side * wa, a + side * wa, b + side * wb, b - side * wb};
        // Width tapers along a segment but its colour is flat, taken at the middle: with three
        // points the first segment runs from 0 to 0.5 and takes the colour at 0.25.
        Color colour = times(Color::lerp(line->startColour, line->endColour, (ta + tb) / 2), tint);
        quad(corners, fullUv, colour, 0, 0, d.id, pictures_->white(), true);
    }
}

// A handful of soft sparks rising about the emitter while it plays.
void Renderer::addParticles(const World& world, Drawn d) {
    Vec3 at = d.object->transform().position();
    float t = float(world.time());
    for (int i = 0; i < 16; ++i) {
        // Each spark's place follows from its index and the world time alone, so no state is kept
        // between frames. rise climbs from 0 to 1 and starts again, with the sparks spread by 0.37
        // of a cycle each.
        float rise = std::fmod(i * 0.37f + t * 0.6f, 1.0f);
        Vec3 p = at + Vec3{std::sin(i * 12.9f + t * 1.3f) * 0.12f, rise * 0.35f, std::cos(i * 7.1f + t) * 0.12f};
        float s = 0.025f * (1 - rise * 0.5f);
        Vec3 r = eyeRight_ * s, u = eyeUp_ * s;
        Vec3 corners[4] = {p - r - u, p - r + u, p + r + u, p + r - u};
        // Alpha falls to zero as rise nears 1, which hides the jump back to the bottom.
        quad(corners, fullUv, Color{1, 0.85f, 0.55f, 0.85f * (1 - rise)}, 0, 0, d.id, pictures_->white(), true);
    }
}

void Renderer::addBlended(const World& world, const Blended& item) {
    switch (item.kind) {
    case MeshPartKind: addMesh(world, item.drawn, item.part, true); break;
    case SpriteKind: addSprite(world, item.drawn); break;
    case TextMeshKind: addTextMesh(item.drawn); break;
    case LineKind: addLine(item.drawn); break;
    case ParticleKind: addParticles(world, item.drawn); break;
    }
}

// Solid parts go first and fill the depth buffer; the blended ones follow, tested against that
// depth. They are collected part by part, so one mesh may appear several times.
void Renderer::buildWorld(const World& world) {
    for (const Drawn& d : meshes_) addMesh(world, d, -1, false);
    blended_.clear();
    // Measured along the view direction from the object's origin, not from each part, so the parts
    // of one mesh share a distance.
    auto distance = [&](const Object& o) { return Vec3::dot(o.transform().position() - eye_, eyeForward_); };
    for (const Drawn& d : meshes_) {
        const MeshRenderer* r = d.object->get<MeshRenderer>();
        const Mesh* mesh = d.object->get<MeshFilter>()->mesh;
        int parts = mesh && !mesh->parts.empty() ? int(mesh->parts.size()) : 1;
        for (int p = 0; p < parts; ++p) {
            int index = mesh && !mesh->parts.empty() ? mesh->parts[p].material : 0;
            const auto& ms = r->sharedMaterials;
            const Material* m = index >= 0 && index < int(ms.size()) && ms[index] ? ms[index] : (ms.empty() ? nullptr : ms[0]);
            if (m && blends(*m))
                blended_.push_back({m->renderQueue, distance(*d.object), d, MeshPartKind, parts > 1 ? p : -1});
        }
    }
    for (const Drawn& d : sprites_) blended_.push_back({3000, distance(*d.object), d, SpriteKind, 0});
    for (const Drawn& d : textMeshes_) blended_.push_back({3000, distance(*d.object), d, TextMeshKind, 0});
    for (const Drawn& d : lines_) blended_.push_back({3000, distance(*d.object), d, LineKind, 0});
    for (const Drawn& d : particles_) blended_.push_back({3000, distance(*d.object), d, ParticleKind, 0});
    // Lower queues come first, and within a queue the farthest, so nearer translucent things are
    // laid over those behind: queue 2450 is drawn before 3000, and in 3000 distance 9 before
    // distance 4.
    std::sort(blended_.begin(), blended_.end(), [](const Blended& a, const Blended& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        return a.distance > b.distance;
    });
    for (const Blended& item : blended_) addBlended(world, item);
}

// Takes screen pixels with y up. The id is 0 because the UI has no part in the id pass.
void Renderer::screenQuad(float x0, float y0, float x1, float y1, const float uv[4], Color colour, unsigned texture) {
    Vec3 corners[4] = {{x0, y0, 0}, {x0, y1, 0}, {x1, y1, 0}, {x1, y0, 0}};
    quad(corners, uv, colour, 0, 0, 0, texture, true);
}

void Renderer::screenText(const std::string& text, int size, float x, float y, float w, float h, int align,
                          Color colour) {
    unsigned atlas = glyphs_->texture();
    // align must be a numeric value of Glyphs::Align. The quads come back relative to the text
    // box, so its corner is added to each.
    glyphs_->layout(text, size, w, h, Glyphs::Align(align), [&](const Glyphs::Quad& q) {
        float uv[4] = {q.glyph->u0, q.glyph->v1, q.glyph->u1, q.glyph->v0};
        screenQuad(x + q.x0, y + q.y0, x + q.x1, y + q.y1, uv, colour, atlas);
    });
}

// Depth first in hierarchy order: later siblings draw over earlier ones, children over parents.
// Only the elements of one layer: those whose nearest sort order (their own or an ancestor's)
// is `layer`.
void Renderer::buildUi(const World& world, const Object& o, int layer, int order) {
    // Returning here drops the whole subtree, so children of a hidden element are not drawn
    // either.
    if (o.destroyed() || !o.activeInHierarchy()) return;
    const UiRect* rect = o.get<UiRect>();
    // A sort order of 0 means inherit: a child with 0 under a parent with 5 is drawn in layer 5,
    // while one with -1 leaves for layer -1.
    if (rect && rect->sortOrder != 0) order = rect->sortOrder;
    if (rect && order == layer) {
        ScreenRect r = rect->screenRect();
        if (const UiImage* image = o.get<UiImage>(); image && image->enabled()) {
            Color tint;
            unsigned texture = pictures_->white();
            float uv[4] = {0, 1, 1, 0};
            if (const Sprite* sprite = image->sprite) {
                const Texture* t = spriteTexture(world, *sprite);
                texture = pictureOf(world, t, tint);
                const Pictures::Uploaded& pic = pictures_->of(t, world.log());
                const PixelRect& pr = sprite->rect;
                // Flipped as in addSprite; with an empty rect the whole-picture values above stay.
                if (pr.width > 0 && pr.height > 0) {
                    uv[0] = pr.x / pic.width;
                    uv[1] = 1 - pr.y / pic.height;
                    uv[2] = (pr.x + pr.width) / pic.width;
                    uv[3] = 1 - (pr.y + pr.height) / pic.height;
                }
            }
            screenQuad(r.x, r.y, r.x + r.width, r.y + r.height, uv, times(image->colour, tint), texture);
        }
        if (const UiRawImage* raw = o.get<UiRawImage>(); raw && raw->enabled()) {
            Color tint;
            unsigned texture = raw->texture ? pictureOf(world, raw->texture, tint) : pictures_->white();
            screenQuad(r.x, r.y, r.x + r.width, r.y + r.height, fullUv, times(raw->colour, tint), texture);
        }
        if (const VideoPlayer* video = o.get<VideoPlayer>(); video && video->enabled())
            screenQuad(r.x, r.y, r.x + r.width, r.y + r.height, fullUv, Color{0.05f, 0.05f, 0.07f, 1},
                       pictures_->white());
        if (const UiText* text = o.get<UiText>(); text && text->enabled() && !text->text.empty() && r.width > 0) {
            // Finding a size means trying layouts, so the result is kept per text component and
            // sought again only when the text or the box changes.
            std::size_t hash = hashOf(text->text, r.width, r.height);
            auto it = fittedSizes_.find(text);
            if (it == fittedSizes_.end() || it->second.first != hash) {
                // Six tenths of the box height, at most 44 and at least 9: a box 50 high starts
                // from 30, and one 10 high gives 6, which is raised to 9.
                int largest = int(std::min(r.height * 0.6f, 44.0f));
                int size = glyphs_->fittingSize(text->text, std::max(largest, 9), r.width, r.height);
                it = fittedSizes_.insert_or_assign(text, std::make_pair(hash, size)).first;
            }
            screenText(text->text, it->second.second, r.x, r.y, r.width, r.height, int(Glyphs::Align::Center),
                       text->colour);
        }
    }
    // The walk goes on even when this element is in another layer, since a descendant may have a
    // sort order of its own.
    for (const Object* child : o.children()) buildUi(world, *child, layer, order);
}

// Labels are placed from the top of the screen down, so y is turned over: on a 720-high screen a
// label at y 10 with height 20 has its lower edge at 720 - 10 - 20 = 690. A font size of zero or
// less becomes 14.
void Renderer::buildGuiLabels(const World& world, int height) {
    for (const GuiLabel& label : world.input().guiLabels().labels()) {
        int size = label.fontSize > 0 ? label.fontSize : 14;
        float y = height - label.rect.y - label.rect.height;
        screenText(label.text, size, label.rect.x, y, label.rect.width, label.rect.height, int(Glyphs::Align::Left),
                   label.colour);
    }
}

void Renderer::submit(const World& world, int width, int height, bool ids) {
    if (vertices_.empty()) return;
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    std::size_t bytes = vertices_.size() * sizeof(Vertex);
    // The buffer grows to twice what is needed and does not shrink, so a slowly growing scene does
    // not reallocate each frame.
    if (bytes > vboCapacity_) {
        vboCapacity_ = bytes * 2;
        glBufferData(GL_ARRAY_BUFFER, vboCapacity_, nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, vertices_.data());
    shader_->use();
    glUniform1i(shader_->uniform("uTexture"), 0);
    glUniform1i(shader_->uniform("uIds"), ids ? 1 : 0);
    glUniform3f(shader_->uniform("uEye"), eye_.x, eye_.y, eye_.z);
    glUniform1f(shader_->uniform("uAmbient"), ambient);

    // Lights: the scene's, and a soft key light over the viewer's shoulder when none is directional.
    float place[maxLights * 4] = {}, colour[maxLights * 4] = {};
    int count = 0;
    bool directional = false;
    for (const Light* l : lights_) {
        // Lights past the limit are dropped in the order they were gathered, not by strength or
        // distance.
        if (count == maxLights) break;
        Vec3 p = l->directional ? l->transform().forward() : l->transform().position();
        directional = directional || l->directional;
        float* pl = place + count * 4;
        float* cl = colour + count * 4;
        // The fourth value tells the shader how to read the first three: 0 for a direction, 1 for
        // a position.
        pl[0] = p.x, pl[1] = p.y, pl[2] = p.z, pl[3] = l->directional ? 0.f : 1.f;
        cl[0] = l->colour.r * l->intensity, cl[1] = l->colour.g * l->intensity, cl[2] = l->colour.b * l->intensity;
        // Used by positional lights only, whose strength is the square of one minus distance over
        // range: a quarter is left at half the range, nothing at the full range.
        cl[3] = l->range;
        ++count;
    }
    if (!directional && count < maxLights) {
        Vec3 dir = (eyeForward_ * 0.7f - eyeUp_ * 0.8f + eyeRight_ * 0.35f).normalized();
        float* pl = place + count * 4;
        float* cl = colour + count * 4;
        pl[0] = dir.x, pl[1] = dir.y, pl[2] = dir.z, pl[3] = 0;
        cl[0] = cl[1] = cl[2] = 0.7f, cl[3] = 1;
        ++count;
    }
    glUniform1i(shader_->uniform("uLightCount"), count);
    glUniform4fv(shader_->uniform("uLightPlace"), maxLights, place);
    glUniform4fv(shader_->uniform("uLightColour"), maxLights, colour);
    glActiveTexture(GL_TEXTURE0);

    int viewProjection = shader_->uniform("uViewProjection");
    glUniformMatrix4fv(viewProjection, 1, GL_FALSE, viewProjection_.m);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Quads and ribbons can be seen from either side, so both faces are drawn; the shader turns
    // normals towards the eye to match.
    glDisable(GL_CULL_FACE);
    // The frame stays opaque under translucent UI: its alpha would show through a window and
    // wash out a shot.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (int i = 0; i < int(batches_.size()); ++i) {
        const Batch& b = batches_[i];
        // From here on the batches are screen UI: pixel coordinates, and no depth test, so later
        // quads cover earlier ones. The id pass ends here instead, leaving world objects under the
        // UI pickable.
        if (i == worldBatches_) {
            if (ids) break;
            Mat4 screen = ortho(float(width), float(height));
            glUniformMatrix4fv(viewProjection, 1, GL_FALSE, screen.m);
            glDisable(GL_DEPTH_TEST);
        }
        // Ids must not blend, as a mix of two colours would name some unrelated object.
        bool blend = b.blend && !ids;
        if (blend) glEnable(GL_BLEND);
        else glDisable(GL_BLEND);
        // Translucent surfaces leave depth alone so that they do not hide what is drawn after
        // them. In the id pass they do write it, so the nearest one wins.
        glDepthMask(b.blend && !ids ? GL_FALSE : GL_TRUE);
        glBindTexture(GL_TEXTURE_2D, b.texture);
        glDrawArrays(GL_TRIANGLES, b.first, b.count);
    }
    // Clearing depth obeys this mask, so left off it would stop the next frame's depth clear from
    // working.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

void Renderer::draw(const World& world, int frameWidth, int frameHeight) {
    // The screen whole in the frame, black bars around it where the shapes differ.
    int width = world.config().screenWidth, height = world.config().screenHeight;
    // A 1280x720 screen in a 1000x1000 frame scales by 0.78125 to 1000x563 and starts at y = 218,
    // leaving bars above and below.
    Letterbox box = Letterbox::fit(width, height, frameWidth, frameHeight);
    if (!box.fills(frameWidth, frameHeight)) {
        glViewport(0, 0, frameWidth, frameHeight);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glViewport(box.x, box.y, box.width, box.height);
    // A viewport does not limit glClear, so the scissor is what keeps the sky colour off the bars.
    // It is turned off again at the end, because the clear for the bars has to reach the whole
    // frame.
    glEnable(GL_SCISSOR_TEST);
    glScissor(box.x, box.y, box.width, box.height);
    const Material* skybox = nullptr;
    for (const Object* o : world.objects())
        if (!o->destroyed())
            if (const RenderSettings* settings = o->get<RenderSettings>(); settings && settings->skybox) {
                skybox = settings->skybox;
                break;
            }
    Color sky = skybox ? skybox->color() : defaultSky;
    glClearColor(sky.r, sky.g, sky.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    gather(world);
    vertices_.clear();
    batches_.clear();
    // Has to come before any world geometry is built, as it submits by itself and then empties the
    // vertex and batch lists.
    if (skybox) drawSky(world, *skybox, width, height);
    // No batch count equals -1, so push does not split a batch while the world is being built.
    worldBatches_ = -1;
    if (const Camera* camera = viewingCamera(world)) {
        setView(*camera, width, height);
        buildWorld(world);
    }
    worldBatches_ = int(batches_.size());
    // The screen UI layer by layer, lowest first (see UiRect::sortOrder).
    uiLayers_.assign(1, 0);
    // Collects each sort order once, with 0 in the list from the start: elements with 5, 0 and -1
    // give the layers -1, 0, 5. Every layer then walks the hierarchy again from the roots.
    for (const Object* o : world.objects()) {
        const UiRect* rect = o->destroyed() ? nullptr : o->get<UiRect>();
        if (rect && std::find(uiLayers_.begin(), uiLayers_.end(), rect->sortOrder) == uiLayers_.end())
            uiLayers_.push_back(rect->sortOrder);
    }
    std::sort(uiLayers_.begin(), uiLayers_.end());
    for (int layer : uiLayers_)
        for (const Object* o : world.objects())
            if (!o->parent()) buildUi(world, *o, layer, 0);
    buildGuiLabels(world, height);
    submit(world, width, height, false);
    glDisable(GL_SCISSOR_TEST);
}

// The sky is the picture of its material's name, stretched over the screen behind everything.
void Renderer::drawSky(const World& world, const Material& skybox, int width, int height) {
    // The lookup is repeated only when another material becomes the skybox.
    if (&skybox != skyMaterial_) {
        skyMaterial_ = &skybox;
        skyTexture_ = world.assets().get<Texture>(skybox.name);
    }
    Color tint;
    unsigned texture = pictureOf(world, skyTexture_, tint);
    screenQuad(0, 0, float(width), float(height), fullUv, tint, texture);
    // Makes the very first batch count as UI, so submit draws the sky in screen pixels without a
    // depth test.
    worldBatches_ = 0;
    submit(world, width, height, false);
    glClear(GL_DEPTH_BUFFER_BIT);
    vertices_.clear();
    batches_.clear();
}

// Fills the whole target with no letterbox, so width and height are those of the image to be read
// back. Its pixels go to objectOfId.
void Renderer::drawObjectIds(const World& world, int width, int height) {
    glViewport(0, 0, width, height);
    // All zero bytes mean id 0, so the background, or a world without a camera, reads back as no
    // object.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    gather(world);
    vertices_.clear();
    batches_.clear();
    worldBatches_ = -1;
    const Camera* camera = viewingCamera(world);
    if (!camera) return;
    setView(*camera, width, height);
    buildWorld(world);
    worldBatches_ = int(batches_.size());
    submit(world, width, height, true);
}
