#pragma once
// A secret kept in a file of its own: a password or a token, read only from a regular file that
// belongs to the user and that nobody else may read or write (mode 0600 or tighter). A looser file is
// refused rather than read, so a secret that others can see is never used and the user is told.
#include <optional>
#include <string>

namespace qv {

struct SecretFileRead {
  std::optional<std::string> secret;  // the file's text without its last line end; set when read
  std::string error;                  // why it was not read, in words naming the file; never the secret
};

// path may start with "~/" for the home folder.
SecretFileRead readSecretFile(const std::string& path);

}  // namespace qv
