#include "platform/Math.h"
