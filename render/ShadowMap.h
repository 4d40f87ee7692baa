#pragma once

// A square depth texture that a light's view is drawn into, sampled with comparison so that
// one lookup says how much of a point the light reaches (filtered between texels).
class ShadowMap {
public:
    explicit ShadowMap(int size);
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    int size() const { return size_; }
    unsigned texture() const { return texture_; }
    // Bound to draw depth into, over the whole map, cleared.
    void begin();

private:
    int size_;
    unsigned texture_ = 0, fbo_ = 0;
};
