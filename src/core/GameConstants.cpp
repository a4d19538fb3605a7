#include "core/GameConstants.h"
