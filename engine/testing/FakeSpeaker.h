#pragma once
#include <set>
#include <string>
#include <vector>

#include "engine/audio/Speech.h"

namespace engine {

// Records what would be read aloud instead of saying it. Has the voices a test gives it.
class FakeSpeaker : public Speaker {
public:
    struct Utterance {
        std::string text, voice;
        bool operator==(const Utterance&) const = default;
    };

    std::set<std::string> voices{"en"};
    std::vector<Utterance> spoken;
    int stops = 0;

    bool hasVoice(const std::string& voice) override { return voices.contains(voice); }
    void speak(const std::string& text, const std::string& voice) override { spoken.push_back({text, voice}); }
    void stop() override { ++stops; }
};

} // namespace engine
