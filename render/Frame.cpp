#include "render/Frame.h"

#include <algorithm>
#include <cmath>
#include <functional>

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
#include "paint/PictureFiles.h"
#include "render/DrawReports.h"
#include "render/Shapes.h"

namespace {
const Color defaultSky{0.16f, 0.18f, 0.22f, 1};
const Color plainMaterial{0.75f, 0.75f, 0.75f, 1};
const Color inkColour{0.08f, 0.08f, 0.08f, 1};
constexpr float textMeshEm = 0.08f;    // world height of 3D text at scale 1
constexpr int textMeshPixels = 48;     // rasterised at this size
constexpr int overlayQueue = 4000;     // and later: drawn over the world, nearer things or not
const float fullUv[4] = {0, 1, 1, 0};  // u0, v0 (bottom), u1, v1 (top): pictures are stored top row first

enum Kind { MeshPartKind, SpriteKind, TextMeshKind, LineKind, ParticleKind };

Color times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

bool blends(const Material& m) {
    return m.isKeywordEnabled("_ALPHABLEND_ON") || m.renderQueue >= 3000 || m.color().a < 0.999f;
}

// The material of a mesh part: its own index, else the first.
const Material* materialAt(const MeshRenderer& renderer, int index) {
    const auto& ms = renderer.sharedMaterials;
    if (index >= 0 && index < int(ms.size()) && ms[index]) return ms[index];
    return ms.empty() ? nullptr : ms[0];
}

Vec3 normalThrough(const Mat4& inverse, Vec3 n) {
    // The inverse transpose keeps normals upright under uneven scale.
    return Vec3{inverse.at(0, 0) * n.x + inverse.at(1, 0) * n.y + inverse.at(2, 0) * n.z,
                inverse.at(0, 1) * n.x + inverse.at(1, 1) * n.y + inverse.at(2, 1) * n.z,
                inverse.at(0, 2) * n.x + inverse.at(1, 2) * n.y + inverse.at(2, 2) * n.z}
        .normalized();
}

std::size_t hashOf(const std::string& s, float w, float h) {
    return std::hash<std::string>{}(s) ^ (std::size_t(w) * 1000003u) ^ (std::size_t(h) * 9176u);
}

// Light levels in linear colour. The sky lights the shaded sides, the key light the rest.
constexpr float skyLevel = 0.34f, groundLevel = 0.16f, defaultKey = 1.0f;
constexpr float skyHueShare = 0.35f;  // how much of the sky's hue its light takes

float linear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
Color linear(Color c) { return {linear(c.r), linear(c.g), linear(c.b), c.a}; }

// A sky colour as light from all around: its hue at a set level, so that a dark sky still
// leaves the shaded sides readable.
Color ambientOf(Color sky, float level) {
    Color c = linear(sky);
    float luminance = 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
    auto tint = [&](float v) {
        return luminance < 1e-4f ? level : level * mathf::lerp(1.0f, std::min(v / luminance, 2.0f), skyHueShare);
    };
    return {tint(c.r), tint(c.g), tint(c.b), 1};
}

// The mean colour of a picture's row.
Color rowColour(const Picture& p, int row) {
    float sum[3] = {};
    const std::uint8_t* at = p.rgba.data() + std::size_t(row) * p.width * 4;
    for (int x = 0; x < p.width; ++x)
        for (int k = 0; k < 3; ++k) sum[k] += at[x * 4 + k];
    float n = 255.0f * float(std::max(p.width, 1));
    return {sum[0] / n, sum[1] / n, sum[2] / n, 1};
}

// A shape with an inside that its outward sides hide.
bool closed(const std::string& shape) { return shape != "plane" && shape != "quad"; }

// Drawn this frame: enabled, on a live active object.
bool shows(const Component* c) { return c->isActiveAndEnabled() && !c->object().destroyed(); }
}  // namespace

Frame::Frame(std::string dataDir, DrawReports& reports) : dataDir_(std::move(dataDir)), reports_(reports) {
    list_.vertices.reserve(1 << 15);
    list_.indices.reserve(1 << 16);
    list_.batches.reserve(256);
    list_.lights.reserve(DrawList::maxLights);
    list_.casters.reserve(256);
    list_.atlas = &glyphs_.atlas();
    fittedSizes_.reserve(256);
}

Frame::~Frame() = default;

Object* Frame::objectOfId(const World& world, const std::uint8_t* rgba) {
    long id = rgba[0] | (rgba[1] << 8) | (rgba[2] << 16);
    return id == 0 ? nullptr : world.objectAt(id - 1);
}

