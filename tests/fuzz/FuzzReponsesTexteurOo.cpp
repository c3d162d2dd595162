// Any reply of a document's text server: each value of the input's frames
// becomes the server's answer to every message, then every reading message
// of the client is asked, and the office suite's agent reads its positions
// and box ends. A reply of another kind is a default; a text never
// overflows its caller's buffer; the box ends are positive and at most
// 65,536.
#include <vector>

#include "connectors/peers/ConnexionTexteurOo.h"
#include "connectors/peers/EnvoisTexoProtoTexteurOo.h"
#include "connectors/peers/TexoProtoTexteurOo.h"
#include "connectors/textservers/InterfaceElvorinMozilla.h"
#include "connectors/textservers/ProcessusHote.h"
#include "connectors/textservers/TexteurOpenOffice2.h"
#include "platform/ipc/MessageIPC.h"
#include "platform/ipc/ObjetIPC.h"
#include "platform/ipc/RegistreLocalIPC.h"
#include "tests/fuzz/Harnais.h"

namespace {

// Installe registers the fake server under this name and LisTout hands it to the clients, so both
// sides meet only through this constant.
constexpr const char* kNom = "!!local!!-fuzz-texteur-oo";

// Holds the one answer shared by the fake server and the entry point. It is returned by reference
// so that LLVMFuzzerTestOneInput can change the answer between two rounds without registering
// anything again.
plat::ValeurIPC& Reponse()
{
    static plat::ValeurIPC r;
    return r;
}

void Installe()
{
    // The registration and the two hooks below outlive one input, so later calls stop here and
    // keep the same fake server.
    static bool fait = false;
    if (fait) return;
    fait = true;
    auto racine = std::make_shared<plat::ObjetIPC>();
    namespace tp = texoproto;
    // A message gets the input's value only if its selector is in this list, so a new reading call
    // in LisTout needs its selector here too. The lambda's deduced return type is a plain
    // ValeurIPC, so each call hands out a copy of the shared value.
    for (const char* s : {tp::kInitPourCorrecteur,
                          tp::kInitPourOutils,
                          tp::kITexteur,
                          tp::kSynchronisePositions,
                          tp::kSuspends,
                          tp::kRetourneAuTexteur,
                          tp::kDonneFinDoc,
                          tp::kDonneDebutSelDsTexte,
                          tp::kDonneFinSelDsTexte,
                          tp::kTailleBlocDeTexte,
                          tp::kPermetsRetourDeCharriot,
                          tp::kDocEstMort,
                          tp::kDonnePosFinBoite,
                          tp::kPeutCorriger,
                          tp::kDonneBloc,
                          tp::kDonneTexteSelectionnay,
                          tp::kDonneSelection,
                          tp::kDonneRetourDeCharriot,
                          tp::kDonneListePosFinBoite,
                          tp::kDonneTitreDoc,
                          tp::kDonneTexteDuCourriel})
        racine->Ajoute(s, [](std::vector<plat::ValeurIPC>&, const plat::ContexteAppelIPC&) { return Reponse(); });
    plat::RegistreLocalIPC::Enregistre(kNom, racine);
    // With these two hooks the host's process counts as running and signs as OOo2 whatever serial
    // number is asked about, so no real office suite has to be open.
    ProcessusHote::sExiste = [](const plat::ProcessSerialNumber&) { return true; };
    ProcessusHote::sSignature = [](const plat::ProcessSerialNumber&) { return plat::CodeQuatreCar("OOo2"); };
}

void LisTout()
{
    (void)DonneFinDocMac(kNom);
    (void)DonneDebutSelDsTexteMac(kNom);
    (void)DonneFinSelDsTexteMac(kNom);
    (void)TailleBlocDeTexteMac(kNom);
    (void)DonnePosFinBoiteMac(kNom, 3);
    (void)PermetsRetourDeCharriotMac(kNom);
    (void)DocEstMortMac(kNom);
    const std::u16string u = u"abcd";
    (void)PeutCorrigerMac(kNom, 0, 4, u.data());
    // Buffers of exactly the size the functions are given.
    std::vector<UniChar> bloc(5);
    // From 2 to 6 there are 4 units and the buffer holds 5. As a heap block of exactly that size,
    // it lets the address sanitizer catch a write one unit too far.
    DonneBlocMac(kNom, bloc.data(), 2, 6);
    std::vector<UniChar> un(1);
    // The bounds come reversed, with room for a single unit: end minus start is -4 here, which
    // must not become a huge copy.
    DonneTexteSelectionnayMac(kNom, un.data(), 6, 2);
    std::vector<UniChar> titre(texoproto::kTailleNom);
    // Starting from -1 makes the check below fail unless the call sets the length itself, even for
    // a reply of the wrong kind.
    std::int32_t longueur = -1;
    DonneTitreDocMac(kNom, titre.data(), longueur);
    FUZZ_VERIFIE(longueur >= 0 && longueur <= texoproto::kTailleNom);
    (void)DonneRetourDeCharriotMac(kNom);
    (void)DonneListePosFinBoiteMac(kNom);
    (void)DonneSelectionMac(kNom);

    InterfaceElvorinMozilla miroir(UniChaine(kNom, UniChaine::kCodageUTF8));
    FUZZ_VERIFIE(miroir.DonneBloc(2, 6).Longueur() <= 5);
    FUZZ_VERIFIE(miroir.DonneTitreDoc().Longueur() <= texoproto::kTailleNom);
    (void)miroir.DonneTexteSelection();
    (void)miroir.DonneTexteDuCourriel(UniChaine(kNom, UniChaine::kCodageUTF8));

    // The agent owns a connection of its own to the same name, so it meets the same answer as the
    // direct calls above.
    TexteurOpenOffice2 agent(35, std::make_unique<ConnexionTexteurOo>(kNom));
    agent.SynchronisePositions();
    FUZZ_VERIFIE(agent.DonneFinsBoites().size() <= TexteurOpenOffice2::kMaxFinsBoites);
    for (std::int32_t f : agent.DonneFinsBoites()) FUZZ_VERIFIE(f > 0);
    // The end of the document may itself come out negative: with an end of -5 the upper bound
    // becomes 0, and the selection may then start only at 0.
    FUZZ_VERIFIE(agent.monDebutSelection >= 0 && agent.monDebutSelection <= std::max(0, agent.maFinDocument));
    (void)agent.DonnePosFinBoite(10);
    UniChaine t;
    agent.DonneBloc(1, 4, t);
    FUZZ_VERIFIE(t.Longueur() <= 3);
    (void)agent.DocEstMort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    Installe();
    plat::TramesRecues trames;
    trames.Ajoute(donnees, taille);
    for (int n = 0; n < 16; ++n) {
        plat::MessageIPC m;
        // Stops at the first frame that is not complete and valid, keeping the rounds already run.
        if (trames.Suivante(m) != plat::TramesRecues::Etat::Prete) break;
        for (const auto& v : m.arguments) {
            Reponse() = v;
            LisTout();
        }
    }
    // Drops the last value, so that nothing from this input stays in the static between runs.
    Reponse() = plat::ValeurIPC();
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    using plat::MessageIPC;
    using plat::ValeurIPC;
    // The fake document's answers.
    MessageIPC m;
    m.id = 1;
    m.selecteur = "reponses";
    // Since each value answers all the messages in turn, a list of ends also reaches the calls
    // that expect a number or a Boolean, and the reverse. The last value, 2 to the power 40, does
    // not fit in 32 bits.
    m.arguments = {ValeurIPC::Utf16(u"12,40,97,"), ValeurIPC::Utf16(u"0,15,"),
                   ValeurIPC::Entier32(87),        ValeurIPC::Utf16(u"Hier soir, Paul"),
                   ValeurIPC::Utf16(u"\n"),        ValeurIPC::Booleen(true),
                   ValeurIPC::Entier32(-5),        ValeurIPC::Utf8("12,40,"),
                   ValeurIPC::Entier64(1LL << 40)};
    MessageIPC longue;
    longue.id = 2;
    longue.selecteur = "reponses";
    std::u16string fins;
    // Makes 199 entries of 11 digits, each above the 32-bit maximum of 2147483647, to try both the
    // conversion and the length of the list.
    for (int i = 1; i < 200; ++i) fins += u"99999999999,";
    longue.arguments = {ValeurIPC::Utf16(fins), ValeurIPC::Utf16(std::u16string(300, u'T'))};
    std::vector<Octets> graines;
    Octets tout = m.Trame();
    Octets t = longue.Trame();
    // Two frames back to back in one seed lead the entry point's loop past its first turn.
    tout.insert(tout.end(), t.begin(), t.end());
    graines.push_back(tout);
    graines.push_back(m.Trame());
    return graines;
}
