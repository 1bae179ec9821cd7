#include "runtime/qt_secrets/SecretStore.h"

#include <qt6keychain/keychain.h>

#include <QObject>
#include <QTimer>

#include "runtime/linux/SecretFile.h"

namespace qv {

namespace {

const QString kService = QStringLiteral("Quorvane");

std::string inWords(const QKeychain::Job& job) {
  switch (job.error()) {
    case QKeychain::NoError: return {};
    case QKeychain::EntryNotFound: return "no secret is stored for " + job.key().toStdString();
    case QKeychain::AccessDeniedByUser:
    case QKeychain::AccessDenied: return "the desktop's keyring refused access to " + job.key().toStdString();
    case QKeychain::NoBackendAvailable: return "the desktop has no Secret Service (" + job.errorString().toStdString() + ")";
    default: return "the desktop's keyring failed: " + job.errorString().toStdString();
  }
}

template <typename Job, typename Finish>
void run(Job* job, const std::string& key, Finish finish) {
  job->setAutoDelete(true);
  job->setInsecureFallback(false);  // a keyring-less desktop gets an error, never a plain-text copy
  job->setKey(QString::fromStdString(key));
  QObject::connect(job, &QKeychain::Job::finished, job, [job, finish = std::move(finish)](QKeychain::Job*) mutable {
    finish(*job);
  });
  job->start();
}

}  // namespace

void SecretStore::read(const SecretPlace& place, Found done) {
  if (!place.file.empty()) {
    // The file is read at once, but the answer still comes from the event loop like the keyring's.
    QTimer::singleShot(0, [result = readSecretFile(place.file), done = std::move(done)]() mutable {
      done(SecretLookup{std::move(result.secret), std::move(result.error)});
    });
    return;
  }
  run(new QKeychain::ReadPasswordJob(kService), place.key, [done = std::move(done)](QKeychain::Job& job) mutable {
    SecretLookup found;
    found.error = inWords(job);
    if (found.error.empty()) found.secret = static_cast<QKeychain::ReadPasswordJob&>(job).textData().toStdString();
    done(std::move(found));
  });
}

void SecretStore::write(const std::string& key, const std::string& secret, Done done) {
  auto* job = new QKeychain::WritePasswordJob(kService);
  job->setTextData(QString::fromStdString(secret));
  run(job, key, [done = std::move(done)](QKeychain::Job& j) mutable { done(inWords(j)); });
}

void SecretStore::remove(const std::string& key, Done done) {
  run(new QKeychain::DeletePasswordJob(kService), key, [done = std::move(done)](QKeychain::Job& j) mutable {
    done(inWords(j));
  });
}

}  // namespace qv