void Frame::gather(const World& world) {
    meshes_.clear();
    sprites_.clear();
    textMeshes_.clear();
    lines_.clear();
    particles_.clear();
    lights_.clear();
    cameras_.clear();
    auto drawn = [](const Component* c) { return Drawn{&c->object(), float(c->object().order() + 1)}; };
    // One entry an object, however many of the kind it has.
    auto once = [](std::vector<Drawn>& list, Drawn d) {
        if (list.empty() || list.back().object != d.object) list.push_back(d);
    };
    for (const Component* c : world.componentsOfType<TextMesh>())
        if (shows(c)) once(textMeshes_, drawn(c));
    for (const Component* c : world.componentsOfType<MeshRenderer>()) {
        if (!shows(c)) continue;
        const Object& o = c->object();
        // A text's renderer draws the text, not a mesh.
        const TextMesh* text = o.get<TextMesh>();
        if ((text && text->enabled()) || !o.get<MeshFilter>()) continue;
        once(meshes_, drawn(c));
    }
    for (const Component* c : world.componentsOfType<SpriteRenderer>())
        if (shows(c)) sprites_.push_back(drawn(c));
    for (const Component* c : world.componentsOfType<LineRenderer>())
        if (shows(c)) lines_.push_back(drawn(c));
    for (const Component* c : world.componentsOfType<ParticleSystem>())
        if (shows(c) && static_cast<const ParticleSystem*>(c)->isPlaying()) particles_.push_back(drawn(c));
    for (const Component* c : world.componentsOfType<Light>())
        if (shows(c) && static_cast<const Light*>(c)->intensity > 0) lights_.push_back(static_cast<const Light*>(c));
    for (const Component* c : world.componentsOfType<Camera>())
        if (shows(c)) cameras_.push_back(static_cast<const Camera*>(c));
}

// Every camera covers the whole screen and clears it, so the last in depth order is what shows;
// among equals the main camera, whose rays the taps follow.
const Camera* Frame::viewingCamera() const {
    const Camera* best = nullptr;
    auto isMain = [](const Camera* c) { return c->object().tag() == "MainCamera"; };
    for (const Camera* c : cameras_)
        if (!best || c->depth > best->depth || (c->depth == best->depth && isMain(c) && !isMain(best))) best = c;
    return best;
}

void Frame::setView(const Camera& camera) {
    const Transform& t = camera.transform();
    Mat4 view = Mat4::trs(t.position(), t.rotation(), Vec3::one()).inverse();
    float aspect = list_.height > 0 ? float(list_.width) / float(list_.height) : 1;
    list_.viewProjection = Mat4::perspective(camera.fieldOfView, aspect, camera.nearClip, camera.farClip) * view;
    list_.hasView = true;
    list_.eye = t.position();
    nearClip_ = camera.nearClip;
    eyeRight_ = t.right();
    eyeUp_ = t.up();
    eyeForward_ = t.forward();
}

// Indices [first, first + count) into the batch before, when they follow on in its state, or
// into a new one.
void Frame::addToBatch(int first, int count, const Picture* texture, const Picture* glow, bool lit, bool blend) {
    // Each pass starts a batch of its own: it is drawn with another projection.
    if (!list_.batches.empty() && int(list_.batches.size()) != passFirstBatch_) {
        DrawList::Batch& last = list_.batches.back();
        if (last.texture == texture && last.glow == glow && last.lit == lit && last.blend == blend &&
            last.additive == additive_ && last.overScene == overScene_ && last.faces == faces_ &&
            last.first + last.count == first) {
            last.count += count;
            return;
        }
    }
    list_.batches.push_back({texture, glow, lit, blend, first, count, additive_, overScene_, faces_});
}

void Frame::quad(const Vec3 c[4], const float uv[4], Color colour, float lit, float dissolve, float id,
                 const Picture* texture, bool blend) {
    Vec3 n = Vec3::cross(c[1] - c[0], c[3] - c[0]).normalized();
    auto vertex = [&](int i, float u, float v) {
        return DrawList::Vertex{c[i].x, c[i].y, c[i].z, n.x, n.y, n.z, u, v, colour.r, colour.g, colour.b, colour.a,
                                lit, dissolve, id, 0, 0};
    };
    // Corners: bottom-left, top-left, top-right, bottom-right.
    auto base = std::uint32_t(list_.vertices.size());
    list_.vertices.insert(list_.vertices.end(), {vertex(0, uv[0], uv[1]), vertex(1, uv[0], uv[3]),
                                                 vertex(2, uv[2], uv[3]), vertex(3, uv[2], uv[1])});
    int first = int(list_.indices.size());
    for (std::uint32_t k : {0, 1, 2, 0, 2, 3}) list_.indices.push_back(base + k);
    addToBatch(first, 6, texture, nullptr, lit != float(DrawList::Flat), blend);
}

