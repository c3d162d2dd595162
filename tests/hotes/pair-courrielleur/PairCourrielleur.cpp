// The fake mail peer: the text server of the mail client's peer library
// ("ElvorinThunderbird"), over one message being written. See
// PairFactice.h. With --serveur-texte PREFIX it also serves the message
// through a text server of the text-host protocol (ServeurTexteHote.h).

#include "tests/hotes/PairFactice.h"
#include "tests/hotes/ServeurTexteHote.h"

int main(int argc, char** argv)
{
    auto serveur = documentfactice::OuvreServeurHote(argc, argv);
    return pairfactice::Principal(argc, argv, "ElvorinThunderbird");
}
