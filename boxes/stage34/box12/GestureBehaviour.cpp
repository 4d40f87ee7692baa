/*
 * Collects pointer positions into a stroke, draws them as a line and has the stroke recognised on
 * release. While the pointer is held, update passes each position through the chosen limit to
 * RegisterPoint, which extends both the point list and the trail. On release recognizeStroke sends
 * a known letter to Level_sb2, passes every result to the subscribers and clears the stroke. The
 * subscriber list is static, so it is shared by all instances and outlives each of them.
 */
#include "boxes/stage34/box12/GestureBehaviour.h"

#include <algorithm>

#include "boxes/stage34/box12/Level_sb2.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/LineRenderer.h"
#include "engine/Material.h"
#include "engine/Object.h"
#include "engine/World.h"

namespace {

struct LetterRow {
    const char* templateName;
    const char* letter;
    const char* logLine;
};

const LetterRow letters[] = {
    {"l", "L", "L recognized"},
    {"o", "O", "O recognized"},
    {"c", "C", "C recognized"},
    {"k", "K", "K recognized"},
};

}  // namespace

// Ids start at 1 and are not reused after an unsubscribe. The handler must not be empty, because
// recognizeStroke calls it without a test.
int GestureBehaviour::subscribeOnRecognition(RecognitionHandler handler) {
    onRecognition_[++nextSubscription_] = std::move(handler);
    return nextSubscription_;
}

void GestureBehaviour::unsubscribeOnRecognition(int id) { onRecognition_.erase(id); }

void GestureBehaviour::awake() {
    auto* line = object().add<LineRenderer>();
    // The trail starts without vertices; RegisterPoint adds one for each accepted point.
    line->setPositionCount(0);
    line->material = lineMaterial;
    line->startColour = startColor;
    line->endColour = endColor;
    line->startWidth = startThickness;
    line->endWidth = endThickness;
    gestureRenderer = line;
}

void GestureBehaviour::start() {
    const WorldConfig& config = world().config();
    // A failed load is only logged: the component stays enabled and goes on collecting strokes.
    if (!recognizer_.loadLibrary(libraryToLoad, config.dataDir + "/resources", config.saveDir, forceCopy) ||
        !recognizer_.error().empty())
        world().log().write(recognizer_.error());
    // ClampPoints reads the rectangle once, here, while IgnorePoints asks the bounds object again
    // for each position. Bounds that move later therefore affect only IgnorePoints.
    if (gestureLimitType == GestureLimitType::ClampPoints && gestureLimitRectBounds)
        if (auto* bounds = gestureLimitRectBounds->get<UiRect>()) gestureLimitRect = bounds->screenRect();
}

void GestureBehaviour::update() {
    if (!isEnabled) return;
    Input& input = world().input();
    // A touch takes precedence over the mouse. With neither, pointer_ keeps its last position.
    const bool touching = input.touchSupported() && input.touchCount() > 0;
    if (touching) pointer_ = input.touch(0).position;
    else if (input.mouseButton(0)) pointer_ = input.mousePosition();

    const bool fingerHeld = touching && input.touch(0).phase != TouchPhase::Ended;
    const bool fingerLifted = touching && input.touch(0).phase == TouchPhase::Ended;
    if (input.mouseButton(0) || fingerHeld) {
        if (gestureLimitType == GestureLimitType::ClampPoints) {
            Vec2 low = gestureLimitRect.min(), high = gestureLimitRect.max();
            // Each axis is clamped by itself: with x limits of 100 and 500, a pointer at 620 is
            // recorded at 500 with its y unchanged, so the stroke runs along the edge.
            pointer_ = {std::clamp(pointer_.x, low.x, high.x), std::clamp(pointer_.y, low.y, high.y)};
            RegisterPoint();
        } else if (gestureLimitType == GestureLimitType::IgnorePoints) {
            auto* bounds = gestureLimitRectBounds ? gestureLimitRectBounds->get<UiRect>() : nullptr;
            if (bounds && bounds->contains(pointer_)) RegisterPoint();
        } else {
            RegisterPoint();
        }
    }
    if (input.mouseButtonUp(0) || fingerLifted) recognizeStroke();
}

void GestureBehaviour::recognizeStroke() {
    // The count must exceed the minimum. With the defaults that means 11 points, each more than 10
    // pixels from the one before, so a stroke shorter than about 100 pixels is dropped without a
    // result.
    if (int(points.size()) > minimumPointsToRecognize) {
        GestureResult result = recognizer_.recognize(GestureRecognizer::makeGesture(points), useProtractor);
        for (const LetterRow& row : letters) {
            if (result.name != row.templateName) continue;
            world().log().write(row.logLine);
            if (Object* box = world().find("b10"))
                if (auto* controller = box->get<Level_sb2>()) controller->Recognize(row.letter);
        }
        // A handler may unsubscribe itself.
        const auto handlers = onRecognition_;
        // Subscribers also get results that match none of the letters above.
        for (const auto& [id, handler] : handlers) handler(result);
    }
    ClearGesture();
}

void GestureBehaviour::RegisterPoint() {
    // The recogniser's copy has y negated, while the trail below uses the pointer as it is: a
    // pointer at (120, 300) is stored as (120, -300).
    const Vec2 point{pointer_.x, -pointer_.y};
    // A distance equal to the limit is still too short: at 10, a move of (6, 8) is skipped. This
    // keeps a resting pointer from filling the list.
    if (!points.empty() && Vec2::distance(point, points.back()) <= distanceBetweenPoints) return;
    points.push_back(point);
    // Counted even when there is no line or camera, so that vertexCount stays equal to the number
    // of points.
    ++vertexCount;
    LineRenderer* line = gestureRenderer.get();
    Camera* camera = Camera::main(world());
    if (!line || !camera) return;
    // The line has to grow first, because the new vertex is written at its last index.
    line->setPositionCount(vertexCount);
    line->setPosition(vertexCount - 1, camera->screenToWorldPoint({pointer_.x, pointer_.y, 10}));
}

// List, trail and count are reset together; otherwise the next stroke would continue this one.
void GestureBehaviour::ClearGesture() {
    points.clear();
    if (LineRenderer* line = gestureRenderer.get()) line->setPositionCount(0);
    vertexCount = 0;
}

void GestureBehaviour::bind(Binder<GestureBehaviour>& b) {
    b.field("isEnabled", &GestureBehaviour::isEnabled);
    b.field("libraryToLoad", &GestureBehaviour::libraryToLoad);
    b.field("forceCopy", &GestureBehaviour::forceCopy);
    b.field("useProtractor", &GestureBehaviour::useProtractor);
    b.field("distanceBetweenPoints", &GestureBehaviour::distanceBetweenPoints);
    b.field("minimumPointsToRecognize", &GestureBehaviour::minimumPointsToRecognize);
    b.field("lineMaterial", &GestureBehaviour::lineMaterial);
    b.field("startThickness", &GestureBehaviour::startThickness);
    b.field("endThickness", &GestureBehaviour::endThickness);
    b.field("startColor", &GestureBehaviour::startColor);
    b.field("endColor", &GestureBehaviour::endColor);
    b.field("gestureLimitType", &GestureBehaviour::gestureLimitType);
    b.field("gestureLimitRectBounds", &GestureBehaviour::gestureLimitRectBounds);
    b.field("points", &GestureBehaviour::points);
    b.field("vertexCount", &GestureBehaviour::vertexCount);
    b.field("gestureRenderer", &GestureBehaviour::gestureRenderer);
    b.method("RegisterPoint", &GestureBehaviour::RegisterPoint);
    b.method("ClearGesture", &GestureBehaviour::ClearGesture);
}
