// The rules every dealt board keeps, checked on the model's Tasks.
#pragma once

#include "types.h"

#include <array>
#include <string>

using TBoard = std::array<TTask, FieldCount>;

// Why the board breaks the dealing rules; empty when it keeps all of them.
std::string BoardFault(const TBoard& tasks);

// Why the field captions do not read START, the tasks and ZIEL; empty when they do.
std::string CaptionFault(const TBoard& tasks, const std::array<std::string, FieldCount>& captions);
