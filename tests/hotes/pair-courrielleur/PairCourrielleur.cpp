// The fake mail peer: the text server of the mail client's peer library
// ("ElvorinThunderbird"), over one message being written. See
// PairFactice.h.

#include "tests/hotes/PairFactice.h"

int main(int argc, char** argv)
{
    return pairfactice::Principal(argc, argv, "ElvorinThunderbird");
}
