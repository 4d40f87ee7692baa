#include "render/GlDraw.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "render/DrawList.h"
#include "render/Gl.h"
#include "render/Letterbox.h"
#include "render/Pictures.h"
#include "render/ShaderProgram.h"
#include "render/ShadowMap.h"

namespace {
constexpr int wantedSamples = 4;  // for smooth edges on the world

// What every vertex shader has. Colour, shading and surface are one value a part, so they
// are passed on as they are, not interpolated.
const char* vertexStart = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColour;
layout(location = 4) in vec3 aParams;
layout(location = 5) in vec2 aSurface;
uniform mat4 uViewProjection;
out vec3 vPosition;
out vec3 vNormal;
out vec2 vUv;
flat out vec4 vColour;
flat out vec3 vParams;
flat out vec2 vSurface;
void pass() {
    vPosition = aPosition;
    vNormal = aNormal;
    vUv = aUv;
    vColour = aColour;
    vParams = aParams;
    vSurface = aSurface;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";
const char* plainVertexMain = R"(
void main() {
    pass();
}
)";
// Lit surfaces also find themselves on the key light's shadow map, a little off the surface
// towards the light so that the surface does not shadow itself.
const char* litVertexMain = R"(
uniform mat4 uShadowViewProjection;
uniform float uShadowOffset;  // how far off the surface the map is looked up, in the world
out vec3 vShadow;
void main() {
    pass();
    vShadow = (uShadowViewProjection * vec4(aPosition + aNormal * uShadowOffset, 1.0)).xyz * 0.5 + 0.5;
}
)";

// What every fragment shader starts with. Params: x the shading (0 flat, 1 lit, 2 lit and
// glowing), y the dissolve amount, z the object id; surface: smoothness, metallic.
const char* fragmentStart = R"(
in vec3 vPosition;
in vec3 vNormal;
in vec2 vUv;
flat in vec4 vColour;
flat in vec3 vParams;
flat in vec2 vSurface;
uniform sampler2D uTexture;
out vec4 fragColour;

// The colour sampled, or nothing where the dissolve has eaten it away.
vec4 sampled() {
    vec4 c = vColour * texture(uTexture, vUv);
    if (vParams.y > 0.0) {
        float n = fract(sin(dot(floor(vUv * 40.0), vec2(12.9898, 78.233))) * 43758.5453);
        if (n < vParams.y) discard;
    }
    return c;
}
)";

// Pictures, text and the sky keep their colour as it is, so they read as painted.
const char* flatMain = R"(
void main() {
    fragColour = sampled();
}
)";

// Each pixel the id of its object.
const char* idsMain = R"(
void main() {
    vec4 c = sampled();
    if (c.a < 0.1) discard;
    int id = int(vParams.z + 0.5);
    fragColour = vec4(float(id % 256), float((id / 256) % 256), float((id / 65536) % 256), 255.0) / 255.0;
}
)";

// Depth alone, for the shadow map.
const char* depthVertexSource = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uViewProjection;
void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";
const char* depthFragmentSource = R"(
void main() {
}
)";

// Lit surfaces are shaded in linear light, a diffuse part and a microfacet highlight from the
// key light, the other lights and the sky all around, then given a soft shoulder and sRGB.
// Software GL runs every branch for a block of pixels, so the costly shadow lookup stands
// once, outside the loop over lights.
const char* litMain = R"(
in vec3 vShadow;
uniform sampler2D uGlow;
uniform vec3 uEye;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform int uLightCount;
uniform vec4 uLightPlace[8];  // the key light first, a direction
uniform vec4 uLightColour[8];
uniform int uShadowed;  // the key light casts a shadow
uniform highp sampler2DShadow uShadowMap;

const float pi = 3.14159265;

// How much of the key light reaches here: one lookup, which compares the four texels about the
// point and blends them, so the shadow's edge is soft. More lookups cost software GL dearly.
float keyLightShare() {
    vec3 s = vShadow;
    if (uShadowed == 0 || s.x <= 0.0 || s.x >= 1.0 || s.y <= 0.0 || s.y >= 1.0) return 1.0;
    return texture(uShadowMap, vec3(s.xy, min(s.z, 1.0)));
}

