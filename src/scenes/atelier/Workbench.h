#pragma once

// What the popups that make and strengthen things share. Their scene files have the coin figures and "btnSkip", a
// window-sized button on which the animation of the work plays.

#include "framework/base/Widgets.h"

namespace Scenes::Workbench {

/// Sets the coin icon swaying, gives "btnSkip" its veil "effectFilter", on which the animation plays, and hides it.
void prepare(Node* root);

/// Writes the cost and the player's free coins, in red when they do not reach. Answers whether they do.
bool showCost(Node* root, std::int64_t cost);

/// Shows the animation in the middle of the veil.
void showEffect(Node* root, Node* animation);
/// Removes the animation too, so that it cannot end after a skip.
void hideEffect(Node* root);

/// Moves a label anchored on its left to the right edge of the one before it.
void placeAfter(Node* root, const char* before, const char* label);
/// The same along a row of labels, each edge taken down to a whole unit.
void lineUp(Node* root, std::initializer_list<const char*> labels);

/// Adds a popup to a node that lies at the middle of the window, so that it covers the window as on the scene.
void addPopup(Node* parent, Node* popup, const std::string& name = {});

}  // namespace Scenes::Workbench
