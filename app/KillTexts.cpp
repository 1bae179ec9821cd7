#include "KillTexts.h"

#include <vector>

#include "FigureText.h"

namespace qv {

namespace {
std::string whoWithSize(const KillVictim& victim) {
  std::string text = victim.name;
  if (victim.pid) text += " (PID " + std::to_string(*victim.pid) + ")";
  if (victim.usedBytes) text += ", which used " + binaryAmount(*victim.usedBytes);
  return text;
}

// The unit's name parts split at "-", an escaped "\x2d" kept inside its part.
std::vector<std::string> unitParts(std::string_view name) {
  std::vector<std::string> parts(1);
  for (size_t i = 0; i < name.size(); ++i) {
    if (name[i] == '-') {
      parts.emplace_back();
    } else if (name.substr(i, 4) == "\\x2d") {
      parts.back() += '-';
      i += 3;
    } else {
      parts.back() += name[i];
    }
  }
  return parts;
}

bool isRandomPart(std::string_view part) {
  if (part.empty()) return false;
  for (char c : part)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}
}  // namespace

std::string kernelKillSentence(const KillVictim& victim) {
  switch (victim.known) {
    case KillVictim::Known::FromLog: return "the system ended " + whoWithSize(victim);
    case KillVictim::Known::FromApp: return "the system ended a process of " + victim.name;
    case KillVictim::Known::Vanished: return "the system ended a process, probably " + whoWithSize(victim);
    case KillVictim::Known::Unknown: break;
  }
  return "the system ended a process";
}

std::string oomdReasonWords(std::string_view reason) {
  if (reason == "memory-pressure") return "under memory pressure";
  if (reason == "memory-used") return "for using too much memory and swap";
  if (reason.empty()) return {};
  return "(its reason: " + std::string(reason) + ")";
}

std::string oomdKillSentence(const std::string& app, std::string_view reason) {
  const std::string words = oomdReasonWords(reason);
  return "systemd-oomd ended " + app + (words.empty() ? "" : " " + words);
}

std::optional<std::string> appIdOfUnit(std::string_view unit) {
  std::string_view name = unit;
  const bool scope = name.ends_with(".scope");
  if (scope) name.remove_suffix(6);
  else if (name.ends_with(".service")) name.remove_suffix(8);
  else return std::nullopt;
  if (!name.starts_with("app-")) return std::nullopt;
  name.remove_prefix(4);
  // A service's random part follows an "@"; a scope's is its last part, after a "-".
  bool random = false;
  if (const size_t at = name.find('@'); at != std::string_view::npos) {
    name = name.substr(0, at);
    random = true;
  }
  std::vector<std::string> parts = unitParts(name);
  if (!random && scope) {
    if (parts.size() < 2 || !isRandomPart(parts.back())) return std::nullopt;
    parts.pop_back();
  }
  // What is left is the app's id, after the launcher's name where one is given.
  if (parts.empty() || parts.size() > 2 || parts.back().empty()) return std::nullopt;
  return parts.back();
}

std::string_view unitOfCgroup(std::string_view cgroup) {
  while (cgroup.ends_with('/')) cgroup.remove_suffix(1);
  const size_t slash = cgroup.rfind('/');
  return slash == std::string_view::npos ? cgroup : cgroup.substr(slash + 1);
}

std::string killNoticeBody(const std::string& sentence) {
  // A sentence that starts with a name keeps its case ("systemd-oomd").
  std::string body = sentence;
  if (body.starts_with("the ")) body[0] = 'T';
  return body + ".";
}

std::string killLine(const std::string& sentence) { return std::string(kKillSummary) + ": " + sentence; }

}  // namespace qv
