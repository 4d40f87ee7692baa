#pragma once
#include <string>

#include <gtest/gtest.h>

#include "engine/Object.h"
#include "engine/World.h"

// A level-zero scene from the game's data, played by injected input.
class LevelZeroScene : public ::testing::Test {
protected:
    LevelZeroScene();

    void open(const std::string& scene);  // then the start pass and 2 s for the camera
    Object& obj(const std::string& path);

    Vec2 screenPointOf(Object& object);  // its collider's centre through the main camera
    void pointerAt(Vec2 p);
    void press();
    void release();
    void tap(Object& object);
    void tap(const std::string& path) { tap(obj(path)); }
    void click(const std::string& path);  // a screen element's centre
    void frames(int n);

    World world;
};
