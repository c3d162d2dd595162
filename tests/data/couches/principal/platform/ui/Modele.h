#pragma once
#include "platform/ui/gtk/Dorsal.h"
