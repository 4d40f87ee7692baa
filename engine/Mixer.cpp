#include "engine/Mixer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Audio.h"
#include "engine/AudioSource.h"
#include "engine/Object.h"

namespace {
// A volume change ramps over the frame it is made in, at least the first of these and at
// most the second; a sound that ends early fades over the third.
constexpr int kShortestRamp = Mixer::rate / 200, kLongestRamp = Mixer::rate / 40, kFadeOut = Mixer::rate / 100;
// A spatial source at this distance or nearer is heard at its volume, further ones a little
// softer; a source straight to the side is panned this far, not into one ear alone.
constexpr float kNear = 5, kWidth = 0.8f;
}  // namespace

void Mixer::Ramp::aim(float target, int frames) {
    if (target == to) return;
    to = target;
    left = frames;
    step = (to - now) / float(frames);
}

float Mixer::Ramp::next() {
    if (left > 0) {
        now += step;
        if (--left == 0) now = to;
    }
    return now;
}

void Mixer::place(const AudioSource& source, const Transform* ear, float& left, float& right) {
    left = right = 1;
    if (!source.spatial || !ear) return;
    Vec3 at = ear->inverseTransformDirection(source.object().transform().position() - ear->position());
    float distance = at.length();
    if (distance < 1e-4f) return;
    // Constant power, one in each ear in the middle; softer with the square root of distance.
    float pan = kWidth * std::clamp(at.x / distance, -1.f, 1.f);
    double angle = (pan + 1) * std::numbers::pi / 4;
    float fall = std::min(1.f, std::sqrt(kNear / distance)) * std::numbers::sqrt2_v<float>;
    left = fall * float(std::cos(angle));
    right = fall * float(std::sin(angle));
}

bool Mixer::render(Voice& v, std::span<float> stereo) {
    const AudioClip& clip = *v.clip;
    double end = v.loop ? clip.period() : double(clip.length) * clip.rate();
    if (end <= 0) return false;
    std::size_t frames = stereo.size() / 2;
    if (v.left.left == 0 && v.right.left == 0 && v.left.now == 0 && v.right.now == 0) {
        // Not heard now: its sound goes on all the same.
        v.position += v.step * double(frames);
        if (v.position < end) return true;
        if (!v.loop) return false;
        v.position = std::fmod(v.position, end);
        return true;
    }
    for (std::size_t i = 0; i < frames; ++i) {
        double at = v.position;
        v.position += v.step;
        if (at < 0) continue;  // not started yet: its ramps wait for it
        float l = v.left.next(), r = v.right.next();
        if (at >= end) {
            if (!v.loop) return false;
            at = std::fmod(at, end);
            v.position = at + v.step;
        }
        float s = clip.sampleAt(at, v.take.index);
        stereo[2 * i] += s * l;
        stereo[2 * i + 1] += s * r;
    }
    return true;
}

void Mixer::mix(long first, std::span<float> stereo) {
    std::fill(stereo.begin(), stereo.end(), 0.f);
    int frames = int(stereo.size() / 2);
    if (first != next_) {
        voices_.clear();
        fading_.clear();
    }
    next_ = first + frames;
    float global = listener_.paused() ? 0.f : std::clamp(listener_.volume(), 0.f, 1.f);
    int ramp = std::clamp(frames, kShortestRamp, kLongestRamp);
    const Transform* ear = listener_.ear();
    auto fadeOut = [this](Voice& v) {
        v.source = nullptr;
        v.left.aim(0, kFadeOut);
        v.right.aim(0, kFadeOut);
        fading_.push_back(v);
    };

    heard_.clear();
    for (const AudioSource* source : listener_.sources()) {
        auto old = std::find_if(voices_.begin(), voices_.end(), [source](const Voice& v) { return v.source == source; });
        bool playing = !source->stopped() && source->clip;
        bool same = old != voices_.end() && playing && old->clip == source->clip && old->play == source->plays() &&
                    old->startTime == source->startTime();
        if (old != voices_.end() && !same) {
            if (!old->over) fadeOut(*old);
            old->source = nullptr;
        }
        if (!playing) continue;
        float left, right;
        place(*source, ear, left, right);
        if (same) {
            heard_.push_back(*old);
            old->source = nullptr;
        } else {
            Voice v;
            v.source = source;
            v.clip = source->clip;
            v.play = source->plays();
            v.startTime = source->startTime();
            v.take = source->clip->take(v.play);
            heard_.push_back(v);
        }
        Voice& v = heard_.back();
        float level = std::clamp(source->volume, 0.f, 1.f) * global * v.take.level;
        v.loop = source->loop;
        v.step = double(source->speed()) * v.take.pitch * v.clip->rate() / rate;
        if (same) {
            v.left.aim(level * left, ramp);
            v.right.aim(level * right, ramp);
        } else {
            // A new sound starts at its volume from its own start. A loop, which rings from its
            // end into its start, and a sound met already under way come in.
            v.position = (double(first) - v.startTime * rate) * v.step;
            bool comesIn = v.position >= 1 || v.clip->sound().repeats;
            v.left.set(comesIn ? 0 : level * left);
            v.right.set(comesIn ? 0 : level * right);
            v.left.aim(level * left, kFadeOut);
            v.right.aim(level * right, kFadeOut);
        }
    }
    // Sources no longer heard (stopped, off or gone) fade out.
    for (Voice& v : voices_)
        if (v.source && !v.over) fadeOut(v);
    voices_.swap(heard_);

    for (Voice& v : voices_)
        if (!v.over && !render(v, stereo)) v.over = true;
    std::erase_if(fading_, [&stereo](Voice& v) {
        return !render(v, stereo) || (v.left.now == 0 && v.right.now == 0 && v.left.left == 0 && v.right.left == 0);
    });
}
