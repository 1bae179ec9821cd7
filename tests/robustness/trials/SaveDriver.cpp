// One run of the monitor's settings, for the kill and two-instance trials (settings_trials.sh):
// load both sections as start-up does, change the options the command line names, optionally wait
// until a go file appears (so that several runs save together), then save both sections as the
// close box does, in one batch.
//
//   settings_save_driver CONFIG_FOLDER [ScanRate=N] [GraphOption=N] [OnTop=N] [StartMin=N] [LiveIcon=N]
//                        [--go FILE]
//   settings_save_driver CONFIG_FOLDER --edit SECTION KEY VALUE
//
// The second form is another program that edits the same file with the profile calls.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/ExtraOptions.h"
#include "app/MonitorSettings.h"
#include "app/modSettings.h"
#include "runtime/forms/Form.h"
#include "runtime/winapi/Profile.h"
#include "support/ScriptedHost.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s CONFIG_FOLDER [Key=N]... [--go FILE]\n", argv[0]);
    return 2;
  }
  ::setenv("XDG_CONFIG_HOME", argv[1], 1);
  if (argc == 6 && std::string(argv[2]) == "--edit")
    return qv::WritePrivateProfileStringA(argv[3], argv[4], argv[5], qv::SettingsFileName) ? 0 : 1;
  qv::test::HostFixtureGuard guard;
  guard.host().screenInfo = {1920, 1080, 96, 96};
  qv::Form form("Main");
  form.setTag("Quorvane");
  form.Move(5115, 2010);
  form.setClientSize(5460, 6105);
  qv::MonitorSettings settings;
  qv::ExtraOptions extras;
  {
    const qv::StoreBatch load(qv::settingsStore());
    settings = qv::LoadSettings(form);
    extras = qv::loadExtraOptions(qv::settingsStore());
  }
  form.Move(settings.WindowLeft, settings.WindowTop);

  std::string go;
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--go" && i + 1 < argc) {
      go = argv[++i];
      continue;
    }
    const size_t equals = arg.find('=');
    if (equals == std::string::npos) return 2;
    const std::string key = arg.substr(0, equals);
    const long value = std::strtol(arg.c_str() + equals + 1, nullptr, 10);
    if (key == "ScanRate") settings.setScanRate(value);
    else if (key == "GraphOption") settings.GraphOption = static_cast<int16_t>(value);
    else if (key == "OnTop") settings.StayOnTop = static_cast<qv::VBool>(value);
    else if (key == "StartMin") settings.StartMinimized = static_cast<qv::VBool>(value);
    else if (key == "Top") form.Move(form.Left(), static_cast<double>(value));
    else if (key == "LiveIcon") extras.liveIcon = value != 0;
    else return 2;
  }
  if (!go.empty())
    while (::access(go.c_str(), F_OK) != 0) ::usleep(200);
  {
    const qv::StoreBatch save(qv::settingsStore());
    qv::SaveSettings(form, settings);
    qv::saveExtraOptions(qv::settingsStore(), extras);
  }
  return 0;
}
