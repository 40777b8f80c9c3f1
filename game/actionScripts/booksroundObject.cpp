/*
 * Circles books around the camera. refreshList rebuilds the whole orbit and both parallel static
 * lists, so start needs no clearing of its own, and update turns every angle by the same amount,
 * which preserves the spacing.
 */
#include "game/actionScripts/booksroundObject.h"

#include <cmath>

#include "engine/core/Node.h"
#include "game/actionScripts/ActionPlayScreen_Script.h"
#include "game/actionScripts/ActionWorld.h"
#include "game/actionScripts/WeaponNodes.h"

namespace talune {
namespace {

// The books spread over a little more than a full turn.
constexpr float kSpread = 6.5f;

} // namespace

void booksroundObject::start() {
    node().setParent(&actionCameraNode(), true);
    refreshList();
}

// The orbit is rebuilt with one book per pick.
void booksroundObject::refreshList() {
    for (const auto& child : node().children()) child->destroy();
    booksgroundObjectsList.clear();
    booksgroundObjectsListAngle.clear();
    const int n = booksRoundCount;
    // With 4 books the step is 1.625, giving angles 4.875, 3.25, 1.625 and 0. At 0 books the loop
    // does not run, so nothing is divided by zero.
    for (int k = n - 1; k >= 0; --k) {
        engine::Node& book =
            makeWeaponNode(node(), "book", "booksrounds", "drawable/actionGame/weapons/books", 0.5f, 1.8f);
        booksgroundObjectsList.push_back(book.ref());
        booksgroundObjectsListAngle.push_back(kSpread / static_cast<float>(n) * static_cast<float>(k));
    }
}

// Clockwise from the top, around the camera.
void booksroundObject::update() {
    if (ActionPlayScreen_Script::isGamePause) return;
    const engine::Vec3 camera = actionCameraNode().worldPosition();
    for (std::size_t i = 0; i < booksgroundObjectsList.size(); ++i) {
        engine::Node* book = booksgroundObjectsList[i].get();
        if (!book) continue;
        float& angle = booksgroundObjectsListAngle[i];
        angle += RotateSpeed * frameSeconds() * weaponSpeed;
        // Sine drives x and cosine y, so angle 0 lies Radius above the camera and growing angles
        // move right first. Angles may grow without wrapping, as both functions repeat.
        book->setWorldPosition({camera.x + std::sin(angle) * Radius, camera.y + std::cos(angle) * Radius, camera.z + 3});
    }
}

} // namespace talune
