// The bytes a peer writes on a service connection: cut into frames, each
// message either refused (and then every later one too) or read whole; a
// message read writes back to the frame it came from.
#include <vector>

#include "platform/ipc/MessageIPC.h"
#include "tests/fuzz/Harnais.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    plat::TramesRecues trames;
    // In two pieces, as a socket may give them.
    size_t moitie = taille / 2;
    trames.Ajoute(donnees, moitie);
    trames.Ajoute(donnees + moitie, taille - moitie);
    size_t lus = 0;
    for (;;) {
        plat::MessageIPC m;
        plat::TramesRecues::Etat e = trames.Suivante(m);
        if (e == plat::TramesRecues::Etat::Incomplete) break;
        if (e == plat::TramesRecues::Etat::Refusee) {
            FUZZ_VERIFIE(trames.Suivante(m) == plat::TramesRecues::Etat::Refusee);
            break;
        }
        std::vector<uint8_t> trame = m.Trame();
        FUZZ_VERIFIE(lus + trame.size() <= taille);
        FUZZ_VERIFIE(std::equal(trame.begin(), trame.end(), donnees + lus));
        lus += trame.size();
    }
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    using plat::MessageIPC;
    using plat::ValeurIPC;
    MessageIPC appel;
    appel.id = 7;
    appel.selecteur = "somme";
    appel.arguments = {
        ValeurIPC::Entier32(1), ValeurIPC::Entier64(-2),        ValeurIPC::Booleen(true), ValeurIPC::Utf16(u"été"),
        ValeurIPC::Utf8("x"),   ValeurIPC::DesOctets({0, 255}), ValeurIPC::Archive({1}),  ValeurIPC()};
    MessageIPC reponse;
    reponse.genre = MessageIPC::Genre::Reponse;
    reponse.id = 7;
    reponse.statut = plat::StatutIPC::Echec;
    reponse.erreur = "échec";
    reponse.resultat = ValeurIPC::Entier32(3);
    MessageIPC question;
    question.genre = MessageIPC::Genre::RepondA;
    question.selecteur = "echo";
    std::vector<Octets> graines;
    Octets deux = appel.Trame();
    Octets r = reponse.Trame();
    deux.insert(deux.end(), r.begin(), r.end());
    graines.push_back(deux);
    graines.push_back(question.Trame());
    graines.push_back({0x01, 0x00, 0x00, 0x01});
    return graines;
}
