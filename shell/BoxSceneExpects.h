#pragma once

// Play-script forms for the box scene: `expect hint ID`, `expect slot N NAME`,
// `expect panel NAME shown|hidden`, and the target kind `slot:N`.
void registerBoxSceneExpects();
