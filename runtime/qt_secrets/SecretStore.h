#pragma once
// Where the monitor keeps a password or token: the desktop's Secret Service (through QtKeychain),
// else a file only the user can read, named in the settings. Secrets go in and out of here as
// values, never into the settings file, a log or a message. Every call is asynchronous: the desktop's
// keyring may take its time (or ask the user to unlock it), and no window waits for it.
#include <functional>
#include <optional>
#include <string>

namespace qv {

struct SecretLookup {
  std::optional<std::string> secret;  // set when found
  std::string error;                  // why not, in words that never contain the secret
};

// Where one secret lives: a file when one is named, else the Secret Service under key.
struct SecretPlace {
  std::string file;  // a path ("~/" for the home folder), empty for the Secret Service
  std::string key;   // the entry's name in the Secret Service, under the service "Quorvane"
};

class SecretStore {
 public:
  using Found = std::function<void(SecretLookup)>;
  using Done = std::function<void(std::string error)>;  // empty error: done

  // Looks the secret up; done runs later from the event loop, never inside the call.
  static void read(const SecretPlace& place, Found done);
  // Stores (or replaces) and removes a secret in the Secret Service; a file is the user's to write.
  static void write(const std::string& key, const std::string& secret, Done done);
  static void remove(const std::string& key, Done done);
};

}  // namespace qv