// sRGB's curves in closed forms close to them (within half a step of 255), cheaper than pow.
vec3 toLinear(vec3 c) {
    return c * (c * (c * 0.305306011 + 0.682171111) + 0.012522878);
}
vec3 toSrgb(vec3 c) {
    vec3 s1 = sqrt(c);
    vec3 s2 = sqrt(s1);
    vec3 s3 = sqrt(s2);
    return max(0.662002687 * s1 + 0.684122060 * s2 - 0.323583601 * s3 - 0.0225411470 * c, 0.0);
}
// Straight up to the knee, then easing towards white, so that bright light keeps its hue.
vec3 shoulder(vec3 c) {
    const float knee = 0.6;
    return mix(c, knee + (1.0 - knee) * (1.0 - exp(-(c - knee) / (1.0 - knee))), step(knee, c));
}
float fifth(float x) {
    float x2 = x * x;
    return x2 * x2 * x;
}

// What a light of that colour from direction l (unit) sends towards the eye.
vec3 reflected(vec3 l, vec3 colour, vec3 n, vec3 v, vec3 diffuse, vec3 f0, float a2, float nv) {
    float nl = max(dot(n, l), 0.0);
    vec3 h = normalize(l + v);
    float nh = max(dot(n, h), 0.0);
    float lh = max(dot(l, h), 0.0);
    float d = nh * nh * (a2 - 1.0) + 1.0;
    float spread = a2 / (pi * d * d);
    float seen = 0.5 / (nl * sqrt(nv * nv * (1.0 - a2) + a2) + nv * sqrt(nl * nl * (1.0 - a2) + a2) + 1e-5);
    vec3 fresnel = f0 + (1.0 - f0) * fifth(1.0 - lh);
    return colour * nl * (diffuse + fresnel * (spread * seen * pi));
}

void main() {
    vec4 c = sampled();
    vec3 n = normalize(vNormal);
    vec3 v = normalize(uEye - vPosition);
    if (dot(n, v) < 0.0) n = -n;
    vec3 albedo = toLinear(c.rgb);
    float metallic = vSurface.y;
    float rough = 1.0 - vSurface.x;
    float a = max(rough * rough, 0.002);
    float a2 = a * a;
    vec3 f0 = mix(vec3(0.04), albedo, metallic);
    vec3 diffuse = albedo * (1.0 - metallic);
    float nv = max(dot(n, v), 1e-4);
    // The sky all around: what the surface faces, and what it mirrors.
    vec3 light = diffuse * mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
    vec3 mirrored = mix(uGroundAmbient, uSkyAmbient, reflect(-v, n).y * 0.5 + 0.5);
    vec3 sheen = f0 + (max(vec3(1.0 - rough), f0) - f0) * fifth(1.0 - nv);
    light += mirrored * sheen / (a2 + 1.0);
    light += keyLightShare() * reflected(-uLightPlace[0].xyz, uLightColour[0].rgb, n, v, diffuse, f0, a2, nv);
    for (int i = 1; i < uLightCount; ++i) {
        vec3 l = -uLightPlace[i].xyz;
        float reach = 1.0;
        if (uLightPlace[i].w != 0.0) {
            l = uLightPlace[i].xyz - vPosition;
            reach = clamp(1.0 - length(l) / max(uLightColour[i].w, 0.001), 0.0, 1.0);
            reach *= reach;
        }
        light += reach * reflected(normalize(l), uLightColour[i].rgb, n, v, diffuse, f0, a2, nv);
    }
    if (vParams.x > 1.5) light += toLinear(vColour.rgb * texture(uGlow, vUv).rgb);
    fragColour = vec4(toSrgb(shoulder(light)), c.a);
}
)";

std::unique_ptr<ShaderProgram> program(const char* vertexMain, const char* main) {
    std::string fragment = std::string(fragmentStart) + main;
    std::string vertex = std::string(vertexStart) + vertexMain;
    return std::make_unique<ShaderProgram>(vertex.c_str(), fragment.c_str());
}

