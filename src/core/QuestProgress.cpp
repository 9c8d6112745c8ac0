/*
 * Keeps the ids of fed quests in a function-local static set, so feeds built before `main` in
 * other source files find it ready.
 */
#include "core/QuestProgress.h"

#include <functional>
#include <set>
#include <string>

namespace lanehold {

namespace {

std::set<std::string, std::less<>>& FedQuests() {
  static std::set<std::string, std::less<>> fed;
  return fed;
}

}  // namespace

// The feed keeps only a view, so the id's characters must outlive it, as a string literal's do.
QuestFeed::QuestFeed(std::string_view questID) : id_(questID) {
  FedQuests().emplace(questID);
}

bool QuestFeed::IsFed(std::string_view questID) {
  return FedQuests().contains(questID);
}

}  // namespace lanehold
