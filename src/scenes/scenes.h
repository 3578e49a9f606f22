#pragma once

namespace tandrel {

class SceneTree;

// The loading scene, with which every run begins.
inline constexpr const char* kFirstScene = "Initial";

void RegisterScenes(SceneTree& scenes);

}  // namespace tandrel
