#pragma once

namespace engine {
class Node;
}

namespace talune {

// The label of the notice, as the code passes it for translation.
inline constexpr const char* kSaveNoticeLabel = "Your progress could not be saved. The game keeps trying.";

// A small band at the top of the screen telling the player that progress is not reaching
// the disk. It stands above every screen and lets every press through to the screen below.
// It lives on a root node named "SaveNotice" with a UI layer of its own.
engine::Node& buildSaveNotice();

} // namespace talune
