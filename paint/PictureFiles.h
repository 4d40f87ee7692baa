#pragma once
#include <string>
#include <vector>

#include "paint/Picture.h"

class Texture;

// The pixels of a texture: its "file" (a PNG under the data folder), else its "paint"
// description, else dataDir/pictures/NAME.png, else the description dataDir/pictures/NAME.json;
// empty when there is none of them or a description paints nothing. What is wrong with the
// file or the description is added to `problems`, each naming the file, texture and field.
Picture loadPicture(const Texture& texture, const std::string& dataDir, std::vector<std::string>& problems);

Picture readPng(const std::string& file);  // empty when unreadable
// "" when the whole file reached the disk, otherwise why not, with the path.
std::string writePng(const std::string& file, const Picture& picture);
