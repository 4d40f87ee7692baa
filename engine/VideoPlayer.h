#pragma once
#include <string>

#include "engine/Component.h"

class VideoClip;

enum class VideoSource { Clip = 0, Url = 1 };

// Which video the object shows: a clip of the data, or a link.
class VideoPlayer : public Component {
public:
    VideoSource source = VideoSource::Clip;
    VideoClip* clip = nullptr;
    std::string url;

    static void bind(Binder<VideoPlayer>& b);
};
