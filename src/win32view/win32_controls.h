#pragma once

#include <memory>

#include "view/view_backend.h"
#include "win32view/win32_view.h"

namespace zardi {

// The setters of the system controls' properties, for the view core.
std::unique_ptr<ControlShow> MakeWin32Controls(Win32View::Impl& view);

}  // namespace zardi
