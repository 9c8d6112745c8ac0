/*
 * Shared helpers that let tests run the game in two ways: inside the test process through
 * TestEngine, or as a separate program through GameProcess and RunGame. Both work on ScratchDir
 * folders, which vanish with their owner, so runs do not share saves. The Saved and Save functions
 * read and write the same preferences file the game uses, to prepare a run or inspect what it left
 * behind. The remaining helpers capture the log, check errors and adapt shipped resources.
 */
#include "support/TestSupport.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>
#include <utility>

#include "data/QuestDataController.h"
#include "platform/base/DataError.h"
#include "platform/save/Preferences.h"
#include "platform/save/ProtectedPreferences.h"

namespace lanehold::test {

ScratchDir::ScratchDir() {
  std::random_device device;
  // Two random numbers in the name keep test processes running side by side out of each other's
  // folders.
  const auto name = "lanehold-test-" + std::to_string(device()) + std::to_string(device());
  path_ = std::filesystem::temp_directory_path() / name;
  std::filesystem::create_directories(path_);
}

ScratchDir::~ScratchDir() {
  std::error_code ignored;
  // The overload with an error code does not throw on a failed removal, which matters in a
  // destructor.
  std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path ScratchDir::Write(const std::string& relative,
                                        const std::string& content) const {
  const auto full = path_ / relative;
  std::filesystem::create_directories(full.parent_path());
  // Binary mode writes the bytes as given. The temporary stream closes at the end of this
  // statement, so the file is complete when the path is returned.
  std::ofstream(full, std::ios::binary) << content;
  return full;
}

// Takes over the log sink until destruction, and keeps the old one to put back. The sink holds a
// pointer to this object, so captures that overlap must end in reverse order.
LogCapture::LogCapture() {
  Log::SetVerbose(true);
  previous_ = Log::SetSink([this](LogLevel level, std::string_view message) {
    // The text is copied, since the view need not outlive the call. Lines and levels grow
    // together, so equal indexes belong to the same message.
    lines_.emplace_back(message);
    levels_.push_back(level);
  });
}

LogCapture::~LogCapture() {
  Log::SetSink(previous_);
  // Verbose logging is switched off here whatever it was before the capture.
  Log::SetVerbose(false);
}

bool LogCapture::Contains(const std::string& text) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

int LogCapture::Count(LogLevel level) const {
  return static_cast<int>(std::count(levels_.begin(), levels_.end(), level));
}

// Starts the game with both output streams going to one file, which Output can read while the
// program still runs. A child_ of 0 means there is no process to signal or wait for.
GameProcess::GameProcess(const std::vector<std::string>& arguments)
    : output_(scratch_.Path() / "output.txt") {
  std::vector<std::string> words{LANEHOLD_BINARY};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // The pointers lead into the strings of words, so words must be complete before this loop and
  // must stay unchanged until the spawn.
  for (auto& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output_.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // Has to follow the opening of standard output, because the actions run in order and this one
  // copies the descriptor opened there.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  // posix_spawn returns an error number rather than -1, so any value but 0 means that no child was
  // started.
  if (posix_spawn(&child_, argv[0], &actions, nullptr, argv.data(), environ) != 0) child_ = 0;
  posix_spawn_file_actions_destroy(&actions);
}

GameProcess::~GameProcess() {
  if (child_ != 0) {
    // Ends a program the test did not wait for; the waitpid after it reaps the child so that no
    // zombie process remains.
    kill(child_, SIGKILL);
    waitpid(child_, nullptr, 0);
  }
}

// Reads the output again every 20 ms until the text appears or the time is up. With a time of 0 it
// returns false without looking.
bool GameProcess::WaitForOutput(const std::string& text, double seconds) const {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) {
    if (Output().find(text) != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

bool GameProcess::Signal(int number) const {
  // The check for 0 matters: kill with process id 0 would signal the test's own process group.
  return child_ != 0 && kill(child_, number) == 0;
}

ProgramRun GameProcess::Wait() {
  ProgramRun run;
  // Clearing child_ first keeps the destructor from killing a process id that has already been
  // reaped and may belong to another process. A second Wait finds 0 and only reads the output
  // again.
  if (const pid_t child = std::exchange(child_, 0); child != 0) {
    int status = 0;
    waitpid(child, &status, 0);
    // A program ended by a signal has no exit status, so it gets -1.
    run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.killedBySignal = WIFSIGNALED(status);
  }
  run.output = Output();
  return run;
}

std::string GameProcess::Output() const {
  return ReadFile(output_);
}

ProgramRun RunGame(const std::vector<std::string>& arguments) {
  return GameProcess(arguments).Wait();
}

testing::AssertionResult EndedWithOneMessage(const ProgramRun& run, const std::string& message) {
  // Counts line ends, so a last line without one is not counted and a lone unterminated message
  // fails the check.
  const auto lines = std::count(run.output.begin(), run.output.end(), '\n');
  if (!run.killedBySignal && run.exitStatus == 2 && lines == 1 &&
      run.output.find(message) != std::string::npos) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure()
         << "expected exit status 2 after one line saying \"" << message << "\"; got status "
         << run.exitStatus << (run.killedBySignal ? " (killed by a signal)" : "") << " after "
         << lines << " lines:\n"
         << run.output;
}

// Succeeds only if file, line and text all match; file and text may be just a part of the actual
// ones. An exception of another type is not caught here and passes on to the caller.
testing::AssertionResult ThrowsDataError(const std::function<void()>& action,
                                         const ExpectedDataError& expected) {
  try {
    action();
  } catch (const DataError& error) {
    const std::string message = error.what();
    if (error.File().find(expected.file) != std::string::npos && error.Line() == expected.line &&
        message.find(expected.text) != std::string::npos) {
      return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << "expected a DataError naming \"" << expected.file << "\" at line " << expected.line
           << " and saying \"" << expected.text << "\"; got: " << message;
  }
  return testing::AssertionFailure() << "no DataError thrown";
}

void SaveProtectedValues(const std::filesystem::path& dataDirectory,
                         const std::map<std::string, int>& ints,
                         const std::map<std::string, std::string>& strings) {
  Preferences store(dataDirectory / "preferences.xml");
  // Loading first keeps the values already saved, which the save would otherwise leave out.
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

int SavedQuestProgress(const std::filesystem::path& dataDirectory, const std::string& questID) {
  Preferences store(dataDirectory / "preferences.xml");
  store.Load();
  const ProtectedPreferences prefs(store);
  // The step is read first because the progress is stored bound to it: the binding made from the
  // step is needed to read the value back.
  const int step = prefs.GetInt(QuestDataController::StepKey(questID));
  return prefs.GetIntBoundTo(QuestDataController::ProgressKey(questID),
                             QuestDataController::ProgressBinding(step), {}, -1);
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

// Replaces the text between a setting's first opening tag and the closing tag after it, so
// AdLoadSeconds with "100" gives <AdLoadSeconds>100</AdLoadSeconds>. If either tag is not found,
// the shipped text comes back unchanged.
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
  // The old engine is destroyed before the new one is built on the same data folder, so the two
  // never use it at once. Saves in that folder carry over, but pointers into the old engine are no
  // longer valid.
  engine_.reset();
  EngineSettings settings;
  // The overlay is listed ahead of the shipped resources, so that files from WriteResource can
  // stand in for shipped ones.
  settings.resourceRoots = {overlay_.Path(), ShippedResources()};
  // A fixed seed makes the runs repeatable.
  settings.seed = 1;
  settings.dataDirectory = data_.Path();
  settings.simulatedAds = simulatedAds;
  engine_ = std::make_unique<Engine>(std::move(settings));
}

void TestEngine::Frames(int count) {
  // Fixed steps of 1/60 s make game time depend on the frame count and not on the machine: 60
  // frames are one second.
  for (int i = 0; i < count; ++i) engine_->Frame(1.0f / 60.0f);
}

void TestEngine::AddStartupObjects() {
  engine_->AddScene("Startup");
}

// A file that cannot be opened gives an empty string, not an error.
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
    // A default is added only if the caller has not named that option, so each of the three
    // appears once even when a test overrides it.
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
