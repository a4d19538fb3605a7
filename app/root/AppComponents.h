#pragma once

namespace platform {
class ComponentRegistry;
}

// Makes every component type of the app known to templates by its class name.
void RegisterAppComponents(platform::ComponentRegistry& registry);
