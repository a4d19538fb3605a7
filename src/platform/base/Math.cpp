#include "platform/base/Math.h"
