#include "connectors/office/LienExcel.h"

#include "connectors/core/AgentTexteur.h"
#include "connectors/core/ServeurRequetesExternes.h"
#include "connectors/core/ServicesRequetes.h"
#include "connectors/core/UtilAE.h"
#include "connectors/office/FonctionsOffice.h"
#include "connectors/office/UtilSystemEvents.h"

int LienExcel::sGeneration = LienExcel::kGenerationMacros;

namespace {

constexpr plat::OSType C(const char* t)
{
    return plat::CodeQuatreCar(t);
}

constexpr std::size_t kTailleNom = 255;

// Menu item 1 of menu "Excel" of menu bar item "Excel" of menu bar 1 of
// the program's process, as the UI-scripting service names them.
AEDesc PremierItemMenuApplication()
{
    AEDesc racine, processus, barre, itemBarre, menu, item;
    UtilAE::CreeDescNul(racine);
    UtilAE::CreeSpecNom(C("prcs"), "Microsoft Excel", racine, processus);
    UtilAE::CreeSpecIndex(1, C("mbar"), processus, barre);
    UtilAE::CreeSpecNom(C("mbri"), "Excel", barre, itemBarre);
    UtilAE::CreeSpecNom(C("menE"), "Excel", itemBarre, menu);
    UtilAE::CreeSpecIndex(1, C("menI"), menu, item);
    return item;
}

// The workbook or the sheet activated ('smXL'/'xACT'); false when the
// program refuses.
bool Active(const AEDesc& cible, const RefExcel& objet)
{
    return UtilAE::EnvoieEvenementSimple(cible, objet.Spec(), C("xACT"), C("smXL"));
}

}  // namespace

int LienExcel::GenerationDe(const plat::ProcessSerialNumber& psn)
{
    return EstOffice2008(psn) || EstOffice2011(psn) ? kGenerationObjets : kGenerationMacros;
}

bool LienExcel::DesigneClasseurActif(const AEDesc& cible, RefExcel& classeur)
{
    try {
        AEDesc racine, actif, nom;
        UtilAE::CreeDescNul(racine);
        UtilAE::CreeSpecPropriete(C("1172"), racine, actif);
        UtilAE::DonnePropriete(cible, actif, nom, C("pnam"), plat::typeChar);
        char tampon[kTailleNom + 1];
        UtilAE::LisTexteDesc(nom, tampon, sizeof tampon);
        AEDesc spec;
        UtilAE::CreeSpecNomSansConteneur(C("X141"), tampon, spec);
        classeur = RefExcel(&cible, spec);
        return true;
    } catch (...) {
        return false;
    }
}

std::string LienExcel::DonneNomFeuilleActive(const plat::ProcessSerialNumber& psn)
{
    try {
        AEDesc cible;
        UtilAE::CreeAdresseClient(psn, cible);
        RefExcel classeur;
        if (!DesigneClasseurActif(cible, classeur)) return {};
        AEDesc nomClasseur, nomFeuille, active;
        UtilAE::DonnePropriete(cible, classeur.Spec(), nomClasseur, C("pnam"), plat::typeChar);
        UtilAE::CreeSpecPropriete(C("1107"), classeur.Spec(), active);
        UtilAE::DonnePropriete(cible, active, nomFeuille, C("pnam"), plat::typeChar);
        char a[kTailleNom + 1], b[kTailleNom + 1];
        UtilAE::LisTexteDesc(nomClasseur, a, sizeof a);
        UtilAE::LisTexteDesc(nomFeuille, b, sizeof b);
        return std::string(a) + "!" + b;
    } catch (...) {
        return {};
    }
}

bool LienExcel::EstOccupe(const AEDesc& cible, UtilSystemEvents* util)
{
    try {
        if (sGeneration == kGenerationObjets) {
            AEDesc racine, barre, controle, sousControle, valeur;
            UtilAE::CreeDescNul(racine);
            UtilAE::CreeSpecIndex(1, C("msCB"), racine, barre);
            UtilAE::CreeSpecIndex(1, C("mCBC"), barre, controle);
            UtilAE::CreeSpecIndex(1, C("mCBC"), controle, sousControle);
            return !EstActivee(cible, sousControle);
        }
        if (util == nullptr) return false;
        const AEDesc item = PremierItemMenuApplication();
        if (!util->ElementExiste(item)) return false;
        return !util->ElementEstActif(item);
    } catch (...) {
        return false;
    }
}

void LienExcel::MetsAuPremierPlan(const AEDesc& cible)
{
    UtilAE::EnvoieEvenementSimple(cible, AEDesc(), C("actv"), C("misc"));
}

bool LienExcel::FeuilleEstMorte(const AEDesc& cible, UtilSystemEvents* util, const RefExcel& classeur,
                                const RefExcel& feuille, AgentTexteur& agent)
{
    if (EstOccupe(cible, util)) return true;
    long index = 0;
    try {
        AEDesc fenetre, valeur;
        UtilAE::CreeSpecIndex(1, C("cwin"), classeur.Spec(), fenetre);
        UtilAE::DonnePropriete(cible, fenetre, valeur, C("pidx"), plat::typeSInt32);
        index = UtilAE::LisEntierDesc(valeur);
    } catch (...) {
        return true;
    }
    if (index <= 0) return true;
    if (index != 1) {
        // The workbook is behind another: brought forward, this
        // application's going to the back marking nothing stale.
        const bool avant = agent.maSynchroPermanente;
        agent.maSynchroPermanente = true;
        MetsAuPremierPlan(cible);
        const bool active = Active(cible, classeur);
        agent.maSynchroPermanente = avant;
        if (ServicesRequetes* services = DonneServeurRequetesExternes().DonneServices(); services != nullptr)
            services->ActiveApplication();
        if (!active) return true;
    }
    return !Active(cible, feuille);
}
