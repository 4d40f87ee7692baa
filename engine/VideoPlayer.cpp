/*
 * Binds the player's source choice, clip and url by name.
 */
#include "engine/VideoPlayer.h"

#include "engine/VideoClip.h"

void VideoPlayer::bind(Binder<VideoPlayer>& b) {
    b.field("source", &VideoPlayer::source);
    b.field("clip", &VideoPlayer::clip);
    b.field("url", &VideoPlayer::url);
}
