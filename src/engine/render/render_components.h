// Makes the cameras, renderers and animators known to templates.
#pragma once

namespace engine {

void RegisterRenderComponents();

}  // namespace engine
