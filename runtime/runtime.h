// ZAMRT, the run time: everything the system asks of its platform.
#pragma once

#include "runtime/files/driver.h"
#include "runtime/printing/report.h"
#include "runtime/threads/threads.h"
#include "runtime/values/dates.h"
#include "runtime/values/ini.h"
#include "runtime/values/picture.h"
#include "runtime/values/secrets.h"
#include "runtime/values/text.h"
#include "runtime/values/variable.h"
#include "runtime/windows/application.h"
#include "runtime/windows/message.h"
#include "runtime/windows/window.h"
