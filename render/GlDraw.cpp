#include "render/GlDraw.h"

#include <algorithm>
#include <string>

#include "render/DrawList.h"
#include "render/Gl.h"
#include "render/Letterbox.h"
#include "render/Pictures.h"
#include "render/ShaderProgram.h"
#include "render/ShadowMap.h"

namespace {
constexpr int wantedSamples = 4;  // for smooth edges on the world

const char* vertexSource = R"(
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
out vec4 vColour;
out vec3 vParams;
out vec2 vSurface;
void main() {
    vPosition = aPosition;
    vNormal = aNormal;
    vUv = aUv;
    vColour = aColour;
    vParams = aParams;
    vSurface = aSurface;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// What every fragment shader starts with. Params: x the shading (0 flat, 1 lit, 2 lit and
// glowing), y the dissolve amount, z the object id; surface: smoothness, metallic.
const char* fragmentStart = R"(
in vec3 vPosition;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColour;
in vec3 vParams;
in vec2 vSurface;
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

// Lit surfaces are shaded in linear light, a diffuse part and a microfacet highlight from each
// light and from the sky all around, then given a soft shoulder and sRGB.
const char* litMain = R"(
uniform sampler2D uGlow;
uniform vec3 uEye;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform int uLightCount;
uniform vec4 uLightPlace[8];
uniform vec4 uLightColour[8];
uniform int uShadowed;  // the first light, the key light, casts a shadow
uniform highp sampler2DShadow uShadowMap;
uniform mat4 uShadowViewProjection;
uniform float uShadowStep;    // one texel of the map, in its coordinates
uniform float uShadowOffset;  // how far off the surface the map is looked up, in the world

const float pi = 3.14159265;

// How much of the key light reaches here: four filtered lookups about the point, a little off
// the surface towards the light so that the surface does not shadow itself.
float keyLightShare(vec3 n) {
    vec3 s = (uShadowViewProjection * vec4(vPosition + n * uShadowOffset, 1.0)).xyz * 0.5 + 0.5;
    if (s.x <= 0.0 || s.x >= 1.0 || s.y <= 0.0 || s.y >= 1.0) return 1.0;
    s.z = min(s.z, 1.0);
    float d = uShadowStep;
    return 0.25 * (texture(uShadowMap, s + vec3(-1.5 * d, -0.5 * d, 0.0)) +
                   texture(uShadowMap, s + vec3(0.5 * d, -1.5 * d, 0.0)) +
                   texture(uShadowMap, s + vec3(1.5 * d, 0.5 * d, 0.0)) +
                   texture(uShadowMap, s + vec3(-0.5 * d, 1.5 * d, 0.0)));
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
    for (int i = 0; i < uLightCount; ++i) {
        vec3 l;
        float reach = 1.0;
        if (uLightPlace[i].w == 0.0) {
            l = -uLightPlace[i].xyz;
        } else {
            l = uLightPlace[i].xyz - vPosition;
            float d = length(l) / max(uLightColour[i].w, 0.001);
            reach = clamp(1.0 - d, 0.0, 1.0);
            reach *= reach;
        }
        l = normalize(l);
        float nl = dot(n, l);
        if (i == 0 && uShadowed == 1 && nl > 0.0) reach *= keyLightShare(n);
        if (nl <= 0.0 || reach <= 0.0) continue;
        vec3 h = normalize(l + v);
        float nh = max(dot(n, h), 0.0);
        float lh = max(dot(l, h), 0.0);
        float d = nh * nh * (a2 - 1.0) + 1.0;
        float spread = a2 / (pi * d * d);
        float seen = 0.5 / (nl * sqrt(nv * nv * (1.0 - a2) + a2) + nv * sqrt(nl * nl * (1.0 - a2) + a2) + 1e-5);
        vec3 fresnel = f0 + (1.0 - f0) * fifth(1.0 - lh);
        light += uLightColour[i].rgb * (reach * nl) * (diffuse + fresnel * (spread * seen * pi));
    }
    if (vParams.x > 1.5) light += toLinear(vColour.rgb * texture(uGlow, vUv).rgb);
    fragColour = vec4(toSrgb(shoulder(light)), c.a);
}
)";

std::unique_ptr<ShaderProgram> program(const char* main) {
    std::string fragment = std::string(fragmentStart) + main;
    return std::make_unique<ShaderProgram>(vertexSource, fragment.c_str());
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
      flat_(program(flatMain)),
      lit_(program(litMain)),
      ids_(program(idsMain)),
      depth_(std::make_unique<ShaderProgram>(depthVertexSource, depthFragmentSource)),
      shadow_(std::make_unique<ShadowMap>(DrawList::shadowMapSize)) {
    using Vertex = DrawList::Vertex;
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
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
    glUniform1f(lit_->uniform("uShadowStep"), 1.0f / float(shadow_->size()));
}

GlDraw::~GlDraw() {
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void GlDraw::upload(const DrawList& list) {
    if (list.atlas) pictures_->refreshRows(*list.atlas, list.atlasChangedFrom, list.atlasChangedTo);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    std::size_t bytes = list.vertices.size() * sizeof(DrawList::Vertex);
    if (bytes > vboCapacity_) {
        vboCapacity_ = bytes * 2;
        glBufferData(GL_ARRAY_BUFFER, vboCapacity_, nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, list.vertices.data());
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

// The casters' depth as the key light sees them, drawn anew each frame as parts move.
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
    for (const DrawList::Range& r : list.casters) glDrawArrays(GL_TRIANGLES, r.first, r.count);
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
        if (b.lit) {
            glActiveTexture(GL_TEXTURE1);
            glBindTexture(GL_TEXTURE_2D, pictures_->textureOf(b.glow));
            glActiveTexture(GL_TEXTURE0);
        }
        glBindTexture(GL_TEXTURE_2D, pictures_->textureOf(b.texture));
        glDrawArrays(GL_TRIANGLES, b.first, b.count);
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
        if (list.shadow) drawShadow(list);
        glActiveTexture(GL_TEXTURE2);
        glBindTexture(GL_TEXTURE_2D, shadow_->texture());
        glActiveTexture(GL_TEXTURE0);
        glDisable(GL_CULL_FACE);
    }

    // The sky and the world multisampled, for smooth edges, at the frame's size: a resolve
    // copies between rectangles of one place and size. Where GL cannot make the buffers (a
    // frame too large), straight into the frame.
    bool smooth = resolved_.bind(frameWidth, frameHeight, 1).empty() &&
                  scene_.bind(frameWidth, frameHeight, samples_).empty();
    if (!smooth) glBindFramebuffer(GL_FRAMEBUFFER, target);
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

    // Resolved into a plain buffer of the same format, then copied into the frame, whose format
    // may differ (a window's, a browser's canvas).
    if (smooth) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, scene_.id());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_.id());
        blit(box);
        glBindFramebuffer(GL_FRAMEBUFFER, target);
        if (!box.fills(frameWidth, frameHeight)) {
            glViewport(0, 0, frameWidth, frameHeight);
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved_.id());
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
    glBindVertexArray(0);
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
    glDisable(GL_CULL_FACE);
    glDepthFunc(GL_LEQUAL);
    setView(list.viewProjection);
    glEnable(GL_DEPTH_TEST);
    drawBatches(list, 0, list.worldBatches, true);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}
