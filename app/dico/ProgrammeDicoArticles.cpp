#include "app/dico/ProgrammeDicoArticles.h"

#include <cstdlib>
#include <ctime>
#include <memory>
#include <vector>

#include "app/shell/DemarrageMoteur.h"
#include "base/text/UniChaine.h"
#include "dictionaries/InterfaceAnalex.h"

namespace {

constexpr const char* kProgramme = "elvorin-dico";

std::string Utf8(const UniChaine& texte)
{
    if (texte.EstVide()) return {};
    const char* c = texte.PreteCString(UniChaine::kCodageUTF8);
    return c != nullptr ? c : "";
}

}  // namespace

int ExecuteDicoArticles(const std::string& commande, const std::vector<std::string>& arguments,
                        const std::string& donnees, std::ostream& sortie, std::ostream& erreurs)
{
    std::string sorte;
    if (commande == "article") {
        if (arguments.size() != 2) return -1;
        sorte = arguments[1];
        if (sorte != "--definitions" && sorte != "--entete" && sorte != "--synonymes" && sorte != "--historique")
            return -1;
    } else if (commande == "groupe") {
        if (arguments.size() != 1) return -1;
    } else if (commande == "famille") {
        // MOT, or MOT --sorte N (N one of the three kinds of families).
        if (arguments.size() == 3 && arguments[1] == "--sorte" && arguments[2].size() == 1 && arguments[2][0] >= '0' &&
            arguments[2][0] <= '2')
            sorte = arguments[2];
        else if (arguments.size() != 1)
            return -1;
    } else if (commande == "hasard") {
        // No argument, or --sorte N (N one of the kinds of random words).
        if (arguments.size() == 2 && arguments[0] == "--sorte" && arguments[1].size() == 1 && arguments[1][0] >= '0' &&
            arguments[1][0] < '0' + InterfaceAnalex::kNbSortesHasard)
            sorte = arguments[1];
        else if (!arguments.empty())
            return -1;
    } else {
        return -1;
    }
    InterfaceAnalex interface;
    if (!DemarreMoteur(donnees, false) || interface.DonneAnalex() == nullptr) {
        erreurs << kProgramme << " : lexique introuvable ou illisible : " << donnees << "\n";
        return 2;
    }
    if (commande == "hasard") {
        std::srand(static_cast<unsigned>(std::time(nullptr)) ^ static_cast<unsigned>(std::clock()));
        const UniChaine mot = sorte.empty() ? interface.DonneMotAuHasard() : interface.DonneMotAuHasard(sorte[0] - '0');
        if (mot.EstVide()) {
            erreurs << kProgramme << " : aucun résultat\n";
            return 1;
        }
        sortie << Utf8(mot) << "\n";
        return 0;
    }
    const UniChaine mot(arguments[0], UniChaine::kCodageUTF8);
    if (commande == "famille") {
        UniChaine texte = mot;
        std::unique_ptr<InterfaceAnalex::MotResultat> r(interface.ChercheMotResultat(texte, false));
        std::vector<InterfaceAnalex::ListeMotsResultat> groupes;
        int nb = 0;
        interface.DonneFamille(*r, sorte.empty() ? 0 : sorte[0] - '0', true, groupes, &nb);
        int n = 0;
        for (std::size_t g = 0; g < groupes.size(); ++g)
            for (InterfaceAnalex::MotResultat* m : groupes[g]) {
                sortie << g << '\t' << Utf8(UniChaine(m->mot, UniChaine::kCodageMacRoman)) << '\t'
                       << Utf8(UniChaine(m->categorieMot, UniChaine::kCodageMacRoman)) << '\t' << m->noMot
                       << ((m->masqueFormat & 0x100) != 0 ? "\t*" : "") << "\n";
                ++n;
                delete m;
            }
        if (n == 0) {
            erreurs << kProgramme << " : aucun résultat\n";
            return 1;
        }
        return 0;
    }
    if (commande == "groupe") {
        InterfaceAnalex::ListeMotsResultat lectures;
        interface.DonneFormesCompletes(mot, lectures, true);
        int n = 0;
        for (InterfaceAnalex::MotResultat* r : lectures) {
            const UniChaine groupe = interface.DonneGroupeCategorie(*r);
            if (!groupe.EstVide()) {
                sortie << Utf8(UniChaine(r->mot, UniChaine::kCodageMacRoman)) << '\t'
                       << Utf8(UniChaine(r->categorieMot, UniChaine::kCodageMacRoman)) << '\t' << Utf8(groupe) << "\n";
                ++n;
            }
            delete r;
        }
        if (n == 0) {
            erreurs << kProgramme << " : aucun résultat\n";
            return 1;
        }
        return 0;
    }
    int nb = 0;
    UniChaine article;
    if (sorte == "--entete") {
        article = interface.GenereEntete(mot, nullptr);
    } else if (sorte == "--synonymes") {
        article = interface.GenereArticleSynonymes(mot, &nb, nullptr);
    } else if (sorte == "--historique") {
        article = interface.GenereArticleHistorique(mot, &nb, nullptr);
    } else {
        bool complet = true;
        article = interface.GenereArticleDefinitions(mot, &nb, &complet, nullptr);
    }
    if (article.EstVide()) {
        erreurs << kProgramme << " : aucun résultat\n";
        return 1;
    }
    sortie << Utf8(article) << "\n";
    if (sorte != "--entete") sortie << "entrées\t" << nb << "\n";
    return 0;
}
