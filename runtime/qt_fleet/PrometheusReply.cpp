#include "runtime/qt_fleet/PrometheusReply.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QString>
#include <cmath>
#include <limits>

namespace qv {

namespace {

std::string text(const QJsonValue& v) { return v.toString().toStdString(); }

// Sample values are strings so that NaN and the infinities survive JSON.
bool readValue(const QJsonValue& pair, double& out) {
  const QJsonArray a = pair.toArray();
  if (a.size() != 2 || !a.at(1).isString()) return false;
  const QString s = a.at(1).toString();
  if (s == QLatin1String("NaN")) {
    out = std::numeric_limits<double>::quiet_NaN();
    return true;
  }
  if (s == QLatin1String("+Inf") || s == QLatin1String("-Inf")) {
    out = s.front() == u'+' ? std::numeric_limits<double>::infinity() : -std::numeric_limits<double>::infinity();
    return true;
  }
  bool ok = false;
  out = s.toDouble(&ok);
  return ok;
}

InstantReply failed(std::string why) {
  InstantReply r;
  r.error = std::move(why);
  return r;
}

}  // namespace

InstantReply parseInstantReply(const QByteArray& body, std::string_view keyLabel) {
  QJsonParseError parseError{};
  const QJsonDocument doc = QJsonDocument::fromJson(body, &parseError);
  if (parseError.error != QJsonParseError::NoError)
    return failed("the reply is not JSON (" + parseError.errorString().toStdString() + " at byte " +
                  std::to_string(parseError.offset) + ")");
  if (!doc.isObject()) return failed("the reply is JSON but not a query answer");
  const QJsonObject root = doc.object();

  InstantReply reply;
  for (const QJsonValue w : root.value(QLatin1String("warnings")).toArray()) reply.warnings.push_back(text(w));

  const QString status = root.value(QLatin1String("status")).toString();
  if (status == QLatin1String("error")) {
    const std::string type = text(root.value(QLatin1String("errorType")));
    const std::string what = text(root.value(QLatin1String("error")));
    reply.error = "the server refused the query" + (type.empty() ? std::string() : " (" + type + ")") +
                  (what.empty() ? std::string() : ": " + what);
    return reply;
  }
  if (status != QLatin1String("success")) return failed("the reply is JSON but not a query answer");

  const QJsonObject data = root.value(QLatin1String("data")).toObject();
  const QString type = data.value(QLatin1String("resultType")).toString();
  if (type != QLatin1String("vector"))
    return failed("the server answered with " + (type.isEmpty() ? std::string("no result") : "a " + type.toStdString()) +
                  ", not one value per machine");

  const QJsonArray result = data.value(QLatin1String("result")).toArray();
  reply.points.reserve(static_cast<size_t>(result.size()));
  const QString key = QString::fromUtf8(keyLabel.data(), static_cast<qsizetype>(keyLabel.size()));
  for (const QJsonValue series : result) {
    const QJsonObject o = series.toObject();
    const QJsonValue name = o.value(QLatin1String("metric")).toObject().value(key);
    double value = 0;
    if (!name.isString() || !readValue(o.value(QLatin1String("value")), value)) continue;
    reply.points.emplace_back(text(name), value);
  }
  return reply;
}

}  // namespace qv