Mat4 ortho(float width, float height) {
    Mat4 m;
    m.at(0, 0) = 2 / width;
    m.at(1, 1) = 2 / height;
    m.at(2, 2) = -1;
    m.at(0, 3) = -1;
    m.at(1, 3) = -1;
    return m;
}
}  // namespace

GlDraw::GlDraw()
    : pictures_(std::make_unique<Pictures>()),
      flat_(program(plainVertexMain, flatMain)),
      lit_(program(litVertexMain, litMain)),
      ids_(program(plainVertexMain, idsMain)),
      depth_(std::make_unique<ShaderProgram>(depthVertexSource, depthFragmentSource)),
      shadow_(std::make_unique<ShadowMap>(DrawList::shadowMapSize)) {
    using Vertex = DrawList::Vertex;
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ebo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
    auto attribute = [](int index, int size, std::size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offset));
    };
    attribute(0, 3, offsetof(Vertex, x));
    attribute(1, 3, offsetof(Vertex, nx));
    attribute(2, 2, offsetof(Vertex, u));
    attribute(3, 4, offsetof(Vertex, r));
    attribute(4, 3, offsetof(Vertex, lit));
    attribute(5, 2, offsetof(Vertex, smoothness));
    glBindVertexArray(0);
    int most = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    samples_ = std::max(1, std::min(wantedSamples, most));
    for (const ShaderProgram* p : {flat_.get(), lit_.get(), ids_.get()}) {
        p->use();
        glUniform1i(p->uniform("uTexture"), 0);
    }
    lit_->use();
    glUniform1i(lit_->uniform("uGlow"), 1);
    glUniform1i(lit_->uniform("uShadowMap"), 2);
}

