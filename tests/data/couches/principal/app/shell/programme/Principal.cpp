#include "platform/ui/gtk/Dorsal.h"
