#pragma once

#include <string_view>

#include "platform/base/Math.h"

namespace platform {

class Engine;
class GameObject;

// Finds a control by a '/'-separated list of object names, as scripts and tests name them. The
// first name is looked for among the scene's root canvases (open views and popups), topmost
// canvas first, each searched depth first from the canvas itself; each further name is the
// first active descendant of that name below the previous match. Inactive objects never match.
GameObject* FindUIPath(Engine& engine, std::string_view path);

// The screen point (pixels, origin at the top left) at the centre of a UI object's rectangle.
Vec2 ScreenCentre(Engine& engine, const GameObject& object);

}  // namespace platform
