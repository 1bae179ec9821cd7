#include "runtime/qt_fleet/FleetSources.h"

#include <QUrl>

#include "runtime/qt_fleet/CredentialedNetwork.h"
#include "runtime/qt_fleet/ExporterFleet.h"
#include "runtime/qt_fleet/PrometheusFleet.h"

namespace qv {

std::string fleetSecretKey(const FleetSettings& settings) {
  return "machines " + (settings.server.empty() ? std::string("exporters") : settings.server);
}

FleetMade makeFleetSource(const FleetSettings& settings) {
  FleetMade made;
  if (!settings.server.empty()) {
    const QUrl url(QString::fromStdString(settings.server), QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")) ||
        url.host().isEmpty()) {
      made.error = "the query server's address \"" + settings.server + "\" is not an http or https address";
    } else if (!url.userInfo().isEmpty()) {
      made.error = "the query server's address carries a user name or password: give the user in the options "
                   "and keep the password in the desktop's keyring or a secret file";
    } else {
      made.source = std::make_unique<PrometheusFleet>(url, settings);
    }
    return made;
  }
  if (settings.exporters.empty()) {
    made.error = "no query server and no exporter is named in the options";
    return made;
  }
  std::vector<MachineAddress> machines;
  for (const std::string& text : settings.exporters) {
    MachineAddress a = machineAddress(text);
    if (!a.ok()) {
      made.error = "the exporter \"" + text + "\" is refused: " + a.error;
      return made;
    }
    machines.push_back(std::move(a));
  }
  made.source = std::make_unique<ExporterFleet>(std::move(machines), settings);
  return made;
}

std::unique_ptr<Network> makeMachineNetwork(const FleetSettings& settings) {
  if (settings.auth == FleetSettings::Auth::None) return nullptr;
  return std::make_unique<CredentialedNetwork>(settings);
}

}  // namespace qv
