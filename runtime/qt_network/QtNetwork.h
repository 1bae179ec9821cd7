#pragma once
// The host's network role served by HttpClient: the program installs one for the whole run.
#include "runtime/forms/Network.h"
#include "runtime/qt_network/HttpClient.h"

namespace qv {

// The role's request as the client's, and the client's result as the role's reply.
HttpRequest httpRequestFor(const NetworkGet& request);
NetworkReply networkReplyOf(const HttpResult& result);

class QtNetwork : public Network {
 public:
  uint64_t get(const NetworkGet& request, Done done) override;
  void cancel(uint64_t id) override;
  HttpClient& client() { return m_client; }

 private:
  HttpClient m_client;
};

}  // namespace qv