void Frame::addMesh(Drawn d, int part, bool blendedPass) {
    const Object& o = *d.object;
    const MeshRenderer* renderer = o.get<MeshRenderer>();
    const Mesh* mesh = o.get<MeshFilter>()->mesh;
    Mat4 toWorld = o.transform().localToWorld();
    auto emit = [&](const std::string& shape, const Mat4& shapeToLocal, const Material* material) {
        bool blend = material && blends(*material);
        if (blend != blendedPass) return;
        Color colour = material ? material->color() : plainMaterial;
        bool glows = material && material->isKeywordEnabled("_EMISSION");
        float lit = float(glows ? DrawList::LitAndGlowing : DrawList::Lit);
        float smoothness = material ? material->smoothness() : 0.3f, metallic = material ? material->metallic() : 0;
        const Disintegration* dis = o.get<Disintegration>();
        float dissolve = dis && dis->enabled() ? dis->amount : 0;
        Mat4 m = toWorld * shapeToLocal;
        Mat4 inverse = m.inverse();
        const Picture* texture = nullptr;
        if (material)
            if (const Texture* t = material->texture("_MainTex")) {
                const Loaded& p = picture(t);
                texture = p.texture;
                colour = times(colour, p.tint);
            }
        // What glows, lets light through or stands under the rest casts no shadow.
        bool casts = !blend && !glows && renderer->castShadows;
        // A glowing surface shines with its emission map, else with its own picture.
        const Picture* glow = nullptr;
        if (glows) {
            const Texture* map = material->texture("_EmissionMap");
            glow = map ? picture(map).texture : texture;
        }
        // The part's sides in the world, so that bevels and repeating textures keep their size
        // on large and small parts alike.
        Vec3 x = m.multiplyVector({1, 0, 0}), y = m.multiplyVector({0, 1, 0}), z = m.multiplyVector({0, 0, 1});
        Vec3 size{x.length(), y.length(), z.length()};
        faces_ = blend || !closed(shape) || seesInside(inverse, size) ? DrawList::BothSides
                 : Vec3::dot(Vec3::cross(x, y), z) < 0                 ? DrawList::OutwardMirrored
                                                                       : DrawList::Outward;
        Vec3 bevel = shapes::bevelSteps(size);
        float tiling = texture && material ? material->tiling : 0;
        const ShapeMesh& shapeMesh = shapes::mesh(shape);
        auto base = std::uint32_t(list_.vertices.size());
        for (const ShapeVertex& sv : shapeMesh.vertices) {
            Vec3 placed = sv.position + Vec3::scale(sv.bevel, bevel);
            Vec3 p = m.multiplyPoint(placed);
            Vec3 n = normalThrough(inverse, sv.normal);
            Vec2 uv = tiling > 0 ? shapes::tiledUv(placed, sv.normal, size) * tiling : sv.uv;
            list_.vertices.push_back({p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y, colour.r, colour.g, colour.b,
                                      colour.a, lit, dissolve, d.id, smoothness, metallic});
            if (casts) {
                casterLow_ = Vec3::min(casterLow_, p);
                casterHigh_ = Vec3::max(casterHigh_, p);
            }
        }
        int first = int(list_.indices.size());
        for (std::uint16_t i : shapeMesh.indices) list_.indices.push_back(base + i);
        int count = int(shapeMesh.indices.size());
        addToBatch(first, count, texture, glow, true, blend);
        faces_ = DrawList::BothSides;
        if (casts && count > 0) {
            std::vector<DrawList::Range>& casters = list_.casters;
            if (!casters.empty() && casters.back().first + casters.back().count == first) casters.back().count += count;
            else casters.push_back({first, count});
        }
    };
    if (mesh && !mesh->parts.empty()) {
        int first = part < 0 ? 0 : part, last = part < 0 ? int(mesh->parts.size()) : part + 1;
        for (int i = first; i < last && i < int(mesh->parts.size()); ++i) {
            const MeshPart& p = mesh->parts[i];
            emit(p.shape, Mat4::trs(p.center, Quat::euler(p.euler), p.size), materialAt(*renderer, p.material));
        }
        return;
    }
    Vec3 center = mesh ? mesh->boundsCenter : Vec3::zero();
    Vec3 size = mesh ? mesh->boundsSize : Vec3::one();
    emit(mesh ? mesh->shape : "cube", Mat4::trs(center, Quat::identity(), size), materialAt(*renderer, 0));
}

// Whether the camera is in a part (unit box `toLocal` maps the world into, of sides `size`) or
// so near that its near plane cuts into it: then the part's far sides show from within.
bool Frame::seesInside(const Mat4& toLocal, Vec3 size) const {
    Vec3 eye = toLocal.multiplyPoint(list_.eye);
    for (int a = 0; a < 3; ++a)
        if (std::fabs(eye[a]) > 0.5f + 2 * nearClip_ / std::max(size[a], 1e-6f)) return false;
    return true;
}

