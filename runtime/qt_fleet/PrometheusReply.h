#pragma once
// The answer of a query server's instant query (/api/v1/query) as values: one number per series,
// keyed by the label the fleet is joined on, or the reason in words why there is none.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QByteArray;

namespace qv {

struct InstantReply {
  // The series' key label and value; NaN where the server says NaN (a figure it could not work
  // out), and a series without the key label is left out.
  std::vector<std::pair<std::string, double>> points;
  std::string error;                  // empty when the reply holds a vector
  std::vector<std::string> warnings;  // the server's, as it words them
  bool ok() const { return error.empty(); }
};

// Reads the JSON body of an instant query. A reply whose status is "error" gives its errorType and
// error in words; anything but a vector (a scalar, a matrix, garbage) is an error too.
InstantReply parseInstantReply(const QByteArray& body, std::string_view keyLabel);

}  // namespace qv
