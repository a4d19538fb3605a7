#pragma once

#include <ostream>

#include "platform/desktop/FileNotificationService.h"

// Writes the kept schedule for people, one line per notification:
// id | channel | local fire time | title | text | status
void PrintNotificationSchedule(std::ostream& out, const platform::FileNotificationService& service);
