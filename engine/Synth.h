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
//   "music"  a soft loop: "root" (MIDI), "mode" "major"/"minor", "tempo" bpm, "chords" (scale
//            degrees, one bar each)
// "gain" is the loudest sample. Samples are made for the clip's length (a music loop repeats
// through it); a record without a known "synth" gives none.
namespace synth {
std::vector<float> make(const nlohmann::json& record, float length, int rate);
}