// A name the world has made a texture of, else one made here once: drawing adds no asset.
const Texture* Frame::textureNamed(const World& world, const std::string& name) {
    if (const Texture* t = world.assets().find<Texture>(name)) return t;
    std::unique_ptr<Texture>& own = madeApart_[name];
    if (!own) own = world.assets().makeApart<Texture>(name);
    return own.get();
}

// Looked up once per sprite: an asset lookup by name builds a key string.
const Texture* Frame::spriteTexture(const World& world, const Sprite& sprite) {
    auto it = spriteTextures_.find(&sprite);
    if (it != spriteTextures_.end()) return it->second;
    const Texture* t = textureNamed(world, sprite.texture.empty() ? sprite.name : sprite.texture);
    return spriteTextures_.emplace(&sprite, t).first->second;
}

const Frame::Loaded& Frame::picture(const Texture* texture) {
    static const Loaded white;
    if (!texture) return white;
    auto it = pictures_.find(texture);
    if (it != pictures_.end()) return it->second;
    Loaded& loaded = pictures_[texture];
    std::vector<std::string> problems;
    loaded.pixels = loadPicture(*texture, dataDir_, problems);
    for (const std::string& p : problems) reports_.say("picture error: " + p);
    if (loaded.pixels.width > 0 && loaded.pixels.height > 0) {
        loaded.texture = &loaded.pixels;
        loaded.width = loaded.pixels.width;
        loaded.height = loaded.pixels.height;
    } else {
        loaded.tint = texture->colour;
        loaded.width = texture->width > 0 ? texture->width : 1;
        loaded.height = texture->height > 0 ? texture->height : 1;
        reports_.say("missing picture: " + texture->name);
    }
    return loaded;
}

void Frame::addSprite(const World& world, Drawn d) {
    const SpriteRenderer* sr = d.object->get<SpriteRenderer>();
    const Sprite* sprite = sr->sprite;
    if (!sprite) return;
    const Loaded& pic = picture(spriteTexture(world, *sprite));
    Vec2 size = sprite->boundsSize();
    const Transform& t = d.object->transform();
    Vec3 corners[4] = {t.transformPoint({-size.x / 2, -size.y / 2, 0}), t.transformPoint({-size.x / 2, size.y / 2, 0}),
                       t.transformPoint({size.x / 2, size.y / 2, 0}), t.transformPoint({size.x / 2, -size.y / 2, 0})};
    const PixelRect& r = sprite->rect;
    float width = float(pic.width), height = float(pic.height);
    float uv[4] = {r.x / width, 1 - r.y / height, (r.x + r.width) / width, 1 - (r.y + r.height) / height};
    if (r.width <= 0 || r.height <= 0) std::copy(fullUv, fullUv + 4, uv);
    const Disintegration* dis = d.object->get<Disintegration>();
    float dissolve = dis && dis->enabled() ? dis->amount : 0;
    quad(corners, uv, times(sr->colour, pic.tint), 0, dissolve, d.id, pic.texture, true);
}

void Frame::addTextMesh(Drawn d) {
    const TextMesh* text = d.object->get<TextMesh>();
    const MeshRenderer* renderer = d.object->get<MeshRenderer>();
    Color colour = renderer && renderer->sharedMaterial() ? renderer->sharedMaterial()->color() : inkColour;
    const Transform& t = d.object->transform();
    float unit = textMeshEm / textMeshPixels;
    const Picture* atlas = &glyphs_.atlas();
    glyphs_.layout(text->text, textMeshPixels, 0, 0, false, Glyphs::Align::Center, [&](const Glyphs::Quad& q) {
        Vec3 corners[4] = {t.transformPoint({q.x0 * unit, q.y0 * unit, 0}), t.transformPoint({q.x0 * unit, q.y1 * unit, 0}),
                           t.transformPoint({q.x1 * unit, q.y1 * unit, 0}), t.transformPoint({q.x1 * unit, q.y0 * unit, 0})};
        float uv[4] = {q.glyph->u0, q.glyph->v1, q.glyph->u1, q.glyph->v0};
        quad(corners, uv, colour, 0, 0, d.id, atlas, true);
    });
}

void Frame::addLine(Drawn d) {
    const LineRenderer* line = d.object->get<LineRenderer>();
    int count = line->positionCount();
    Color tint = line->material ? line->material->color() : Color::white();
    for (int i = 0; i + 1 < count; ++i) {
        Vec3 a = line->positions[i], b = line->positions[i + 1];
        float ta = float(i) / (count - 1), tb = float(i + 1) / (count - 1);
        Vec3 side = Vec3::cross(b - a, list_.eye - a).normalized();
        float wa = mathf::lerp(line->startWidth, line->endWidth, ta) / 2;
        float wb = mathf::lerp(line->startWidth, line->endWidth, tb) / 2;
        Vec3 corners[4] = {a - side * wa, a + side * wa, b + side * wb, b - side * wb};
        Color colour = times(Color::lerp(line->startColour, line->endColour, (ta + tb) / 2), tint);
        quad(corners, fullUv, colour, 0, 0, d.id, nullptr, true);
    }
}

