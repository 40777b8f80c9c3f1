#pragma once
#include <iosfwd>
#include <string>
#include <vector>

namespace engine {
class SettingsStore;
}

// `talune settings list | get KEY | set KEY TYPE VALUE`: reads and writes the settings store
// as a player's support would. Returns the exit code; errors go to `err`.
int runSettingsCommand(engine::SettingsStore& store, const std::vector<std::string>& args, std::ostream& out,
                       std::ostream& err);
