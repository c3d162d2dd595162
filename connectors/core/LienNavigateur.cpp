#include "connectors/core/LienNavigateur.h"

LienNavigateur::~LienNavigateur() = default;
