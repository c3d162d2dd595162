// The fake browser peer: the text server of a browser's peer library
// ("ElvorinGoogleChrome", or "ElvorinFirefox" with --nom), over one text
// being edited in a page. See PairFactice.h. With --serveur-texte PREFIX it
// also serves the text through a text server of the text-host protocol
// (ServeurTexteHote.h).

#include "tests/hotes/PairFactice.h"
#include "tests/hotes/ServeurTexteHote.h"

int main(int argc, char** argv)
{
    auto serveur = documentfactice::OuvreServeurHote(argc, argv);
    return pairfactice::Principal(argc, argv, "ElvorinGoogleChrome");
}
