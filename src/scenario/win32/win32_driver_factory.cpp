/*
 * Wraps a Win32View of the application in a driver and settles it before handing it over.
 */
#include "scenario/win32/win32_driver_factory.h"

#include "scenario/win32/win32_input_driver.h"

namespace zardi {

std::unique_ptr<InputDriver> MakeWin32Driver(Application& app) {
  auto driver = std::make_unique<Win32InputDriver>(std::make_unique<Win32View>(app));
  driver->Settle();
  return driver;
}

}  // namespace zardi
