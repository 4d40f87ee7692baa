#pragma once
#include <vector>

#include <nlohmann/json_fwd.hpp>

// The game's sounds, made from a clip record's small description rather than recordings:
// "synth" names the kind, a few numbers shape it.
//   "click"  a short tick: "tone" Hz, "decay" s, "body" Hz (a low knock under it, 0 for none)
//   "slide"  filtered noise sweeping "from" Hz "to" Hz over the clip; "grain" ticks a second
//   "chime"  bell notes: "notes" (MIDI numbers), "spacing" s between them, "decay" s
//   "pickup" quick rising notes: "notes", "step" s
//   "hum"    a steady drone at "tone" Hz that loops without a seam
//   "music"  a soft piece: "root" (MIDI), "mode" "major"/"minor", "tempo" bpm, "chords" (scale
//            degrees, one bar each) from which its themes, variation and fills are drawn
// "gain" is the loudest sample. A one-shot sound is made at most as long as the clip and ends
// in silence; a hum fills the clip, and a music piece is its own length: whole phrases, at
// least a minute, that loop at a phrase's end. A record without a known "synth" gives none.
namespace synth {

struct Sound {
    int rate = 0;          // samples a second
    bool repeats = false;  // a loop that joins to itself (hum, music)
    bool varies = false;   // each play should sound a little different (click, slide, chime)
    // The sound in one or more takes, each with noise of its own; empty for an unknown kind.
    std::vector<std::vector<float>> takes;
};

Sound make(const nlohmann::json& record, float length);

}  // namespace synth