// The system's particles, each born in turn after it starts playing and reborn every lifetime:
// from a random point within its radius, carried by the system's velocity and flung outward
// at its scatter speed, fading and shrinking to half as it ages. Soft round dots, lit by none,
// all of it at the object's scale (a portal grows as its clip scales it).
void Frame::addParticles(const World& world, Drawn d) {
    const ParticleSystem& system = *d.object->get<ParticleSystem>();
    if (system.count <= 0 || system.lifetime <= 0) return;
    Vec3 at = d.object->transform().position();
    float scale = d.object->transform().lossyScale().x;
    float playing = float(world.time() - system.playedAt());
    const Picture* dot = &softDot();
    additive_ = system.additive;
    for (int i = 0; i < system.count; ++i) {
        float born = system.lifetime * float(i) / float(system.count);
        if (playing < born) break;
        float age = std::fmod(playing - born, system.lifetime) / system.lifetime;
        // Each life of a particle its own random start and direction.
        float life = std::floor((playing - born) / system.lifetime);
        auto random = [&](float salt) {
            float v = std::sin(float(i) * 12.9898f + life * 78.233f + salt * 37.719f) * 43758.5453f;
            return v - std::floor(v);
        };
        Vec3 direction = Vec3{random(1) - 0.5f, random(2) - 0.5f, random(3) - 0.5f}.normalized();
        Vec3 start = direction * (system.radius * std::cbrt(random(4)));
        float seconds = age * system.lifetime;
        Vec3 p = at + (start + system.velocity * seconds + direction * (system.scatter * seconds)) * scale;
        float s = system.startSize * scale * 0.5f * (1 - age * 0.5f);
        Vec3 r = eyeRight_ * s, u = eyeUp_ * s;
        Vec3 corners[4] = {p - r - u, p - r + u, p + r + u, p + r - u};
        Color c = system.startColour;
        c.a *= 1 - age;
        quad(corners, fullUv, c, 0, 0, d.id, dot, true);
    }
    additive_ = false;
}

// A white dot whose alpha falls off smoothly from its centre to its rim.
const Picture& Frame::softDot() {
    if (softDot_.width > 0) return softDot_;
    constexpr int size = 32;
    softDot_ = Picture{size, size, std::vector<std::uint8_t>(std::size_t(size) * size * 4, 255)};
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float dx = (x + 0.5f) / size * 2 - 1, dy = (y + 0.5f) / size * 2 - 1;
            float fall = std::clamp(1 - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            softDot_.rgba[(std::size_t(y) * size + x) * 4 + 3] = std::uint8_t(255 * fall * fall * (3 - 2 * fall));
        }
    return softDot_;
}

void Frame::addBlended(const World& world, const Blended& item) {
    overScene_ = item.queue >= overlayQueue;
    switch (item.kind) {
    case MeshPartKind: addMesh(item.drawn, item.part, true); break;
    case SpriteKind: addSprite(world, item.drawn); break;
    case TextMeshKind: addTextMesh(item.drawn); break;
    case LineKind: addLine(item.drawn); break;
    case ParticleKind: addParticles(world, item.drawn); break;
    }
    overScene_ = false;
}

void Frame::buildWorld(const World& world) {
    for (const Drawn& d : meshes_) addMesh(d, -1, false);
    blended_.clear();
    auto distance = [&](const Object& o) { return Vec3::dot(o.transform().position() - list_.eye, eyeForward_); };
    for (const Drawn& d : meshes_) {
        const MeshRenderer* r = d.object->get<MeshRenderer>();
        const Mesh* mesh = d.object->get<MeshFilter>()->mesh;
        int parts = mesh && !mesh->parts.empty() ? int(mesh->parts.size()) : 1;
        for (int p = 0; p < parts; ++p) {
            const Material* m = materialAt(*r, mesh && !mesh->parts.empty() ? mesh->parts[p].material : 0);
            if (m && blends(*m))
                blended_.push_back({m->renderQueue, distance(*d.object), d, MeshPartKind, parts > 1 ? p : -1});
        }
    }
    for (const Drawn& d : sprites_) blended_.push_back({3000, distance(*d.object), d, SpriteKind, 0});
    for (const Drawn& d : textMeshes_) blended_.push_back({3000, distance(*d.object), d, TextMeshKind, 0});
    for (const Drawn& d : lines_) {
        const Material* m = d.object->get<LineRenderer>()->material;
        blended_.push_back({m ? std::max(m->renderQueue, 3000) : 3000, distance(*d.object), d, LineKind, 0});
    }
    for (const Drawn& d : particles_) blended_.push_back({3000, distance(*d.object), d, ParticleKind, 0});
    std::sort(blended_.begin(), blended_.end(), [](const Blended& a, const Blended& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        return a.distance > b.distance;
    });
    for (const Blended& item : blended_) addBlended(world, item);
}

