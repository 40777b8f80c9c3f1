#pragma once

namespace engine {
class ReviewPrompt;
class SettingsStore;
} // namespace engine

namespace talune {

// The parts of the installed platform and services that the story screens use.
engine::SettingsStore& settingsStore();
float displayDpi();
// Nothing when the platform offers no review prompt.
engine::ReviewPrompt* reviewPrompt();

} // namespace talune
