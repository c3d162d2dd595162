// Messages to the agent's service as a connector's bytes bring them: the
// first byte picks one of the protocol's selectors, the rest are its
// arguments as the service reads them (values of any kind and number, texts
// of any bytes). Every message gets an answer of its type (an integer, a
// text or nil, nothing) and the records keep at most their 50 entries. The
// mail checks run the engine framework's library on the build's lexicon;
// the requests to the application are noted instead of sent.
#include <cstdlib>
#include <string>
#include <vector>

#include "agent/PaletteElvorinInterface.h"
#include "platform/ipc/Octets.h"
#include "tests/fuzz/Harnais.h"

using plat::ValeurIPC;
using Genre = ValeurIPC::Genre;

namespace {

struct Message {
    const char* selecteur;
    // 'i' an integer, 's' a text or nil, 'v' nothing.
    char reponse;
};

constexpr Message kMessages[] = {
    {"lanceOuvrageElvorin:version:titre:texteur:", 'v'},
    {"fermeModuleDuCourriel:", 'v'},
    {"donneEtatInstallationElvorin", 'i'},
    {"contientLangueTraitee:", 'i'},
    {"correctionAutomatiqueEstActivee", 'i'},
    {"detectionPiecesManquantesEstActivee", 'i'},
    {"enregistreCorrectionDuTexteur:texte:", 'v'},
    {"desenregistreCorrectionDuTexteur:", 'v'},
    {"donneSiCorrectionAEteDemandee:", 'i'},
    {"enregistreCourrielTraitee:", 'v'},
    {"donneSiCourrielEstTraitee:", 'i'},
    {"donneTexteDerniereCorrection:", 's'},
    {"detecteMentionPiecesJointes:", 's'},
    {"analyseTexteCourriel:mention:correction:", 'i'},
    {"detecteInterventionPourTexteCourriel:analyseRapide:mention:", 'i'},
};
constexpr std::size_t kNbMessages = sizeof(kMessages) / sizeof(kMessages[0]);

// The server with the application left alone.
class ServeurSansApplication : public PaletteElvorinInterface {
public:
    using PaletteElvorinInterface::PaletteElvorinInterface;
    void lanceOuvrageElvorin(const UniChaine&, std::int32_t, const UniChaine&, const UniChaine&) override
    {
        ++mesDemandes;
    }
    void fermeModuleDuCourriel(const UniChaine&) override { ++mesDemandes; }
    int donneEtatInstallationElvorin() override { return mesDemandes % 2 == 0 ? 0 : 3; }

private:
    int mesDemandes = 0;
};

RegistreCorrections& Registre()
{
    static RegistreCorrections registre;
    return registre;
}

std::shared_ptr<plat::ObjetIPC>& Racine()
{
    static std::shared_ptr<plat::ObjetIPC> racine =
        PaletteElvorinProto::CreeRacine(std::make_shared<ServeurSansApplication>(Registre()));
    return racine;
}

void EcrisMessage(fuzz::Octets& o, std::size_t index, const std::vector<ValeurIPC>& arguments)
{
    o.push_back(static_cast<uint8_t>(index));
    plat::EcrivainOctets e(o);
    for (const ValeurIPC& v : arguments) v.Ecris(e);
}

}  // namespace

void fuzz::DemarreFuzz()
{
    setenv("ELVORIN_DATA", ELVORIN_DONNEES_FUZZ, 1);
    setenv("HOME", fuzz::DossierTemporaireFuzz().c_str(), 1);
    setenv("XDG_CONFIG_HOME", fuzz::DossierTemporaireFuzz().c_str(), 1);
    setenv("XDG_DATA_HOME", fuzz::DossierTemporaireFuzz().c_str(), 1);
    std::vector<ValeurIPC> a{ValeurIPC::Utf8("")};
    ValeurIPC r;
    std::string erreur;
    Racine()->Appelle("contientLangueTraitee:", a, plat::ContexteAppelIPC{}, r, erreur);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    if (taille == 0) return 0;
    const Message& m = kMessages[donnees[0] % kNbMessages];
    plat::LecteurOctets l(donnees + 1, taille - 1);
    std::vector<ValeurIPC> arguments;
    while (arguments.size() < 8 && l.Ok() && !l.Fini()) {
        ValeurIPC v;
        if (!ValeurIPC::Lis(l, v)) break;
        arguments.push_back(std::move(v));
    }
    ValeurIPC resultat;
    std::string erreur;
    const plat::StatutIPC s = Racine()->Appelle(m.selecteur, arguments, plat::ContexteAppelIPC{}, resultat, erreur);
    FUZZ_VERIFIE(s == plat::StatutIPC::Reussi);
    const Genre g = resultat.DonneGenre();
    if (m.reponse == 'i') FUZZ_VERIFIE(g == Genre::Entier32);
    if (m.reponse == 's') FUZZ_VERIFIE(g == Genre::Utf8 || g == Genre::Rien);
    if (m.reponse == 'v') FUZZ_VERIFIE(g == Genre::Rien);
    FUZZ_VERIFIE(Registre().NbCourrielsTraites() <= RegistreCorrections::kMaxEntrees);
    FUZZ_VERIFIE(Registre().NbCorrectionsDemandees() <= RegistreCorrections::kMaxEntrees);
    FUZZ_VERIFIE(Registre().NbTextes() <= Registre().NbCorrectionsDemandees());
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    std::vector<Octets> graines;
    const auto T = [](const char* s) { return ValeurIPC::Utf8(s); };
    const std::vector<std::vector<ValeurIPC>> arguments = {
        {T("Definitions"), ValeurIPC::Entier32(3), T("Titre"), T("")},
        {T("m-1")},
        {},
        {T("Le comité se réunira demain.")},
        {},
        {},
        {T("t-1"), T("Le texte.")},
        {T("t-1")},
        {T("t-1")},
        {T("m-1")},
        {T("m-1")},
        {T("t-1")},
        {T("Veuillez trouver ci-joint le rapport.")},
        {T("Les enfants mange une pomme."), ValeurIPC(), ValeurIPC::Entier64(1)},
        {T("Les enfants mange une pomme."), ValeurIPC::Entier32(0), T("")},
    };
    for (std::size_t i = 0; i < kNbMessages; ++i) {
        Octets o;
        EcrisMessage(o, i, arguments[i]);
        graines.push_back(std::move(o));
    }
    // Arguments of other kinds and counts.
    Octets o;
    EcrisMessage(o, 6, {ValeurIPC::Entier32(7), ValeurIPC::DesOctets({0xff, 0xfe}), ValeurIPC::Booleen(true)});
    graines.push_back(o);
    o.clear();
    EcrisMessage(o, 14, {ValeurIPC::Utf16(u"Les enfants mange\u2009!"), ValeurIPC::Entier64(1)});
    graines.push_back(o);
    o.clear();
    EcrisMessage(o, 11, {ValeurIPC::Utf8("\xC3\x28\xFF caract\xE8res")});
    graines.push_back(o);
    return graines;
}
