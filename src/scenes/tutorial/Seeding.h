#pragma once

#include "define/Types.h"

/// The tutorial never asks the server, so it puts the rows that its next step needs into the player's tables itself.
namespace Scenes::Tutorial {

/// The cat that the tutorial leads the player to.
Id tutorialCatId();

/// Exactly what it takes to cook the first food once.
void registFoodMaterial();
void registFood();
void registGachaTicket();
/// Unlocks the tutorial's cat.
void registStory();
void registEquip();
/// Exactly the coins that calling the first errand back costs.
void registQuickFinishCoins();
/// The cat's order, and exactly what it takes to make its present once.
void registPresentMaterial();
/// The cat ready to be handed that present.
void registOrderPresent();

}  // namespace Scenes::Tutorial
