#pragma once

// Everything that a screen is built from.

#include "content/screens/kit/buttons.h"
#include "content/screens/kit/labels.h"
#include "content/screens/kit/panels.h"
#include "content/screens/kit/skins.h"
#include "content/screens/kit/theme.h"
#include "content/screens/kit/widgets.h"
