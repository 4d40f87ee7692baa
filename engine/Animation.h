#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"

class AnimationClip;

// Plays one clip at a time on the object and its children, by game time. A clip plays for its
// length; its keys are applied as time passes and its end pose is held once it ends.
class Animation : public Component {
public:
    AnimationClip* clip = nullptr;     // the default clip
    std::vector<AnimationClip*> clips;  // every clip playable by name
    bool playAutomatically = false;

    bool play();                          // the default clip; false without one
    bool play(const std::string& name);   // false (and logged) when no clip has that name
    void stop();
    bool isPlaying() const;
    bool isPlaying(const std::string& name) const;
    AnimationClip* clipNamed(const std::string& name) const;

    void start() override;
    void update() override;

    static void bind(Binder<Animation>& b);

private:
    bool startClip(AnimationClip* c);
    void applyPose(float time);
    float elapsed() const;

    AnimationClip* playing_ = nullptr;
    double startedAt_ = 0;
};
