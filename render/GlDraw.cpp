#include "render/GlDraw.h"

#include "render/DrawList.h"
#include "render/Gl.h"
#include "render/Letterbox.h"
#include "render/Pictures.h"
#include "render/ShaderProgram.h"

namespace {
constexpr float ambient = 0.42f;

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
    : pictures_(std::make_unique<Pictures>()), shader_(std::make_unique<ShaderProgram>(vertexSource, fragmentSource)) {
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
    glBindVertexArray(0);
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

void GlDraw::setUniforms(const DrawList& list, bool ids) {
    shader_->use();
    glUniform1i(shader_->uniform("uTexture"), 0);
    glUniform1i(shader_->uniform("uIds"), ids ? 1 : 0);
    glUniform3f(shader_->uniform("uEye"), list.eye.x, list.eye.y, list.eye.z);
    glUniform1f(shader_->uniform("uAmbient"), ambient);
    float place[DrawList::maxLights * 4] = {}, colour[DrawList::maxLights * 4] = {};
    for (std::size_t i = 0; i < list.lights.size(); ++i)
        for (int k = 0; k < 4; ++k) {
            place[i * 4 + k] = list.lights[i].place[k];
            colour[i * 4 + k] = list.lights[i].colour[k];
        }
    glUniform1i(shader_->uniform("uLightCount"), int(list.lights.size()));
    glUniform4fv(shader_->uniform("uLightPlace"), DrawList::maxLights, place);
    glUniform4fv(shader_->uniform("uLightColour"), DrawList::maxLights, colour);
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_CULL_FACE);
}

void GlDraw::drawBatches(const DrawList& list, int from, int to, bool ids) {
    for (int i = from; i < to; ++i) {
        const DrawList::Batch& b = list.batches[i];
        bool blend = b.blend && !ids;
        if (blend) glEnable(GL_BLEND);
        else glDisable(GL_BLEND);
        glDepthMask(blend ? GL_FALSE : GL_TRUE);
        // The frame stays opaque under translucent UI (its alpha would show through a window and
        // wash out a shot); light adds to what is behind it.
        if (b.additive) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        else glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthFunc(b.overScene ? GL_ALWAYS : GL_LEQUAL);
        glBindTexture(GL_TEXTURE_2D, pictures_->textureOf(b.texture));
        glDrawArrays(GL_TRIANGLES, b.first, b.count);
    }
}

void GlDraw::draw(const DrawList& list, int frameWidth, int frameHeight) {
    // The screen whole in the frame, black bars around it where the shapes differ.
    Letterbox box = Letterbox::fit(list.width, list.height, frameWidth, frameHeight);
    if (!box.fills(frameWidth, frameHeight)) {
        glViewport(0, 0, frameWidth, frameHeight);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glViewport(box.x, box.y, box.width, box.height);
    glEnable(GL_SCISSOR_TEST);
    glScissor(box.x, box.y, box.width, box.height);
    glClearColor(list.clear.r, list.clear.g, list.clear.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!list.vertices.empty()) {
        upload(list);
        setUniforms(list, false);
        int viewProjection = shader_->uniform("uViewProjection");
        Mat4 screen = ortho(float(list.width), float(list.height));
        // The sky and the screen UI flat over the screen; the world between, in depth.
        glUniformMatrix4fv(viewProjection, 1, GL_FALSE, screen.m);
        glDisable(GL_DEPTH_TEST);
        drawBatches(list, 0, list.skyBatches, false);
        if (list.hasView) {
            glUniformMatrix4fv(viewProjection, 1, GL_FALSE, list.viewProjection.m);
            glEnable(GL_DEPTH_TEST);
            drawBatches(list, list.skyBatches, list.worldBatches, false);
            glUniformMatrix4fv(viewProjection, 1, GL_FALSE, screen.m);
            glDisable(GL_DEPTH_TEST);
        }
        drawBatches(list, list.worldBatches, int(list.batches.size()), false);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        glBindVertexArray(0);
    }
    glDisable(GL_SCISSOR_TEST);
}

void GlDraw::drawObjectIds(const DrawList& list) {
    glViewport(0, 0, list.width, list.height);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!list.hasView || list.vertices.empty()) return;
    upload(list);
    setUniforms(list, true);
    glUniformMatrix4fv(shader_->uniform("uViewProjection"), 1, GL_FALSE, list.viewProjection.m);
    glEnable(GL_DEPTH_TEST);
    drawBatches(list, 0, list.worldBatches, true);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}
