#pragma once

#include "app/cli.h"

namespace zardi {

// The command line's reach into Qt: the Qt scenario driver; and the user's settings file.
CliHooks MakeCliHooks();

}  // namespace zardi
