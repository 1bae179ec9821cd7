#include "ProcessGroups.h"

#include <algorithm>
#include <limits>
#include <map>

namespace qv {

namespace {
uint64_t saturatingAdd(uint64_t a, uint64_t b) {
  return a > std::numeric_limits<uint64_t>::max() - b ? std::numeric_limits<uint64_t>::max() : a + b;
}
}  // namespace

std::vector<ProcessRow> processRows(const std::vector<ProcessMemory>& processes, const AppNamer& appName,
                                    std::size_t maxRows) {
  std::vector<ProcessRow> rows;
  std::map<std::string, std::size_t> rowOfApp;  // app id -> its row
  for (const ProcessMemory& process : processes) {
    ProcessRow* row = nullptr;
    if (!process.app.empty()) {
      auto [it, isNew] = rowOfApp.try_emplace(process.app, rows.size());
      if (isNew) {
        std::optional<std::string> name = appName ? appName(process.app) : std::nullopt;
        rows.push_back({name && !name->empty() ? *name : process.app, {}, 0, uint64_t{0}});
      }
      row = &rows[it->second];
    } else {
      rows.push_back({process.name, {}, 0, uint64_t{0}});
      row = &rows.back();
    }
    row->pids.push_back(process.pid);
    row->rss = saturatingAdd(row->rss, process.rss);
    row->pss = row->pss && process.pss ? std::optional(saturatingAdd(*row->pss, *process.pss)) : std::nullopt;
  }
  // A group may have grown past a row above it.
  std::stable_sort(rows.begin(), rows.end(), [](const ProcessRow& a, const ProcessRow& b) { return a.rss > b.rss; });
  if (rows.size() > maxRows) rows.resize(maxRows);
  return rows;
}

}  // namespace qv
