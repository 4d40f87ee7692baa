/*
 * Loads an entry's clip and link into the player.
 */
#include "localization/MultiLangVideo.h"

namespace Varnel {

void MultiLangVideo::Refresh(const SwitchVideo& video) {
    VideoPlayer* player = target(_source);
    if (!player) return;
    player->clip = video.clip;
    if (player->url != video.url) player->url = video.url;
    // A clip wins over a link; with neither, the source is Clip.
    player->source = !video.clip && !video.url.empty() ? VideoSource::Url : VideoSource::Clip;
}

}  // namespace Varnel