void Frame::screenQuad(float x0, float y0, float x1, float y1, const float uv[4], Color colour,
                       const Picture* texture) {
    Vec3 corners[4] = {{x0, y0, 0}, {x0, y1, 0}, {x1, y1, 0}, {x1, y0, 0}};
    quad(corners, uv, colour, 0, 0, 0, texture, true);
}

// A frame drawn in nine parts: its edges keep their size in picture pixels, its middle
// stretches. An element smaller than the edges shrinks them alike.
void Frame::slicedQuad(const ScreenRect& r, const float uv[4], float pictureWidth, float pictureHeight,
                       const float border[4], Color colour, const Picture* texture) {
    float left = border[0], bottom = border[1], right = border[2], top = border[3];
    float shrink = std::min({1.0f, left + right > 0 ? r.width / (left + right) : 1.0f,
                             bottom + top > 0 ? r.height / (bottom + top) : 1.0f});
    const float xs[4] = {r.x, r.x + left * shrink, r.x + r.width - right * shrink, r.x + r.width};
    const float ys[4] = {r.y, r.y + bottom * shrink, r.y + r.height - top * shrink, r.y + r.height};
    const float us[4] = {uv[0], mathf::lerp(uv[0], uv[2], left / pictureWidth),
                         mathf::lerp(uv[0], uv[2], 1 - right / pictureWidth), uv[2]};
    const float vs[4] = {uv[1], mathf::lerp(uv[1], uv[3], bottom / pictureHeight),
                         mathf::lerp(uv[1], uv[3], 1 - top / pictureHeight), uv[3]};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
            const float cell[4] = {us[column], vs[row], us[column + 1], vs[row + 1]};
            screenQuad(xs[column], ys[row], xs[column + 1], ys[row + 1], cell, colour, texture);
        }
}

void Frame::screenText(const std::string& text, int size, bool breakWords, float x, float y, float w, float h,
                       int align, Color colour) {
    const Picture* atlas = &glyphs_.atlas();
    glyphs_.layout(text, size, w, h, breakWords, Glyphs::Align(align), [&](const Glyphs::Quad& q) {
        float uv[4] = {q.glyph->u0, q.glyph->v1, q.glyph->u1, q.glyph->v0};
        screenQuad(x + q.x0, y + q.y0, x + q.x1, y + q.y1, uv, colour, atlas);
    });
}

// Depth first in hierarchy order: later siblings draw over earlier ones, children over parents.
// Only the elements of one layer: those whose nearest sort order (their own or an ancestor's)
// is `layer`.
void Frame::buildUi(const World& world, const Object& o, int layer, int order) {
    if (o.destroyed() || !o.activeInHierarchy()) return;
    const UiRect* rect = o.get<UiRect>();
    if (rect && rect->sortOrder != 0) order = rect->sortOrder;
    if (rect && order == layer) {
        ScreenRect r = rect->screenRect();
        if (const UiImage* image = o.get<UiImage>(); image && image->enabled()) {
            Color tint;
            const Picture* texture = nullptr;
            float uv[4] = {0, 1, 1, 0};
            if (const Sprite* sprite = image->sprite) {
                const Loaded& pic = picture(spriteTexture(world, *sprite));
                texture = pic.texture;
                tint = pic.tint;
                const PixelRect& pr = sprite->rect;
                if (pr.width > 0 && pr.height > 0) {
                    float width = float(pic.width), height = float(pic.height);
                    uv[0] = pr.x / width;
                    uv[1] = 1 - pr.y / height;
                    uv[2] = (pr.x + pr.width) / width;
                    uv[3] = 1 - (pr.y + pr.height) / height;
                }
            }
            const Sprite* sprite = image->sprite;
            if (sprite && sprite->sliced()) {
                const Loaded& pic = picture(spriteTexture(world, *sprite));
                float w = sprite->rect.width > 0 ? sprite->rect.width : float(pic.width);
                float h = sprite->rect.height > 0 ? sprite->rect.height : float(pic.height);
                slicedQuad(r, uv, w, h, sprite->border, times(image->colour, tint), texture);
            } else {
                screenQuad(r.x, r.y, r.x + r.width, r.y + r.height, uv, times(image->colour, tint), texture);
            }
        }
        if (const UiRawImage* raw = o.get<UiRawImage>(); raw && raw->enabled()) {
            const Loaded& pic = picture(raw->texture);
            screenQuad(r.x, r.y, r.x + r.width, r.y + r.height, fullUv, times(raw->colour, pic.tint), pic.texture);
        }
        if (const VideoPlayer* video = o.get<VideoPlayer>(); video && video->enabled())
            screenQuad(r.x, r.y, r.x + r.width, r.y + r.height, fullUv, Color{0.05f, 0.05f, 0.07f, 1}, nullptr);
        if (const UiText* text = o.get<UiText>(); text && text->enabled() && !text->text.empty() && r.width > 0) {
            std::size_t hash = hashOf(text->text, r.width, r.height);
            auto it = fittedSizes_.find(text);
            if (it == fittedSizes_.end() || it->second.first != hash)
                it = fittedSizes_.insert_or_assign(text, std::make_pair(hash, glyphs_.fit(text->text, r.width, r.height)))
                         .first;
            const Glyphs::Fit& fit = it->second.second;
            screenText(text->text, fit.size, fit.breakWords, r.x, r.y, r.width, r.height, int(Glyphs::Align::Center),
                       text->colour);
        }
    }
    for (const Object* child : o.children()) buildUi(world, *child, layer, order);
}

