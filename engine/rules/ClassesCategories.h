#pragma once
// The category classes live with the word readings, which test them.

#include "engine/words/ClassesCategories.h"
