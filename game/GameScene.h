#pragma once

// Fills the scene the game starts with (and a scene reload starts again with): the main
// camera and the node carrying the application controller `Main`.
void buildGameScene();
