// The older presentation program's answers, as its add-in sends them: the
// input is a flattened descriptor whose items (or itself, when it is no
// list) answer in turn every macro the agent awaits an answer for (Infos,
// ListeCorrecteur, DonneTexte, DocEstMort, ListeOutil; an item of type
// 'erPP' is the add-in's error answer, a missing one no answer), through a
// correction and a tool's replacement. Whatever the answers, the flat text
// handed out is as long as the document end, and every macro text sent
// keeps its form: no line end inside a value, nothing but the parameters'
// lines and the run line, quotes in pairs inside a quoted value.
#include <algorithm>
#include <string>
#include <vector>

#include "base/text/ServiceAlertes.h"
#include "connectors/office/TexteurPowerPoint.h"
#include "platform/appleevents/AplatissementAE.h"
#include "tests/fuzz/Harnais.h"

using plat::DescripteurAE;

namespace {

constexpr plat::OSType kErreur = plat::CodeQuatreCar("erPP");

class AlertesMuettes : public ServiceAlertes {
public:
    UniChaine MessageStocke(int) override { return UniChaine(); }
    TypesDialogue::typBoutonDlg Montre(const DemandeAlerte&) override { return TypesDialogue::kBoutonOK; }
};

// A quoted value's inner quotes come in pairs.
bool GuillemetsPairs(const std::string& valeur)
{
    if (valeur.size() < 2 || valeur.front() != '"' || valeur.back() != '"') return false;
    for (std::size_t i = 1; i + 1 < valeur.size(); ++i) {
        if (valeur[i] != '"') continue;
        if (valeur[i + 1] != '"' || i + 2 >= valeur.size()) return false;
        ++i;
    }
    return true;
}

void VerifieTexte(const std::string& texte)
{
    FUZZ_VERIFIE(texte.find('\n') == std::string::npos && texte.find('\0') == std::string::npos);
    if (texte == "ActiveWindow.Selection.Unselect") return;
    std::vector<std::string> lignes;
    std::size_t debut = 0;
    for (std::size_t fin; (fin = texte.find('\r', debut)) != std::string::npos; debut = fin + 1)
        lignes.push_back(texte.substr(debut, fin - debut));
    lignes.push_back(texte.substr(debut));
    FUZZ_VERIFIE(lignes.back().rfind("Application.Run \"Elvorin PP X.ppa!", 0) == 0);
    if (lignes.size() == 1) return;
    const std::size_t n = lignes.size() - 2;
    FUZZ_VERIFIE(lignes[0] == "Dim parametres(1 To " + std::to_string(n) + ")");
    for (std::size_t i = 1; i <= n; ++i) {
        const std::string tete = "parametres(" + std::to_string(i) + ")";
        const std::string& l = lignes[i];
        FUZZ_VERIFIE(l.rfind(tete, 0) == 0);
        std::string valeur = l.substr(tete.size());
        if (valeur.rfind(" = ", 0) == 0)
            valeur = valeur.substr(3);
        else {
            FUZZ_VERIFIE(valeur.rfind("=", 0) == 0);
            valeur = valeur.substr(1);
        }
        if (!valeur.empty() && valeur.front() == '"') FUZZ_VERIFIE(GuillemetsPairs(valeur));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    static AlertesMuettes alertes;
    static const bool installe = [] {
        InstalleServiceAlertes(&alertes);
        return true;
    }();
    (void)installe;
    DescripteurAE entree;
    if (!plat::AplatissementAE::Deplie(donnees, taille, entree)) return 0;
    std::vector<DescripteurAE> reponses;
    if (entree.EstListe())
        for (long i = 1; i <= entree.Compte(); ++i) reponses.push_back(*entree.Item(i));
    else
        reponses.push_back(entree);
    std::size_t prochaine = 0;
    TexteurPowerPoint::MetsCanal([&](const std::string& source, bool attendue, AEDesc& reponse) {
        VerifieTexte(source);
        if (!attendue) return TexteurPowerPoint::Reponse::Aucune;
        if (prochaine >= reponses.size()) return TexteurPowerPoint::Reponse::Aucune;
        const DescripteurAE& r = reponses[prochaine++];
        if (r.Type() == kErreur) return TexteurPowerPoint::Reponse::Erreur;
        reponse = r;
        return TexteurPowerPoint::Reponse::Recue;
    });
    {
        TexteurPowerPoint agent;
        agent.InitPourCorrecteur();
        const std::int32_t fin = agent.maFinDocument;
        FUZZ_VERIFIE(fin >= 0);
        UniChaine texte;
        agent.DonneTexteSelectionnay(0, fin, texte);
        FUZZ_VERIFIE(static_cast<std::int32_t>(texte.Longueur()) == fin);
        if (const UniChar* u = texte.PreteUniCString()) agent.maCopieTexte.assign(u, u + texte.Longueur());
        for (std::int32_t p : {0, fin / 2, fin, fin + 3}) {
            agent.SelectionneIntervalle(p, std::min(p + 2, fin), -1);
            (void)agent.DonnePosFinBoite(p);
        }
        const std::int32_t b = std::min<std::int32_t>(3, fin);
        if (agent.PeutCorriger(0, b, UniChaine()))
            agent.CorrigeDansTexteur(0, b, fin, 1 - b, UniChaine("\"x\"\t\r\n", UniChaine::kCodageUTF8), false);
        (void)agent.DocEstMort();
        agent.InitPourOutils();
        UniChaine mot;
        agent.DonneTexteSelectionnay(0, agent.maFinDocument, mot);
        agent.RemplaceMot(mot);
        agent.MetsNomDocument(mot.PreteCString(UniChaine::kCodageMacRoman));
        (void)agent.DocEstMort();
    }
    TexteurPowerPoint::MetsCanal(nullptr);
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    using namespace plat;
    auto liste = [](std::vector<DescripteurAE> items) {
        DescripteurAE l = DescripteurAE::Liste();
        for (auto& i : items) l.MetsItem(0, std::move(i));
        return l;
    };
    auto L = [](std::int32_t n) { return DescripteurAE::Entier32(n); };
    auto T = [](const std::string& t) { return DescripteurAE::Texte(typeChar, t); };
    const DescripteurAE infos = liste({T("Le \"cours\".ppt"), L(9), L(1), L(3), L(1), L(0), L(2), L(6), L(1)});
    const DescripteurAE pieces = liste(
        {liste({L(1), L(1), L(0), L(0), L(6), T("Le\r\rchat")}), liste({L(1), L(2), L(1), L(1), L(4), T("dort\x0B")})});
    const DescripteurAE erreur(kErreur, "", 0);
    std::vector<Octets> graines;
    for (const DescripteurAE& d : {liste({infos, pieces, liste({T("Le\r")}), liste({L(0)}), infos, pieces}),
                                   liste({infos, erreur, liste({L(1)})}), liste({erreur}), infos, DescripteurAE()}) {
        graines.push_back(AplatissementAE::Aplatis(d));
    }
    return graines;
}
