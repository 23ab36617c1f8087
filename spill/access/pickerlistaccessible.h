// The picker's list as a screen reader sees it: one entry per colour, named
// by its spoken word, that says it is shown only while the list is open and
// the entry lies in its visible part (Qt's own entries say so whenever they
// lie there, also in a closed list). The list belongs to the picker.
#pragma once

#include <QString>

class QAccessibleInterface;
class QObject;

// The interface of the picker's list for `object`, or null for any other
// object; an accessibility factory (QAccessible::installFactory).
QAccessibleInterface* PickerListFactory(const QString& className, QObject* object);
