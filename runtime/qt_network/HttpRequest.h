#pragma once
// One bounded GET as values: what to fetch and within which limits, and what came of it in plain words.
#include <QByteArray>
#include <QList>
#include <QSslCertificate>
#include <QString>
#include <QUrl>
#include <chrono>
#include <cstdint>
#include <functional>


namespace qv {

// The credentials a request carries in its Authorization header. The secret lives here only while a
// request is built; it is never logged nor put into a result's message.
struct HttpAuth {
  enum class Kind { None, Basic, Bearer };
  Kind kind = Kind::None;
  QString user;    // basic only
  QString secret;  // the password (basic) or the token (bearer)
};

struct HttpRequest {
  QUrl url;
  std::chrono::milliseconds connectTimeout{5000};  // until the request is on the wire (TCP and TLS)
  std::chrono::milliseconds totalTimeout{5000};    // the whole exchange, redirects included
  int maxRedirects = 3;                            // same scheme, or http to https, each time
  int64_t maxBytes = 16 * 1024 * 1024;             // the body, decoded; crossing it aborts at once
  // Whether a reply's Content-Type (as sent, possibly empty) is one the caller reads: empty when it
  // is, else the reason in words. Unset accepts any type.
  std::function<QString(const QByteArray& contentType)> checkContentType;
  HttpAuth auth;
  // Certificates trusted besides the system's, for a machine with a certificate of its own making.
  // Peer checks stay on whatever is given. A client keeps its connections to a host open between
  // requests, so the requests of one client to one host must trust the same certificates.
  QList<QSslCertificate> extraCaCertificates;
};

struct HttpResult {
  enum class Outcome {
    Ok,                // a 2xx reply of an accepted type, body complete
    TimedOut,          // connect or whole-request timeout
    TooLarge,          // the body crossed maxBytes
    CertificateError,  // the peer's certificate failed the checks
    Refused,           // nothing listens there
    HostNotFound,      // the name does not resolve
    HttpStatus,        // a reply other than 2xx (after redirects)
    BadRedirect,       // a redirect to another scheme than allowed, or without a usable Location
    TooManyRedirects,
    WrongContentType,
    NetworkError,      // anything else the transport reported
  };
  Outcome outcome = Outcome::NetworkError;
  int status = 0;          // the HTTP status of the last reply, 0 when none came
  QByteArray contentType;  // of the last reply
  QByteArray body;         // complete when ok(); with HttpStatus, what the refusal said (capped too)
  QUrl finalUrl;           // after redirects
  QString message;         // what went wrong, in words for a window; empty when ok()

  bool ok() const { return outcome == Outcome::Ok; }
};

// "5 s", "1.5 s", "250 ms": a timeout as a message gives it.
QString durationInWords(std::chrono::milliseconds d);

}  // namespace qv
