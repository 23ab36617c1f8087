// The name boxes as a screen reader sees them: a text field whose whole text
// is one run of attributes, so that a reader that splits the text it speaks
// by those runs speaks the whole name; editable while the name can be
// changed, read-only while it is locked.
#pragma once

// Makes the name boxes answer accessibility queries. Safe to call more than
// once; must run after the application exists and before the first query of
// a name box.
void InstallAccessibleNames();
