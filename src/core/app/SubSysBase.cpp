#include "core/app/ESubSys.h"
