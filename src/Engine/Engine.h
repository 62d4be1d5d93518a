// What nearly every file of the game uses. Rarer parts (meshes, particles, sound, scrolling) are included by name.
#pragma once

#include "Engine/core/Log.h"
#include "Engine/core/Random.h"
#include "Engine/core/Signal.h"
#include "Engine/core/Strings.h"
#include "Engine/core/Time.h"
#include "Engine/scene/Node.h"
#include "Engine/scene/Scenes.h"
#include "Engine/scene/Templates.h"
#include "Engine/tween/Tween.h"
#include "Engine/ui/Button.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
