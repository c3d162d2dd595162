#include "app/corpus/InjecteurErreurs.h"

#include <gtest/gtest.h>
