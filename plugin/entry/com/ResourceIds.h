#pragma once

// Macros, because the resource compiler reads them too.
#define OVARIN_TYPE_LIBRARY 1
#define OVARIN_PROJECT_NAME 1100
#define OVARIN_REGISTRY_SCRIPT 1101
