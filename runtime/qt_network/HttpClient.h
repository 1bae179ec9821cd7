#pragma once
// Bounded, asynchronous GETs through Qt Network. Nothing here blocks: get() starts a transfer and
// returns; its callback runs later from the event loop, exactly once, unless the transfer is cancelled
// or the client destroyed first. Every limit of HttpRequest is enforced while the bytes arrive.
#include <QObject>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "runtime/qt_network/HttpRequest.h"

class QNetworkAccessManager;
class QNetworkReply;

namespace qv {

class HttpClient : public QObject {
  Q_OBJECT
 public:
  using Done = std::function<void(const HttpResult&)>;
  using Id = uint64_t;

  explicit HttpClient(QObject* parent = nullptr);
  ~HttpClient() override;

  // Starts the request; `done` is never called from inside get(). An id of 0 is never given.
  Id get(HttpRequest request, Done done);
  // Stops a transfer in flight without calling its callback; an unknown id is ignored.
  void cancel(Id id);
  int inFlight() const { return int(m_transfers.size()); }

 private:
  struct Transfer;
  void send(Transfer& t);
  void onMetaData(Id id);
  void onReadyRead(Id id);
  void onFinished(Id id);
  void fail(Id id, HttpResult::Outcome outcome, const QString& message);
  void complete(Id id, HttpResult result);

  QNetworkAccessManager* m_network;
  std::map<Id, std::unique_ptr<Transfer>> m_transfers;
  Id m_nextId = 1;
};

}  // namespace qv
