#pragma once
// What the speaker asks of the speech library, beside renderSpeech.
#include <functional>
#include <optional>
#include <string>

#include "engine/audio/Speech.h"

namespace engine {

bool speechVoiceExists(const std::string& voice);
// Stops early, with nothing, once `cancelled` says so.
std::optional<SpokenSound> renderSpeech(const std::string& text, const std::string& voice,
                                        const std::function<bool()>& cancelled);

} // namespace engine
