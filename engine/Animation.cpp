/*
 * Moves objects and switches them on and off by sampling a clip at the game time passed since it
 * started. Playing only notes the clip and the time; update() applies the pose each frame, writes
 * the end pose once the length is reached and then drops the clip. A null `playing_` means that
 * nothing is applied.
 */
#include "engine/Animation.h"

#include <algorithm>

#include "engine/AnimationClip.h"
#include "engine/Object.h"
#include "engine/World.h"

void Animation::bind(Binder<Animation>& b) {
    b.field("clip", &Animation::clip);
    b.field("clips", &Animation::clips);
    b.field("playAutomatically", &Animation::playAutomatically);
    b.method("Play", static_cast<bool (Animation::*)()>(&Animation::play));
    b.method("Stop", &Animation::stop);
}

bool Animation::play() { return startClip(clip); }

bool Animation::play(const std::string& name) {
    AnimationClip* c = clipNamed(name);
    if (!c) world().log().write("no animation clip " + name + " on " + object().name());
    return startClip(c);
}

void Animation::stop() { playing_ = nullptr; }

// Turns false as soon as the length has passed, even before update() has written the end pose.
bool Animation::isPlaying() const { return playing_ && elapsed() < playing_->length; }

bool Animation::isPlaying(const std::string& name) const { return isPlaying() && playing_->name == name; }

AnimationClip* Animation::clipNamed(const std::string& name) const {
    // The default clip need not be in `clips`, and it wins over one there with the same name.
    if (clip && clip->name == name) return clip;
    auto it = std::find_if(clips.begin(), clips.end(), [&](AnimationClip* c) { return c && c->name == name; });
    return it == clips.end() ? nullptr : *it;
}

void Animation::start() {
    if (playAutomatically) play();
}

void Animation::update() {
    if (!playing_) return;
    float t = elapsed();
    if (t < playing_->length) {
        applyPose(t);
        return;
    }
    // The end pose once; after that the clip lets go of the objects.
    applyPose(playing_->length);
    playing_ = nullptr;
}

bool Animation::startClip(AnimationClip* c) {
    // A null clip leaves the one now playing untouched, while starting the same clip again takes
    // it back to time 0.
    if (!c) return false;
    playing_ = c;
    startedAt_ = world().time();
    return true;
}

void Animation::applyPose(float time) {
    for (const AnimationTrack& track : playing_->tracks) {
        Object* target = track.path.empty() ? &object() : object().child(track.path);
        // A track whose child is not found is skipped, and the others still play.
        if (!target) continue;
        AnimationPose pose = track.sample(time);
        Transform& t = target->transform();
        if (pose.position) t.setLocalPosition(*pose.position);
        if (pose.euler) t.setLocalEulerAngles(*pose.euler);
        if (pose.scale) t.setLocalScale(*pose.scale);
        if (pose.active) target->setActive(*pose.active);
    }
}

float Animation::elapsed() const { return float(world().time() - startedAt_); }
