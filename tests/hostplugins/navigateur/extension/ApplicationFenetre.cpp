// The application's side of a Firefox window, for the end-to-end test: what
// the application does with a window's text server once a tool was asked
// for, as the tests of elvorin-pair do it over IPC.
//
//     application-fenetre NAME WORD CORRECTION
//
// Waits (30 s at most) for the server NAME, synchronises it, reads the
// whole text (donneBloc:to: from 0 to the document end), corrects the first
// WORD in it into CORRECTION (corrigeDansTexteur:to:delta:with:), then
// synchronises and reads again. Writes one JSON line on its output:
// {"texte": before, "corrige": the correction's answer, "apres": after}.
// Ends with 1 and a line on the standard error when the server never
// answers, a call fails or the word is not in the text.

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "hostplugins/navigateur/InterfaceProxy.h"
#include "platform/foundation/JSON.h"
#include "platform/ipc/ConnexionIPC.h"

namespace {

using namespace std::chrono_literals;
using plat::ValeurIPC;

bool Appelle(plat::ConnexionIPC& c, const std::string& selecteur, std::vector<ValeurIPC> arguments, ValeurIPC& resultat)
{
    if (c.Appelle(selecteur, arguments, &resultat) == plat::StatutIPC::Reussi) return true;
    std::fprintf(stderr, "application-fenetre: %s failed\n", selecteur.c_str());
    return false;
}

// The whole text after a synchronisation; false when a call fails.
bool LisTexte(plat::ConnexionIPC& c, std::u16string& texte)
{
    ValeurIPC r;
    if (!Appelle(c, "synchronisePositions", {}, r)) return false;
    if (!Appelle(c, "donneFinDoc", {}, r)) return false;
    const std::int32_t fin = r.EnEntier32();
    if (!Appelle(c, "donneBloc:to:", {ValeurIPC::Entier32(0), ValeurIPC::Entier32(fin)}, r)) return false;
    texte = r.EnUtf16();
    return true;
}

std::string EnUtf8(const std::u16string& texte)
{
    return navigateur::InterfaceProxy::EnUtf8(UniChaine(texte.data(), static_cast<int>(texte.size())));
}

std::u16string DeUtf8(const char* texte)
{
    return std::u16string(UniChaine(texte, UniChaine::kCodageUTF8).Vue());
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: application-fenetre NAME WORD CORRECTION\n");
        return 2;
    }
    std::unique_ptr<plat::ConnexionIPC> c;
    for (int i = 0; i < 300 && !c; ++i) {
        c = plat::ConnexionIPC::Connecte(argv[1]);
        if (!c) std::this_thread::sleep_for(100ms);
    }
    if (!c) {
        std::fprintf(stderr, "application-fenetre: no server %s\n", argv[1]);
        return 1;
    }
    c->MetsDelais(10s, 10s);
    std::u16string avant;
    if (!LisTexte(*c, avant)) return 1;
    const std::u16string mot = DeUtf8(argv[2]);
    const std::u16string correction = DeUtf8(argv[3]);
    const std::size_t debut = mot.empty() ? std::u16string::npos : avant.find(mot);
    if (debut == std::u16string::npos) {
        std::fprintf(stderr, "application-fenetre: «%s» is not in «%s»\n", argv[2], EnUtf8(avant).c_str());
        return 1;
    }
    const auto d = static_cast<std::int32_t>(debut);
    const auto f = static_cast<std::int32_t>(debut + mot.size());
    ValeurIPC corrige;
    if (!Appelle(
            *c, "corrigeDansTexteur:to:delta:with:",
            {ValeurIPC::Entier32(d), ValeurIPC::Entier32(f),
             ValeurIPC::Entier32(static_cast<std::int32_t>(correction.size()) - (f - d)), ValeurIPC::Utf16(correction)},
            corrige))
        return 1;
    std::u16string apres;
    if (!LisTexte(*c, apres)) return 1;
    plat::ValeurPref ligne = plat::ValeurPref::DeDictionnaire();
    ligne.Ajoute("texte", plat::ValeurPref::Chaine(EnUtf8(avant)));
    ligne.Ajoute("corrige", plat::ValeurPref::Entier(corrige.EnEntier32()));
    ligne.Ajoute("apres", plat::ValeurPref::Chaine(EnUtf8(apres)));
    const auto json = plat::JSON::Ecris(ligne);
    if (!json) return 1;
    std::printf("%s\n", json->c_str());
    return 0;
}
