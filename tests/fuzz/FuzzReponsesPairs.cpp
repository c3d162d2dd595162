// The late answers a peer sends to the application's server: frames of
// calls, each handed to the server's root object, which records a
// well-typed answer and refuses every other one (a failed call, never a
// crash); the answer readers take any value.
#include <vector>

#include "connectors/peers/AnnuairePairs.h"
#include "connectors/peers/GoogleChromeTexoInterface.h"
#include "platform/ipc/MessageIPC.h"
#include "platform/ipc/ObjetIPC.h"
#include "tests/fuzz/Harnais.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    // Without a box: the readers of the arguments run, nothing is kept.
    static auto interface = std::make_shared<GoogleChromeTexoInterface>();
    static std::shared_ptr<plat::ObjetIPC> racine = interface->CreeRacine();
    plat::TramesRecues trames;
    trames.Ajoute(donnees, taille);
    for (int n = 0; n < 64; ++n) {
        plat::MessageIPC m;
        if (trames.Suivante(m) != plat::TramesRecues::Etat::Prete) break;
        plat::ValeurIPC resultat;
        std::string erreur;
        const plat::ContexteAppelIPC appelant{};
        const plat::StatutIPC s = racine->Appelle(m.selecteur, m.arguments, appelant, resultat, erreur);
        FUZZ_VERIFIE(s == plat::StatutIPC::Reussi || s == plat::StatutIPC::Echec ||
                     s == plat::StatutIPC::SelecteurInconnu);
        for (const auto& v : m.arguments) {
            (void)AnnuairePairs::EnEntier(v);
            (void)AnnuairePairs::EnBooleen(v);
            (void)AnnuairePairs::EnTexte(v);
        }
    }
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    using plat::MessageIPC;
    using plat::ValeurIPC;
    MessageIPC entier;
    entier.id = 1;
    entier.selecteur = "envoieEntierVersElvorin:";
    entier.arguments = {ValeurIPC::Entier32(42)};
    MessageIPC chaine;
    chaine.id = 2;
    chaine.selecteur = "envoieChaineVersElvorin:";
    chaine.arguments = {ValeurIPC::Utf16(u"réponse")};
    MessageIPC mauvais;
    mauvais.id = 3;
    mauvais.selecteur = "envoieEntierVersElvorin:";
    mauvais.arguments = {ValeurIPC::Utf8("7"), ValeurIPC::Entier64(1LL << 40)};
    std::vector<Octets> graines;
    Octets tout = entier.Trame();
    for (const MessageIPC* m : {&chaine, &mauvais}) {
        Octets t = m->Trame();
        tout.insert(tout.end(), t.begin(), t.end());
    }
    graines.push_back(tout);
    graines.push_back(chaine.Trame());
    return graines;
}
