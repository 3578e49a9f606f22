#pragma once

#include <string>

namespace tandrel {

class SceneTree;

// The loading scene, with which every run begins.
inline constexpr const char* kFirstScene = "Initial";

void RegisterScenes(SceneTree& scenes, const std::string& supportRecipient);

}  // namespace tandrel
