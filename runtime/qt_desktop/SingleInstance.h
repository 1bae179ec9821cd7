#pragma once
// One running copy of a program per desktop session, found over the session bus. The first start
// owns a well-known name there and answers the freedesktop Application interface's Activate on the
// object path named after it; a later start asks the name's owner to Activate and ends. The bus
// gives a name to one connection at a time (asked for without queueing), so of two starts at once
// exactly one owns it and the other asks. Every call to the bus waits a bounded time, so a bus or an
// owner that does not answer only leaves this start to run as a copy of its own, as it does where
// there is no session bus at all.
#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>

namespace qv {

class SingleInstance : public QObject {
 public:
  enum class Start {
    First,       // this start owns the name and answers there
    Handed,      // the running copy took the request: this start ends
    Alone,       // no session bus: this start runs on its own
    Unanswered,  // the bus or the running copy did not answer in time: this start runs on its own
  };

  // The name's owner answers on bus; service is the well-known name ("org.example.Program").
  SingleInstance(QDBusConnection bus, QString service);
  ~SingleInstance() override;
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  // Takes the name, or else asks its owner to Activate (or, with addresses to open, to Open them),
  // within limit in all.
  Start claim(std::chrono::milliseconds limit, const QStringList& open = {});
  // Why the claim ended Unanswered, in words for a message.
  const QString& problem() const { return m_problem; }

  // What the owner does when asked to Activate. A request that came before there was a handler runs
  // it as soon as it is given.
  void onActivate(std::function<void()> handler);
  // Asked over the bus (or by a test) to come forward.
  void activate();
  // What the owner does with addresses a later start asks it to open; those that came before there
  // was a handler are handed to it as soon as it is given.
  void onOpen(std::function<void(const QStringList&)> handler);
  void open(const QStringList& addresses);

 private:
  QDBusConnection m_bus;
  QString m_service;
  QString m_path;
  QString m_problem;
  bool m_registered = false;
  bool m_pending = false;
  std::function<void()> m_onActivate;
  QStringList m_pendingOpen;
  std::function<void(const QStringList&)> m_onOpen;
};

}  // namespace qv
