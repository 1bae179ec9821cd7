#pragma once
// The host's network role for tests: each get() is kept with its callback, and the test answers it
// when it likes, as the event loop would.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "runtime/forms/Network.h"

namespace qv::test {

class ScriptedNetwork : public Network {
 public:
  uint64_t get(const NetworkGet& request, Done done) override {
    const uint64_t id = ++m_last;
    m_open.emplace(id, Open{request, std::move(done)});
    requests.push_back(request);
    return id;
  }
  void cancel(uint64_t id) override { m_open.erase(id); }

  std::size_t open() const { return m_open.size(); }
  // Answers the oldest open request; false when none is open.
  bool answer(const NetworkReply& reply) {
    if (m_open.empty()) return false;
    Done done = std::move(m_open.begin()->second.done);
    m_open.erase(m_open.begin());
    done(reply);
    return true;
  }
  bool answerText(const std::string& body) { return answer({true, body, {}}); }
  bool answerFault(const std::string& error) { return answer({false, {}, error}); }

  std::vector<NetworkGet> requests;  // every request made, in order

 private:
  struct Open {
    NetworkGet request;
    Done done;
  };
  std::map<uint64_t, Open> m_open;
  uint64_t m_last = 0;
};

}  // namespace qv::test
