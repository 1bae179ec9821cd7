#include "remote/MachineAddress.h"

#include <cctype>

namespace qv {

namespace {

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

bool hostChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_'; }

MachineAddress refused(std::string why) { return {{}, {}, std::move(why)}; }

}  // namespace

MachineAddress machineAddress(std::string_view text) {
  text = trimmed(text);
  if (text.empty()) return refused("no address given");
  std::string scheme = "http";
  std::string_view rest = text;
  if (const auto sep = text.find("://"); sep != std::string_view::npos) {
    scheme = std::string(text.substr(0, sep));
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (scheme != "http" && scheme != "https") return refused("only http and https addresses can be watched");
    rest = text.substr(sep + 3);
  }
  const auto pathAt = rest.find_first_of("/?#");
  std::string_view authority = rest.substr(0, pathAt);
  std::string path = pathAt == std::string_view::npos ? "/metrics" : std::string(rest.substr(pathAt));
  if (path.front() != '/') path.insert(0, "/");
  if (authority.find('@') != std::string_view::npos)
    return refused("the address carries a user name or password, which any user of this machine could read; "
                   "give the address without them");

  std::string_view host = authority;
  std::string_view port;
  if (!host.empty() && host.front() == '[') {  // [v6]:port
    const auto close = host.find(']');
    if (close == std::string_view::npos) return refused("an IPv6 address lacks its closing ']'");
    port = host.substr(close + 1);
    host = host.substr(0, close + 1);
    if (!port.empty() && port.front() != ':') return refused("text after the IPv6 address");
    if (!port.empty()) port.remove_prefix(1);
  } else if (const auto colon = host.rfind(':'); colon != std::string_view::npos) {
    port = host.substr(colon + 1);
    host = host.substr(0, colon);
  }
  if (host.empty()) return refused("no host name in the address");
  if (host.front() != '[') {
    for (char c : host)
      if (!hostChar(c)) return refused("'" + std::string(host) + "' is not a host name");
  }
  // A bare host is an exporter on its usual port; a whole address means what a browser reads in it.
  const bool whole = text.find("://") != std::string_view::npos;
  int portNumber = !whole ? NodeExporterPort : scheme == "https" ? 443 : 80;
  if (!port.empty()) {
    portNumber = 0;
    for (char c : port) {
      if (!std::isdigit(static_cast<unsigned char>(c)) || portNumber > 65535) return refused("the port is not a number from 1 to 65535");
      portNumber = portNumber * 10 + (c - '0');
    }
    if (portNumber < 1 || portNumber > 65535) return refused("the port is not a number from 1 to 65535");
  }
  std::string lowered(host);
  for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const std::string name = lowered + ":" + std::to_string(portNumber);
  return {scheme + "://" + name + path, name, {}};
}

}  // namespace qv
