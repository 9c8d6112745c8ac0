#include "support/TestSupport.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/save/Preferences.h"
#include "platform/save/ProtectedPreferences.h"

namespace lanehold::test {

ScratchDir::ScratchDir() {
  std::random_device device;
  const auto name = "lanehold-test-" + std::to_string(device()) + std::to_string(device());
  path_ = std::filesystem::temp_directory_path() / name;
  std::filesystem::create_directories(path_);
}

ScratchDir::~ScratchDir() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path ScratchDir::Write(const std::string& relative,
                                        const std::string& content) const {
  const auto full = path_ / relative;
  std::filesystem::create_directories(full.parent_path());
  std::ofstream(full, std::ios::binary) << content;
  return full;
}

LogCapture::LogCapture() {
  Log::SetVerbose(true);
  previous_ = Log::SetSink([this](LogLevel level, std::string_view message) {
    lines_.emplace_back(message);
    levels_.push_back(level);
  });
}

LogCapture::~LogCapture() {
  Log::SetSink(previous_);
  Log::SetVerbose(false);
}

bool LogCapture::Contains(const std::string& text) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

int LogCapture::Count(LogLevel level) const {
  return static_cast<int>(std::count(levels_.begin(), levels_.end(), level));
}

RunningGame::RunningGame(const std::vector<std::string>& arguments) {
  std::vector<std::string> words{LANEHOLD_BINARY};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (auto& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  const auto outputFile = scratch_.Path() / "output.txt";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t child = 0;
  if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0) pid_ = child;
  posix_spawn_file_actions_destroy(&actions);
}

RunningGame::~RunningGame() {
  if (pid_ <= 0) return;
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
}

bool RunningGame::Signal(int signal) const {
  return pid_ > 0 && kill(pid_, signal) == 0;
}

ProgramRun RunningGame::Wait() {
  ProgramRun run;
  if (pid_ > 0) {
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = 0;
    run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.killedBySignal = WIFSIGNALED(status);
  }
  run.output = ReadFile(scratch_.Path() / "output.txt");
  return run;
}

ProgramRun RunGame(const std::vector<std::string>& arguments) {
  return RunningGame(arguments).Wait();
}

void SaveProtectedValues(const std::filesystem::path& dataDirectory,
                         const std::map<std::string, int>& ints,
                         const std::map<std::string, std::string>& strings) {
  Preferences store(dataDirectory / "preferences.xml");
  store.Load();
  ProtectedPreferences prefs(store);
  for (const auto& [key, value] : ints) prefs.SetInt(key, value);
  for (const auto& [key, value] : strings) prefs.SetString(key, value);
  prefs.Save();
}

int SavedProtectedInt(const std::filesystem::path& dataDirectory, const std::string& key,
                      int fallback) {
  Preferences store(dataDirectory / "preferences.xml");
  store.Load();
  return ProtectedPreferences(store).GetInt(key, fallback);
}

std::string SavedProtectedString(const std::filesystem::path& dataDirectory,
                                 const std::string& key) {
  Preferences store(dataDirectory / "preferences.xml");
  store.Load();
  return ProtectedPreferences(store).GetString(key);
}

std::filesystem::path ShippedResources() {
  return LANEHOLD_RESOURCE_DIR;
}

std::string ShippedSettingsWith(const std::string& setting, const std::string& value) {
  std::string text = ReadFile(ShippedResources() / "Settings.xml");
  const std::string open = "<" + setting + ">";
  const auto start = text.find(open);
  const auto end = text.find("</" + setting + ">", start);
  if (start == std::string::npos || end == std::string::npos) return text;
  text.replace(start + open.size(), end - start - open.size(), value);
  return text;
}

TestEngine::TestEngine() {
  Restart();
}

TestEngine::~TestEngine() = default;

void TestEngine::WriteResource(const std::string& relative, const std::string& content) const {
  overlay_.Write(relative, content);
}

void TestEngine::Restart() {
  engine_.reset();
  EngineSettings settings;
  settings.resourceRoots = {overlay_.Path(), ShippedResources()};
  settings.seed = 1;
  settings.dataDirectory = data_.Path();
  engine_ = std::make_unique<Engine>(std::move(settings));
}

void TestEngine::Frames(int count) {
  for (int i = 0; i < count; ++i) engine_->Frame(1.0f / 60.0f);
}

void TestEngine::AddStartupObjects() {
  engine_->AddScene("Startup");
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

std::vector<std::string> HeadlessArguments(const ScratchDir& data, const ScratchDir& overlay,
                                           const std::vector<std::string>& extra) {
  std::vector<std::string> arguments{"--headless"};
  const auto add = [&](const std::string& option, const std::string& value) {
    if (std::ranges::find(extra, option) == extra.end()) {
      arguments.insert(arguments.end(), {option, value});
    }
  };
  add("--max-seconds", "0.5");
  add("--data-dir", data.Path().string());
  add("--resources", overlay.Path().string());
  arguments.insert(arguments.end(), extra.begin(), extra.end());
  return arguments;
}

}  // namespace lanehold::test
