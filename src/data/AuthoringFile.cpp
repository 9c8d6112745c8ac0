/*
 * Writes one table's text below the data folder's "Resources" and reports the outcome only through
 * the log.
 */
#include "data/AuthoringFile.h"

#include <fstream>
#include <system_error>

#include "platform/base/Log.h"
#include "platform/scene/Engine.h"

namespace lanehold {

void SaveAuthoringTable(const Engine& engine, const std::filesystem::path& relative,
                        const std::string& text) {
  const auto file = engine.DataDirectory() / "Resources" / relative;
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
  // Closing flushes the buffer first, so the test below catches a late write error as well as a
  // failed open.
  out.close();
  if (!out) {
    Log::Error("could not write " + file.string());
    return;
  }
  Log::Info("Saved XML to " + file.string());
}

}  // namespace lanehold