void Frame::buildGuiLabels(const World& world) {
    for (const GuiLabel& label : world.input().guiLabels().labels()) {
        int size = label.fontSize > 0 ? label.fontSize : 14;
        float y = list_.height - label.rect.y - label.rect.height;
        // A size of its own: the label breaks words where it must.
        screenText(label.text, size, true, label.rect.x, y, label.rect.width, label.rect.height,
                   int(Glyphs::Align::Left), label.colour);
    }
}

// The key light first: the scene's strongest directional light, else one from high over the
// viewer's shoulder, so that the side in view is lit and shadows fall behind and beside the box.
// Then the scene's other lights.
void Frame::buildLights() {
    auto strength = [](const Light* l) { return l->intensity * (l->colour.r + l->colour.g + l->colour.b); };
    const Light* key = nullptr;
    for (const Light* l : lights_)
        if (l->directional && (!key || strength(l) > strength(key))) key = l;
    auto add = [&](const Light* l) {
        Vec3 p = l->directional ? l->transform().forward() : l->transform().position();
        Color c = linear(l->colour);
        list_.lights.push_back({{p.x, p.y, p.z, l->directional ? 0.f : 1.f},
                                {c.r * l->intensity, c.g * l->intensity, c.b * l->intensity, l->range}});
    };
    if (key) {
        add(key);
    } else {
        // Level with the ground: the view's forward, or its up when it looks straight down.
        Vec3 ahead = eyeForward_ - Vec3::up() * eyeForward_.y;
        if (ahead.length() < 0.1f) ahead = eyeUp_ - Vec3::up() * eyeUp_.y;
        Vec3 side = eyeRight_ - Vec3::up() * eyeRight_.y;
        Vec3 dir = (ahead.normalized() * 0.6f + side.normalized() * 0.35f + Vec3::down()).normalized();
        list_.lights.push_back({{dir.x, dir.y, dir.z, 0}, {defaultKey, defaultKey, defaultKey, 1}});
    }
    for (const Light* l : lights_)
        if (l != key && int(list_.lights.size()) < DrawList::maxLights) add(l);
}

// The key light's view of what casts shadows: a box around the casters seen along the light,
// so that the shadow map's texels go where their shadows can fall.
void Frame::buildShadow() {
    list_.shadow = false;
    if (list_.casters.empty() || list_.lights.empty() || list_.lights[0].place[3] != 0) return;
    Vec3 along = Vec3{list_.lights[0].place[0], list_.lights[0].place[1], list_.lights[0].place[2]}.normalized();
    Vec3 up = std::fabs(along.y) > 0.99f ? Vec3::forward() : Vec3::up();
    Mat4 view = Mat4::trs(Vec3::zero(), Quat::lookRotation(along, up), Vec3::one()).inverse();
    Vec3 low{1e30f, 1e30f, 1e30f}, high{-1e30f, -1e30f, -1e30f};
    for (int corner = 0; corner < 8; ++corner) {
        Vec3 c{corner & 1 ? casterHigh_.x : casterLow_.x, corner & 2 ? casterHigh_.y : casterLow_.y,
               corner & 4 ? casterHigh_.z : casterLow_.z};
        Vec3 p = view.multiplyPoint(c);
        low = Vec3::min(low, p);
        high = Vec3::max(high, p);
    }
    // A little room around, so that the filter's reach stays on the map.
    float side = std::max({high.x - low.x, high.y - low.y, 0.01f});
    Vec3 room{side * 0.02f + 0.01f, side * 0.02f + 0.01f, 0.01f};
    low = low - room;
    high = high + room;
    Mat4 box;  // [low, high] to [-1, 1] on each axis
    box.at(0, 0) = 2 / (high.x - low.x);
    box.at(1, 1) = 2 / (high.y - low.y);
    box.at(2, 2) = 2 / (high.z - low.z);
    box.at(0, 3) = -(high.x + low.x) / (high.x - low.x);
    box.at(1, 3) = -(high.y + low.y) / (high.y - low.y);
    box.at(2, 3) = -(high.z + low.z) / (high.z - low.z);
    list_.shadowViewProjection = box * view;
    list_.shadowTexel = std::max(high.x - low.x, high.y - low.y) / DrawList::shadowMapSize;
    list_.shadow = true;
}

