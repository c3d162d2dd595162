// The fake browser peer: the text server of a browser's peer library
// ("ElvorinGoogleChrome", or "ElvorinFirefox" with --nom), over one text
// being edited in a page. See PairFactice.h.

#include "tests/hotes/PairFactice.h"

int main(int argc, char** argv)
{
    return pairfactice::Principal(argc, argv, "ElvorinGoogleChrome");
}
