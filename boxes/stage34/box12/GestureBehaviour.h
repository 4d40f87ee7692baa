#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GestureRecognizer.h"
#include "engine/Math.h"
#include "engine/UiRect.h"

class LineRenderer;
class Material;

// Draws a one-finger stroke as a trail and hands it to the gesture recognizer on release;
// a recognised letter goes to the controller of "b10".
class GestureBehaviour : public Component {
public:
    enum class GestureLimitType { None, IgnorePoints, ClampPoints };
    using RecognitionHandler = std::function<void(const GestureResult&)>;

    bool isEnabled = true;
    std::string libraryToLoad = "shapes";
    bool forceCopy = false;
    bool useProtractor = false;
    float distanceBetweenPoints = 10;
    int minimumPointsToRecognize = 10;
    Material* lineMaterial = nullptr;
    float startThickness = 0.25f;
    float endThickness = 0.05f;
    Color startColor{0, 0.67f, 1, 1};
    Color endColor{0.48f, 0.83f, 1, 1};
    GestureLimitType gestureLimitType = GestureLimitType::None;
    ObjectRef gestureLimitRectBounds;  // carries a UiRect
    ScreenRect gestureLimitRect;       // pixels; set at start for ClampPoints
    std::vector<Vec2> points;
    int vertexCount = 0;
    Ref<LineRenderer> gestureRenderer;

    // Every instance raises the same event; the id unsubscribes.
    static int subscribeOnRecognition(RecognitionHandler handler);
    static void unsubscribeOnRecognition(int id);

    void awake() override;
    void start() override;
    void update() override;

    void RegisterPoint();
    void ClearGesture();

    static void bind(Binder<GestureBehaviour>& b);

private:
    void recognizeStroke();

    GestureRecognizer recognizer_;
    Vec2 pointer_;
    inline static std::map<int, RecognitionHandler> onRecognition_;
    inline static int nextSubscription_ = 0;
};
