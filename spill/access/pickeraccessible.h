// The colour picker as a screen reader sees it: a combo box named by its
// colour in Luxembourgish words ("Rout"), as its list speaks its entries,
// whose list belongs to it only while the list is open: a closed list is
// not in the tree, and none of its entries says it is shown.
#pragma once

// Makes the picker and its list answer accessibility queries. Safe to call more than
// once; must run after the application exists and before the first query of
// the picker.
void InstallAccessiblePicker();
