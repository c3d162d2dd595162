// The requests another process sends to the application, as their bytes
// arrive at its event port: whatever event they make, the request server
// reads it without throwing, keeps its texts within their bounds, and
// serves it through the application's side without an agent for a host it
// does not accept; a mail client's request makes a link only for a window
// name within its bound.
#include <memory>
#include <string>
#include <vector>

#include "connectors/core/AgentTexteur.h"
#include "connectors/core/ServeurRequetesExternes.h"
#include "connectors/core/ServicesRequetes.h"
#include "platform/appleevents/AplatissementAE.h"
#include "tests/fuzz/Harnais.h"

namespace {

using plat::CodeQuatreCar;

// Stands in for the application: it finds no texteur, opens nothing, and checks the one text that
// reaches it.
class ServicesFuzz : public ServicesRequetes {
public:
    // The agent passes to this method, which must free it or each command would leak one; deleting
    // a null agent does nothing.
    void ExecuteCommande(AgentTexteur* agent, int, int, const UniChaine&) override { delete agent; }
    AgentTexteur* TrouveTexteur(int, const char*, long, const char*) override { return nullptr; }
    void FermeCorrecteurDuCourriel(const UniChaine&) override {}
    void ActiveApplication() override {}
    void RequeteDicoVisuel(const std::string& texte) override
    {
        // The bound is checked on the receiving side, so it holds for whatever path in the server
        // leads to this call.
        FUZZ_VERIFIE(texte.size() <= ServeurRequetesExternes::kTailleMaxDicoVisuel);
    }
};

// A link to a message window, kept by the harness.
class LienFuzz : public LienCourriel {
public:
    explicit LienFuzz(std::string nom) : fenetre(std::move(nom)) {}
    // The reference points into the link itself, so it is valid only while the harness's list
    // keeps that link.
    const std::string& DonneNomFenetre() const override { return fenetre; }
    void OuvreDocDeTravail() override {}
    std::string fenetre;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    plat::DescripteurAE evenement;
    // Bytes that do not unfold into a descriptor end the run here; the server only ever sees a
    // well-formed one, though its contents may be of any kind.
    if (!plat::AplatissementAE::Deplie(donnees, taille, evenement)) return 0;
    ServicesFuzz services;
    ServeurRequetesExternes serveur;
    // The server is given the address of a local. As services is declared first, it is destroyed
    // after the server.
    serveur.MetsServices(&services);
    // The sender's signature is the same for every event, so the host the server sees does not
    // depend on the serial number in the input.
    serveur.MetsSignatureDe([](const plat::ProcessSerialNumber&) { return CodeQuatreCar("ttxt"); });
    // The identifier is passed apart from the event, so one input is read as six different
    // requests. The same server serves them in turn, which also tries what one request leaves
    // behind for the next.
    for (const char* id : {"Corr", "Dico", "Syno", "Conj", "Gram", "Modu"}) {
        serveur.LisRequete(CodeQuatreCar(id), evenement);
        FUZZ_VERIFIE(serveur.DonneNomHote().size() <= ServeurRequetesExternes::kTailleMaxHote);
        FUZZ_VERIFIE(serveur.DonneSorte() >= 0 && serveur.DonneSorte() <= 3);
        serveur.SersRequete();
    }
    std::vector<std::unique_ptr<LienFuzz>> liens;
    // The server receives a bare pointer while the list keeps ownership, so links stay alive until
    // the end of the run, when the list frees them.
    serveur.MetsFabriqueLienCourriel([&liens](const plat::ProcessSerialNumber&, const std::string& fenetre, bool) {
        FUZZ_VERIFIE(!fenetre.empty() && fenetre.size() <= ServeurRequetesExternes::kTailleMaxFenetreCourriel);
        liens.push_back(std::make_unique<LienFuzz>(fenetre));
        return liens.back().get();
    });
    serveur.LisRequeteCourriel(ServeurRequetesExternes::kIdRequeteCourriel, evenement);
    FUZZ_VERIFIE(serveur.DonneFenetreCourriel().size() <= ServeurRequetesExternes::kTailleMaxFenetreCourriel);
    FUZZ_VERIFIE(serveur.SersRequeteCourriel() == (liens.size() == 1));
    // Serving uses the request up: a second call must find nothing left to serve.
    FUZZ_VERIFIE(!serveur.SersRequeteCourriel());
    // The factory holds a reference to the list of links, which is declared after the server and
    // so destroyed before it; removing the factory leaves no reference to a dead list.
    serveur.MetsFabriqueLienCourriel(nullptr);
    serveur.LisIdCourriel(CodeQuatreCar("FeMC"), evenement);
    FUZZ_VERIFIE(serveur.DonneIdCourriel().size() <= ServeurRequetesExternes::kTailleMaxIdCourriel);
    serveur.SersIdCourriel();
    serveur.GardeReponseComplement(CodeQuatreCar("erPP"), evenement);
    AEDesc reponse;
    serveur.PrepareVerificationLot(evenement, reponse);
    // The answer must be a 16-bit zero whatever the event holds, so an odd parameter may not
    // change its type or its value.
    FUZZ_VERIFIE(reponse == AEDesc::Entier16(0));
    FUZZ_VERIFIE(serveur.RequeteDicoVisuel(evenement) == 1);
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    using namespace plat;
    // A process serial number is two 32-bit halves, high then low; these eight bytes make 0 and 2.
    DescripteurAE adresse(typeProcessSerialNumber, std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 0, 2});
    DescripteurAE corr = DescripteurAE::Evenement(CodeQuatreCar("TexQ"), CodeQuatreCar("Corr"), adresse);
    // Only some of the seeds get this attribute: modu and femc go without, so both cases are in
    // the starting set.
    corr.MetsAttribut(keyAddressAttr, adresse);
    corr.MetsParametre(CodeQuatreCar("txtr"), DescripteurAE::Texte(typeChar, "!!local!!-7f00aa00"));
    corr.MetsParametre(CodeQuatreCar("titr"), DescripteurAE::Texte(typeChar, "Lettre"));
    corr.MetsParametre(CodeQuatreCar("Vers"), DescripteurAE::Entier32(300));
    DescripteurAE modu = DescripteurAE::Evenement(CodeQuatreCar("TexQ"), CodeQuatreCar("Modu"), adresse);
    modu.MetsParametre(keyDirectObject, DescripteurAE::Code(typeEnumerated, CodeQuatreCar("ODic")));
    modu.MetsParametre(CodeQuatreCar("Ouvr"), DescripteurAE::Code(typeEnumerated, CodeQuatreCar("TSyn")));
    // The space belongs to the key, as a four-character code needs exactly four characters.
    modu.MetsParametre(CodeQuatreCar("mot "), DescripteurAE::Texte(typeUTF8Text, "été"));
    DescripteurAE femc = DescripteurAE::Evenement(CodeQuatreCar("TexQ"), CodeQuatreCar("FeMC"), adresse);
    femc.MetsParametre(CodeQuatreCar("idCo"), DescripteurAE::Texte(typeChar, "<id@exemple>"));
    DescripteurAE oumc = DescripteurAE::Evenement(CodeQuatreCar("TexQ"), CodeQuatreCar("OuMC"), adresse);
    oumc.MetsAttribut(keyAddressAttr, adresse);
    oumc.MetsParametre(CodeQuatreCar("fene"), DescripteurAE::Texte(typeUTF8Text, "Re: réunion"));
    oumc.MetsParametre(CodeQuatreCar("pusl"), DescripteurAE::Booleen(true));
    DescripteurAE oumcLong = DescripteurAE::Evenement(CodeQuatreCar("TexQ"), CodeQuatreCar("OuMC"), adresse);
    oumcLong.MetsAttribut(keyAddressAttr, adresse);
    // A window name of 300 characters, beside the short one of oumc; the next line also gives as
    // text what oumc gives as a Boolean.
    oumcLong.MetsParametre(CodeQuatreCar("fene"), DescripteurAE::Texte(typeChar, std::string(300, 'f')));
    oumcLong.MetsParametre(CodeQuatreCar("pusl"), DescripteurAE::Texte(typeChar, "oui"));
    std::vector<Octets> graines;
    // Aplatis is the inverse of the Deplie that opens the entry point, so the seeds get past its
    // first test.
    for (const DescripteurAE& d : {corr, modu, femc, oumc, oumcLong}) graines.push_back(AplatissementAE::Aplatis(d));
    return graines;
}
