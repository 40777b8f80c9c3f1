#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/Forward.h"

namespace talune {

// One card of the memory card board. It turns on its own once cardBusy is set: it narrows by
// a fifth of its width each frame to nothing, swaps cover and face, and widens back to its
// full width. The second card of a pair knows its partner by cardSync: when its turn ends it
// checks the pair, staying open as "win" on a match, or turning both cards back 0.4 s later.
class CardObject : public engine::Behaviour {
public:
    float card_width = 0;
    std::string card_status;                 // "goOpen" once the picture is swapped
    std::string card_realy_status = "close"; // what it shows: "close", "open" or "win"
    engine::ui::Image* card_image = nullptr;
    std::string card_image_name;             // the face, "drawable/" + this
    std::string card_cover_name;             // the cover, "drawable/" + this
    bool cardBusy = false;                   // turning
    engine::Node* aRect = nullptr;           // the card's own node: its size and position
    engine::Node* borderCardObject = nullptr;
    std::string cardSync;                    // the partner to check when this turn ends

    void start() override;
    void update() override;
    // Turns this card and its partner back to their covers.
    void resetTwoCard();

private:
    void swapPicture();
    void finishTurn();
    CardObject* cardNamed(const std::string& name) const;
};

} // namespace talune
