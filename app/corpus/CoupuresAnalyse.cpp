#include "app/corpus/CoupuresAnalyse.h"

#include <algorithm>
#include <cstring>
#include <set>

#include "app/corpus/PorteeAnalyse.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/TableReglesBinaires.h"
#include "engine/parse/typFils.h"
#include "engine/rules/regles/ReglesBinairesGenerees.h"

namespace {

// The rule's number and its condition's name when the installed table is
// the rule base's (the rule list's names), else its index and "?".
std::pair<uint32_t, std::string> NumeroEtCondition(const RefusRegle& refus)
{
    std::size_t nb = 0;
    const RegleBinaire* base = DonneReglesBinairesGenerees(&nb);
    if (refus.regle == nullptr) return {refus.numero, "?"};
    if (refus.regle < base || refus.regle >= base + nb) return {refus.numero, "?"};
    const RegleNommee& nom = DonneNomsReglesBinaires()[refus.regle - base];
    return {nom.numero, nom.condition != nullptr ? nom.condition : "?"};
}

bool EstConditionEnAttente(ConditionRegle condition)
{
    for (const ConditionRegle* c = DonneConditionsEnAttente(); c != nullptr && *c != nullptr; ++c)
        if (*c == condition) return true;
    return false;
}

}  // namespace

std::string CoupuresAnalyse::DecrisRefus(const RefusRegle& refus)
{
    using Sorte = RefusRegle::Sorte;
    const std::string nom = refus.nom != nullptr ? refus.nom : "?";
    switch (refus.sorte) {
        case Sorte::FonctionUnique: return "étape 1 fonction unique";
        case Sorte::Veto: {
            const bool troisieme = nom == "rattachementInterditApresPrepositionInverse";
            const bool septieme = nom == "rattachementInterditPronomIndefini";
            return std::string("étape ") + (septieme ? "7" : troisieme ? "3" : "2") + " veto " + nom;
        }
        case Sorte::Coordination: return "étape 6 coordination";
        case Sorte::Marques: return "étape 3 marques";
        case Sorte::MarquesRequises: return "étape 4 marques requises";
        case Sorte::Condition: {
            const std::string condition = NumeroEtCondition(refus).second;
            if (refus.regle != nullptr && EstConditionEnAttente(refus.regle->condition)) return "couture " + condition;
            return "condition " + condition + " étape ?";
        }
        case Sorte::CombinaisonExistante: return "étape 8 combinaison existante";
        case Sorte::Constructeur:
            return "constructeur de la fonction " + std::to_string(refus.regle != nullptr ? refus.regle->fonction : 0);
        case Sorte::Acceptee: return "acceptée";
    }
    return "?";
}

std::vector<CoupuresAnalyse::Coupure> CoupuresAnalyse::Explique(Analyseur* analyseur, SArbre* racine, bool budget)
{
    std::vector<Coupure> coupures;
    if (analyseur == nullptr || racine == nullptr) return coupures;
    // The pieces in order: the root stands for its first piece, which ends
    // where the second starts; the chart's own node of that piece is asked,
    // the root itself holding the chained pieces.
    std::vector<SArbre*> morceaux;
    const typFils* fils = racine->DonneEntrees();
    for (int i = 0; fils != nullptr && i < racine->DonneNbFils(); ++i)
        if (fils[i].maFonction == 1 && fils[i].monFils != nullptr) morceaux.push_back(fils[i].monFils);
    if (morceaux.empty()) return coupures;
    SArbre* premier = analyseur->ChercheNoeudDuGraphe(racine->DonneDebut(), morceaux.front()->DonneDebut(),
                                                      racine->DonneCategorie(), racine->DonneNoyau());
    morceaux.insert(morceaux.begin(), premier != nullptr ? premier : racine);
    for (std::size_t k = 0; k + 1 < morceaux.size(); ++k) {
        SArbre* gauche = morceaux[k];
        SArbre* droite = morceaux[k + 1];
        Coupure c;
        c.categorieGauche = gauche->DonneCategorie();
        c.categorieDroite = droite->DonneCategorie();
        c.teteGauche = PorteeAnalyse::FormeDuNoyau(gauche);
        c.teteDroite = PorteeAnalyse::FormeDuNoyau(droite);
        c.budget = budget;
        const Analyseur::ExplicationPaire explication = analyseur->ExpliquePaire(gauche, droite);
        std::set<std::string> vus;
        const auto ajouteRefus = [&c, &vus](const std::string& refus) {
            if (vus.insert(refus).second) c.refus.push_back(refus);
        };
        if (!explication.admise) {
            c.regles.push_back("paire refusée avant ses règles");
            ajouteRefus(c.regles.back());
        } else if (explication.regles.empty()) {
            c.regles.push_back("aucune règle");
            ajouteRefus(c.regles.back());
        }
        for (const RefusRegle& r : explication.regles) {
            const std::string refus = DecrisRefus(r);
            c.regles.push_back(std::to_string(NumeroEtCondition(r).first) + " " + refus);
            ajouteRefus(refus);
        }
        if (budget) c.refus.assign(1, "budget");
        coupures.push_back(std::move(c));
    }
    return coupures;
}

void CoupuresAnalyse::Regroupement::Ajoute(const Coupure& coupure, const std::string& phrase)
{
    const uint32_t paire = static_cast<uint32_t>(coupure.categorieGauche) << 16 | coupure.categorieDroite;
    for (const std::string& refus : coupure.refus) {
        Groupe& g = mesGroupes[{paire, refus}];
        if (g.nombre == 0) {
            g.categorieGauche = coupure.categorieGauche;
            g.categorieDroite = coupure.categorieDroite;
            g.refus = refus;
        }
        ++g.nombre;
        if (g.exemples.size() < 2)
            g.exemples.push_back("«" + coupure.teteGauche + "» | «" + coupure.teteDroite + "» : " + phrase);
    }
}

std::vector<CoupuresAnalyse::Groupe> CoupuresAnalyse::Regroupement::DonneGroupes() const
{
    std::vector<Groupe> groupes;
    groupes.reserve(mesGroupes.size());
    for (const auto& [cle, g] : mesGroupes) groupes.push_back(g);
    // Largest first; the map's order (pair, refusal) among equals.
    std::stable_sort(groupes.begin(), groupes.end(),
                     [](const Groupe& a, const Groupe& b) { return a.nombre > b.nombre; });
    return groupes;
}
