#include "platform/system/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/base/Log.h"
#include "platform/system/EventLog.h"

extern char** environ;

namespace lanehold {

namespace {

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) ==
                  std::tolower(static_cast<unsigned char>(b));
         });
}

}  // namespace

bool Application::IsWebAddress(std::string_view url) {
  const bool printable = std::all_of(url.begin(), url.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte > 0x20 && byte != 0x7f;
  });
  const std::size_t schemeLength = StartsWithIgnoringCase(url, "https://")  ? 8
                                   : StartsWithIgnoringCase(url, "http://") ? 7
                                                                            : 0;
  return printable && schemeLength > 0 && url.size() > schemeLength;
}

bool Application::OpenUrl(std::string_view url) {
  const std::string address(url);
  if (!IsWebAddress(address)) {
    Log::Warning("refused to open \"" + address + "\": only http and https addresses are opened");
    return false;
  }
  events_.Emit("url_opened", {{"url", address}});
  return opener_ && opener_(address);
}

bool Application::LaunchWithSystemOpener(const std::string& url) {
  std::string program = "xdg-open";
  std::string argument = url;
  std::vector<char*> argv{program.data(), argument.data(), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
    Log::Warning("could not start xdg-open to open " + url);
    return false;
  }
  // xdg-open hands the address to the browser and returns at once; reap it so no zombie stays.
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace lanehold