// The sky is the picture of its material's name, stretched over the screen behind everything.
// Its top and bottom colours light the world from above and below.
void Frame::buildSky(const World& world) {
    const RenderSettings* settings = nullptr;
    for (const Component* c : world.componentsOfType<RenderSettings>())
        if (!c->object().destroyed()) {
            settings = static_cast<const RenderSettings*>(c);
            if (settings->skybox) break;
        }
    const Material* skybox = settings ? settings->skybox : nullptr;
    float ambient = settings ? settings->ambientIntensity : 1;
    list_.clear = skybox ? skybox->color() : defaultSky;
    list_.skyAmbient = ambientOf(list_.clear, skyLevel * ambient);
    list_.groundAmbient = ambientOf(list_.clear, groundLevel * ambient);
    if (!skybox) return;
    if (skybox != skyMaterial_) {
        skyMaterial_ = skybox;
        skyTexture_ = textureNamed(world, skybox->name);
        const Loaded& pic = picture(skyTexture_);
        skyTop_ = skyBottom_ = pic.tint;
        if (pic.texture) {
            skyTop_ = rowColour(pic.pixels, 0);
            skyBottom_ = rowColour(pic.pixels, pic.pixels.height - 1);
        }
    }
    list_.skyAmbient = ambientOf(skyTop_, skyLevel * ambient);
    list_.groundAmbient = ambientOf(skyBottom_, groundLevel * ambient);
    const Loaded& pic = picture(skyTexture_);
    // Opaque: blending the whole screen over the clear colour would cost every sample a read.
    float w = float(list_.width), h = float(list_.height);
    Vec3 corners[4] = {{0, 0, 0}, {0, h, 0}, {w, h, 0}, {w, 0, 0}};
    quad(corners, fullUv, pic.tint, 0, 0, 0, pic.texture, false);
}

void Frame::start(const World& world, bool objectIds) {
    list_.width = world.config().screenWidth;
    list_.height = world.config().screenHeight;
    list_.objectIds = objectIds;
    list_.clear = Color{0, 0, 0, 0};
    list_.vertices.clear();
    list_.indices.clear();
    list_.batches.clear();
    list_.lights.clear();
    list_.casters.clear();
    list_.shadow = false;
    casterLow_ = Vec3{1e30f, 1e30f, 1e30f};
    casterHigh_ = Vec3{-1e30f, -1e30f, -1e30f};
    list_.hasView = false;
    passFirstBatch_ = 0;
    gather(world);
}

const DrawList& Frame::build(const World& world) {
    start(world, false);
    buildSky(world);
    list_.skyBatches = int(list_.batches.size());
    passFirstBatch_ = list_.skyBatches;
    if (const Camera* camera = viewingCamera()) {
        setView(*camera);
        buildWorld(world);
        buildLights();
        buildShadow();
    }
    list_.worldBatches = int(list_.batches.size());
    passFirstBatch_ = list_.worldBatches;
    // The screen UI layer by layer, lowest first (see UiRect::sortOrder).
    uiLayers_.assign(1, 0);
    for (const Component* c : world.componentsOfType<UiRect>()) {
        int order = static_cast<const UiRect*>(c)->sortOrder;
        if (!c->object().destroyed() && std::find(uiLayers_.begin(), uiLayers_.end(), order) == uiLayers_.end())
            uiLayers_.push_back(order);
    }
    std::sort(uiLayers_.begin(), uiLayers_.end());
    for (int layer : uiLayers_)
        for (const Object* o : world.objects())
            if (!o->parent()) buildUi(world, *o, layer, 0);
    buildGuiLabels(world);
    glyphs_.takeChangedRows(list_.atlasChangedFrom, list_.atlasChangedTo);
    return list_;
}

const DrawList& Frame::buildObjectIds(const World& world) {
    start(world, true);
    list_.skyBatches = 0;
    if (const Camera* camera = viewingCamera()) {
        setView(*camera);
        buildWorld(world);
    }
    list_.worldBatches = int(list_.batches.size());
    glyphs_.takeChangedRows(list_.atlasChangedFrom, list_.atlasChangedTo);
    return list_;
}