GlDraw::~GlDraw() {
    glDeleteBuffers(1, &ebo_);
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void GlDraw::upload(const DrawList& list) {
    if (list.atlas) pictures_->refreshRows(*list.atlas, list.atlasChangedFrom, list.atlasChangedTo);
    glBindVertexArray(vao_);
    fill(GL_ARRAY_BUFFER, vbo_, vboCapacity_, list.vertices.data(), list.vertices.size() * sizeof(DrawList::Vertex));
    fill(GL_ELEMENT_ARRAY_BUFFER, ebo_, eboCapacity_, list.indices.data(), list.indices.size() * sizeof(std::uint32_t));
}

// A buffer kept from frame to frame, made larger only when the data outgrows it.
void GlDraw::fill(unsigned kind, unsigned buffer, std::size_t& capacity, const void* data, std::size_t bytes) {
    glBindBuffer(kind, buffer);
    if (bytes > capacity) {
        capacity = bytes * 2;
        glBufferData(kind, capacity, nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(kind, 0, bytes, data);
}

// Triangles by indices [first, first + count) of the list's.
void GlDraw::drawTriangles(int first, int count) {
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<void*>(std::size_t(first) * sizeof(std::uint32_t)));
}

void GlDraw::setLights(const DrawList& list) {
    const ShaderProgram& p = *lit_;
    p.use();
    glUniform3f(p.uniform("uEye"), list.eye.x, list.eye.y, list.eye.z);
    glUniform3f(p.uniform("uSkyAmbient"), list.skyAmbient.r, list.skyAmbient.g, list.skyAmbient.b);
    glUniform3f(p.uniform("uGroundAmbient"), list.groundAmbient.r, list.groundAmbient.g, list.groundAmbient.b);
    float place[DrawList::maxLights * 4] = {}, colour[DrawList::maxLights * 4] = {};
    for (std::size_t i = 0; i < list.lights.size(); ++i)
        for (int k = 0; k < 4; ++k) {
            place[i * 4 + k] = list.lights[i].place[k];
            colour[i * 4 + k] = list.lights[i].colour[k];
        }
    glUniform1i(p.uniform("uLightCount"), int(list.lights.size()));
    glUniform4fv(p.uniform("uLightPlace"), DrawList::maxLights, place);
    glUniform4fv(p.uniform("uLightColour"), DrawList::maxLights, colour);
    glUniform1i(p.uniform("uShadowed"), list.shadow ? 1 : 0);
    glUniformMatrix4fv(p.uniform("uShadowViewProjection"), 1, GL_FALSE, list.shadowViewProjection.m);
    glUniform1f(p.uniform("uShadowOffset"), 1.5f * list.shadowTexel);
}

// Whether the shadow map already holds these casters as the key light sees them: nothing has
// moved since it was drawn. Keeps them for the next frame. A list with a shadow has casters,
// so the first one never matches the none kept.
bool GlDraw::shadowStands(const DrawList& list) {
    bool same = std::equal(list.shadowViewProjection.m, list.shadowViewProjection.m + 16, shadowView_.m);
    shadowView_ = list.shadowViewProjection;
    std::size_t k = 0;
    auto keep = [&](float c) {
        if (k == shadowCasters_.size()) shadowCasters_.push_back(c), same = false;
        else if (shadowCasters_[k] != c) shadowCasters_[k] = c, same = false;
        ++k;
    };
    for (const DrawList::Range& r : list.casters)
        for (int i = r.first; i < r.first + r.count; ++i) {
            const DrawList::Vertex& p = list.vertices[list.indices[i]];
            keep(p.x), keep(p.y), keep(p.z);
        }
    if (k != shadowCasters_.size()) shadowCasters_.resize(k), same = false;
    return same;
}

// The casters' depth as the key light sees them, drawn again whenever a part has moved.
void GlDraw::drawShadow(const DrawList& list) {
    shadow_->begin();
    depth_->use();
    current_ = depth_.get();
    glUniformMatrix4fv(depth_->uniform("uViewProjection"), 1, GL_FALSE, list.shadowViewProjection.m);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Pushed back a little, with the lookup's lift, against stripes of self-shadow.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2, 4);
    for (const DrawList::Range& r : list.casters) drawTriangles(r.first, r.count);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_DEPTH_TEST);
}

void GlDraw::setView(const Mat4& viewProjection) {
    for (const ShaderProgram* p : {flat_.get(), lit_.get(), ids_.get()}) {
        p->use();
        glUniformMatrix4fv(p->uniform("uViewProjection"), 1, GL_FALSE, viewProjection.m);
    }
    current_ = nullptr;
}

void GlDraw::drawBatches(const DrawList& list, int from, int to, bool ids) {
    for (int i = from; i < to; ++i) {
        const DrawList::Batch& b = list.batches[i];
        // Software GL pays for a shader's every line on every pixel: flat things get a short one.
        const ShaderProgram* p = ids ? ids_.get() : b.lit ? lit_.get() : flat_.get();
        if (p != current_) {
            p->use();
            current_ = p;
        }
        bool blend = b.blend && !ids;
        if (blend) glEnable(GL_BLEND);
        else glDisable(GL_BLEND);
        glDepthMask(blend ? GL_FALSE : GL_TRUE);
        // The frame stays opaque under translucent UI (its alpha would show through a window and
        // wash out a shot); light adds to what is behind it.
        if (b.additive) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        else glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthFunc(b.overScene ? GL_ALWAYS : GL_LEQUAL);
        // Through the view the world's outward sides wind clockwise on the screen.
        if (b.faces == DrawList::BothSides) {
            glDisable(GL_CULL_FACE);
        } else {
            glEnable(GL_CULL_FACE);
            glFrontFace(b.faces == DrawList::Outward ? GL_CW : GL_CCW);
        }
        if (b.lit) {
            glActiveTexture(GL_TEXTURE1);
            glBindTexture(GL_TEXTURE_2D, pictures_->textureOf(b.glow));
            glActiveTexture(GL_TEXTURE0);
        }
        glBindTexture(GL_TEXTURE_2D, pictures_->textureOf(b.texture));
        drawTriangles(b.first, b.count);
    }
}

void GlDraw::draw(const DrawList& list, int frameWidth, int frameHeight) {
    int target = 0;  // the front-end's frame: the window's, or a shot's
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    // The screen whole in the frame, black bars around it where the shapes differ.
    Letterbox box = Letterbox::fit(list.width, list.height, frameWidth, frameHeight);
    bool any = !list.vertices.empty();
    Mat4 screen = ortho(float(list.width), float(list.height));
    if (any) {
        upload(list);
        setLights(list);
        glDisable(GL_CULL_FACE);
        if (list.shadow && !shadowStands(list)) drawShadow(list);
        glActiveTexture(GL_TEXTURE2);
        glBindTexture(GL_TEXTURE_2D, shadow_->texture());
        glActiveTexture(GL_TEXTURE0);
    }

    // The sky and the world multisampled, for smooth edges, at the frame's size: a resolve
    // copies between rectangles of one place and size. Where GL cannot make the buffers (a
    // frame too large), straight into the frame.
    bool smooth = scene_.bind(frameWidth, frameHeight, samples_).empty() &&
                  (resolvesStraight(target) || resolved_.bind(frameWidth, frameHeight, 1).empty());
    glBindFramebuffer(GL_FRAMEBUFFER, smooth ? scene_.id() : unsigned(target));
    if (!smooth || !box.fills(frameWidth, frameHeight)) {
        glViewport(0, 0, frameWidth, frameHeight);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glViewport(box.x, box.y, box.width, box.height);
    glEnable(GL_SCISSOR_TEST);
    glScissor(box.x, box.y, box.width, box.height);
    glClearColor(list.clear.r, list.clear.g, list.clear.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (any) {
        setView(screen);
        glDisable(GL_DEPTH_TEST);
        drawBatches(list, 0, list.skyBatches, false);
        if (list.hasView) {
            setView(list.viewProjection);
            glEnable(GL_DEPTH_TEST);
            drawBatches(list, list.skyBatches, list.worldBatches, false);
            glDisable(GL_DEPTH_TEST);
        }
    }
    glDisable(GL_SCISSOR_TEST);

    if (smooth) {
        glBindFramebuffer(GL_FRAMEBUFFER, target);
        if (!box.fills(frameWidth, frameHeight)) {
            glViewport(0, 0, frameWidth, frameHeight);
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        glBindFramebuffer(GL_READ_FRAMEBUFFER, scene_.id());
        if (!resolvesStraight(target)) {
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_.id());
            blit(box);
            glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved_.id());
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
        }
        blit(box);
        glBindFramebuffer(GL_FRAMEBUFFER, target);
    }

    // The screen UI over it, flat.
    if (any && list.worldBatches < int(list.batches.size())) {
        glViewport(box.x, box.y, box.width, box.height);
        glEnable(GL_SCISSOR_TEST);
        glScissor(box.x, box.y, box.width, box.height);
        setView(screen);
        drawBatches(list, list.worldBatches, int(list.batches.size()), false);
        glDisable(GL_SCISSOR_TEST);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
}

// Whether the multisampled world resolves straight into the frame: GL ES and WebGL resolve only
// between buffers of one format, and a window's or a canvas's may differ from the world's.
// Then it goes through a plain buffer of the world's format. Asked once for each frame buffer.
bool GlDraw::resolvesStraight(int target) {
    if (target == straightAsked_) return straight_;
    // Errors left from before, a few at most: a lost context may keep answering with one.
    for (int i = 0; i < 8 && glGetError() != GL_NO_ERROR; ++i) {
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, scene_.id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    glBlitFramebuffer(0, 0, 1, 1, 0, 0, 1, 1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    straight_ = glGetError() == GL_NO_ERROR;
    straightAsked_ = target;
    return straight_;
}

// From the bound read framebuffer into the bound draw framebuffer, the box's pixels as they are.
void GlDraw::blit(const Letterbox& box) {
    int x1 = box.x + box.width, y1 = box.y + box.height;
    glBlitFramebuffer(box.x, box.y, x1, y1, box.x, box.y, x1, y1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void GlDraw::drawObjectIds(const DrawList& list) {
    glViewport(0, 0, list.width, list.height);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!list.hasView || list.vertices.empty()) return;
    upload(list);
    glActiveTexture(GL_TEXTURE0);
    glDepthFunc(GL_LEQUAL);
    setView(list.viewProjection);
    glEnable(GL_DEPTH_TEST);
    drawBatches(list, 0, list.worldBatches, true);
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
}
