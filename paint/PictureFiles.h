#pragma once
#include <string>

#include "paint/Picture.h"

class Texture;

// The pixels of a texture: its "file" (a PNG under the data folder), else its "paint"
// description, else dataDir/pictures/NAME.png, else the description dataDir/pictures/NAME.json;
// empty when there is none of them or a description paints nothing.
Picture loadPicture(const Texture& texture, const std::string& dataDir);

Picture readPng(const std::string& file);  // empty when unreadable
bool writePng(const std::string& file, const Picture& picture);
