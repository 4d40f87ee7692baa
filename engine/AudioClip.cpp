#include "engine/AudioClip.h"

#include "engine/AssetRecord.h"

void AudioClip::load(const nlohmann::json& record) { length = assetRecord::number(record, "length", 1); }
