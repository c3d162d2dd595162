#pragma once
// Test helper: expects a statement to raise an engine error (LeveException)
// with the given group and number, and leaves the error pair cleared.

#include <gtest/gtest.h>

#include "engine/lexicon/ErreurMoteur.h"

#define EXPECT_ERREUR(instruction, groupe, numero) \
    do {                                           \
        gNoErr = 0;                                \
        gNoSousErr = 0;                            \
        EXPECT_THROW(instruction, int);            \
        EXPECT_EQ(gNoErr, groupe);                 \
        EXPECT_EQ(gNoSousErr, numero);             \
        gNoErr = 0;                                \
        gNoSousErr = 0;                            \
    } while (false)
