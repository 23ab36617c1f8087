// One message box as the window tests record it in place of showing it.
#pragma once

#include "messagebox.h"

#include <QString>

struct TBox {
  QString Caption;
  QString Text;
  TBoxKind Kind;
};
