// The stepped flow search lies with the pipe-flow engines, where the relief-system calculation
// reaches it too.
#pragma once

#include "pipe/engine/stepped_search.h"
