#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tandrel {

// None when the path is not a file that can be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

enum class FileAccess { Ordinary, OwnerOnly };

// Replaces the file in one step, so that a kill leaves either the old content or the new. Creates missing
// folders. Throws `std::runtime_error` on failure.
void WriteFile(const std::filesystem::path& path, std::string_view content,
               FileAccess access = FileAccess::Ordinary);

}  // namespace tandrel
