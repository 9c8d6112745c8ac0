#pragma once

#include <filesystem>
#include <string>

namespace lanehold {

class Engine;

// The tables' authoring writers: writes `text` to `relative` under the data folder's
// "Resources" (creating its folders, replacing the file) and logs "Saved XML to " and the full
// path, or an error naming the file when it cannot be written.
void SaveAuthoringTable(const Engine& engine, const std::filesystem::path& relative,
                        const std::string& text);

}  // namespace lanehold
