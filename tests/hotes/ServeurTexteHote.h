#pragma once
// The text server that a fake browser or mail peer registers besides its
// peer server when given --serveur-texte PREFIX: a document
// (DocumentTexteFactice.h) over the same text (--texte FILE) and title
// (--titre TEXT), registered as "%s-%ld-%ld" from the prefix, the
// process's identifier and 1.

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "platform/ipc/ServiceIPC.h"
#include "tests/hotes/DocumentTexteFactice.h"

namespace documentfactice {

struct ServeurHote {
    Document document;
    std::unique_ptr<plat::ServiceIPC> service;
};

// The server when the arguments ask for one; null otherwise.
inline std::unique_ptr<ServeurHote> OuvreServeurHote(int argc, char** argv)
{
    std::string prefixe;
    std::u16string texte, titre = u"Sans titre";
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--serveur-texte") {
            prefixe = argv[i + 1];
        } else if (option == "--titre") {
            titre = pairfactice::DeUtf8(argv[i + 1]);
        } else if (option == "--texte") {
            std::ifstream f(argv[i + 1], std::ios::binary);
            std::ostringstream tout;
            tout << f.rdbuf();
            texte = pairfactice::DeUtf8(tout.str());
        }
    }
    if (prefixe.empty()) return nullptr;
    auto s = std::make_unique<ServeurHote>();
    s->document.MetsTexte(texte);
    s->document.titre = titre;
    char nom[256];
    std::snprintf(nom, sizeof nom, "%s-%ld-%ld", prefixe.c_str(), static_cast<long>(getpid()), 1L);
    s->service = plat::ServiceIPC::Enregistre(nom, s->document.Racine());
    return s;
}

}  // namespace documentfactice
