// The scene as a screen reader sees it: one child per item a user perceives
// (tiles with their tasks, pawns, captions, swatches, result cells, shown
// strike bars, the die), each with its name, description and screen rectangle. The
// result cells and the swatches can be pressed like buttons.
#pragma once

#include "scene.h"

#include <QAccessible>

// Makes the scenes answer accessibility queries. Safe to call more than once;
// must run after the application exists and before the first query.
void InstallAccessibleScene();

// Tells assistive technology of every change the scene reports about its
// items, whenever any is listening.
void WatchScene(TScene& scene);

// The interface of an item, also of a hidden one (tests).
QAccessibleInterface* ItemAccessible(TScene& scene, TItem item);
