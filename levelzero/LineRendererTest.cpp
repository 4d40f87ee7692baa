/*
 * Samples the pointer each frame, projects it onto the camera's near plane and appends it to a
 * line once it has moved far enough.
 */
#include "levelzero/LineRendererTest.h"

#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/LineRenderer.h"
#include "engine/World.h"

void LineRendererTest::awake() {
    camera_ = Camera::main(world());
    line_ = get<LineRenderer>();
}

void LineRendererTest::update() {
    if (!camera_ || !line_) return;
    Vec2 p = world().input().mousePosition();
    Vec3 point = camera_->screenToWorldPoint({p.x, p.y, camera_->nearClip});
    // lastPoint_ starts at FLT_MAX, so the first sample always passes.
    if (Vec3::distance(point, lastPoint_) <= threshold) return;
    lastPoint_ = point;
    points_.push_back(point);
    UpdateLine();
}

void LineRendererTest::UpdateLine() {
    if (!line_) return;
    line_->startWidth = startWidth;
    line_->endWidth = endWidth;
    line_->setPositionCount(int(points_.size()));
    // drawn_ survives between calls, so only new points are written: growing from 4 to 5 points
    // sets index 4 alone.
    for (; drawn_ < int(points_.size()); ++drawn_) line_->setPosition(drawn_, points_[drawn_]);
}

void LineRendererTest::bind(Binder<LineRendererTest>& b) {
    b.field("startWidth", &LineRendererTest::startWidth);
    b.field("endWidth", &LineRendererTest::endWidth);
    b.field("threshold", &LineRendererTest::threshold);
    b.method("UpdateLine", &LineRendererTest::UpdateLine);
}
