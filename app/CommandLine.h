#pragma once
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What the command line asks for.
struct CommandLine {
    enum class Mode { Play, Settings, Version, Help };
    Mode mode = Mode::Play;

    engine::RunOptions run;
    std::string dataDir;                 // empty: the user's data folder
    std::string resourcesDir;            // empty: the resources the build was made with
    std::string language;                // --lang
    std::vector<std::string> settingOverrides;

    // talune settings list | get KEY | set KEY TYPE VALUE
    std::vector<std::string> settingsArgs;
};

// Throws UsageError with a message fit for the user.
CommandLine parseCommandLine(const std::vector<std::string>& args);

extern const char* const kUsage;
